/*
 * Shows the servers in a table that reads the source model through a filtering and sorting proxy,
 * and hands the results of the add, modify and remove dialogs to that model, with a log entry
 * after each success. Adding a range and deleting run on a pool thread under a wait dialog, and
 * every single step comes back to the GUI thread through a blocking signal, so the model's create
 * and delete calls run there. Rows come and go through the model's signals, which refresh the
 * count and the current row. Indexes taken from the view belong to the proxy and must be mapped to
 * the source before the model is asked.
 */
#include "ui/resources/SMSManage.h"

#include "ui/resources/AddStreamMediaServerDialog.h"
#include "ui/resources/DeviceLoginParam.h"
#include "ui/resources/SMSConfigDlg.h"
#include "ui/resources/SMSMDeviceMgrModel.h"
#include "ui/resources/SMSManageImages.h"
#include "ui_SMSManage.h"

#include "logical/Entity/GroupManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/MutilColumnFilterProxyModel.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QRegExp>
#include <QtWidgets/QHeaderView>

#include <memory>

namespace
{
constexpr const char* kContext = "CKelvaManageClass";
constexpr int kServerManageRight = 302;
constexpr int kLogAdd = 8;
constexpr int kLogModify = 9;
constexpr int kLogRemove = 10;
const char* const kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// Uses the context of the form's class, so these texts share their translations with the form
// itself.
QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// May return null; the callers then write no log, show an empty error text and grant no rights.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Notices()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

void WriteLog(int type, const QString& nickName)
{
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteStreamMediaServerManageLog(static_cast<CPublicClientController::LogType>(type),
                                                OxelGUIToolkit::ConvertFromUnicode(nickName));
    }
}

QString ErrorInfo()
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetErrorInfo() : QString();
}
} // namespace

CSMSManage::CSMSManage(QWidget* parent) : QFrame(parent), m_pUi(new Ui::CKelvaManageClass)
{
    // Registered before setupUi(), since the form's widgets may load their pictures while they are
    // being built.
    Tessel::InitSMSManageImages();
    m_pUi->setupUi(this);
    m_pUi->widget_3->hide();
    m_pUi->m_pTableViewNVR->setColumnWidth(0, 120);
    m_pUi->m_pBtnRemoteCfg->setText(Tr("config"));
    m_pUi->m_pCVRQuickConfigBtn->hide();
    m_pUi->m_pSANQuickConfigBtn->hide();

    connect(m_pUi->m_pBtnAdd, &QPushButton::clicked, this, &CSMSManage::OnBtnAddClicked);
    connect(m_pUi->m_pBtnDel, &QPushButton::clicked, this, &CSMSManage::OnRemoveBtn);
    connect(m_pUi->m_pBtnModify, &QPushButton::clicked, this, &CSMSManage::OnModifyBtn);
    connect(m_pUi->m_pBtnRemoteCfg, &QPushButton::clicked, this, &CSMSManage::OnConfigBtn);

    m_pSMSModel = new tessel::CSMSMDeviceMgrModel(m_pUi->m_pTableViewNVR);
    m_pProxyModel = new OxelGUIToolkit::CMutilColumnFilterProxyModel(this);
    // Without dynamic sorting, changed data neither moves nor filters rows again by itself;
    // OnSortTable() and OnSearchDev() ask for that explicitly.
    m_pProxyModel->setDynamicSortFilter(false);
    m_pProxyModel->setSourceModel(m_pSMSModel);
    m_pProxyModel->setFilterKeyColumn(0);
    CTableViewWithStatus* table = m_pUi->m_pTableViewNVR;
    table->setModel(m_pProxyModel);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSortingEnabled(true);
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 100);

    m_pUi->m_pLineEditSearch->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    connect(m_pUi->m_pLineEditSearch, &OxelGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CSMSManage::OnSearchDev);
    // The selection model exists only after setModel(), so this connection has to follow it.
    // Another setModel() call would bring a new selection model and lose the connection.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CSMSManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CSMSManage::OnSortTable);
    connect(table, &OxelGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index, OxelGUIToolkit::CItemDataRole) { OnSignalRefresh(index); });
    // Qt calls slots in the order of connection, and the proxy connected itself to the model in
    // setSourceModel() above. Its row count is therefore already up to date when OnRowInserted()
    // and OnRowRemoved() ask for it; connecting these before the proxy would give them the old
    // count.
    connect(m_pSMSModel, &QAbstractItemModel::rowsInserted, this, &CSMSManage::OnRowInserted);
    connect(m_pSMSModel, &QAbstractItemModel::rowsRemoved, this, &CSMSManage::OnRowRemoved);

    m_pUi->m_pBtnModify->setEnabled(false);
    m_pUi->m_pBtnDel->setEnabled(false);
    m_pUi->m_pBtnRemoteCfg->setEnabled(false);
    SetCurrentRow(0);

    qRegisterMetaType<tagDeviceLoginParam*>("LDEVICE_LOGIN_INFO");
    // The worker waits inside the emit until the slot has returned, so the pointer it passes stays
    // valid and the slot may write through it. Emitting either signal from the GUI thread would
    // deadlock.
    connect(this, &CSMSManage::SignalAddDevice, this, &CSMSManage::OnSignalAddDevice, Qt::BlockingQueuedConnection);
    connect(this, &CSMSManage::SignalDeleteDevice, this, &CSMSManage::OnSignalDeleteDevice,
            Qt::BlockingQueuedConnection);

    // With an empty model SetCurrentRow() causes no selection change, so the buttons are brought
    // in line with the user's rights here.
    UpdateAfterSwitchUser();
    UpdateCountLabel();
    connect(m_pSMSModel, &QAbstractItemModel::dataChanged, this, &CSMSManage::OnSlotDataChanged);
}

