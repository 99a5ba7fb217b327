#pragma once
// The check model behind the camera filter: the group tree in one column with a box on every row, and the
// checked cameras and groups read back from it. A partly checked group counts as checked when collecting.

#include <PluginAPI/Entity/CameraStruct.h>

#include <Vistrel/LogicModel.h>

#include <QtCore/QList>
#include <QtCore/QVector>

namespace tessel
{
class ICamera;
class IGroupManager;
} // namespace tessel

namespace Tessel
{
class CAlarmFilterCameraModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    CAlarmFilterCameraModel(tessel::IGroupManager* manager, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The check boxes are the camera tree's: the view writes them by its click rules and its limit, so the item view
    // itself must not toggle them as well.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent = QModelIndex()) const;
    // Appends; the vector is not cleared.
    void GetCheckedCameraIDs(QVector<unsigned int>& out, const QModelIndex& parent = QModelIndex()) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const;
    void GetCheckedGroupIDs(QVector<unsigned int>& out) const;
    void GetCheckedGroupNames(QList<QString>& out) const;
    void ResetCheckState();

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

private:
    void InitCameraModel();
    template <class Visit> void ForCheckedCameras(const QModelIndex& parent, Visit&& visit) const;
};
} // namespace Tessel
