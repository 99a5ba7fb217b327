#pragma once
// The heat map page's camera tree: groups with their cameras, every node with a check box, at most 64 checked.

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QVector>

namespace Tessel
{
class CHeatMapCameraModel : public Vistrel::CLogicModel, public OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>
{
    Q_OBJECT

public:
    static constexpr int kCheckLimit = 64;

    CHeatMapCameraModel(tessel::IGroupManager* manager, QObject* parent = nullptr);

    // Group and camera nodes, everything else off (the road traffic tree's too).
    static Vistrel::LogicNodeParam NodeParam();

    void InitCameraModel();
    QVector<tessel::ICamera*> GetCheckedCameras(const QModelIndex& parent) const;
    // Appends; always true.
    bool GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const;
    void GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const;
    void ResetCheckState();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
};
} // namespace Tessel