// Only the form object is deleted by hand: the proxy is a child of the page and the model a child
// of the table.
CSMSManage::~CSMSManage()
{
    delete m_pUi;
}

// Counts the source model's rows, so a search that hides some servers does not change the number.
void CSMSManage::UpdateCountLabel()
{
    m_pUi->label->setText(Tr("Management device (%1)").arg(m_pSMSModel->rowCount()));
}

// The row counts in the proxy's order, after filter and sort. A row outside it, such as 0 or -1 in
// an empty table, yields an invalid index.
void CSMSManage::SetCurrentRow(int row)
{
    m_pUi->m_pTableViewNVR->setCurrentIndex(m_pProxyModel->index(row, 0));
}

void CSMSManage::ShowNotice(const QString& text, QWidget* parent)
{
    Notices()->ShowInformationAtScreenRightBottom(text, parent, false, false, false);
}

// Runs on each selection change too, hence the silent form of the rights check. With the right and
// two rows selected, delete is on while modify and config are off; config depends on the selection
// alone.
void CSMSManage::UpdateAfterSwitchUser()
{
    QItemSelectionModel* selection = m_pUi->m_pTableViewNVR->selectionModel();
    const int selected = selection != nullptr ? selection->selectedRows().count() : 0;
    CPublicClientController* facade = Facade();
    if (facade != nullptr && facade->CheckOtherOperRight(kServerManageRight, this, Vistrel::NO_PRIVILEGE_SILENT))
    {
        m_pUi->m_pBtnAdd->setEnabled(true);
        m_pUi->m_pBtnDel->setEnabled(selected != 0);
        m_pUi->m_pBtnModify->setEnabled(selected == 1);
    }
    else
    {
        m_pUi->m_pBtnAdd->setEnabled(false);
        m_pUi->m_pBtnModify->setEnabled(false);
        m_pUi->m_pBtnDel->setEnabled(false);
    }
    m_pUi->m_pBtnRemoteCfg->setEnabled(selected == 1);
}

void CSMSManage::InitFrame()
{
    // Disabled before the row is set, because the selection change this may cause ends in
    // UpdateAfterSwitchUser(), which can enable them again.
    m_pUi->m_pBtnModify->setEnabled(false);
    m_pUi->m_pBtnDel->setEnabled(false);
    m_pUi->m_pBtnRemoteCfg->setEnabled(false);
    SetCurrentRow(0);
}

void CSMSManage::OnBtnAddClicked()
{
    // With 15 servers the dialog still opens; whether a whole range fits is checked later, in
    // WaitForAddDeviceFinished().
    if (m_pSMSModel->rowCount() >= kMaxServers)
    {
        ShowNotice(Tr("Devices number already achieved maximum."), this);
        return;
    }
    auto param = std::make_unique<tagDeviceLoginParam>();
    CAddStreamMediaServerDialog dialog(this, false, Tessel::AddModeIPDomain, param.get());
    dialog.SetTitle(Tr("Add"));
    dialog.SetConfirmBtnText(Tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    // The mode is read back from the struct lent to the dialog: a single address is created right
    // here, a range goes to the pool thread.
    if (param->nAddMode == Tessel::AddModeIPDomain)
    {
        if (m_pSMSModel->CreatDevice(*param))
        {
            WriteLog(kLogAdd, param->strNickName);
        }
        else
        {
            Notices()->ShowLastErrorInfo(ErrorInfo(), QString(), QObject::tr("create device failed!"), this);
        }
    }
    else if (param->nAddMode == Tessel::AddModeIPRegion)
    {
        m_listFailed.clear();
        // Lends the local struct to the worker. It is valid only while Run() holds this function,
        // so the pointer is cleared straight afterwards.
        m_pAddParam = param.get();
        // Taken before the run, because rows arrive by notification while servers are still being
        // created, and so the worker need not ask the model.
        m_iRowsAtAddStart = m_pSMSModel->rowCount();
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
            this, &CSMSManage::WaitForAddDeviceFinished, this, QString::fromLatin1(kLoading), Tr("Processing..."));
        m_pAddParam = nullptr;
        if (!m_listFailed.isEmpty())
        {
            QString text;
            for (const QString& entry : m_listFailed)
            {
                text += QLatin1Char('\n') + entry;
            }
            ShowNotice(text, this);
        }
    }
}

