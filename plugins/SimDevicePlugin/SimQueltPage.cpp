#include "plugins/SimDevicePlugin/SimQueltPage.h"

#include "controller/Plugin/IImportGroup.h"
#include "plugins/SimDevicePlugin/SimPageLayout.h"
#include "plugins/SimDevicePlugin/SimPageRights.h"
#include "plugins/SimDevicePlugin/SimQueltAddDialog.h"
#include "plugins/SimDevicePlugin/SimQueltData.h"
#include "plugins/SimDevicePlugin/SimQueltManager.h"
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/GroupStruct.h>
#include <PluginAPI/Plugin/IGroupManager.h>

#include <OxelGUIToolkit/Combination_Model.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";

void Notice(const QString& text, QWidget* anchor)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text,
                                                                                                           anchor);
}
} // namespace

CSimQueltPage::CSimQueltPage(CSimQueltManager& manager, tessel::IImportGroup* importGroup,
                             tessel::IGroupManager* groupManager, QWidget* parent)
    : QWidget(parent), m_manager(manager), m_pImportGroup(importGroup), m_pGroupManager(groupManager),
      m_pModel(new QStandardItemModel(0, COLUMN_COUNT, this)), m_pTreeModel(new QStandardItemModel(this)),
      m_pTable(new QTableView(this)), m_pAddBtn(new QPushButton(tr("Add"), this)),
      m_pDeleteBtn(new QPushButton(tr("Delete"), this)), m_pRefreshBtn(new QPushButton(tr("Refresh"), this)),
      m_pCountLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("CSimQueltPage"));
    m_pAddBtn->setObjectName(QStringLiteral("m_pAddBtn"));
    m_pDeleteBtn->setObjectName(QStringLiteral("m_pDeleteBtn"));
    m_pRefreshBtn->setObjectName(QStringLiteral("m_pRefreshBtn"));
    m_pTable->setObjectName(QStringLiteral("m_pTable"));
    m_pModel->setHorizontalHeaderLabels({tr("Name"), tr("Serial No."), tr("Account"), tr("Status")});

    QString cloud;
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        cloud = controller->GetQueltTrans();
    }
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSortingEnabled(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setSectionResizeMode(COLUMN_NAME, QHeaderView::Stretch);
    m_pTable->horizontalHeader()->setSectionResizeMode(COLUMN_SERIAL, QHeaderView::ResizeToContents);
    m_pTable->setAlternatingRowColors(true);

    LayOutPage(*this, tr("Device on %1").arg(cloud), {m_pAddBtn, m_pDeleteBtn, m_pRefreshBtn}, *m_pCountLabel,
               *m_pTable);

    connect(m_pAddBtn, &QPushButton::clicked, this, &CSimQueltPage::OnAdd);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CSimQueltPage::OnDelete);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &CSimQueltPage::Refresh);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSimQueltPage::OnSelectionChanged);
    Refresh();
}

CSimQueltPage::~CSimQueltPage() = default;

QAbstractItemModel* CSimQueltPage::GetDeviceModel()
{
    return m_pTreeModel;
}

bool CSimQueltPage::IsAdded(unsigned int deviceId) const
{
    std::vector<tessel::GroupStruct> groups;
    if (m_pGroupManager == nullptr || !m_pGroupManager->GetAllGroupStructs(groups))
    {
        return false;
    }
    for (const tessel::GroupStruct& group : groups)
    {
        std::vector<tessel::CameraStruct> cameras;
        m_pGroupManager->GetCameraStructsByGroupID(cameras, group.uiGroupID);
        for (const tessel::CameraStruct& camera : cameras)
        {
            if (camera.strPluginID == kQueltPluginID && camera.uiDeviceID == deviceId)
            {
                return true;
            }
        }
    }
    return false;
}

void CSimQueltPage::Refresh()
{
    const unsigned int selected = SelectedDevice();
    std::vector<tessel::AbstractQueltStruct> devices;
    m_manager.GetDeviceList(devices);
    m_pModel->removeRows(0, m_pModel->rowCount());
    std::vector<TreeAccount> accounts;
    for (const tessel::AbstractQueltStruct& device : devices)
    {
        const QString accountName = QString::fromStdString(device.strAccountName);
        auto account = std::find_if(accounts.begin(), accounts.end(),
                                    [&accountName](const TreeAccount& entry) { return entry.name == accountName; });
        if (account == accounts.end())
        {
            account = accounts.insert(accounts.end(), TreeAccount{accountName, {}});
        }
        if (!IsAdded(device.uiDeviceID))
        {
            continue;
        }
        const QString name = QString::fromStdString(device.strDeviceName);
        const QString serial = QString::fromStdString(device.strSN);
        account->devices.push_back({device.uiDeviceID, name, serial});
        QList<QStandardItem*> row;
        for (const QString& text : {name, serial, accountName, tr("Online")})
        {
            auto* item = new QStandardItem(text);
            item->setData(device.uiDeviceID, kDeviceIDRole);
            row.append(item);
        }
        m_pModel->appendRow(row);
    }
    SyncTree(accounts);
    SelectDevice(selected);
    OnSelectionChanged();
}

