#pragma once
// The camera tree of the smart picture search: the UI data controller's groups and cameras with a check box on
// every item and one header item "All", and the checked cameras for a search.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureType.h"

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
class CSmartSearchCameraModel : public Vistrel::CLogicModel
{
    Q_OBJECT

public:
    CSmartSearchCameraModel(tessel::IGroupManager* groupManager, QObject* parent, Tessel::SmartPictureType type);

    void InitCameraModel();
    // Depth first in row order; a partly checked row counts, an unchecked one hides its subtree.
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent = QModelIndex()) const;
    bool GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const;
    void ResetCheckState();
    // The most cameras the tree lets the operator check: several only for the face and human body kinds.
    void IsSupportMultiChannelSearch(bool support);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

signals:
    void SignalCameraRemoved(unsigned int cameraID);

private:
    Tessel::SmartPictureType m_eType;
    bool m_bMultiChannel = false;
};
} // namespace Tessel
