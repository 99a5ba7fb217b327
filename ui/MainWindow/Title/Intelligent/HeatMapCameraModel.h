#pragma once
// The heat map page's camera tree: groups with their cameras, every node with a check box, at most 64 checked.

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QSet>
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
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A camera without heat map analysis is never ticked; a group ticks its other cameras.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A camera that cannot answer a heat map search: shown unavailable and unticked from now on.
    void SetHeatMapAbsent(unsigned int cameraID);
    bool IsHeatMapAbsent(unsigned int cameraID) const { return m_setHeatMapAbsent.contains(cameraID); }
    // Every camera of the tree, in tree order.
    QVector<unsigned int> CameraIDs() const;

signals:
    void SignalCameraRemoved(unsigned int cameraID);

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

private:
    bool IsAbsentCamera(const QModelIndex& index) const;
    // A group's state over the cameras below it that can be ticked.
    QVariant AvailableCheckState(const QModelIndex& group) const;

    QSet<unsigned int> m_setHeatMapAbsent;
};
} // namespace Tessel
