#pragma once
// A camera tree of groups with their cameras, a check box on every row, and what the operator checked: the one
// body of the face check-in and frequent-person pages' twin models.

#include <PluginAPI/Entity/CameraStruct.h>

#include <Vistrel/LogicModel.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Tessel
{
class CCheckedCameraTreeModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    // The most rows the checkable tree lets the operator check.
    static constexpr int kCheckLimit = 1024;

    static Vistrel::LogicNodeParam InitNodeParam();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Depth first, through checked and partly checked rows only.
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    // Appends.
    void GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    // The checked top-level groups.
    void GetCheckedGroupIDs(QVector<unsigned int>& ids) const;
    void GetCheckedGroupNames(QList<QString>& names) const;
    void ResetCheckState();

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

protected:
    CCheckedCameraTreeModel(tessel::IGroupManager* groupManager, QObject* parent);
    // The header with its text, in the twin's own translation.
    void InitCameraModel(const QString& all);
};
} // namespace Tessel
