#pragma once
// The queue page's tree: groups, their cameras and under every camera the three queue regions "Region 1" to
// "Region 3" (number at Qt::UserRole + 1). The limit of ticked regions is the header data of role 365.

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineCameraRegion.h"

#include <PluginAPI/Entity/CameraStruct.h>

#include <Vistrel/LogicModel.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <vector>

namespace Tessel
{
class CWaitInLineCameraModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    static constexpr int kRegionRole = Qt::UserRole + 1;
    static constexpr int kRegionCount = 3;

    CWaitInLineCameraModel(tessel::IGroupManager* manager, QObject* parent, unsigned int maxChecked);

    static Vistrel::StruResouceOfCameraParam GetRegionParam();
    void InitCameraModel(unsigned int maxChecked);

    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    // Appends.
    void GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    // Appends one record per camera with fully ticked regions.
    void GetCheckedRegionStructs(std::vector<WaitInLineCameraRegion>& regions) const;
    void ResetCheckState();
    void GetCheckedGroupIDs(QVector<unsigned int>& ids) const;
    void GetCheckedGroupNames(QList<QString>& names) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Every row can be ticked by the view.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
};
} // namespace Tessel
