#include "ui/LocalLog/LocalLogWidget.h"

#include "ui_ClientMoreWidgetUi.h"
#include "ui_LocalLogWidget.h"
#include "ui_ServerMoreWidgetUi.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/InterfaceSet.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "logical/System/UserStruct.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/LocalLog/AlarmHostLogSearchObject.h"
#include "ui/LocalLog/CalvorSearchObject.h"
#include "ui/LocalLog/ClientLog/ClientLogSearchObject.h"
#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/DeviceLogSearchObject.h"
#include "ui/LocalLog/ExportPictureThread.h"
#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"
#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogTables.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/resources/DeviceCombinationModel.h"
#include <PluginAPI/Device/AbstractCalvorDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QDateTime>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidgetItem>

#include <algorithm>
#include <atomic>

namespace Tessel
{
namespace
{
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char kMessageIcon[] = ":/Tessel/Icon/Images/Public/Icon/Message.png";
constexpr int kLogSearchLogType = 1300;
constexpr int kLogBackupLogType = 1400;
// The role under which the list shows a cell's action icon, the one its clicks report.
constexpr int kActionPictureRole = 436;
constexpr unsigned int kNoFile = 0xFFFFFFFF;
constexpr unsigned int kNoCloudChannel = 0xFFFFFFFF;
constexpr unsigned int kCameraStorageID = static_cast<unsigned int>(-199);
constexpr int kCloudCategory = 100;
constexpr int kAlarmPanelCategory = 104;
constexpr int kAlarmHostCategory = 101;
constexpr int kServerWidgetMargin = 342;
// The form's own bound of the device group panel; setFixedHeight replaces the form's maximum.
constexpr int kServerWidgetMaxHeight = 500;
constexpr unsigned int kDefaultStartDChanNo = 33;

tessel::CUserConfig* Users()
{
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    return system != nullptr ? system->GetUserConfig() : nullptr;
}

tessel::CUser* LoginUser()
{
    tessel::CUserConfig* users = Users();
    return users != nullptr ? users->GetLoginUser() : nullptr;
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// The first of the "##"-joined picture URLs, in the local 8-bit encoding up to its first zero byte.
std::string FirstPictureUrl(const QString& urls)
{
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(urls);
    const std::string text(local.c_str());
    return text.substr(0, text.find("##"));
}

bool IsDeviceSearchCategory(int category)
{
    return category == 0 || category == 1 || category == 8;
}
} // namespace

CLocalLogWidget::CLocalLogWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui_CLocalLogWidgetClass)
{
    InitLocalLogResources();
    m_pUi->setupUi(this);
    FirstSetUp();

    m_pClientSearch = new CClientLogSearchObject(this);
    m_pDeviceSearch = new CDeviceLogSearchObject(this);
    m_pAlarmHostSearch = new CAlarmHostLogSearchObject(this);
    m_pCalvorSearch = new CCalvorSearchObject(this);
    connect(m_pClientSearch, &CClientLogSearchObject::SignalOver, this, &CLocalLogWidget::OnProcessClientLog);
    connect(m_pClientSearch, &CClientLogSearchObject::SignalSearchError, this, &CLocalLogWidget::OnSetErrorMsgToView);
    connect(m_pDeviceSearch, &CDeviceLogSearchObject::SignalOver, this, &CLocalLogWidget::OnProcessServerLog);
    connect(m_pDeviceSearch, &CDeviceLogSearchObject::SignalSearchError, this, &CLocalLogWidget::OnSetErrorMsgToView);
    connect(m_pAlarmHostSearch, &CAlarmHostLogSearchObject::SignalOver, this, &CLocalLogWidget::OnProcessServerLog);
    connect(m_pAlarmHostSearch, &CAlarmHostLogSearchObject::SignalSearchError, this,
            &CLocalLogWidget::OnSetErrorMsgToView);
    connect(m_pCalvorSearch, &CCalvorSearchObject::SignalOver, this, &CLocalLogWidget::OnProcessServerLog);
    connect(m_pCalvorSearch, &CCalvorSearchObject::SignalSearchError, this, &CLocalLogWidget::OnSetErrorMsgToView);
    m_pClientMoreWidget = new CClientMoreWidget(this);
    m_pServerMoreWidget = new CServerMoreWidget(this);

    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CLocalLogWidget::OnLoadDeviceModel);
        connect(facade, &CPublicClientController::SignalShowAlarmPicture, this, &CLocalLogWidget::OnShowAlarmPicture);
    }
    if (CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current())
    {
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CLocalLogWidget::OnMemoryNotEnough);
    }
    connect(m_pUi->pFilterBtn, &QPushButton::clicked, this, &CLocalLogWidget::OnShowHideBtnClicked);
    connect(m_pUi->pClientLogWidget, &CMutiPageWidgetEx::SignalClicked, this, &CLocalLogWidget::OnClickAction);
    connect(m_pUi->pPicStoreBtn, &QPushButton::clicked, this, &CLocalLogWidget::OnExportPicBtnClicked);

    InitModels();

    qRegisterMetaType<tessel::CUserConfigObserver::State>("CUserConfigObserver::State");
    connect(this, SIGNAL(SignalUpdateUserConfigState(CUserConfigObserver::State)), this,
            SLOT(OnUpdateUserConfigState(CUserConfigObserver::State)));
    if (tessel::CUserConfig* users = Users())
    {
        users->RegisterObserver(this);
    }
}