void CSimQueltPage::SyncTree(const std::vector<TreeAccount>& accounts)
{
    // The entries are changed in place: a removed row that is the device management tree's current entry
    // would move that tree to another family's entry.
    for (int row = m_pTreeModel->rowCount() - 1; row >= 0; --row)
    {
        const QString text = m_pTreeModel->item(row)->text();
        if (std::none_of(accounts.begin(), accounts.end(),
                         [&text](const TreeAccount& account) { return account.name == text; }))
        {
            m_pTreeModel->removeRow(row);
        }
    }
    for (std::size_t at = 0; at < accounts.size(); ++at)
    {
        const TreeAccount& account = accounts[at];
        QStandardItem* item = nullptr;
        for (int row = 0; row < m_pTreeModel->rowCount() && item == nullptr; ++row)
        {
            if (m_pTreeModel->item(row)->text() == account.name)
            {
                item = m_pTreeModel->item(row);
            }
        }
        if (item == nullptr)
        {
            item = new QStandardItem(account.name);
            item->setToolTip(tr("Cloud account %1").arg(account.name));
            item->setEditable(false);
            m_pTreeModel->appendRow(item);
        }
        for (int row = item->rowCount() - 1; row >= 0; --row)
        {
            const unsigned int id = item->child(row)->data(kDeviceIDRole).toUInt();
            if (std::none_of(account.devices.begin(), account.devices.end(),
                             [id](const TreeDevice& device) { return device.id == id; }))
            {
                item->removeRow(row);
            }
        }
        for (const TreeDevice& device : account.devices)
        {
            QStandardItem* entry = nullptr;
            for (int row = 0; row < item->rowCount() && entry == nullptr; ++row)
            {
                if (item->child(row)->data(kDeviceIDRole).toUInt() == device.id)
                {
                    entry = item->child(row);
                }
            }
            if (entry == nullptr)
            {
                entry = new QStandardItem(device.name);
                entry->setData(device.id, kDeviceIDRole);
                entry->setEditable(false);
                item->appendRow(entry);
            }
            if (entry->text() != device.name)
            {
                entry->setText(device.name);
            }
            const QString tip = tr("Cloud device %1, serial number %2, online").arg(device.name, device.serial);
            if (entry->toolTip() != tip)
            {
                entry->setToolTip(tip);
            }
        }
    }
}

void CSimQueltPage::ShowNode(const QModelIndex* index)
{
    // The refresh rebuilds the entries: the chosen one is read first.
    unsigned int deviceId = 0;
    if (index != nullptr && index->isValid())
    {
        QModelIndex chosen = *index;
        if (const auto* combination = qobject_cast<const OxelGUIToolkit::CCombination_Model*>(chosen.model()))
        {
            chosen = combination->GetModelByProxyIndex(chosen) == m_pTreeModel ? combination->MapToSource(chosen)
                                                                               : QModelIndex();
        }
        if (chosen.model() == m_pTreeModel)
        {
            deviceId = chosen.data(kDeviceIDRole).toUInt();
        }
    }
    Refresh();
    SelectDevice(deviceId);
}

bool CSimQueltPage::GetSelectedDevice(std::string&, int& code)
{
    // Cloud devices have no GUID.
    code = 1;
    return false;
}

unsigned int CSimQueltPage::SelectedDevice() const
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.front().data(kDeviceIDRole).toUInt();
}

void CSimQueltPage::SelectDevice(unsigned int deviceId)
{
    for (int row = 0; deviceId != 0 && row < m_pModel->rowCount(); ++row)
    {
        if (m_pModel->index(row, 0).data(kDeviceIDRole).toUInt() == deviceId)
        {
            m_pTable->selectRow(row);
            return;
        }
    }
}

void CSimQueltPage::showEvent(QShowEvent* event)
{
    OnSelectionChanged();
    QWidget::showEvent(event);
}

void CSimQueltPage::OnSelectionChanged()
{
    const bool manage = HoldsManageRight(kQueltDeviceManageRight, this, Vistrel::NO_PRIVILEGE_SILENT);
    m_pAddBtn->setEnabled(manage);
    m_pDeleteBtn->setEnabled(manage && m_pTable->selectionModel()->hasSelection());
    m_pCountLabel->setText(tr("Total: %1").arg(m_pModel->rowCount()));
}

void CSimQueltPage::OnAdd()
{
    if (!HoldsManageRight(kQueltDeviceManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    CSimQueltAddDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    tessel::AbstractQueltStruct device;
    if (!m_manager.GetQueltStructBySN(device, dialog.GetSerial().toStdString()))
    {
        QString cloud;
        if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            cloud = controller->GetQueltTrans();
        }
        Notice(tr("No device with the serial number %1 is registered on %2.").arg(dialog.GetSerial(), cloud), this);
        return;
    }
    if (IsAdded(device.uiDeviceID))
    {
        Notice(tr("The device has been added."), this);
        return;
    }
    if (m_pImportGroup == nullptr ||
        !m_pImportGroup->ImportDevice2Group(device.uiDeviceID, kQueltPluginID, tessel::Device::QUELT_DEVICE, true))
    {
        TLOG_ERROR(kLogCategory, "Failed to import cloud device %u", device.uiDeviceID);
        Notice(tr("Failed to add the device."), this);
        return;
    }
    Refresh();
    SelectDevice(device.uiDeviceID);
    Notice(tr("The device was added."), this);
}

void CSimQueltPage::OnDelete()
{
    const unsigned int deviceId = SelectedDevice();
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows(COLUMN_NAME);
    if (deviceId == 0 || rows.isEmpty() || !HoldsManageRight(kQueltDeviceManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Delete"), tr("Delete the device \"%1\"?").arg(rows.front().data().toString()), this) != 1)
    {
        return;
    }
    if (m_pGroupManager != nullptr)
    {
        m_pGroupManager->DeleteAllLogicalResourcesByDevice(tessel::Device::QUELT_DEVICE, deviceId);
    }
    Refresh();
}
} // namespace SimDevice
