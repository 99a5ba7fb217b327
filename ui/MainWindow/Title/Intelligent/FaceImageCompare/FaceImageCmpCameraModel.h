#pragma once
// A check-box camera tree of the UI data controller's groups for the face comparison, answering which cameras
// are ticked. Nothing in the client creates it; it is exported for application plug-ins.

#include <PluginAPI/Entity/CameraStruct.h>

#include <Vistrel/LogicModel.h>

#include <QtCore/QVector>

namespace tessel
{
class ICamera;
class IGroupManager;
} // namespace tessel

namespace Tessel
{
class CFaceImageCmpCameraModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    CFaceImageCmpCameraModel(tessel::IGroupManager* manager, QObject* parent);

    void InitCameraModel();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Depth first in row order; a partly ticked row counts, an unticked one hides its subtree.
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent = QModelIndex()) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const;
    void ResetCheckState();

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
};
} // namespace Tessel