CLocalLogWidget::~CLocalLogWidget()
{
    // Synchronously: a notice running on the configuration's thread must not reach a page being destroyed.
    if (tessel::CUserConfig* users = Users())
    {
        users->SyncUnregisterObserver(this);
    }
    delete m_pUi;
}

void CLocalLogWidget::FirstSetUp()
{
    // The day's logs at first: the edits would start in the year 2000.
    m_pUi->pStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    m_pUi->pEndTime->setDate(QDate::currentDate());
    m_pUi->pEndTime->setTime(QTime(23, 59, 59));
    m_pUi->m_pClient->setChecked(true);
    m_pUi->m_pLblInfo->setText(tr("Client Log Lists"));
    OnStateChanged(true);
    BuildDeviceTree();
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pServerView);
    // "Export Log" stays on show in both modes: it is the only way to a log file of the list, which the log file
    // viewer opens again; an empty list answers "No log to backup.".

    connect(m_pUi->m_pClient, &QRadioButton::toggled, this, &CLocalLogWidget::OnStateChanged);
    CMutiPageWidgetEx* client = m_pUi->pClientLogWidget;
    connect(client, &CMutiPageWidgetEx::SignalMoreBtnClicked, this, &CLocalLogWidget::OnClientMoreBtnClicked);
    connect(client, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this, &CLocalLogWidget::OnClientFilterWithKeyWords);
    connect(client->GetFilterWidget(), &CFilterWidgetEx::SignalFilterWithKeyWord, this,
            &CLocalLogWidget::OnClientFilterWithKeyWord);
    connect(client, &CMutiPageWidgetEx::SignalClearFilter, this, &CLocalLogWidget::OnClientClearFilter);
    CMutiPageWidgetEx* device = m_pUi->pDeviceLogWidget;
    // The lists show what was found; a double click opens no editor on a cell.
    client->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    device->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(device, &CMutiPageWidgetEx::SignalMoreBtnClicked, this, &CLocalLogWidget::OnDeviceMoreBtnClicked);
    connect(device, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this, &CLocalLogWidget::OnDeviceFilterWithKeyWords);
    connect(device, &CMutiPageWidgetEx::SignalClearFilter, this, &CLocalLogWidget::OnDeviceClearFilter);
}

void CLocalLogWidget::BuildDeviceTree()
{
    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.bReserved32 = true;
    auto* devices =
        new CDeviceCombinationModel(this, true, false, false, false, true, norv, true, Vistrel::CalvorDeviceParam());
    auto* proxy = new OxelGUIToolkit::CSortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->SetFilterMode(0);
    proxy->setFilterRole(LogRole::DeviceCategory);
    proxy->setFilterRegExp(QRegExp("^0$|^1$|^101$|^8$|^104$"));
    proxy->setSourceModel(devices);
    m_pUi->m_pServerView->setModel(proxy);
    m_pUi->m_pServerView->header()->hide();
    m_pUi->m_pServerView->expand(proxy->index(0, 0));
}

