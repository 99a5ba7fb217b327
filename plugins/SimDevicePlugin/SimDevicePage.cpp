/*
 * Shows the manager's devices in a sorted table and turns buttons, double clicks and the context
 * menu into dialogs and manager calls. Rows come from the list model through a sort proxy, so the
 * selection code works on proxy rows and reads a device's GUID through a role. A completed add,
 * modify or delete reloads the model, and two reset handlers carry the selection across the
 * reload. The operator's right is tested silently to set the buttons and again, with a message,
 * before an action starts. State reports from the manager merely queue a reload.
 */
#include "plugins/SimDevicePlugin/SimDevicePage.h"

#include "controller/Plugin/IImportGroup.h"
#include "plugins/SimDevicePlugin/SimAddDeviceDialog.h"
#include "plugins/SimDevicePlugin/SimDeviceListModel.h"
#include "plugins/SimDevicePlugin/SimDeviceManager.h"
#include "plugins/SimDevicePlugin/SimPageLayout.h"
#include "plugins/SimDevicePlugin/SimPageRights.h"
#include <PluginAPI/Plugin/IGroupManager.h>

#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>

#include <OxelGUIToolkit/Combination_Model.h>

#include <QtCore/QMetaObject>
#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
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
      m_pModel(new CSimDeviceListModel(manager, this)), m_pSortModel(new QSortFilterProxyModel(this)),
      m_pTable(new QTableView(this)), m_pAddBtn(new QPushButton(tr("Add"), this)),
      m_pModifyBtn(new QPushButton(tr("Modify"), this)), m_pDeleteBtn(new QPushButton(tr("Delete"), this)),
      m_pRefreshBtn(new QPushButton(tr("Refresh"), this)), m_pCountLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("CSimDevicePage"));
    m_pAddBtn->setObjectName(QStringLiteral("m_pAddBtn"));
    m_pModifyBtn->setObjectName(QStringLiteral("m_pModifyBtn"));
    m_pDeleteBtn->setObjectName(QStringLiteral("m_pDeleteBtn"));
    m_pRefreshBtn->setObjectName(QStringLiteral("m_pRefreshBtn"));
    m_pTable->setObjectName(QStringLiteral("m_pTable"));

    m_pSortModel->setSourceModel(m_pModel);
    m_pSortModel->setSortRole(CSimDeviceListModel::kSortRole);
    m_pSortModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_pModel->ShowIn(*m_pTable, m_pSortModel);
    m_pTable->setSortingEnabled(true);
    m_pTable->sortByColumn(CSimDeviceListModel::COLUMN_NAME, Qt::AscendingOrder);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);

    LayOutPage(*this, tr("Device for Management"), {m_pAddBtn, m_pModifyBtn, m_pDeleteBtn, m_pRefreshBtn},
               *m_pCountLabel, *m_pTable);

    connect(m_pAddBtn, &QPushButton::clicked, this, &CSimDevicePage::OnAdd);
    connect(m_pModifyBtn, &QPushButton::clicked, this, &CSimDevicePage::OnModify);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CSimDevicePage::OnDelete);
    connect(m_pTable, &QTableView::doubleClicked, this, &CSimDevicePage::OnModify);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &CSimDevicePage::OnContextMenu);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &CSimDevicePage::Refresh);
    // This connection belongs to the table's present selection model. Qt's views create a new
    // selection model when they are given another model, so the connection has to come after the
    // table has its model.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSimDevicePage::OnSelectionChanged);
    // A reset clears the table's selection, so the GUID is noted while the old rows still exist.
    // With nothing selected an empty string is kept, which SelectDevice ignores.
    connect(m_pModel, &QAbstractItemModel::modelAboutToBeReset, this,
            [this]
            {
                std::string guid;
                int code = 0;
                m_strKeptGUID = GetSelectedDevice(guid, code) ? guid : std::string();
            });
    connect(m_pModel, &QAbstractItemModel::modelReset, this,
            [this]
            {
                // The proxy connected to this signal earlier, in setSourceModel, and Qt calls
                // slots in connection order, so the proxy's rows are already rebuilt when the
                // device is looked up.
                SelectDevice(m_strKeptGUID);
                OnSelectionChanged();
            });
    // Registered once the model exists, because a report may come at once from another thread and
    // uses m_pModel.
    m_manager.RegisterObserver(this);
    OnSelectionChanged();
}

CSimDevicePage::~CSimDevicePage()
{
    // Done before QWidget's destructor deletes the child objects, the model among them, which a
    // late report would still use.
    m_manager.UnregisterObserver(this);
}

QAbstractItemModel* CSimDevicePage::GetDeviceModel()
{
    // Trees get the unsorted source model, not the proxy; DeviceChosenInTree compares against this
    // same pointer.
    return m_pModel;
}

void CSimDevicePage::ShowNode(const QModelIndex*)
{
    Refresh();
}

void CSimDevicePage::Refresh()
{
    // The device management page refreshes every plug-in page when a node of its tree is chosen; the reload
    // resets that tree's current entry, so it is read first.
    const std::string chosen = DeviceChosenInTree();
    m_pModel->Reload();
    // The reset handlers have just restored the table's own selection. A device chosen in a tree
    // replaces it, while an empty GUID leaves it alone.
    SelectDevice(chosen);
}

