#pragma once
// The device management module ("ResourceManagement"): the Device tab with the device-type tree and the device
// pages of the manager plug-ins, and the Group tab with the resources of the chosen group, their actions and a
// search field. The set-up guides steer it through the tab and add-node operations.

#include "logical/Common/OXELString.h"
#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>
#include <vector>

class CGroupMgrInterface;
class CSMSManage;
class QItemSelection;

namespace OxelGUIToolkit
{
class CMutilColumnFilterProxyModel;
}

namespace tessel
{
class IPluginManagerWidget;
}

namespace Vistrel
{
class CLogicModel;
}

namespace Ui
{
class CResourceMgr;
}

namespace Tessel
{
class CGroupListModel;

class CResourceMgr : public QFrame, public tessel::IAbstractWidget, public Tessel::COXELString
{
    Q_OBJECT

public:
    explicit CResourceMgr(QWidget* parent);
    ~CResourceMgr() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;

    // Shows the n-th plug-in page (counted from 0 in plug-in order).
    void ShowDeviceFram(int n);

    // For the set-up guides.
    void HideTabHeader();
    void ShowTabHeader();
    int GetCurrentTabIndex() const;
    void SetCurrentTabIndex(int index);
    void ShowAddDeviceTypeNode(bool show);
    // The alarm host chosen on the own-device page; false with code 1 (none chosen or gone), 2 (not logged
    // in), 3 (no alarm host) or 4 (no right 101, after the notice).
    bool GetSelectNorvDevGUIID(std::string& deviceGUID, int& code);

    // Enables the Group tab's buttons for the selection and the user's rights.
    void Update();
    // A valid index of the table's proxy becomes the table's current index.
    void SetCurrentIndex(const QModelIndex& index) const;

    void ImportResourceToGroup();
    void ModifyStream(const QModelIndex& index);
    void ModifyAlarmInput(const QModelIndex& index);
    void ModifyAlarmOutput(const QModelIndex& index);
    void ModifyRegion(const QModelIndex& index);
    void ModifyDoor(const QModelIndex& index);
    void ModifyChannelController(const QModelIndex& index);
    void DeleteStream(const QModelIndex& index);
    void DeleteAlarmInput(const QModelIndex& index);
    void DeleteAlarmOutput(const QModelIndex& index);
    void DeleteRegion(const QModelIndex& index);
    void DeleteDoor(const QModelIndex& index);
    void DeleteChannelController(const QModelIndex& index);

public slots:
    void OnSignalShowDeviceFram(const QModelIndex* index);
    void OnCurrentTabChanged(int index);

    void OnGroupResourceItemClicked(unsigned int groupID, int nodeKind);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnSearchGroup(const QString& text);
    void OnSortCameraTable(int column);
    void OnResourceAdded();
    void OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnCameraTableViewCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

    void OnImportBtnClicked();
    void OnModifyBtnClicked();
    void OnCameraTableViewDoubleClicked(const QModelIndex& index);
    void OnDeleteBtnClicked();
    void OnConfigBtnClicked();
    void OnDragItemFromTableList2GroupTree(int first, int second);

private:
    void InitPluginPages();
    // Replaces the count in parentheses at the end of the title with the table's row count.
    void RewriteTitleCount();
    QModelIndex CurrentGroupOfPanel(bool* folder = nullptr) const;
    void ModifyByInputDialog(const QModelIndex& index, int idRole, const QString& title,
                             bool (CGroupMgrInterface::*rename)(unsigned int, const QString&));

    std::unique_ptr<Ui::CResourceMgr> m_pUi;
    // Kept persistent: the device-type tree rebuilds its rows when families are switched on.
    QPersistentModelIndex m_savedDeviceTypeIndex;
    int m_iResourceType = 0;
    Vistrel::CLogicModel* m_pLogicModel = nullptr;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    CGroupListModel* m_pGroupListModel = nullptr;
    OxelGUIToolkit::CMutilColumnFilterProxyModel* m_pFilterProxy = nullptr;
    CSMSManage* m_pSMSManage = nullptr;
    QWidget* m_pNorvDeviceWidget = nullptr;
    QWidget* m_pTransportWidget = nullptr;
    QWidget* m_pQueltWidget = nullptr;
    QWidget* m_pCalvorWidget = nullptr;
    QWidget* m_pUpgradeServerWidget = nullptr;
    tessel::IPluginManagerWidget* m_pNorvDevicePage = nullptr;
    // The plug-ins' own page widgets: shown in the stack, owned by their plug-ins.
    std::vector<QPointer<QWidget>> m_pluginPages;
};
} // namespace Tessel