void CLocalLogWidget::InitModels()
{
    m_pClientModel = LogTables::NewClientModel(this, "Tessel::CLocalLogWidget");
    m_pClientModel->setHeaderData(0, Qt::Horizontal, true, OxelGUIToolkit::HeaderCheckableRole);
    m_pClientModel->setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    m_pUi->pClientLogWidget->SetBaseInformation(m_pClientModel, 2, 3);
    m_pDeviceModel = LogTables::NewDeviceModel(this, "Tessel::CLocalLogWidget");
    m_pUi->pDeviceLogWidget->SetBaseInformation(m_pDeviceModel, 1, 2);

    m_pUi->m_pMsgView->setColumnCount(1);
    m_pUi->m_pMsgView->setHorizontalHeaderLabels({QString()});
    m_pUi->m_pMsgView->horizontalHeader()->hide();
    m_pUi->m_pMsgView->horizontalHeader()->setStretchLastSection(true);

    m_pClientMoreWidget->SetModel(m_pClientModel);
    m_pServerMoreWidget->SetModel(m_pDeviceModel);

    tessel::CUser* login = LoginUser();
    if (login == nullptr)
    {
        return;
    }
    if (login->GetRole() == tessel::UserRole::OPERATOR)
    {
        m_pUi->m_pLabelUser->hide();
        m_pUi->m_pComboUser->hide();
        return;
    }
    RebuildUserModel();
}

void CLocalLogWidget::RebuildUserModel()
{
    if (m_pUserModel == nullptr)
    {
        m_pUserModel = new OxelGUIToolkit::CTreeViewModel(this);
        m_pUi->m_pComboUser->SetModel(m_pUserModel);
    }
    m_pUserModel->removeRows(0, m_pUserModel->rowCount());
    std::vector<unsigned int> ids;
    GetValidUserID(ids);
    tessel::CUserConfig* users = Users();
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    for (unsigned int id : ids)
    {
        tessel::UserStruct user;
        if (users == nullptr || !users->FindUserStruct(user, id))
        {
            continue;
        }
        auto* row = new OxelGUIToolkit::CTreeViewItem();
        row->SetData(0, OxelGUIToolkit::ConvertToUnicode(user.strName.c_str()));
        row->SetData(0, id, LogRole::UserID);
        rows.append(row);
    }
    m_pUserModel->InsertTopLevelItems(0, rows);
    m_pUi->m_pComboUser->SetModel(m_pUserModel);
    m_pUi->m_pComboUser->UpdateData(0, false, false);
}

void CLocalLogWidget::GetValidUserID(std::vector<unsigned int>& vsUserIDs) const
{
    tessel::CUserConfig* users = Users();
    tessel::CUser* login = LoginUser();
    std::vector<tessel::CUser*> all;
    if (users == nullptr || login == nullptr || !users->GetAllUsers(all))
    {
        return;
    }
    for (const tessel::CUser* user : all)
    {
        if (user != nullptr && user->GetRole() > login->GetRole())
        {
            vsUserIDs.push_back(user->GetID());
        }
    }
    vsUserIDs.push_back(login->GetID());
}

void CLocalLogWidget::UpdateAfterSwitchUser()
{
    emit SignalUpdateUserConfigState(CUserConfigObserver::LOGIN_USER_CHANGED);
}

void CLocalLogWidget::UpdateUserConfigState(const tessel::CUserConfigObserver::Param& param)
{
    emit SignalUpdateUserConfigState(param.eState);
}

void CLocalLogWidget::SwitchToPageType(PageType page)
{
    m_pUi->stackedWidget->setCurrentIndex(page);
    if (page == CLIENT_LOG_PAGE)
    {
        m_pUi->m_pClient->setChecked(true);
    }
}

unsigned int CLocalLogWidget::GetStartDChanNo(tessel::IAbstractDevice* device,
                                              tessel::Device::DeviceCategory /*category*/)
{
    auto* maker = dynamic_cast<tessel::IAbstractNorvDevice*>(device);
    tessel::AbstractNorvDeviceStruct record;
    if (maker == nullptr || !maker->ToStruct(record) || record.iStartDChanNo == -1)
    {
        return kDefaultStartDChanNo;
    }
    return static_cast<unsigned int>(record.iStartDChanNo);
}

void CLocalLogWidget::WaitClearClientFilter()
{
    if (m_pClientMoreWidget != nullptr)
    {
        m_pClientMoreWidget->RestoreData();
    }
    m_pUi->pClientLogWidget->RestoreData();
}

void CLocalLogWidget::WaitClearDeviceFilter()
{
    if (m_pServerMoreWidget != nullptr)
    {
        m_pServerMoreWidget->RestoreData();
    }
    m_pUi->pDeviceLogWidget->RestoreData();
}

void CLocalLogWidget::WaitClearClientCheckedState()
{
    if (m_pClientModel == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_pClientModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pClientModel->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            m_pClientModel->setData(index, Qt::Unchecked, Qt::CheckStateRole);
        }
    }
    m_pClientModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
}

