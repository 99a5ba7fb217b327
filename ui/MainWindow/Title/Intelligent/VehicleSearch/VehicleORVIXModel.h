#pragma once
// The vehicle search page's camera tree: groups and cameras, every node with a check box, at most 1024
// cameras checked.

#include <Vistrel/LogicModel.h>

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QList>
#include <QtCore/QVector>

namespace Tessel
{
class CVehicleORVIXModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    static constexpr int kCheckLimit = 1024;

    CVehicleORVIXModel(tessel::IGroupManager* manager, QObject* parent);

    static Vistrel::LogicNodeParam InitNodeParam();
    void InitCameraModel();
    // Depth first in tree order, below checked or partly checked nodes only.
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    // Appends; always true.
    bool GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    void ResetCheckState();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Top-level checked groups only; clear first, always true.
    bool GetCheckedGroupIDs(QVector<unsigned int>& ids) const;
    bool GetCheckedGroupNames(QList<QString>& names) const;

signals:
    void SignalCameraRemoved(unsigned int uID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);
};
} // namespace Tessel
