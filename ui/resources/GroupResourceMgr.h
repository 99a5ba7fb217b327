#pragma once
// The group tree of the device management page: groups with their resource rows, and the operator's group work
// on them (add, add one group per device, rename, delete, reorder by menu or drag, refresh resource names from
// the devices). Every change goes through the page's CGroupMgrInterface, which reports failures and writes the
// logs; the page itself asks, waits and reports import results.

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/StrGUID.h"
#include <PluginAPI/Device/DeviceDefine.h>

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>

class CGroupMgrInterface;
class CGroupTreeView;
class QAction;
class QItemSelection;
class QMenu;

namespace Ui
{
class CGroupResourceMgr;
}

namespace OxelGUIToolkit
{
class CSortFilterModel;
}

namespace Vistrel
{
class CLogicModel;
class CSiteEvent;
} // namespace Vistrel

namespace Tessel
{
class CDeviceListModel;
class CGroupResModel;
} // namespace Tessel

class CGroupResourceMgr : public QFrame
{
    Q_OBJECT

public:
    explicit CGroupResourceMgr(QWidget* parent = nullptr);
    ~CGroupResourceMgr() override;

    // Ignored when null. Not owned; the source of the site events and of the groups' resource lists.
    void SetGroupMgrModel(Vistrel::CLogicModel* model);
    // An index of the tree's model; an index of another model is matched by its group ID (and, for a resource
    // row, its node kind). Invalid indexes are ignored.
    void SetCurrentIndex(const QModelIndex& index);
    // The operator's right 301 after a user switch: dragging and both buttons follow it.
    void UpdateAfterSwitchUser(bool bEnable);
    // Role 666 of the row; 0xFFFFFFFF for an invalid index.
    unsigned int GroupID(const QModelIndex& index) const;

    // Each queues one checked device row of the add dialog for the import into its own group.
    void CreateGroupByTransportThirdPartyDevice(const QModelIndex& index);
    void CreateGroupByQueltDevices(const QModelIndex& index);
    void CreateGroupByNorvDevices(const QModelIndex& index);
    void CreateGroupByCalvorDevices(const QModelIndex& index);
    // Runs on a pool thread: hands the queued devices one by one to the GUI thread's import.
    void WaitForDeviceToGroupFinished();
    // The result notice of an import event.
    void GetErrorInfo(const Vistrel::CSiteEvent& event);
    // Refreshes from their devices the names of every resource of the row's kind in the row's group.
    void UpdateName(const QModelIndex& index);

    CGroupTreeView* m_pGroupTreeView = nullptr;

signals:
    void SignalGroupResourceItemClicked(unsigned int groupID, int nodeKind);
    void SignalDeleteGroup(tessel::ID groupID);
    void SignalDeviceToGroup(tessel::ID deviceID, const tessel::StrGUID& deviceGUID, const std::string& pluginID,
                             tessel::Device::DeviceCategory category);

private slots:
    void OnDrop(int iChild, int iParent);
    void OnGroupTreeItemDeleteRectClicked(const QModelIndex& index);
    void OnGroupTreeItemRightClicked(const QModelIndex& index);
    void OnGroupTreeItemDoubleClicked(const QModelIndex& index);
    void OnAddGroupBtnClicked();
    void OnDeleteGroupBtnClicked();
    void OnMenuTriggered();
    void OnGroupTreeSelectionChanged();
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDeleteGroup(tessel::ID groupID);
    void OnDeviceToGroup(tessel::ID deviceID, const tessel::StrGUID& deviceGUID, const std::string& pluginID,
                         tessel::Device::DeviceCategory category);
    void OnDeviceImportGroupSucceed(const Vistrel::CSiteEvent& event);
    void OnDeviceImportGroupFailed(const Vistrel::CSiteEvent& event);

private:
    struct OtherDevice
    {
        std::string strPluginID;
        unsigned int uiDeviceID;
    };
    struct NorvDevice
    {
        std::string strPluginID;
        std::string strDeviceGUID;
    };

    void CreateMenu();
    void ModifyGroupName(const QModelIndex& index);
    void DeleteCurrentSel();
    void MoveCurGroup(int position);
    void DeleteSelectedGroups();
    void CreateGroupsByDevices();
    void WriteDefaultLinkage(const Vistrel::CSiteEvent& event);
    // The selected rows of column 0, by row, then column, then internal identity.
    QModelIndexList SortedSelectedRows() const;
    void SetTreeCurrent(const QModelIndex& index);

    std::unique_ptr<Ui::CGroupResourceMgr> m_pUi;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    Vistrel::CLogicModel* m_pLogicModel = nullptr;
    Tessel::CGroupResModel* m_pGroupResModel = nullptr;
    Tessel::CDeviceListModel* m_pDeviceListModel = nullptr;
    OxelGUIToolkit::CSortFilterModel* m_pDeviceFilterModel = nullptr;
    bool m_bGroupRight = false;

    QAction* m_pMoveUpAction = nullptr;
    QAction* m_pMoveDownAction = nullptr;
    QAction* m_pNewAction = nullptr;
    QAction* m_pRenameAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QMenu* m_pResourceMenu = nullptr;
    QAction* m_pUpdateNameAction = nullptr;

    // The group a menu move put in place, made current when the tree next inserts a group row.
    unsigned int m_uiMovedGroup = 0xFFFFFFFF;
    QList<tessel::ID> m_lstDeleteGroups;
    QList<OtherDevice> m_lstOtherDevices;
    QList<NorvDevice> m_lstNorvDevices;
    QString m_strImportError;
    QStringList m_lstFailedNames;
};