void CLocalLogWidget::resizeEvent(QResizeEvent* event)
{
    // Bounded by the panel's own maximum: a fixed height above it pushed the page's minimum past the page
    // itself, so a frame that grows to its content grew with every resize.
    m_pUi->pServerWidget->setFixedHeight(
        std::clamp(event->size().height() - kServerWidgetMargin, 0, kServerWidgetMaxHeight));
    QFrame::resizeEvent(event);
}

void CLocalLogWidget::Notify(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CLocalLogWidget::WriteSearchLog()
{
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(kLogSearchLogType));
    }
}

void CLocalLogWidget::on_pSearchBtn_clicked()
{
    const QDateTime start = m_pUi->pStartTime->dateTime();
    const QDateTime end = m_pUi->pEndTime->dateTime();
    if (end < start)
    {
        Notify(QObject::tr("The start time should be earlier than  end time."));
        return;
    }
    if (start.addMonths(1) < end)
    {
        Notify(QObject::tr("Only support the log query within one month period."));
        return;
    }
    m_pUi->pDeviceLogWidget->SetShowHideBtnVisible(true);
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Processing..."), true);
    connect(&chase, &OxelGUIToolkit::CChaseDialog::SignalCancel, this, &CLocalLogWidget::OnMemoryNotEnough);
    connect(this, &CLocalLogWidget::SignalStopChase, &chase, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    m_pUi->pPicStoreBtn->show();
    m_pUi->pFilterBtn->show();
    if (m_bClientMode)
    {
        SearchClientLogs(&chase, static_cast<long>(start.toTime_t()), static_cast<long>(end.toTime_t()));
    }
    else
    {
        SearchDeviceLogs(&chase, start, end);
    }
}

void CLocalLogWidget::SearchClientLogs(OxelGUIToolkit::CChaseDialog* chase, long start, long end)
{
    tessel::CUser* login = LoginUser();
    if (login == nullptr || m_pClientSearch == nullptr)
    {
        return;
    }
    std::vector<unsigned int> userIDs;
    if (login->GetRole() == tessel::UserRole::OPERATOR)
    {
        userIDs.push_back(login->GetID());
    }
    else
    {
        const std::vector<int> ticked = m_pUi->m_pComboUser->GetSelectedItemsIndex();
        if (ticked.empty())
        {
            Notify(QObject::tr("Please choose one user at least."));
            return;
        }
        for (int row : ticked)
        {
            const QModelIndex index = m_pUserModel != nullptr ? m_pUserModel->index(row, 0) : QModelIndex();
            if (index.isValid())
            {
                userIDs.push_back(index.data(LogRole::UserID).toUInt());
            }
        }
    }
    m_listClientItems.clear();
    m_pUi->pClientLogWidget->ClearAllItems();
    if (m_pClientSearch->StartSearchLog(start, end, userIDs))
    {
        chase->exec();
    }
    WriteSearchLog();
}

void CLocalLogWidget::SearchDeviceLogs(OxelGUIToolkit::CChaseDialog* chase, const QDateTime& start,
                                       const QDateTime& end)
{
    const QModelIndex current = m_pUi->m_pServerView->currentIndex();
    if (!current.isValid())
    {
        Notify(tr("Please select a device."));
        return;
    }
    m_listDeviceItems.clear();
    m_pUi->pDeviceLogWidget->ClearAllItems();
    DAXO_TIME startTime{};
    DAXO_TIME endTime{};
    Tamber::TimeUtil::TimeT2DVRTime(static_cast<time_t>(start.toTime_t()), startTime);
    Tamber::TimeUtil::TimeT2DVRTime(static_cast<time_t>(end.toTime_t()), endTime);
    const std::string guid = current.data(LogRole::DeviceGUID).toString().toStdString();
    const int category = static_cast<int>(current.data(LogRole::DeviceCategory).toUInt());
    CFilterTreeViewEx* view = m_pUi->pDeviceLogWidget->GetTreeView();
    for (int column = 1; column <= 6; ++column)
    {
        view->setColumnHidden(column, category == kAlarmPanelCategory);
    }
    CPublicClientController* facade = Facade();
    if (category == kAlarmPanelCategory)
    {
        m_pUi->pPicStoreBtn->hide();
        m_pUi->pFilterBtn->hide();
        m_pUi->pDeviceLogWidget->SetShowHideBtnVisible(false);
        if (!m_pUi->pDeviceLogWidget->GetFilterWidget()->isHidden() &&
            m_pUi->stackedWidget->currentIndex() != MESSAGE_PAGE)
        {
            m_pUi->pDeviceLogWidget->OnShowHideBtnClicked();
        }
        const int deviceID = current.data(LogRole::DeviceID).toInt();
        tessel::IAbstractDevice* found = facade != nullptr && facade->GetCalvorModel() != nullptr
                                             ? facade->GetCalvorModel()->FindDeviceByDeviceID(deviceID)
                                             : nullptr;
        m_pRunningDeviceSearch = m_pCalvorSearch.data();
        m_iRunningCategory = category;
        if (m_pCalvorSearch != nullptr)
        {
            if (m_pCalvorSearch->StartSearchLog(dynamic_cast<tessel::IAbstractCalvorDevice*>(found),
                                                static_cast<long>(start.toTime_t()), static_cast<long>(end.toTime_t())))
            {
                chase->exec();
            }
            m_pCalvorSearch->StopSearchLog();
        }
        WriteSearchLog();
        return;
    }
    tessel::IAbstractDevice* device = facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
    tessel::AbstractNorvDeviceStruct record;
    if (device == nullptr || !device->ToStruct(record))
    {
        return;
    }
    const unsigned int startDChanNo = GetStartDChanNo(device, static_cast<tessel::Device::DeviceCategory>(category));
    bool started = false;
    m_iRunningCategory = category;
    if (category == kAlarmHostCategory)
    {
        m_pRunningDeviceSearch = m_pAlarmHostSearch.data();
        started =
            m_pAlarmHostSearch != nullptr && m_pAlarmHostSearch->StartSearchLog(record.iUserID, &startTime, &endTime);
    }
    else if (m_pDeviceSearch != nullptr)
    {
        m_pRunningDeviceSearch = m_pDeviceSearch.data();
        m_pDeviceSearch->SetStartDChanNo(startDChanNo);
        started = m_pDeviceSearch->StartSearchLog(
            record.iUserID, OxelGUIToolkit::GetDeviceCodec(record.byCharEncodeType), &startTime, &endTime);
    }
    if (started)
    {
        chase->exec();
    }
    WriteSearchLog();
}

void CLocalLogWidget::OnProcessClientLog(bool bOutofMax)
{
    if (m_pClientSearch != nullptr)
    {
        m_pClientSearch->GetLogSearchData(m_listClientItems);
    }
    m_pUi->pClientLogWidget->AddTopLevelItems(m_listClientItems);
    if (m_pClientMoreWidget != nullptr)
    {
        m_pClientMoreWidget->UpdateData();
    }
    emit SignalStopChase();
    if (!m_listClientItems.isEmpty())
    {
        SwitchToPageType(CLIENT_LOG_PAGE);
    }
    if (bOutofMax)
    {
        Notify(tr("Log Num outofMax."));
    }
}

void CLocalLogWidget::OnProcessServerLog(bool bOutofMax)
{
    // From the search this page started, whatever the tree shows now.
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    CLogSearchObject* search = m_pRunningDeviceSearch.data();
    if (search != nullptr && (IsDeviceSearchCategory(m_iRunningCategory) || m_iRunningCategory == kAlarmHostCategory ||
                              m_iRunningCategory == kAlarmPanelCategory))
    {
        search->GetLogSearchData(rows);
    }
    m_listDeviceItems = rows;
    m_pUi->pDeviceLogWidget->AddTopLevelItems(m_listDeviceItems);
    if (m_pServerMoreWidget != nullptr)
    {
        m_pServerMoreWidget->UpdateData();
    }
    if (m_iRunningCategory == kAlarmPanelCategory)
    {
        for (int column = 1; column <= 6; ++column)
        {
            m_pUi->pDeviceLogWidget->GetTreeView()->setColumnHidden(column, true);
        }
    }
    emit SignalStopChase();
    if (!m_listDeviceItems.isEmpty())
    {
        SwitchToPageType(DEVICE_LOG_PAGE);
    }
    if (bOutofMax)
    {
        Notify(tr("Log Num outofMax."));
    }
}

void CLocalLogWidget::OnSetErrorMsgToView()
{
    SwitchToPageType(MESSAGE_PAGE);
    m_pUi->m_pMsgView->clearContents();
    m_pUi->m_pMsgView->setRowCount(1);
    m_pUi->m_pMsgView->setItem(0, 0, new QTableWidgetItem(QIcon(kMessageIcon), tr("There is no available results.")));
    emit SignalStopChase();
}

void CLocalLogWidget::OnMemoryNotEnough()
{
    if (m_pClientSearch != nullptr)
    {
        m_pClientSearch->StopSearchLog();
    }
    if (m_pDeviceSearch != nullptr)
    {
        m_pDeviceSearch->StopSearchLog();
    }
    if (m_pAlarmHostSearch != nullptr)
    {
        m_pAlarmHostSearch->StopSearchLog();
    }
    emit SignalStopChase();
}

void CLocalLogWidget::OnStateChanged(bool bClient)
{
    tessel::CUser* login = LoginUser();
    if (login == nullptr)
    {
        return;
    }
    const bool showUser = bClient && login->GetRole() != tessel::UserRole::OPERATOR;
    m_pUi->m_pLabelUser->setVisible(showUser);
    m_pUi->m_pComboUser->setVisible(showUser);
    m_bClientMode = bClient;
    m_pUi->m_pLblInfo->setText(bClient ? tr("Client Log Lists") : tr("Device Log Lists"));
    m_pUi->pServerWidget->setVisible(!bClient);
    if (bClient)
    {
        SwitchToPageType(CLIENT_LOG_PAGE);
    }
    else
    {
        SwitchToPageType(DEVICE_LOG_PAGE);
    }
}

void CLocalLogWidget::OnShowHideBtnClicked()
{
    if (m_pUi->stackedWidget->currentIndex() == MESSAGE_PAGE)
    {
        return;
    }
    (m_bClientMode ? m_pUi->pClientLogWidget : m_pUi->pDeviceLogWidget)->OnShowHideBtnClicked();
}

void CLocalLogWidget::OnClientMoreBtnClicked()
{
    LogTables::RunMoreDialog(m_pUi->pClientLogWidget, m_pClientMoreWidget.data());
}

void CLocalLogWidget::OnDeviceMoreBtnClicked()
{
    LogTables::RunMoreDialog(m_pUi->pDeviceLogWidget, m_pServerMoreWidget.data());
}

void CLocalLogWidget::OnClientFilterWithKeyWords()
{
    WaitClearClientCheckedState();
    LogTables::FilterWithKeyWords(m_pUi->pClientLogWidget, m_pClientMoreWidget.data(), 2);
}

void CLocalLogWidget::OnDeviceFilterWithKeyWords()
{
    LogTables::FilterWithKeyWords(m_pUi->pDeviceLogWidget, m_pServerMoreWidget.data(), 1);
}

void CLocalLogWidget::OnClientFilterWithKeyWord(const QString& /*strKeyword*/)
{
    WaitClearClientCheckedState();
}

void CLocalLogWidget::OnClientClearFilter()
{
    if (m_pClientMoreWidget != nullptr)
    {
        WaitClearClientFilter();
    }
    WaitClearClientCheckedState();
}

void CLocalLogWidget::OnDeviceClearFilter()
{
    if (m_pServerMoreWidget != nullptr)
    {
        WaitClearDeviceFilter();
    }
}

void CLocalLogWidget::OnLoadDeviceModel()
{
    BuildDeviceTree();
}

void CLocalLogWidget::OnUpdateUserConfigState(const CUserConfigObserver::State& state)
{
    if (state > CUserConfigObserver::LOGIN_USER_CHANGED)
    {
        return;
    }
    tessel::CUser* login = LoginUser();
    if (login == nullptr)
    {
        return;
    }
    if (login->GetRole() == tessel::UserRole::OPERATOR)
    {
        m_pUi->m_pLabelUser->hide();
        m_pUi->m_pComboUser->hide();
    }
    else
    {
        m_pUi->m_pLabelUser->show();
        m_pUi->m_pComboUser->show();
        RebuildUserModel();
    }
    m_listClientItems.clear();
    m_pUi->pClientLogWidget->ClearAllItems();
}

template <class Window, class... Args> Window* CLocalLogWidget::FindOrCreate(QWidget* parent, Args... args)
{
    // One of each window: looked for among the main window's descendants (the page's, without a main window).
    QWidget* main = OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    Window* window = main != nullptr ? main->findChild<Window*>() : nullptr;
    if (window == nullptr)
    {
        window = findChild<Window*>();
    }
    return window != nullptr ? window : new Window(parent, args...);
}

void CLocalLogWidget::on_pBackupBtn_clicked()
{
    CMutiPageWidgetEx* list = m_bClientMode ? m_pUi->pClientLogWidget : m_pUi->pDeviceLogWidget;
    if (m_pUi->stackedWidget->currentIndex() == MESSAGE_PAGE || list->GetTreeView()->TopLevelItemCount() == 0)
    {
        Notify(tr("No log to backup."));
        return;
    }
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    dialog.exec();
}

void CLocalLogWidget::OnBackUp(const QString& strXmlName)
{
    if (strXmlName.isEmpty())
    {
        return;
    }
    const bool xml = strXmlName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    if (!xml && !strXmlName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("The format is not supported."), this);
        return;
    }
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Writing..."), false);
    connect(this, &CLocalLogWidget::SignalStopChase, &chase, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    CMutiPageWidgetEx* list = m_bClientMode ? m_pUi->pClientLogWidget : m_pUi->pDeviceLogWidget;
    QAbstractItemModel* model = list->GetTreeView()->GetBackupModel();
    if (xml)
    {
        // The thread reads a copy: the views behind the wait dialog still page the list's own items.
        const std::unique_ptr<OxelGUIToolkit::CTreeViewModel> copy(LogFile::CopyTable(
            *model, {LogRole::MainType, LogRole::VideoFileID, LogRole::PictureFileID, LogRole::ActionIcon}));
        if (m_bClientMode)
        {
            CLogWriteThread thread;
            thread.m_strFilePath = strXmlName;
            thread.m_pModel = copy.get();
            StartAndWait(thread, &CLogWriteThread::SignalSendWriteOver, chase);
        }
        else
        {
            CRemoteLogWriteThread thread;
            thread.m_strFilePath = strXmlName;
            thread.m_pModel = copy.get();
            StartAndWait(thread, &CRemoteLogWriteThread::SignalSendWriteOver, chase);
        }
    }
    else
    {
        // Written under a part name and renamed once whole, as the XML writers do.
        LogFile::CPartFile target(strXmlName);
        CCSVParser parser(this);
        // Set on the exporter's task, which has ended when WriteCSVFileWithChase returns.
        std::atomic<int> code{0};
        connect(
            &parser, &CCSVParser::SignalWriteOver, this, [&code](int written) { code = written; },
            Qt::DirectConnection);
        if (!parser.OpenFile(target.WritePath()))
        {
            Notify(tr("File has opened, please close it first and try again."));
            return;
        }
        parser.SetLogType(m_bClientMode ? CCSVParser::ClientLog : CCSVParser::DeviceLog);
        parser.PrepareSourceData(model);
        parser.WriteCSVFileWithChase();
        parser.CloseFile();
        const bool written = code == 1;
        if (!target.Commit(written) && written)
        {
            // Written whole but it could not take its name.
            code = 2;
        }
        OnBackOver(code);
    }
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(kLogBackupLogType));
    }
}

