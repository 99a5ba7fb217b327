#pragma once
// The plug-in's device page: the device list with "Add", "Delete" and "Refresh". Adding imports the device's
// channels, alarm inputs and outputs into a group named after it; deleting removes its nodes first, then logs
// it out and forgets it.

#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Device/AbstractNorvDeviceManagerObserver.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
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

private slots:
    void OnAdd();
    void OnDelete();
    void OnSelectionChanged();

private:
    // On the manager's threads.
    void UpdateAbstractNorvDeviceManagerState(const Param& param) override;

    CSimDeviceManager& m_manager;
    tessel::IImportGroup* m_pImportGroup;
    tessel::IGroupManager* m_pGroupManager;
    CSimDeviceListModel* m_pModel;
    QTableView* m_pTable;
    QPushButton* m_pAddBtn;
    QPushButton* m_pDeleteBtn;
    QPushButton* m_pRefreshBtn;
    QLabel* m_pCountLabel;
};
} // namespace SimDevice
