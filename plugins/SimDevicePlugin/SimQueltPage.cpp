#include "plugins/SimDevicePlugin/SimQueltPage.h"

#include "controller/Plugin/IGroupManager.h"
#include "controller/Plugin/IImportGroup.h"
#include "logical/Entity/CameraStruct.h"
#include "logical/Entity/GroupStruct.h"
#include "plugins/SimDevicePlugin/SimPageLayout.h"
#include "plugins/SimDevicePlugin/SimQueltAddDialog.h"
#include "plugins/SimDevicePlugin/SimQueltData.h"
#include "plugins/SimDevicePlugin/SimQueltManager.h"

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

#include <map>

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
    m_pTreeModel->removeRows(0, m_pTreeModel->rowCount());
    std::map<std::string, QStandardItem*> accounts;
    for (const tessel::AbstractQueltStruct& device : devices)
    {
        QStandardItem*& account = accounts[device.strAccountName];
        if (account == nullptr)
        {
            account = new QStandardItem(QString::fromStdString(device.strAccountName));
            account->setToolTip(tr("Cloud account %1").arg(account->text()));
            account->setEditable(false);
            m_pTreeModel->appendRow(account);
        }
        if (!IsAdded(device.uiDeviceID))
        {
            continue;
        }
        auto* entry = new QStandardItem(QString::fromStdString(device.strDeviceName));
        entry->setData(device.uiDeviceID, kDeviceIDRole);
        entry->setEditable(false);
        account->appendRow(entry);
        QList<QStandardItem*> row;
        for (const QString& text : {QString::fromStdString(device.strDeviceName), QString::fromStdString(device.strSN),
                                    QString::fromStdString(device.strAccountName), tr("Online")})
        {
            auto* item = new QStandardItem(text);
            item->setData(device.uiDeviceID, kDeviceIDRole);
            row.append(item);
        }
        entry->setToolTip(tr("Cloud device %1, serial number %2, online")
                              .arg(QString::fromStdString(device.strDeviceName), QString::fromStdString(device.strSN)));
        m_pModel->appendRow(row);
    }
    SelectDevice(selected);
    OnSelectionChanged();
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

void CSimQueltPage::OnSelectionChanged()
{
    m_pDeleteBtn->setEnabled(m_pTable->selectionModel()->hasSelection());
    m_pCountLabel->setText(tr("Total: %1").arg(m_pModel->rowCount()));
}

void CSimQueltPage::OnAdd()
{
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
    if (deviceId == 0 || rows.isEmpty())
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