std::string CSimDevicePage::DeviceChosenInTree() const
{
    // The tree is recognised by having the keyboard focus. The page's own table is left out
    // because the reset handlers already keep its selection.
    const auto* view = qobject_cast<const QAbstractItemView*>(QApplication::focusWidget());
    if (view == nullptr || view == m_pTable)
    {
        return std::string();
    }
    QModelIndex index = view->currentIndex();
    // A tree may show several models joined into one. The index is mapped back to its source only
    // when the joined part it lies in is this page's model.
    if (const auto* combination = qobject_cast<const OxelGUIToolkit::CCombination_Model*>(index.model()))
    {
        if (combination->GetModelByProxyIndex(index) != m_pModel)
        {
            return std::string();
        }
        index = combination->MapToSource(index);
    }
    // An invalid index has a null model, so a tree without a current entry also gives an empty
    // string.
    return index.model() == m_pModel ? index.data(CSimDeviceListModel::kGUIDRole).toString().toStdString()
                                     : std::string();
}

bool CSimDevicePage::SelectDevice(const std::string& deviceGuid)
{
    if (deviceGuid.empty())
    {
        return false;
    }
    for (int row = 0; row < m_pSortModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pSortModel->index(row, 0);
        if (index.data(CSimDeviceListModel::kGUIDRole).toString().toStdString() == deviceGuid)
        {
            m_pTable->selectRow(row);
            m_pTable->scrollTo(index);
            return true;
        }
    }
    return false;
}

bool CSimDevicePage::GetSelectedDevice(std::string& deviceGuid, int& code)
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    if (rows.isEmpty())
    {
        // The code is written only on failure; on success it keeps the caller's value, so callers
        // have to go by the return value.
        code = 1;
        return false;
    }
    deviceGuid = rows.front().data(CSimDeviceListModel::kGUIDRole).toString().toStdString();
    return true;
}

void CSimDevicePage::showEvent(QShowEvent* event)
{
    OnSelectionChanged();
    QWidget::showEvent(event);
}

void CSimDevicePage::OnSelectionChanged()
{
    // This runs on every selection change and every show, so a missing right must not bring up a
    // message here.
    const bool manage = HoldsManageRight(kNorvDeviceManageRight, this, Vistrel::NO_PRIVILEGE_SILENT);
    const bool selected = m_pTable->selectionModel()->hasSelection();
    m_pAddBtn->setEnabled(manage);
    m_pModifyBtn->setEnabled(manage && selected);
    m_pDeleteBtn->setEnabled(manage && selected);
    m_pCountLabel->setText(tr("Total: %1").arg(m_pModel->rowCount()));
}

void CSimDevicePage::OnAdd()
{
    // Asked again at the click, since the buttons show the right as it was when they were last
    // updated.
    if (!HoldsManageRight(kNorvDeviceManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    CSimAddDeviceDialog dialog(m_manager, this);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    // A failed import does not undo the adding: the device stays listed, without its group.
    if (m_pImportGroup != nullptr &&
        !m_pImportGroup->ImportDevice2Group(dialog.GetDeviceGUID(), kPluginID, tessel::Device::ENCODE_DEVICE, false))
    {
        TLOG_ERROR(kLogCategory, "Failed to import device %s", dialog.GetDeviceGUID().c_str());
    }
    m_pModel->Reload();
    // Comes after the reload, whose handlers have put the previous selection back.
    SelectDevice(dialog.GetDeviceGUID());
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("The device was added."), this);
}

void CSimDevicePage::OnModify()
{
    std::string guid;
    int code = 0;
    if (!GetSelectedDevice(guid, code) || !HoldsManageRight(kNorvDeviceManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    CSimAddDeviceDialog dialog(m_manager, guid, this);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    m_pModel->Reload();
    SelectDevice(guid);
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("The device was modified."), this);
}

void CSimDevicePage::OnContextMenu(const QPoint& position)
{
    const QModelIndex index = m_pTable->indexAt(position);
    if (!index.isValid())
    {
        return;
    }
    // The actions work on the selected device, so the clicked row is selected first. That also
    // runs OnSelectionChanged at once, so the button states copied below are current.
    m_pTable->selectRow(index.row());
    QMenu menu(this);
    QAction* modify = menu.addAction(tr("Modify"));
    QAction* remove = menu.addAction(tr("Delete"));
    // The entries follow the buttons, which follow the operator's right.
    modify->setEnabled(m_pModifyBtn->isEnabled());
    remove->setEnabled(m_pDeleteBtn->isEnabled());
    connect(modify, &QAction::triggered, this, &CSimDevicePage::OnModify);
    connect(remove, &QAction::triggered, this, &CSimDevicePage::OnDelete);
    // indexAt and the signal's position use viewport coordinates, hence the viewport does the
    // mapping. exec returns after the chosen action's slot has run, so the menu can live on the
    // stack.
    menu.exec(m_pTable->viewport()->mapToGlobal(position));
}

void CSimDevicePage::OnDelete()
{
    std::string guid;
    int code = 0;
    if (!GetSelectedDevice(guid, code) || !HoldsManageRight(kNorvDeviceManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows(CSimDeviceListModel::COLUMN_NAME);
    const QString name = rows.isEmpty() ? QString() : rows.front().data().toString();
    // An answer other than 1 counts as a refusal and nothing is removed.
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete"), tr("Delete the device \"%1\"?").arg(name), this) !=
        1)
    {
        return;
    }
    // The nodes go while they are still bound, so that they can tell their device.
    if (m_pGroupManager != nullptr)
    {
        m_pGroupManager->DeleteAllLogicalResourcesByDevice(guid);
    }
    m_manager.RemoveDevice(guid);
    // The reset handlers look for the removed GUID, do not find it, and leave the table without a
    // selection.
    m_pModel->Reload();
}

void CSimDevicePage::UpdateAbstractNorvDeviceManagerState(const Param&)
{
    // The queued call runs Reload in the model's thread, so the calling manager thread touches no
    // widget. The call goes by name, which requires Reload to be known to Qt's meta-object system.
    QMetaObject::invokeMethod(m_pModel, "Reload", Qt::QueuedConnection);
}
} // namespace SimDevice
