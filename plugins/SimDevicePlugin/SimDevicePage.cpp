#include "plugins/SimDevicePlugin/SimDevicePage.h"

#include "controller/Plugin/IGroupManager.h"
#include "controller/Plugin/IImportGroup.h"
#include "plugins/SimDevicePlugin/SimAddDeviceDialog.h"
#include "plugins/SimDevicePlugin/SimDeviceListModel.h"
#include "plugins/SimDevicePlugin/SimDeviceManager.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QMetaObject>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
} // namespace

CSimDevicePage::CSimDevicePage(CSimDeviceManager& manager, tessel::IImportGroup* importGroup,
                               tessel::IGroupManager* groupManager, QWidget* parent)
    : QWidget(parent), m_manager(manager), m_pImportGroup(importGroup), m_pGroupManager(groupManager),
      m_pModel(new CSimDeviceListModel(manager, this)), m_pTable(new QTableView(this)),
      m_pAddBtn(new QPushButton(tr("Add"), this)), m_pDeleteBtn(new QPushButton(tr("Delete"), this)),
      m_pRefreshBtn(new QPushButton(tr("Refresh"), this)), m_pCountLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("CSimDevicePage"));
    m_pAddBtn->setObjectName(QStringLiteral("m_pAddBtn"));
    m_pDeleteBtn->setObjectName(QStringLiteral("m_pDeleteBtn"));
    m_pRefreshBtn->setObjectName(QStringLiteral("m_pRefreshBtn"));
    m_pTable->setObjectName(QStringLiteral("m_pTable"));

    auto* title = new QLabel(tr("Device for Management"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pAddBtn);
    buttons->addWidget(m_pDeleteBtn);
    buttons->addWidget(m_pRefreshBtn);
    buttons->addStretch();
    buttons->addWidget(m_pCountLabel);

    m_pModel->ShowIn(*m_pTable);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(buttons);
    layout->addWidget(m_pTable);

    connect(m_pAddBtn, &QPushButton::clicked, this, &CSimDevicePage::OnAdd);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CSimDevicePage::OnDelete);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &CSimDevicePage::Refresh);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSimDevicePage::OnSelectionChanged);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CSimDevicePage::OnSelectionChanged);
    m_manager.RegisterObserver(this);
    OnSelectionChanged();
}

CSimDevicePage::~CSimDevicePage()
{
    m_manager.UnregisterObserver(this);
}

QAbstractItemModel* CSimDevicePage::GetDeviceModel()
{
    return m_pModel;
}

void CSimDevicePage::ShowNode(const QModelIndex*)
{
    Refresh();
}

void CSimDevicePage::Refresh()
{
    m_pModel->Reload();
}

bool CSimDevicePage::GetSelectedDevice(std::string& deviceGuid, int& code)
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    if (rows.isEmpty())
    {
        code = 1;
        return false;
    }
    deviceGuid = rows.front().data(CSimDeviceListModel::kGUIDRole).toString().toStdString();
    return true;
}

void CSimDevicePage::OnSelectionChanged()
{
    m_pDeleteBtn->setEnabled(m_pTable->selectionModel()->hasSelection());
    m_pCountLabel->setText(tr("Total: %1").arg(m_pModel->rowCount()));
}

void CSimDevicePage::OnAdd()
{
    CSimAddDeviceDialog dialog(m_manager, this);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    if (m_pImportGroup != nullptr &&
        !m_pImportGroup->ImportDevice2Group(dialog.GetDeviceGUID(), kPluginID, tessel::Device::ENCODE_DEVICE, false))
    {
        TLOG_ERROR(kLogCategory, "Failed to import device %s", dialog.GetDeviceGUID().c_str());
    }
    m_pModel->Reload();
}

void CSimDevicePage::OnDelete()
{
    std::string guid;
    int code = 0;
    if (!GetSelectedDevice(guid, code))
    {
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete"), tr("Delete the selected device?"), this) != 1)
    {
        return;
    }
    // The nodes go while they are still bound, so that they can tell their device.
    if (m_pGroupManager != nullptr)
    {
        m_pGroupManager->DeleteAllLogicalResourcesByDevice(guid);
    }
    m_manager.RemoveDevice(guid);
    m_pModel->Reload();
}

void CSimDevicePage::UpdateAbstractNorvDeviceManagerState(const Param&)
{
    QMetaObject::invokeMethod(m_pModel, "Reload", Qt::QueuedConnection);
}
} // namespace SimDevice
