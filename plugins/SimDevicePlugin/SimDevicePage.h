#pragma once
// The plug-in's device page: the device list (sortable by every column) with "Add", "Modify", "Delete" and
// "Refresh". Adding imports the device's channels, alarm inputs and outputs into a group named after it;
// modifying (also by a double click on a row or its context menu) logs the device in again with its new values
// and keeps its groups; deleting asks with the device's name, removes its nodes first, then logs it out and
// forgets it. A device chosen in a tree that shows the page's model is selected in the list. Adding, modifying
// and deleting need the operator's right to manage the maker's devices.

#include "controller/Plugin/PluginManagerWidget.h"
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>

#include <QtWidgets/QWidget>

#include <string>

class QLabel;
class QPoint;
class QPushButton;
class QShowEvent;
class QSortFilterProxyModel;
class QTableView;

namespace tessel
{
class IGroupManager;
class IImportGroup;
} // namespace tessel

namespace SimDevice
{
class CSimDeviceListModel;
class CSimDeviceManager;

class CSimDevicePage : public QWidget,
                       public tessel::IPluginManagerWidget,
                       private tessel::IAbstractNorvDeviceManagerObserver
{
    Q_OBJECT

public:
    CSimDevicePage(CSimDeviceManager& manager, tessel::IImportGroup* importGroup, tessel::IGroupManager* groupManager,
                   QWidget* parent = nullptr);
    ~CSimDevicePage() override;

    QWidget* GetPageWidget() override { return this; }
    QAbstractItemModel* GetDeviceModel() override;
    void ShowNode(const QModelIndex* index) override;
    void Refresh() override;
    bool GetSelectedDevice(std::string& deviceGuid, int& code) override;

protected:
    // The buttons follow the logged-in user, who may have changed since the page was last shown.
    void showEvent(QShowEvent* event) override;

private slots:
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnSelectionChanged();
    void OnContextMenu(const QPoint& position);

private:
    // On the manager's threads.
    void UpdateAbstractNorvDeviceManagerState(const Param& param) override;
    // Selects the listed device; false when it is not listed.
    bool SelectDevice(const std::string& deviceGuid);
    // The device of the current row of a tree over the page's model that has the focus, if any.
    std::string DeviceChosenInTree() const;

    CSimDeviceManager& m_manager;
    tessel::IImportGroup* m_pImportGroup;
    tessel::IGroupManager* m_pGroupManager;
    CSimDeviceListModel* m_pModel;
    QSortFilterProxyModel* m_pSortModel;
    QTableView* m_pTable;
    QPushButton* m_pAddBtn;
    QPushButton* m_pModifyBtn;
    QPushButton* m_pDeleteBtn;
    QPushButton* m_pRefreshBtn;
    QLabel* m_pCountLabel;
    // The selection across a reload of the list.
    std::string m_strKeptGUID;
};
} // namespace SimDevice
