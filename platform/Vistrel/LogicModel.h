#pragma once
// The item model of the resource tree: groups as top-level rows, their resources below them, built from a
// LogicNodeParam over the group manager it is handed. Everything runs on the GUI thread; the group manager's
// reports come from its notification thread and reach the rows by queued signals, so a change shows on the next
// GUI-thread turn. Resources are copies that the model owns and gives back once their rows are gone (after
// rowsAboutToBeRemoved and rowsRemoved), so a look-up answered during either signal is still valid.
//
// Roles: 0 text; 10 check state (a row with children answers from them once one of them holds a state:
// 2 all checked, 1 some, 0 none; setting it on such a row sets every child; a row whose flags make it checkable
// and that holds none answers 0); 657 node type (1 group, 6 camera,
// 8 alarm input, 9 alarm output, 14 region, 15 door, 17 channel controller, 7 an extra camera row; folders 2, 4,
// 5, 13, 16, 18); 666 group ID and 667 group name on every row; 670 "1" for rows of a group of other makers'
// resources and for cameras of transport devices, "0" otherwise; 719 filter key: 0 group and folder rows, 1 cameras,
// 2 cameras of cloud devices, 3 every other resource; 676 camera ID, 696 alarm-input ID, 701 alarm-output ID, 821
// region ID, 824 door ID, 827 channel-controller ID; 706 device ID, 709 device category, 715 device GUID, 716 channel
// ID, 721 channel GUID (cameras), 728 alarm-input GUID, 818 zone GUID and 816 zone number (regions); 710 the
// device's address, 711 the same in a form that sorts in address order, 713 the device's serial number. Rows carry
// small drawn icons (groups, cameras online and offline, other resources) unless a caller sets its own.
//
// With group rows, each group also has a combination of its part models (FindAreaModelByAreaID): one list per
// resource kind (cameras, alarm inputs, alarm outputs, regions, doors, channel controllers, in this order), which
// follow the rows; the combination goes when the group leaves the model.

#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/SiteEvent.h>
#include <Vistrel/StruResouceOfCameraParam.h>

#include <PluginAPI/Device/DeviceDefine.h>

#include <QtCore/QVector>
#include <QtGui/QStandardItemModel>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OxelGUIToolkit
{
class CCombination_Model;
}

namespace tessel
{
class IAlarmInput;
class IAlarmOutput;
class ICamera;
class IChannelController;
class IDoor;
class IGroup;
class IGroupManager;
class IRegion;
} // namespace tessel

namespace Vistrel
{
class CAbstractAreaModel;
class CLogicModelListener;

class CLogicModel : public QStandardItemModel
{
    Q_OBJECT

public:
    CLogicModel(LogicNodeParam param, tessel::IGroupManager* manager, QObject* parent = nullptr,
                StruResouceOfCameraParam resource = StruResouceOfCameraParam());
    CLogicModel(tessel::IGroupManager* manager, QObject* parent = nullptr, LogicNodeParam param = LogicNodeParam());
    ~CLogicModel() override;

