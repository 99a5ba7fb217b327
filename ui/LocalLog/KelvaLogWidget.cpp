#include "ui/LocalLog/KelvaLogWidget.h"

#include "ui_CKelvaLogWidget.h"

#include "ui/LocalLog/KelvaLogModel.h"
#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/ControllerRights.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <memory>

namespace
{
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr int kLogSearchLogType = 1300;
constexpr int kLogBackupLogType = 1400;
constexpr long kLongestRange = 2591999;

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
} // namespace

CKelvaLogWidget::CKelvaLogWidget(QWidget* parent)
    : CBaseDialog(parent), m_pUi(new Ui_CKelvaLogWidget), m_searchThread(nullptr)
{
    Tessel::InitLocalLogResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    // The list shows what was found; a double click opens no editor on a cell.
    m_pUi->pMutiPageWidget->GetTreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetTitle(tr("Log Search"));
    SetCloseBtnVisible(true);
    setFixedSize(800, 600);
    Init();
    CPublicClientController* facade = Facade();
    const bool allowed = facade != nullptr &&
                         facade->CheckOtherOperRight(Vistrel::CControllerRights::kRecorderLogSearch, this,
                                                     static_cast<Vistrel::ShowNoPrivilegeWay>(0));
    m_pUi->pSearchWidget->setEnabled(allowed);
    m_pUi->pLogWidget->setEnabled(allowed);
}

CKelvaLogWidget::~CKelvaLogWidget()
{
    // The search goes first: its worker may still hand pieces to this page.
    m_searchThread.Stop();
    m_searchThread.wait();
    delete m_pUi;
}

void CKelvaLogWidget::SetLoginID(int loginID)
{
    const bool first = m_pModel == nullptr;
    m_iLoginID = loginID;
    if (first)
    {
        Init();
    }
}

void CKelvaLogWidget::Init()
{
    if (m_iLoginID < 0)
    {
        return;
    }
    m_pModel = new CKelvaLogModel(this);
    m_pUi->pMutiPageWidget->SetBaseInformation(m_pModel, 1, 2);
    // Today's range: the recorder's and the client's newest logs are the ones sought first.
    m_pUi->pStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    m_pUi->pEndTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    qRegisterMetaType<QList<OxelGUIToolkit::CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_pUi->pSearchBtn, &QPushButton::clicked, this, &CKelvaLogWidget::OnSearchLog);
    connect(m_pUi->pFilterBtn, &QPushButton::clicked, this, &CKelvaLogWidget::OnExpandBtnClicked);
    connect(m_pUi->pBackupBtn, &QPushButton::clicked, this, &CKelvaLogWidget::OnBackupBtnClicked);
    connect(&m_searchThread, &CKelvaLogSearchThread::SignalSetLogInfoToView, this, &CKelvaLogWidget::OnSetInfoToView,
            Qt::QueuedConnection);
}

void CKelvaLogWidget::OnSetInfoToView(QList<OxelGUIToolkit::CTreeViewItem*> rows, int /*iCurrentPos*/,
                                      int /*iTotal*/)
{
    m_pUi->pMutiPageWidget->AddTopLevelItems(rows);
    m_searchThread.StartNow();
}

void CKelvaLogWidget::OnSearchLog()
{
    const QDateTime start = m_pUi->pStartTime->dateTime();
    const QDateTime end = m_pUi->pEndTime->dateTime();
    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (end < start)
    {
        notices->ShowInformationAtScreenRightBottom(QObject::tr("The start time should be earlier than  end time."),
                                                    this, false, false, false);
        return;
    }
    if (start.addSecs(kLongestRange) < end)
    {
        notices->ShowInformationAtScreenRightBottom(
            QObject::tr("Only support the log query within one month period."), this, false, false, false);
        return;
    }
    if (m_searchThread.isRunning())
    {
        return;
    }
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Processing..."), false);
    if (CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current())
    {
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CKelvaLogWidget::OnAutoClose);
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, &chase,
                &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    }
    DAXO_TIME from{};
    DAXO_TIME to{};
    Tamber::TimeUtil::TimeT2DVRTime(static_cast<time_t>(start.toTime_t()), from);
    Tamber::TimeUtil::TimeT2DVRTime(static_cast<time_t>(end.toTime_t()), to);
    // Every other log page starts a search on an empty list.
    m_pUi->pMutiPageWidget->ClearAllItems();
    m_searchThread.SetQueryInfo(m_iLoginID, &from, &to);
    connect(&m_searchThread, &CKelvaLogSearchThread::SignalOver, &chase,
            &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase, Qt::QueuedConnection);
    if (m_searchThread.StartThread())
    {
        chase.exec();
    }
    WriteLog(kLogSearchLogType);
}

void CKelvaLogWidget::OnAutoClose()
{
    m_searchThread.Stop();
    m_searchThread.wait();
}

void CKelvaLogWidget::OnBackupBtnClicked()
{
    if (m_pUi->pMutiPageWidget->GetTreeView()->TopLevelItemCount() == 0)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("No log to backup."), this, false, false, false);
        return;
    }
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CKelvaLogWidget::OnBackUp);
    dialog.exec();
}

void CKelvaLogWidget::OnBackUp(const QString& strXmlName)
{
    if (strXmlName.isEmpty())
    {
        return;
    }
    QString path = strXmlName;
    if (!path.contains(QLatin1String(".xml")))
    {
        path += QLatin1String(".xml");
    }
    OxelGUIToolkit::CChaseDialog chase(this, kLoading, tr("Writing..."), false);
    connect(this, &CKelvaLogWidget::SignalStopChase, &chase, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    {
        // The writer reads a copy: the views behind the wait dialog still page the list's own items.
        const std::unique_ptr<OxelGUIToolkit::CTreeViewModel> copy(
            Tessel::LogFile::CopyTable(*m_pUi->pMutiPageWidget->GetTreeView()->GetBackupModel(), {}));
        CRemoteLogWriteThread writer;
        writer.m_strFilePath = path;
        writer.m_pModel = copy.get();
        connect(&writer, &CRemoteLogWriteThread::SignalSendWriteOver, this, &CKelvaLogWidget::OnWriteOver);
        writer.start(QThread::InheritPriority);
        if (writer.isRunning())
        {
            chase.exec();
        }
        WriteLog(kLogBackupLogType);
    }
}

void CKelvaLogWidget::OnWriteOver(int iErrorCode)
{
    emit SignalStopChase();
    const QString text = iErrorCode == 1   ? tr("Backup successful.")
                         : iErrorCode == 0 ? tr("Open file failed!")
                                           : tr("Unknown error.");
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CKelvaLogWidget::OnExpandBtnClicked() {}