template <class Thread, class Signal>
void CLocalLogWidget::StartAndWait(Thread& thread, Signal signal, OxelGUIToolkit::CChaseDialog& chase)
{
    connect(&thread, signal, this, &CLocalLogWidget::OnWriteOver);
    thread.start();
    if (thread.isRunning())
    {
        chase.exec();
    }
}

void CLocalLogWidget::OnBackOver(int code)
{
    OnWriteOver(code);
}

void CLocalLogWidget::OnWriteOver(int code)
{
    emit SignalStopChase();
    if (code == 0)
    {
        Notify(tr("Open file failed!"));
    }
    else if (code == 1)
    {
        Notify(tr("Backup successful."));
    }
    else
    {
        Notify(tr("Unknown error."));
    }
}

void CLocalLogWidget::OnExportPicBtnClicked()
{
    bool found = false;
    for (int row = 0; !found && row < m_pClientModel->rowCount(); ++row)
    {
        const std::string url =
            OxelGUIToolkit::ConvertFromUnicode(m_pClientModel->index(row, 10).data(LogRole::PictureUrl).toString());
        found = m_pClientModel->index(row, 0).data(LogRole::CheckState).toInt() == Qt::Checked && !url.empty();
    }
    if (!found)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Please select alarm picture file."),
                                                                            this);
        return;
    }
    QString folder = QFileDialog::getExistingDirectory(this, tr("Please Select Store Postion"), ".",
                                                       QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
    {
        return;
    }
    folder += "/";
    CExportPictureThread::ExportWithChase(this, folder, *m_pClientModel,
                                          {LogRole::CheckState, LogRole::ElementID, LogRole::DeviceCategory,
                                           LogRole::StorageServerID, LogRole::StorageServerGUID, LogRole::PictureUrl,
                                           LogRole::PictureUrl1},
                                          [this](OxelGUIToolkit::CChaseDialog& chase, CExportPictureThread& thread)
                                          {
                                              connect(this, &CLocalLogWidget::SignalStopChase, &chase,
                                                      &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
                                              connect(&thread, &CExportPictureThread::SignalSendExportPictureOver, this,
                                                      &CLocalLogWidget::OnDownloadOver);
                                          });
}

void CLocalLogWidget::OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode)
{
    emit SignalStopChase();
    CExportPictureThread::ShowResult(this, iFirstErrorCode, iSecondErrorCode);
}

