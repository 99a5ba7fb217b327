#include "ui/LocalLog/LocalLogExport.h"

#include "ui_CLocalLogExport.h"

#include "logical/InterfaceSet.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/LocalLog/ClientLog/FcLogSearchObject.h"
#include "ui/LocalLog/ExportPictureThread.h"
#include "ui/LocalLog/FCAlarmPictureWidget.h"
#include "ui/LocalLog/LoadLocalLogDialog.h"
#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogThumbnails.h"
#include "ui/LocalLog/LogWriteWithPictureThread.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/LoginParam.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QFutureWatcher>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QStandardItem>
#include <QtWidgets/QFileDialog>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace Tessel
{
namespace
{
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char kExpand[] = ":/Tessel/Icon/Images/Public/Icon/AdvancedExpand.png";
const char kShrink[] = ":/Tessel/Icon/Images/Public/Icon/AdvancedShrink.png";
constexpr int kLogSearchLogType = 1300;
constexpr int kLogBackupLogType = 1400;
constexpr int kHeaderCheckRole = 386;
constexpr int kThumbnail = CLogThumbnails::kSide;
constexpr unsigned int kFaceCapture = 100101;
constexpr unsigned int kFaceComparison = 100103;
constexpr int kColumns = 7;
// What a loaded row takes beside its texts: its seven cells, their roles and the list's page tag (measured: about
// 2.4 kB a row with the texts of an ordinary export).
constexpr qint64 kLoadedRowBytes = 2048;
// The longest text a field of an opened log keeps. The client's own alarm log holds at most 512 characters in a
// field, so an export never holds more; a longer one would cost gigabytes and seconds in every repaint of its row.
constexpr int kLongestField = 1024;
// A recorded picture path longer than a path can be names no file.
constexpr int kLongestPicturePath = 4096;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

void WriteLog(int type)
{
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(type));
    }
}

// 8-bit text up to its first zero byte.
std::string Local8Bit(const QString& text)
{
    return std::string(OxelGUIToolkit::ConvertFromUnicode(text).c_str());
}

// The GUID of the last device in the manager's order whose login address is `address`; empty when none.
std::string DeviceGUIDByAddress(const std::string& address)
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    std::vector<tessel::AbstractNorvDeviceStruct> records;
    std::string guid;
    if (manager == nullptr || !manager->GetDeviceStructs(records))
    {
        return guid;
    }
    for (const tessel::AbstractNorvDeviceStruct& record : records)
    {
        if (record.stDetail.stLoginParam.strAddress == address)
        {
            guid = record.strDeviceGUID;
        }
    }
    return guid;
}

// What the client may still take before its memory counts as short: the monitor's limit less what it saw used.
qint64 AllowedLoadBytes()
{
    const qint64 total = static_cast<qint64>(sysconf(_SC_PHYS_PAGES)) * static_cast<qint64>(sysconf(_SC_PAGE_SIZE));
    const CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    const int used = monitor != nullptr ? monitor->GetMemUsage() : 0;
    return std::max<qint64>(0, total / 100 * (CSystemStatusMonitor::kMemoryUsageLimit - used));
}
} // namespace

