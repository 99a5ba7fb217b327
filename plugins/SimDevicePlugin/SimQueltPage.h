#pragma once
// The cloud plug-in's device page: the cloud devices added to the client (those whose cameras are in the
// resource tree), with their account, serial number and state. "Add" takes a device of the cloud account by
// its serial number into a group of its own; "Delete" asks with the device's name and takes its cameras out of
// the tree. The device-type tree shows the cloud accounts with their added devices below them (an account
// stays when it has none, so the family can always be reached); a device chosen there is selected in the list.
// Adding and deleting need the operator's right to manage the cloud service's devices.

#include "controller/Plugin/PluginManagerWidget.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QShowEvent;
class QStandardItemModel;
class QTableView;

namespace tessel
{
class IGroupManager;
class IImportGroup;
} // namespace tessel

namespace SimDevice
{
class CSimQueltManager;

class CSimQueltPage : public QWidget, public tessel::IPluginManagerWidget
{
    Q_OBJECT

public:
    // The cloud device ID of a row.
    static constexpr int kDeviceIDRole = Qt::UserRole + 1;
    enum Column
    {
        COLUMN_NAME,
        COLUMN_SERIAL,
        COLUMN_ACCOUNT,
        COLUMN_STATE,
        COLUMN_COUNT
    };

    CSimQueltPage(CSimQueltManager& manager, tessel::IImportGroup* importGroup, tessel::IGroupManager* groupManager,
                  QWidget* parent = nullptr);
    ~CSimQueltPage() override;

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
    void OnDelete();
    void OnSelectionChanged();

private:
    struct TreeDevice
    {
        unsigned int id;
        QString name;
        QString serial;
    };
    struct TreeAccount
    {
        QString name;
        std::vector<TreeDevice> devices;
    };
    void SyncTree(const std::vector<TreeAccount>& accounts);
    // The cloud device ID of the selected row, 0 for none.
    unsigned int SelectedDevice() const;
    void SelectDevice(unsigned int deviceId);
    bool IsAdded(unsigned int deviceId) const;

    CSimQueltManager& m_manager;
    tessel::IImportGroup* m_pImportGroup;
    tessel::IGroupManager* m_pGroupManager;
    QStandardItemModel* m_pModel;
    // For the device-type tree: accounts, their added devices as children.
    QStandardItemModel* m_pTreeModel;
    QTableView* m_pTable;
    QPushButton* m_pAddBtn;
    QPushButton* m_pDeleteBtn;
    QPushButton* m_pRefreshBtn;
    QLabel* m_pCountLabel;
};
} // namespace SimDevice