void CLocalLogWidget::OnClickAction(const QModelIndex& miIndex, OxelGUIToolkit::CItemDataRole enumType)
{
    tessel::CLocalFile* files = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalFile();
    if (static_cast<int>(enumType) != kActionPictureRole || !miIndex.isValid() || miIndex.model() == nullptr ||
        files == nullptr)
    {
        return;
    }
    const unsigned int elementID = miIndex.data(LogRole::ElementID).toUInt();
    const unsigned int pictureID = miIndex.data(LogRole::PictureFileID).toUInt();
    const unsigned int videoID = miIndex.data(LogRole::VideoFileID).toUInt();
    const std::string url = FirstPictureUrl(miIndex.data(LogRole::PictureUrl).toString());
    const unsigned int storageServerID = miIndex.data(LogRole::StorageServerID).toUInt();
    const std::string guid = miIndex.data(LogRole::StorageServerGUID).toString().toStdString();
    const int category = miIndex.data(LogRole::DeviceCategory).toInt();

    if (pictureID != kNoFile)
    {
        auto* snapshot = FindOrCreate<OxelGUIToolkit::CSnapShotDialog>(this);
        tessel::PictureFileStruct record;
        if (files->FindPictureFile(record, pictureID))
        {
            snapshot->SetSnapFile(OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str()));
            snapshot->show();
            snapshot->raise();
        }
    }
    if (videoID != kNoFile)
    {
        CBasePlayWnd* player = FindOrCreate<CBasePlayWnd>(this, false);
        tessel::VideoFileStruct record;
        if (files->FindVideoFile(record, videoID))
        {
            player->SetPlayFileName(record.FilePath);
        }
        player->show();
        player->raise();
        player->OnStartPlay();
        player->On4CifBtnClicked();
    }
    if (url.empty())
    {
        return;
    }
    auto* dialog = FindOrCreate<CLocalLogAlarmPictureDialog>(this);
    if (storageServerID == kCameraStorageID)
    {
        tessel::CGroupManager::CameraRef camera =
            Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindCameraByID(elementID);
        if (camera == nullptr)
        {
            Notify(tr("Camera does not exist."));
            return;
        }
        dialog->m_pAlarmPictureWnd->m_eUrlType = tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_URL;
        ShowAlarmPicture(dialog, camera->GetUserID(), url, kNoCloudChannel);
    }
    else if (!guid.empty())
    {
        RequestStorageServerPicture(dialog, guid, url);
    }
    else if (category == kCloudCategory)
    {
        tessel::CGroupManager::CameraRef camera =
            Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindCameraByID(elementID);
        if (camera == nullptr)
        {
            Notify(tr("Camera does not exist."));
            return;
        }
        dialog->m_pAlarmPictureWnd->m_eUrlType = tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_ID;
        ShowAlarmPicture(dialog, -1, url, static_cast<unsigned int>(camera->GetChannelID()));
    }
}