CLocalLogExport::CLocalLogExport(QWidget* parent, bool searchMode)
    : QFrame(parent), m_pUi(new Ui_CLocalLogExportClass), m_bSearchMode(searchMode)
{
    InitLocalLogResources();
    m_pUi->setupUi(this);
    InitFrame();
    m_pUi->pClientLogWidget->GetTreeView()->setStyleSheet("QTreeView::item {min-height:100px;max-height:100px;}");
    // The thumbnails at their own size.
    m_pUi->pClientLogWidget->GetTreeView()->setIconSize(QSize(kThumbnail, kThumbnail));

    m_pSearch = new CFcLogSearchObject(this);
    connect(m_pSearch.data(), &CFcLogSearchObject::SignalOver, this, &CLocalLogExport::OnProcessClientLog);
    connect(m_pSearch.data(), &CFcLogSearchObject::SignalSearchError, this, &CLocalLogExport::OnSetErrorMsgToView);

    if (CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current())
    {
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CLocalLogExport::OnMemoryNotEnough);
    }
    connect(m_pUi->pClientLogWidget->GetTreeView(), &OxelGUIToolkit::CTableView::SignalClicked, this,
            &CLocalLogExport::OnClickAction);
    connect(m_pUi->pPicStoreBtn, &QPushButton::clicked, this, &CLocalLogExport::OnExportCheckedClicked);
    connect(m_pUi->m_pBtnReset, &QPushButton::clicked, this, &CLocalLogExport::OnResetBtnClicked);
    connect(m_pUi->m_pBtnSearch, &QPushButton::clicked, this, &CLocalLogExport::on_pSearchBtn_clicked);
    connect(m_pUi->m_pBtnMoreInfo, &QPushButton::clicked, this, &CLocalLogExport::OnAdvancedClicked);
    connect(m_pUi->m_pBtnImport, &QPushButton::clicked, this, &CLocalLogExport::OnImportBtnClicked);
    connect(m_pUi->pBackupBtn, &QPushButton::clicked, this, &CLocalLogExport::OnExportAllBtnClicked);

    m_pUi->m_pBtnImport->setVisible(!m_bSearchMode);
    m_pUi->pBackupBtn->setVisible(m_bSearchMode);
    m_pUi->pPicStoreBtn->setVisible(m_bSearchMode);

    InitModels();
    // Rows are records to look at, in both modes.
    m_pUi->pClientLogWidget->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!m_bSearchMode)
    {
        m_pThumbnails = new CLogThumbnails(
            m_pUi->pClientLogWidget->GetTreeView(), m_pModel, LogRole::PictureUrl1,
            [this](const QString& recorded) { return LocalPicturePath(recorded); }, this);
    }
}

CLocalLogExport::~CLocalLogExport()
{
    // Before the model and the view it follows.
    delete m_pThumbnails;
    delete m_pUi;
}

void CLocalLogExport::InitFrame()
{
    CMutiPageWidgetEx* list = m_pUi->pClientLogWidget;
    list->SetFilterWidgetShow(false);
    // Today's alarms at first, as the other log pages offer.
    m_pUi->m_pDateStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    m_pUi->m_pDateStopTime->setDate(QDate::currentDate());
    m_pUi->m_pDateStopTime->setTime(QTime(23, 59, 59));
    connect(list, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this, &CLocalLogExport::OnClientFilterWithKeyWords);
    connect(list, &CMutiPageWidgetEx::SignalClearFilter, this, &CLocalLogExport::OnClientClearFilter);

    m_pUi->m_pComBoxAlarmType->clear();
    m_pUi->m_pComBoxAlarmType->addItem(tr("Face Capture"), 1);
    m_pUi->m_pComBoxAlarmType->addItem(tr("Face Picture Comparison Alarm"), 2);
    m_pUi->m_pComBoxAlarmType->setCurrentIndex(0);

    SetAdvancedVisible(false);
    m_pUi->m_pBtnMoreInfo->setIcon(QIcon(kExpand));
    m_bAdvanced = false;
    m_pUi->m_pLblInfo->setFocus(Qt::OtherFocusReason);

    m_pUi->m_pLineEditDeviceIP->setValidator(new OxelGUIToolkit::CRegExpValidator(64, this));
    m_pUi->m_pLineEditDeviceName->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    m_pUi->m_pLineEditDetail->setValidator(new OxelGUIToolkit::CRegExpValidator(128, this));
}