// Walks the last number of the address from start to end and takes the first three from the start
// address; 5 to 7 gives three servers. A start above the end creates nothing.
void CSMSManage::WaitForAddDeviceFinished()
{
    const QStringList startParts = m_pAddParam->strAddress.split(QLatin1Char('.'));
    const QStringList endParts = m_pAddParam->strEndIP.split(QLatin1Char('.'));
    if (startParts.size() != 4 || endParts.size() != 4)
    {
        return;
    }
    const int first = startParts.at(3).toInt();
    const int last = endParts.at(3).toInt();
    // The range holds last - first + 1 servers, which is why the limit is lowered by one. With 10
    // rows, 5 to 10 gives 15 and just fills the 16 places; 5 to 11 gives 16 and the whole range is
    // refused before anything is created.
    if (last - first + m_iRowsAtAddStart > kMaxServers - 1)
    {
        // Widgets belong to the GUI thread, which answers inside the wait dialog's loop.
        QMetaObject::invokeMethod(
            this, [this] { ShowNotice(Tr("Devices number will achieve maximum."), this); },
            Qt::BlockingQueuedConnection);
        m_listFailed.clear();
        return;
    }
    const QString prefix = QStringList{startParts.at(0), startParts.at(1), startParts.at(2)}.join(QLatin1Char('.'));
    for (int i = first; i <= last; ++i)
    {
        const QString address = prefix + QLatin1Char('.') + QString::number(i);
        // A number that makes no valid address is passed over and does not appear among the
        // failures.
        if (!OxelGUIToolkit::ParseIp4(address))
        {
            continue;
        }
        // The one struct is reused for each server, so the prefix and both ends had to be read
        // before the loop. The name is set anew each time because OnSignalAddDevice() appends the
        // error text to it, and the mode changes since each call now creates a single address.
        m_pAddParam->strAddress = address;
        m_pAddParam->strNickName = address;
        m_pAddParam->nAddMode = Tessel::AddModeIPDomain;
        emit SignalAddDevice(m_pAddParam);
    }
}

// Runs on the GUI thread while the worker waits. Failures are collected as name:error and shown in
// one notice after the run, so a failed address does not stop the rest.
void CSMSManage::OnSignalAddDevice(tagDeviceLoginParam* param)
{
    if (m_pSMSModel->CreatDevice(*param))
    {
        WriteLog(kLogAdd, param->strNickName);
    }
    else
    {
        param->strNickName += QLatin1Char(':') + ErrorInfo();
        m_listFailed << param->strNickName;
    }
}

void CSMSManage::OnModifyBtn()
{
    // Rows may come and go while the dialog is open; the edit must stay on the server it was opened for.
    const QPersistentModelIndex index = m_pProxyModel->mapToSource(m_pUi->m_pTableViewNVR->currentIndex());
    if (!index.isValid())
    {
        return;
    }
    auto param = std::make_unique<tagDeviceLoginParam>();
    m_pSMSModel->GetDeviceInfo(index, *param);
    CPublicClientController* facade = Facade();
    // Checked here as well as on the button, because a double click leads here even while the
    // button is disabled.
    if (facade == nullptr || !facade->CheckOtherOperRight(kServerManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    param->nAddMode = Tessel::AddModeIPDomain;
    CAddStreamMediaServerDialog dialog(this, true, Tessel::AddModeIPDomain, param.get());
    dialog.SetTitle(Tr("Modify"));
    dialog.SetConfirmBtnText(Tr("Modify"));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    if (m_pSMSModel->ModifyDevice(*param, index))
    {
        WriteLog(kLogModify, param->strNickName);
        if (dialog.IsModifyIpOrPort())
        {
            ShowNotice(Tr("Save successful. It will take effect after reconnecting."), parentWidget());
        }
    }
    else
    {
        Notices()->ShowLastErrorInfo(ErrorInfo(), QString(), QObject::tr("Modify device failed!"), this);
    }
}

// Collects the servers before the question is asked, so rows that change while the dialog is open
// do not alter what gets deleted.
void CSMSManage::OnRemoveBtn()
{
    QItemSelectionModel* selection = m_pUi->m_pTableViewNVR->selectionModel();
    m_listSelectedRows = selection != nullptr ? selection->selectedRows(0) : QModelIndexList();
    m_vecDeleteIDs.clear();
    for (int i = m_listSelectedRows.size() - 1; i >= 0; --i)
    {
        const QModelIndex index = m_pProxyModel->mapToSource(m_listSelectedRows.at(i));
        // The worker gets IDs, not indexes: each deletion can shift the remaining rows, while an
        // ID keeps naming the same server.
        m_vecDeleteIDs.push_back(m_pSMSModel->data(index, tessel::CSMSMDeviceMgrModel::kIDRole).toUInt());
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            Tr("Information"), Tr("Are you sure you want to delete selected device?"), this) != QDialog::Accepted)
    {
        return;
    }
    const int selected = m_listSelectedRows.size();
    const int firstRow = selected == 1 ? m_listSelectedRows.first().row() : 0;
    m_listFailed.clear();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSMSManage::WaitForDeleteDeviceFinished, this, QString::fromLatin1(kLoading), Tr("Processing..."));
    // After deleting only row 3 the current row becomes 2; after row 0 or several rows it becomes
    // 0.
    SetCurrentRow(selected == 1 && firstRow > 0 ? firstRow - 1 : 0);
}