void CLocalLogWidget::ShowAlarmPicture(CLocalLogAlarmPictureDialog* dialog, int userID, const std::string& url,
                                       unsigned int cloudChannelID)
{
    dialog->SetAlarmParameter(userID, url, cloudChannelID);
    dialog->show();
    dialog->raise();
}

void CLocalLogWidget::RequestStorageServerPicture(CLocalLogAlarmPictureDialog* dialog, const std::string& guid,
                                                  const std::string& url)
{
    tessel::AbstractNorvDeviceStruct server;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid))
    {
        Notify(tr("Can not find related storage server."));
        return;
    }
    // A camera picture asked for earlier leaves the window fetching from devices: this one is the server's.
    dialog->m_pAlarmPictureWnd->m_eUrlType = tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_ID;
    ShowAlarmPicture(dialog, server.iUserID, url, kNoCloudChannel);
}

void CLocalLogWidget::OnShowAlarmPicture(const tessel::StrGUID& storageServerGUID, std::string url)
{
    if (url.empty())
    {
        return;
    }
    QWidget* main = OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    auto* dialog = FindOrCreate<CLocalLogAlarmPictureDialog>(main != nullptr ? main : this);
    if (!storageServerGUID.empty())
    {
        RequestStorageServerPicture(dialog, storageServerGUID, url);
    }
    dialog->SetTitle(tr("Alarm Picture"));
}
} // namespace Tessel