void CLocalLogExport::InitModels()
{
    m_pModel = new OxelGUIToolkit::CTreeViewModel(this);
    m_pModel->setColumnCount(kColumns);
    m_pModel->setHeaderData(0, Qt::Horizontal, false, Qt::CheckStateRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, true, kHeaderCheckRole);
    const QStringList headers{tr("Alarm Picture"), tr("Device IP"),  tr("Device Name"),
                              tr("Alarm Time"),    tr("Alarm Type"), tr("Detail")};
    for (int column = 1; column < kColumns; ++column)
    {
        m_pModel->setHeaderData(column, Qt::Horizontal, headers.at(column - 1));
        m_pModel->setHeaderData(column, Qt::Horizontal, static_cast<int>(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    if (!m_bSearchMode)
    {
        std::vector<unsigned int> hidden{0};
        m_pUi->pClientLogWidget->GetTreeView()->HideColumns(hidden);
    }
    m_pUi->pClientLogWidget->SetBaseInformation(m_pModel, 2, 4);
    m_pUi->pClientLogWidget->GetTreeView()->setColumnWidth(1, kThumbnail + 10);
}

void CLocalLogExport::SetAdvancedVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pUi->m_pLabelDeviceIP, m_pUi->m_pLineEditDeviceIP, m_pUi->m_pLabelDeviceName,
             m_pUi->m_pLineEditDeviceName, m_pUi->m_pLabelDetail, m_pUi->m_pLineEditDetail, m_pUi->m_pBtnReset})
    {
        widget->setVisible(visible);
    }
}

QString CLocalLogExport::GetLocalLogPicFolderPath() const
{
    return m_strFilePath.left(m_strFilePath.length() - QFileInfo(m_strFilePath).fileName().length());
}

void CLocalLogExport::GetValidUserID(std::vector<unsigned int>& vsUserIDs) const
{
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    tessel::CUserConfig* users = system != nullptr ? system->GetUserConfig() : nullptr;
    tessel::CUser* login = users != nullptr ? users->GetLoginUser() : nullptr;
    std::vector<tessel::CUser*> all;
    if (login == nullptr || !users->GetAllUsers(all))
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

void CLocalLogExport::on_pSearchBtn_clicked()
{
    const QDateTime start = m_pUi->m_pDateStartTime->dateTime();
    const QDateTime stop = m_pUi->m_pDateStopTime->dateTime();
    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (stop < start)
    {
        notices->ShowInformationAtScreenRightBottom(QObject::tr("The start time should be earlier than  end time."),
                                                    this, false, false, false);
        return;
    }
    if (start.addMonths(1) < stop)
    {
        notices->ShowInformationAtScreenRightBottom(QObject::tr("Only support the log query within one month period."),
                                                    this, false, false, false);
        return;
    }
    if (!m_bSearchMode)
    {
        OnClientFilterWithKeyWords();
        return;
    }
    m_listItems.clear();
    m_pUi->pClientLogWidget->ClearAllItems();

    std::string deviceGUID;
    const QString address = m_pUi->m_pLineEditDeviceIP->text().trimmed();
    if (!address.isEmpty())
    {
        deviceGUID = DeviceGUIDByAddress(Local8Bit(address));
        if (deviceGUID.empty())
        {
            notices->ShowInformationAtScreenRightBottom(tr("There is no available results."), this, false, false,
                                                        false);
            return;
        }
    }
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Processing..."), true);
    connect(&chase, &OxelGUIToolkit::CChaseDialog::SignalCancel, this, &CLocalLogExport::OnMemoryNotEnough);
    connect(this, &CLocalLogExport::SignalStopChase, &chase, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);

    const long begin = static_cast<long>(start.toTime_t());
    const long end = static_cast<long>(stop.toTime_t());
    std::vector<unsigned int> userIDs;
    GetValidUserID(userIDs);
    const unsigned int choice = m_pUi->m_pComBoxAlarmType->currentData(Qt::UserRole).toUInt();
    const auto type = static_cast<tessel::Alarm::AlarmType>(choice == 1 ? kFaceCapture : kFaceComparison);
    const std::string name = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditDeviceName->text());
    const std::string detail = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditDetail->text());
    if (m_pSearch != nullptr && m_pSearch->StartSearchLog(begin, end, userIDs, type, deviceGUID, name, detail))
    {
        chase.exec();
    }
    WriteLog(kLogSearchLogType);
}