// Looks each server up again by ID and leaves out those that are already gone. One struct serves
// all rounds because the emit returns only after the slot is done with it.
void CSMSManage::WaitForDeleteDeviceFinished()
{
    tagDeviceLoginParam param;
    for (std::uint32_t id : m_vecDeleteIDs)
    {
        if (m_pSMSModel->GetDeviceInfo(id, param))
        {
            emit SignalDeleteDevice(&param);
        }
    }
}

void CSMSManage::OnSignalDeleteDevice(tagDeviceLoginParam* param)
{
    if (!m_pSMSModel->DeleteDevice(param->dwID))
    {
        m_listFailed << param->strNickName;
        return;
    }
    WriteLog(kLogRemove, param->strNickName);
    // Reached only after a successful deletion, so a server that could not be deleted keeps its
    // entry in the group manager.
    Tamber::CSingleton<tessel::CGroupManager>::Instance()->RemoveSMSID(param->dwID);
}

void CSMSManage::OnConfigBtn()
{
    const QModelIndex index = m_pProxyModel->mapToSource(m_pUi->m_pTableViewNVR->currentIndex());
    if (!index.isValid())
    {
        return;
    }
    tagDeviceLoginParam param;
    m_pSMSModel->GetDeviceInfo(index, param);
    CSMSConfigDlg dialog(param.dwID, this);
    dialog.exec();
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateAfterSwitchUser();
}

void CSMSManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtn();
}

void CSMSManage::OnSlotDataChanged(const QModelIndex&, const QModelIndex&)
{
    UpdateCountLabel();
}

// Only a click in the third column asks for a new check of the server's authentication.
void CSMSManage::OnSignalRefresh(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != 2)
    {
        return;
    }
    const QModelIndex source = m_pProxyModel->mapToSource(index);
    m_pSMSModel->CheckSMSAuthValid(m_pSMSModel->data(source, tessel::CSMSMDeviceMgrModel::kIDRole).toUInt());
}

void CSMSManage::OnSearchDev(const QString& text)
{
    // A fixed string is matched literally, so a dot in a typed address is a dot and not a
    // wildcard.
    m_pProxyModel->SetCoustomFilter(QRegExp(text.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
    // Setting the base class's expression, even to an empty one, makes Qt's proxy run its filter
    // over the rows again.
    m_pProxyModel->setFilterRegExp(QRegExp());
    SetCurrentRow(0);
}

void CSMSManage::OnRowInserted(const QModelIndex&, int, int)
{
    UpdateCountLabel();
    SetCurrentRow(m_pProxyModel->rowCount() - 1);
}

void CSMSManage::OnRowRemoved(const QModelIndex&, int, int)
{
    UpdateCountLabel();
    SetCurrentRow(m_pProxyModel->rowCount() - 1);
}

void CSMSManage::OnSortTable(int column)
{
    // Column 1 is ordered by a role of its own, the other columns by the text they show.
    m_pProxyModel->setSortRole(column == 1 ? tessel::CSMSMDeviceMgrModel::kSortRole : Qt::DisplayRole);
    // The view sorted before the role changed, and the proxy does not re-sort by itself.
    m_pProxyModel->sort(column, m_pUi->m_pTableViewNVR->header()->sortIndicatorOrder());
}
