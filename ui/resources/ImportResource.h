#pragma once
// The page on which the operator puts the resources of devices into groups: one tab per kind of resource, the
// devices of that kind on the left (a device tree, or the channel pictures for encoding channels), the import
// buttons in the middle and the group tree of the kind on the right. Every node is made through
// CGroupMgrInterface; the group tree shows a new node once the resource model announces it. GUI thread only.

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QItemSelection>
#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QFrame>

#include <map>
#include <memory>

class CDeviceCombinationModel;
class CEncodeDeviceCombinationModel;
class CGroupMgrInterface;

namespace OxelGUIToolkit
{
class CComboBoxModel;
}

namespace Tessel
{
class CImportGroupResModel;
}

namespace Ui
{
class CImportResource;
}

namespace tessel
{
class IAbstractDevice;
}

class CImportResource : public QFrame
{
    Q_OBJECT

public:
    enum ResourceType
    {
        ENCODE_CHANNEL = 0,
        ALARM_INPUT = 1,
        ALARM_OUTPUT = 2,
        TRANSPORT_CHANNEL = 3,
        ARMING_REGION = 4,
        DOOR = 5,
        CHANNEL_CONTROLLER = 6,
    };

    CImportResource(QWidget* parent, ResourceType type);
    ~CImportResource() override;

    // Makes the group the current, expanded row of the group tree; 0xFFFFFFFF does nothing.
    void SetOperateGroup(unsigned int groupID);
    // The tab of a kind in type order; a kind without a tab gives the last tab, no tab at all -1.
    int ResourceTypeToIndex(ResourceType type) const;
    // The kind of the i-th tab; ENCODE_CHANNEL for an index out of range.
    ResourceType IndexToResourceType(int index) const;
    void ChangetoPictureListView();
    void ChangetoTreeView();
    void SetTabTitleIcon();
    void SetTabTitleString();
    // The device-layer object of a device row; null when there is none.
    tessel::IAbstractDevice* GetDevice(const QModelIndex& device) const;
    void RefreshDevice(const QModelIndex& device);

    // Makes a node of the current kind for every row (resource rows under their device rows) in the group, from
    // the position on (all bits set: at the end), and reports the outcome in one notice.
    void ImportToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);
    void ImportEncodeChannelsToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);
    void ImportAlarmInputToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);
    void ImportAlarmOutputToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);
    void ImportRegionInputToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);
    void ImportDoorToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);
    void ImportChannelControllerToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position);

signals:
    // One channel imported (or found present) from the channel pictures.
    void SignalImportOneSucceed();

public slots:
    void OnTitleTabChanged(int iCurIndex);
    void OnDeviceComboxChanged(int iIndex);
    void OnViewModeChanged();
    void OnBtnImportSelectClicked();
    void OnBtnImportAllClicked();
    bool CheckGroupSelection();
    void OnDeviceTreeClicked(const QItemSelection& selectedItems, const QItemSelection& deselectedItems);
    void OnDeviceTreeItemRightClicked(const QModelIndex& miIndex, OxelGUIToolkit::CItemDataRole enumItemDataRole);
    void OnDeviceTreeItemRightImport(const QModelIndex& miIndex);
    void OnBtnExpandAllClicked();
    void OnDeviceTreeViewAllExpanded(bool bExpand);

private:
    struct ImportKind;
    struct ImportState;
    // The loop that every kind shares; the kind supplies the copies, the node creation and the texts.
    ImportState ImportRows(const ImportKind& kind, const QList<QModelIndex>& rows, unsigned int groupID,
                           unsigned long position);
    void ShowOutcome(const ImportKind& kind, const ImportState& state, int rowCount);
    QWidget* NoticeAnchor();
    void ShowNotice(const QString& text);
    // The group tree's current group row (a member row stands for its group); invalid when none.
    QModelIndex CurrentGroupRow() const;
    // The group the rows go into and their position in it, from the group tree's current row; false when none.
    bool ChosenTarget(unsigned int& groupID, unsigned long& position) const;
    Tessel::CImportGroupResModel* GroupModelOf(ResourceType type) const;
    void ExpandAll(bool fromButton);
    // Logs a maker device in when it is not; the device fetched again, or null when the login failed (then
    // `failed` is set) or the device has gone.
    tessel::IAbstractDevice* LoginIfNeeded(tessel::IAbstractDevice* device, bool& failed);
    void ShowLoginFailed(const QString& caption);

    std::unique_ptr<Ui::CImportResource> m_pUi;
    ResourceType m_eResourceType;
    std::map<ResourceType, bool> m_mapTabVisible;
    bool m_bPictureView = true;
    bool m_bAllExpanded = true;
    bool m_bImportingDevice = false;
    Tessel::CImportGroupResModel* m_pEncodeGroupModel = nullptr;
    Tessel::CImportGroupResModel* m_pAlarmInGroupModel = nullptr;
    Tessel::CImportGroupResModel* m_pAlarmOutGroupModel = nullptr;
    Tessel::CImportGroupResModel* m_pRegionGroupModel = nullptr;
    Tessel::CImportGroupResModel* m_pDoorGroupModel = nullptr;
    Tessel::CImportGroupResModel* m_pControllerGroupModel = nullptr;
    CGroupMgrInterface* m_pGroupMgrInterface = nullptr;
    CEncodeDeviceCombinationModel* m_pEncodeDeviceModel = nullptr;
    CEncodeDeviceCombinationModel* m_pThirdPartyDeviceModel = nullptr;
    CDeviceCombinationModel* m_pAlarmInDeviceModel = nullptr;
    CDeviceCombinationModel* m_pAlarmOutDeviceModel = nullptr;
    CDeviceCombinationModel* m_pRegionDeviceModel = nullptr;
    CDeviceCombinationModel* m_pDoorDeviceModel = nullptr;
    CDeviceCombinationModel* m_pControllerDeviceModel = nullptr;
    OxelGUIToolkit::CComboBoxModel* m_pDeviceComboModel = nullptr;
};