void CLocalLogExport::OnProcessClientLog(bool bOutofMax)
{
    if (m_pSearch != nullptr)
    {
        m_pSearch->GetLogSearchData(m_listItems);
    }
    CPublicClientController* facade = Facade();
    for (OxelGUIToolkit::CTreeViewItem* row : m_listItems)
    {
        // The operator ticks the rows to export in their first cell.
        row->GetColumnItem(0)->setCheckable(true);
        tessel::ICamera* camera =
            facade != nullptr ? facade->GetICameraByID(row->GetData(2, LogRole::ElementID).toUInt()) : nullptr;
        if (camera != nullptr)
        {
            row->SetData(2, OxelGUIToolkit::ConvertToUnicode(camera->GetLoginParam().strAddress.c_str()));
        }
    }
    m_pUi->pClientLogWidget->AddTopLevelItems(m_listItems);
    emit SignalStopChase();
    if (bOutofMax)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Log Num outofMax."), this, false, false, false);
    }
}

void CLocalLogExport::OnSetErrorMsgToView()
{
    m_listItems.clear();
    m_pUi->pClientLogWidget->AddTopLevelItems(m_listItems);
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("There is no available results."), this, false, false, false);
    emit SignalStopChase();
}

void CLocalLogExport::OnMemoryNotEnough()
{
    if (m_pSearch != nullptr)
    {
        m_pSearch->StopSearchLog();
    }
    emit SignalStopChase();
}

void CLocalLogExport::OnClickAction(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || miIndex.model() == nullptr || m_pModel == nullptr || miIndex.column() != 1)
    {
        return;
    }
    const auto text = [&miIndex](int column) { return miIndex.sibling(miIndex.row(), column).data().toString(); };
    PicInfo info;
    info.strDeviceIP = text(2);
    info.strAlarmTime = text(4);
    info.strDeviceName = text(3);
    info.strAlarmType = text(5);
    info.strDetail = text(6);
    info.strSnapPicture = miIndex.data(LogRole::PictureUrl1).toString();
    info.strContrastPicture = miIndex.data(LogRole::PictureUrl2).toString();
    const std::string guid = miIndex.data(LogRole::StorageServerGUID).toString().toUtf8().constData();
    if (info.strSnapPicture.isEmpty())
    {
        return;
    }
    QWidget* main = OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    CFCAlarmPictureWidget* window = main != nullptr ? main->findChild<CFCAlarmPictureWidget*>() : nullptr;
    if (window == nullptr)
    {
        window = findChild<CFCAlarmPictureWidget*>();
    }
    if (window == nullptr)
    {
        window = new CFCAlarmPictureWidget(this);
    }
    if (m_bSearchMode)
    {
        if (!guid.empty())
        {
            tessel::AbstractNorvDeviceStruct server;
            if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server,
                                                                                                            guid) ||
                server.iUserID == -1)
            {
                OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                    tr("Can not find related storage server."), this, false, false, false);
                return;
            }
            window->ShowFcInfo(server.iUserID, info);
        }
    }
    else
    {
        // A recorded path that would leave the file's folder names no picture.
        info.strSnapPicture = LocalPicturePath(info.strSnapPicture);
        info.strContrastPicture = LocalPicturePath(info.strContrastPicture);
        window->ShowFcInfo(info);
    }
    window->show();
    window->raise();
}

void CLocalLogExport::OnAdvancedClicked()
{
    SetAdvancedVisible(!m_bAdvanced);
    m_pUi->m_pBtnMoreInfo->setIcon(QIcon(m_bAdvanced ? kExpand : kShrink));
    m_bAdvanced = !m_bAdvanced;
}

void CLocalLogExport::OnResetBtnClicked()
{
    m_pUi->m_pLineEditDeviceIP->clear();
    m_pUi->m_pLineEditDeviceName->clear();
    m_pUi->m_pLineEditDetail->clear();
}

void CLocalLogExport::RunBackupDialog()
{
    CLogBackup dialog(this);
    dialog.SetTitle(tr("Export"));
    dialog.SetConfirmBtnText(tr("OK"));
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CLocalLogExport::OnBackUp);
    dialog.exec();
}