    // Not owned by the caller; valid until the row is gone. Null when the model holds no such resource.
    tessel::ICamera* FindCameraByCameraID(unsigned int cameraID) const;
    tessel::ICamera* FindCameraByCameraIndex(const QModelIndex& index) const;
    // The first row of the camera in model order; invalid when absent.
    QModelIndex GetCameraIndexByCameraID(unsigned int cameraID) const;
    // Every camera in model order (the vector is cleared first).
    bool GetAllCameras(QVector<tessel::ICamera*>& cameras) const;
    // Appends the group's cameras in model order; false when the model has no row of the group.
    bool GetAllCamerasByAreaID(QVector<tessel::ICamera*>& cameras, unsigned int groupID) const;
    // The groups (areas) in model order (the vector is cleared first), and the look-up of one by its ID.
    void GetAllAreaModels(std::vector<CAbstractAreaModel>& areas) const;
    bool FindAreaByAreaID(unsigned int areaID, CAbstractAreaModel* found = nullptr) const;
    tessel::IAlarmInput* FindAlarmInputByAlarmInputID(unsigned int alarmInputID) const;
    tessel::IRegion* FindRegionInputByRegionInputID(unsigned int regionID) const;
    tessel::IAlarmOutput* FindAlarmOutputByAlarmOutputID(unsigned int alarmOutputID) const;
    tessel::IDoor* FindDoorByDoorID(unsigned int doorID) const;
    tessel::IChannelController* FindChannelControllerByChannelControllerID(unsigned int controllerID) const;
    // Append the group's resources of one kind in model order; false when the model has no row of the group.
    bool GetAlarmInputsByAreaID(QVector<tessel::IAlarmInput*>& inputs, unsigned int groupID) const;
    bool GetRegionInputsByAreaID(QVector<tessel::IRegion*>& regions, unsigned int groupID) const;
    bool GetDoorsByAreaID(QVector<tessel::IDoor*>& doors, unsigned int groupID) const;
    bool GetChannelControllersByAreaID(QVector<tessel::IChannelController*>& controllers, unsigned int groupID) const;
    // The group's part models; owned by this model. Null without group rows or for a group the model lacks.
    OxelGUIToolkit::CCombination_Model* FindAreaModelByAreaID(unsigned int areaID) const;
    // The group's row; invalid when absent.
    QModelIndex GetAreaIndexByAreaID(unsigned int areaID) const;
    tessel::ICamera* FindCameraByDeviceGUIDChannelNo(const std::string& deviceGUID, int channelNo) const;
    // The same within the device category; the flag is reserved (always false).
    tessel::ICamera* FindCameraByDeviceGUIDChannelNo(tessel::Device::DeviceCategory category,
                                                     const std::string& deviceGUID, int channelNo,
                                                     bool bReserved) const;

    // The column count of every row; header data is kept per section and role.
    void SetColumnCount(int count) { setColumnCount(count); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Rows follow the group manager: a drop moves nothing here, the view's page moves the node there.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    const LogicNodeParam& GetNodeParam() const { return m_param; }

signals:
    // An import into the resource tree finished (state 7) or failed (state 8).
    void SignalSiteEvent(const Vistrel::CSiteEvent& event);

private:
    friend class CLogicModelListener;
    struct GroupEntry;
    struct RowSpec;
    struct StaleCopies;

    void Init();
    // Takes the reports that arrived since the last turn.
    void OnChanges();
    void OnGroupsChanged();
    void OnGroupChanged(unsigned int groupID);

    GroupEntry* AddGroupEntry(unsigned int groupID);
    // Gives back the copies and group observers once their rows are gone.
    void Release(StaleCopies& stale);
    RowSpec GroupSpec(const GroupEntry& entry) const;
    // Brings the group's copies in line with the manager and gives the rows of its resources.
    std::vector<RowSpec> RefreshGroup(GroupEntry& entry, StaleCopies& stale);
    // Makes the children of parent those of rows, in order, with one insertion per run of new rows.
    void SyncRows(QStandardItem* parent, const std::vector<RowSpec>& rows);
    QStandardItem* MakeItem(const RowSpec& spec) const;
    void ApplyRoles(QStandardItem* item, const RowSpec& spec) const;

    const GroupEntry* EntryOf(unsigned int groupID) const;
    tessel::ICamera* CameraOf(const QStandardItem* item) const;
    // Every row in model order, parents before their children, until visit answers false.
    template <class F> void ForEachRow(F&& visit) const;
    // The copy, registered with the listener for its renames.
    template <class T> T* Observed(T* copy) const;
    // The copy of the first row of the node type whose ID role holds id.
    template <class T>
    T* FindCopy(int nodeType, int idRole, unsigned int id, std::map<unsigned int, T*> GroupEntry::*copies) const;
    template <class T>
    bool ListCopies(QVector<T*>& found, unsigned int groupID, int nodeType, int idRole,
                    std::map<unsigned int, T*> GroupEntry::*copies) const;

    LogicNodeParam m_param;
    StruResouceOfCameraParam m_resource;
    tessel::IGroupManager* m_pManager = nullptr;
    std::unique_ptr<CLogicModelListener> m_pListener;
    std::map<unsigned int, std::unique_ptr<GroupEntry>> m_groups;
    mutable std::map<unsigned int, OxelGUIToolkit::CCombination_Model*> m_areaModels;
};
} // namespace Vistrel