void CLocalLogExport::OnExportCheckedClicked()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        if (m_pModel->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            m_bOnlyChecked = true;
            RunBackupDialog();
            return;
        }
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Select an item."), this);
}

void CLocalLogExport::OnExportAllBtnClicked()
{
    if (m_pUi->pClientLogWidget->GetTreeView()->TopLevelItemCount() == 0)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("No log to backup."), this, false, false, false);
        return;
    }
    m_bOnlyChecked = false;
    RunBackupDialog();
}

void CLocalLogExport::OnBackUp(const QString& strXmlName)
{
    if (strXmlName.isEmpty())
    {
        return;
    }
    const bool csv = strXmlName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (!csv && !strXmlName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("The format is not supported."), this);
        return;
    }
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Writing..."), false);
    connect(this, &CLocalLogExport::SignalStopChase, &chase, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    {
        // The writer reads a copy: the views behind the wait dialog still page the list's own items.
        const std::unique_ptr<OxelGUIToolkit::CTreeViewModel> copy(
            LogFile::CopyTable(*m_pUi->pClientLogWidget->GetTreeView()->GetBackupModel(),
                               {LogRole::CheckState, LogRole::StorageServerGUID, LogRole::PictureUrl1,
                                LogRole::PictureUrl2, LogRole::PictureUrl3}));
        CLogWriteWithPictureThread writer;
        writer.m_strFilePath = strXmlName;
        writer.m_pModel = copy.get();
        writer.m_bCSV = csv;
        writer.m_bOnlyChecked = m_bOnlyChecked;
        // The reason travels with the code: a memory warning can end the wait before the code arrives, and the
        // writer is gone by then.
        connect(
            &writer, &CLogWriteWithPictureThread::SignalSendWriteOver, &writer,
            [this, &writer](int code)
            {
                QMetaObject::invokeMethod(
                    this,
                    [this, code, reason = writer.ErrorText()]
                    {
                        m_strWriteError = reason;
                        OnWriteOver(code);
                    },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        writer.start();
        if (writer.isRunning())
        {
            chase.exec();
        }
        WriteLog(kLogBackupLogType);
    }
}

void CLocalLogExport::OnWriteOver(int code)
{
    emit SignalStopChase();
    QString text;
    switch (code)
    {
    case 1:
        text = tr("Export successful.");
        break;
    case 0:
        text = tr("Open file failed!");
        break;
    case 2:
        text = tr("Export failed!");
        break;
    default:
        text = tr("Unknown error.");
        break;
    }
    // The writer's own words: which path and why.
    if (code != 1 && !m_strWriteError.isEmpty())
    {
        text += QLatin1Char('\n') + m_strWriteError;
    }
    m_strWriteError.clear();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CLocalLogExport::OnBackOver()
{
    OnWriteOver(1);
}

void CLocalLogExport::OnExportPicBtnClicked()
{
    bool found = false;
    for (int row = 0; !found && row < m_pModel->rowCount(); ++row)
    {
        const std::string url = Local8Bit(m_pModel->index(row, 1).data(LogRole::PictureUrl).toString());
        found = m_pModel->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked && !url.empty();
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
    CExportPictureThread::ExportWithChase(this, folder, *m_pModel,
                                          {LogRole::CheckState, LogRole::StorageServerGUID, LogRole::PictureUrl1},
                                          [this](OxelGUIToolkit::CChaseDialog& chase, CExportPictureThread& thread)
                                          {
                                              connect(this, &CLocalLogExport::SignalStopChase, &chase,
                                                      &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
                                              connect(&thread, &CExportPictureThread::SignalSendExportPictureOver, this,
                                                      &CLocalLogExport::OnDownloadOver);
                                          });
}

void CLocalLogExport::OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode)
{
    emit SignalStopChase();
    CExportPictureThread::ShowResult(this, iFirstErrorCode, iSecondErrorCode);
}

void CLocalLogExport::OnImportBtnClicked()
{
    CLoadLocalLogDialog chooser(this);
    if (chooser.exec() != 1)
    {
        return;
    }
    const QString shownPath = m_strFilePath;
    m_strFilePath = chooser.GetFilePath();
    m_iLoadAllowance = AllowedLoadBytes();
    // Each character of the file takes at least two bytes in the rows.
    if (QFileInfo(m_strFilePath).size() * 2 > m_iLoadAllowance)
    {
        m_listItems.clear();
        m_eLoadProblem = LoadProblem::TooLarge;
    }
    else
    {
        OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Processing..."), false);
        QFutureWatcher<void> watcher;
        connect(&watcher, &QFutureWatcher<void>::finished, &chase, &OxelGUIToolkit::CChaseDialog::OnStopChaseByAccept);
        QFuture<void> future = QtConcurrent::run(this, &CLocalLogExport::WaitForLoadLocalLog);
        watcher.setFuture(future);
        if (!future.isFinished())
        {
            chase.exec();
        }
        future.waitForFinished();
    }
    // A file that could not be read at all leaves the log on show as it was, its pictures found beside its file.
    if (m_listItems.isEmpty() && (m_eLoadProblem == LoadProblem::Unreadable || m_eLoadProblem == LoadProblem::TooLarge))
    {
        ShowLoadOutcome();
        m_strFilePath = shownPath;
        return;
    }
    m_pUi->pClientLogWidget->ClearAllItems();
    if (!m_listItems.isEmpty())
    {
        m_pUi->pClientLogWidget->AddTopLevelItems(m_listItems);
    }
    ShowLoadOutcome();
}

void CLocalLogExport::ShowLoadOutcome()
{
    const QString name = QDir::toNativeSeparators(m_strFilePath);
    if (!m_listItems.isEmpty())
    {
        if (m_bFieldsCut)
        {
            OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
                tr("%1 holds texts longer than any alarm log export writes: only their beginnings are shown.")
                    .arg(name),
                this);
        }
        if (m_bLoadCut)
        {
            OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
                tr("%1 is damaged or cut short: only its first %2 entries could be read, the last one perhaps "
                   "incomplete.")
                    .arg(name)
                    .arg(m_listItems.size()),
                this);
        }
        return;
    }
    QString reason;
    switch (m_eLoadProblem)
    {
    case LoadProblem::NoLogName:
        reason = tr("%1 is neither an XML nor a CSV file.").arg(name);
        break;
    case LoadProblem::Unreadable:
        reason = m_strLoadError.isEmpty() ? tr("%1 cannot be read.").arg(name)
                                          : tr("%1 cannot be read: %2").arg(name, m_strLoadError);
        break;
    case LoadProblem::NotAlarmLog:
        reason = tr("%1 is not an alarm log exported by Search Alarm Log.").arg(name);
        break;
    case LoadProblem::ForeignHeader:
        reason = tr("The first line of %1 is not the header of an alarm log exported by Search Alarm Log in this "
                    "language.")
                     .arg(name);
        break;
    case LoadProblem::Damaged:
        reason = tr("%1 is damaged or cut short before its first entry.").arg(name);
        break;
    case LoadProblem::TooLarge:
        reason = tr("%1 is too large to open: its entries would take more than the %2 MB of memory the client may "
                    "still use.")
                     .arg(name)
                     .arg(m_iLoadAllowance / (1024 * 1024));
        break;
    case LoadProblem::None:
    case LoadProblem::NoEntries:
        reason = tr("%1 holds no alarm log entries.").arg(name);
        break;
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        tr("Log File is not match!") + QLatin1Char('\n') + reason, this);
}

void CLocalLogExport::WaitForLoadLocalLog()
{
    m_listItems.clear();
    m_eLoadProblem = LoadProblem::None;
    m_strLoadError.clear();
    m_bLoadCut = false;
    m_bFieldsCut = false;
    const bool csv = m_strFilePath.contains(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (!csv && !m_strFilePath.contains(QLatin1String(".xml"), Qt::CaseInsensitive))
    {
        m_eLoadProblem = LoadProblem::NoLogName;
        return;
    }
    QFile probe(m_strFilePath);
    if (!probe.open(QIODevice::ReadOnly))
    {
        m_eLoadProblem = LoadProblem::Unreadable;
        m_strLoadError = probe.errorString();
        if (!csv)
        {
            qDebug() << "No file to read...";
        }
        return;
    }
    probe.close();
    if (csv)
    {
        PraseLocalCSVLog();
    }
    else
    {
        PraseLocalXMLLog();
    }
}

QString CLocalLogExport::LocalPicturePath(const QString& recorded) const
{
    const QString clean = QDir::cleanPath(recorded);
    if (recorded.isEmpty() || QDir::isAbsolutePath(recorded) || recorded.startsWith(QLatin1Char('\\')) ||
        recorded.split(QRegularExpression("[/\\\\]")).contains(QStringLiteral("..")) || clean.startsWith(".."))
    {
        return QString();
    }
    return GetLocalLogPicFolderPath() + recorded;
}

OxelGUIToolkit::CTreeViewItem* CLocalLogExport::NewLoadedRow()
{
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    m_listItems.append(row);
    row->SetData(0, 0, Qt::CheckStateRole);
    row->SetData(1, CLogThumbnails::Placeholder(), Qt::DecorationRole);
    return row;
}

QString CLocalLogExport::Bounded(const QString& text, int longest)
{
    if (text.size() <= longest)
    {
        return text;
    }
    m_bFieldsCut = true;
    // A copy, not a truncation, which would keep the whole text's memory; a character pair is not split.
    const int kept = text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest;
    return QString(text.constData(), kept);
}

QString CLocalLogExport::ReadBoundedElementText(QXmlStreamReader& reader, int longest)
{
    QString text;
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference)
        {
            const int room = longest + 1 - text.size();
            if (room > 0)
            {
                text += reader.text().left(room);
            }
        }
        else if (token == QXmlStreamReader::EndElement)
        {
            break;
        }
        else if (token == QXmlStreamReader::StartElement)
        {
            reader.raiseError(QCoreApplication::translate("QXmlStream", "Expected character data."));
            break;
        }
    }
    return Bounded(text, longest);
}

bool CLocalLogExport::Affordable(qint64 characters)
{
    if (m_listItems.size() * kLoadedRowBytes + characters * 2 <= m_iLoadAllowance)
    {
        return true;
    }
    qDeleteAll(m_listItems);
    m_listItems.clear();
    m_eLoadProblem = LoadProblem::TooLarge;
    return false;
}

void CLocalLogExport::PraseLocalCSVLog()
{
    CCSVLogController reader(nullptr);
    QVector<QStringList> lines;
    if (!reader.ParsarImportFile(lines, m_strFilePath))
    {
        m_eLoadProblem = LoadProblem::Unreadable;
        return;
    }
    const QStringList header{tr("Snap Picture Path"),
                             tr("Contrast Picture Path"),
                             tr("Device IP"),
                             tr("Device Name"),
                             tr("Alarm Time"),
                             tr("Alarm Type"),
                             tr("Detail")};
    bool headerSeen = false;
    qint64 characters = 0;
    for (const QStringList& fields : lines)
    {
        if (!headerSeen)
        {
            if (fields != header)
            {
                m_eLoadProblem = LoadProblem::ForeignHeader;
                return;
            }
            headerSeen = true;
            continue;
        }
        OxelGUIToolkit::CTreeViewItem* row = NewLoadedRow();
        for (int field = 0; field < fields.size(); ++field)
        {
            characters += fields.at(field).size() + 1;
            if (field == 0)
            {
                row->SetData(1, Bounded(fields.at(0), kLongestPicturePath), LogRole::PictureUrl1);
            }
            else if (field == 1)
            {
                row->SetData(1, Bounded(fields.at(1), kLongestPicturePath), LogRole::PictureUrl2);
            }
            else
            {
                QString text = Bounded(fields.at(field), kLongestField);
                row->SetData(field, text.replace(QChar(0xFF0C), QLatin1Char(',')));
            }
        }
        if (!Affordable(characters))
        {
            return;
        }
    }
    if (!headerSeen)
    {
        m_eLoadProblem = LoadProblem::NotAlarmLog;
        return;
    }
    // Every line the export writes ends with a line break and holds all seven fields.
    QFile file(m_strFilePath);
    const bool ended = file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1) &&
                       file.read(1) == QByteArrayLiteral("\n");
    m_bLoadCut = !m_listItems.isEmpty() && (!ended || lines.constLast().size() < kColumns);
}

void CLocalLogExport::PraseLocalXMLLog()
{
    QFile file(m_strFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qDebug() << "No file to read...";
        m_eLoadProblem = LoadProblem::Unreadable;
        m_strLoadError = file.errorString();
        return;
    }
    QXmlStreamReader reader(&file);
    reader.readNext();
    reader.readNext();
    if (reader.name() != QLatin1String("Logs"))
    {
        m_eLoadProblem = LoadProblem::NotAlarmLog;
        return;
    }
    static const QStringList fieldColumns{"", "", "DeviceIP", "DeviceName", "OperationTime", "ObjectType", "Detail"};
    OxelGUIToolkit::CTreeViewItem* row = nullptr;
    while (!reader.atEnd())
    {
        if (reader.isStartElement())
        {
            const QStringRef name = reader.name();
            const int column = fieldColumns.indexOf(name.toString());
            const bool field =
                column >= 2 || name == QLatin1String("SnapPicPath") || name == QLatin1String("ContrastPicPath");
            if (name == QLatin1String("Log"))
            {
                if (!Affordable(reader.characterOffset()))
                {
                    return;
                }
                row = NewLoadedRow();
            }
            else if (field && row == nullptr)
            {
                m_eLoadProblem = LoadProblem::NotAlarmLog;
                break;
            }
            else if (name == QLatin1String("SnapPicPath"))
            {
                row->SetData(1, ReadBoundedElementText(reader, kLongestPicturePath), LogRole::PictureUrl1);
            }
            else if (name == QLatin1String("ContrastPicPath"))
            {
                row->SetData(1, ReadBoundedElementText(reader, kLongestPicturePath), LogRole::PictureUrl2);
            }
            else if (column >= 2)
            {
                row->SetData(column, ReadBoundedElementText(reader, kLongestField));
            }
        }
        reader.readNext();
    }
    if (reader.hasError() && m_eLoadProblem == LoadProblem::None)
    {
        m_bLoadCut = true;
        m_eLoadProblem = m_listItems.isEmpty() ? LoadProblem::Damaged : LoadProblem::None;
    }
    else if (m_listItems.isEmpty() && m_eLoadProblem == LoadProblem::None)
    {
        m_eLoadProblem = LoadProblem::NoEntries;
    }
    file.close();
}

void CLocalLogExport::OnClientFilterWithKeyWords()
{
    std::vector<QStringList> keywords(kColumns);
    keywords[0] << QString();
    keywords[1] << QString();
    keywords[2] << m_pUi->m_pLineEditDeviceIP->text();
    keywords[3] << m_pUi->m_pLineEditDeviceName->text();
    keywords[4] << m_pUi->m_pDateStartTime->text() << m_pUi->m_pDateStopTime->text();
    keywords[5] << m_pUi->m_pComBoxAlarmType->currentText();
    keywords[6] << m_pUi->m_pLineEditDetail->text();
    CMutiPageWidgetEx* list = m_pUi->pClientLogWidget;
    list->SetCompareFilterCol(4);
    list->SetFilterKeysType(FilterKeysContains);
    list->FilterWithKeyWords(keywords);
}

void CLocalLogExport::OnClientClearFilter()
{
    m_pUi->pClientLogWidget->RestoreData();
}
} // namespace Tessel
