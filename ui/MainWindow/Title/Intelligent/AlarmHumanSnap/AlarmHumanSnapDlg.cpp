#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/CameraStateWindow.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "playwindow/ui/PlaybackMenuParam.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmPreview.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/StripAnimation.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/HumanSnapAlarmModel.h"
#include <PluginAPI/Plugin/ICamera.h>

#include "ui_AlarmHumanSnapDlg.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Log.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollBar>

#include <algorithm>

// The split bars' pictures that no other window brings.
static void InitAlarmHumanSnapQrc()
{
    Q_INIT_RESOURCE(AlarmHumanSnap);
}

namespace Tessel
{
namespace
{
const char kLogCategory[] = "AlarmHumanSnap";
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kHistoryMax = 100;
constexpr std::size_t kQueueMax = 2000;
constexpr int kSnapSlots = 5;
constexpr int kContrastSlots = 3;
constexpr int kSlideMs = 100;
} // namespace

CAlarmHumanSnapDlg::CAlarmHumanSnapDlg(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_AlarmHumanSnapDlg>())
{
    InitFaceAlarmResources();
    static const bool pictures = []
    {
        InitAlarmHumanSnapQrc();
        return true;
    }();
    (void)pictures;
    m_pUi->setupUi(this);
    // The tab text shows the ampersand instead of taking it as a mnemonic.
    m_pUi->tabWidget->setTabText(1, m_pUi->tabWidget->tabToolTip(1).replace(QStringLiteral("&"), QStringLiteral("&&")));
    setStyleSheet(AlarmWindowStyleSheet());
    m_pUi->pBtnShrink->setStyleSheet(AlarmSplitStyle("SepShow"));
    m_pUi->pBtnShrinkBottom->setStyleSheet(AlarmSplitStyle("SepHideH"));
    m_pUi->label->setTextFormat(Qt::PlainText);

    m_pUi->pCameraTreeViewWidget->SetTitleVisible(false);
    m_pGroupModel = AttachCameraTree(
        this, m_pProxy, [this](QAbstractItemModel* model) { m_pUi->pCameraTreeViewWidget->SetModel(model); });
    connect(m_pUi->pCameraTreeViewWidget, &CTreeViewWidget::SignalItemDoubleClicked, this,
            &CAlarmHumanSnapDlg::OnCameraItemDClicked);
    connect(m_pUi->pBtnShrink, &QPushButton::clicked, this, &CAlarmHumanSnapDlg::OnBtnShrink);
    connect(m_pUi->pBtnShrinkBottom, &QPushButton::clicked, this, &CAlarmHumanSnapDlg::OnBtnShrinkBottom);

    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin();
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin();
    const int scale = AlarmPlayWindowScale();
    auto* row = new QHBoxLayout(m_pUi->framePreview);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    for (int i = 0; i < 2; ++i)
    {
        // Made in the frame its row lays out, so that adding it to the row does not move and restyle it.
        CStreamPlayWindow* window =
            NewAlarmPlayWindow(m_pLiveViewPlugin, m_pPlaybackPlugin, m_pUi->framePreview, i, scale);
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CAlarmHumanSnapDlg::OnPlayWindowSelected);
        connect(window, &CStreamPlayWindow::SignalPlayClosedByBtn, this, &CAlarmHumanSnapDlg::OnPreviewClosedByBtn);
        connect(window, &CStreamPlayWindow::SignalShowStreamState, this, &CAlarmHumanSnapDlg::OnGroupMenuShowState);
        connect(window, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick, this,
                &CAlarmHumanSnapDlg::OnWindowDoubleClicked);
        window->m_bCheckBallLinkage = false;
        row->addWidget(window);
        m_vecPlayWindows.append(window);
    }
    m_pUi->framePreview->setFocus(Qt::OtherFocusReason);
    m_pCurrentPlayWindow = m_vecPlayWindows.front();
    m_pCurrentPlayWindow->SetPlayWindowSelected(true);
    BuildAlarmPtz(this, m_vecPlayWindows, m_pPTZControlWnd, m_pPlayWindowsPtzMgr);
    BuildStrips();
    if (m_pGroupModel != nullptr)
    {
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CAlarmHumanSnapDlg::OnGroupRowsAboutToBeRemoved);
    }
    m_pAlarmModel = new CHumanSnapAlarmModel(this);
    connect(m_pAlarmModel, &CHumanSnapAlarmModel::SignalNewAlarmToTable, this, &CAlarmHumanSnapDlg::OnNewAlarmCome);
}

CAlarmHumanSnapDlg::~CAlarmHumanSnapDlg()
{
    m_pAlarmTimer->stop();
    m_pSnapGroup->stop();
    m_pContrastGroup->stop();
    qDeleteAll(m_vecSnapHistory);
    m_vecSnapHistory.clear();
    qDeleteAll(m_vecContrastHistory);
    m_vecContrastHistory.clear();
    // The play windows let go of their plug-ins before those go.
    m_pPlayWindowsPtzMgr->ClearPlayWindows();
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        window->StopLiveView();
        window->Uninit();
    }
    qDeleteAll(m_vecPlayWindows);
    m_vecPlayWindows.clear();
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

void CAlarmHumanSnapDlg::BuildStrips()
{
    m_pContrastGroup = NewStripGroup(this, kContrastSlots + 1, kSlideMs);
    connect(m_pContrastGroup, &QAbstractAnimation::finished, this, &CAlarmHumanSnapDlg::OnRightAnimationFinished);
    m_vecContrastSlots = {m_pUi->contrast1, m_pUi->contrast2, m_pUi->contrast3};
    MakeStripTiles(m_vecContrastTiles, kContrastSlots, m_pUi->contrast1,
                   [this] { return new CTwoObjPicsWidget(m_pUi->tabRealContrast); });
    m_vecContrastPos = SlotPositions(m_vecContrastSlots);
    m_pContrastHistoryLayout = new QVBoxLayout(m_pUi->scrollAreaWidgetContents);
    m_pContrastSpacer = new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
    LayHistory(m_pContrastHistoryLayout, 9, 9, m_pContrastSpacer);

    m_pSnapGroup = NewStripGroup(this, kSnapSlots + 1, kSlideMs);
    connect(m_pSnapGroup, &QAbstractAnimation::finished, this, &CAlarmHumanSnapDlg::OnBottomAnimationFinished);
    m_vecSnapSlots = {m_pUi->snap1, m_pUi->snap2, m_pUi->snap3, m_pUi->snap4, m_pUi->snap5};
    MakeStripTiles(m_vecSnapTiles, kSnapSlots, m_pUi->snap1,
                   [this] { return new CSnapObjWithTimeWidget(m_pUi->tabRealSnap); });
    m_vecSnapPos = SlotPositions(m_vecSnapSlots);
    m_pSnapHistoryLayout = new QHBoxLayout(m_pUi->scrollAreaWidgetContents_2);
    m_pSnapSpacer = new QSpacerItem(20, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
    LayHistory(m_pSnapHistoryLayout, 9, 9, m_pSnapSpacer);

    m_pAlarmTimer = NewWindowTimer(this, 50, &CAlarmHumanSnapDlg::OnTimerAlarm);
    WatchPageResizes({m_pUi->tabRealSnap, m_pUi->tabHistSnap, m_pUi->tabRealContrast, m_pUi->tabHistContrast}, this,
                     &CAlarmHumanSnapDlg::OnWidgetResize);
    connect(m_pUi->tabWidget_2, &QTabWidget::tabBarClicked, this, &CAlarmHumanSnapDlg::OnSnapTabClicked);
    connect(m_pUi->tabWidget, &QTabWidget::tabBarClicked, this, &CAlarmHumanSnapDlg::OnContrastTabClicked);
    connect(m_pUi->tabWidget_2, &QTabWidget::currentChanged, this, &CAlarmHumanSnapDlg::OnSnapTabChange);
    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &CAlarmHumanSnapDlg::OnContrastTabChange);
    m_pScrollTimer = NewWindowTimer(this, 1, &CAlarmHumanSnapDlg::OnTimerScrollBar);
}

void CAlarmHumanSnapDlg::EnableFunction(bool enable)
{
    m_bEnabled = enable;
    RunAlarmTimer(m_pAlarmTimer, enable);
}

bool CAlarmHumanSnapDlg::IsWorking() const
{
    return AnyPreviewing(m_vecPlayWindows);
}

void CAlarmHumanSnapDlg::ClosePreview()
{
    StopPreviewing(m_vecPlayWindows);
    m_uiCamera0 = kNone;
    m_uiCamera1 = kNone;
    SetPreviewCameraTitle();
}

QString CAlarmHumanSnapDlg::Title() const
{
    return m_pUi->label->text();
}

void CAlarmHumanSnapDlg::SetPreviewCameraTitle()
{
    QStringList names;
    for (const CStreamPlayWindow* window : m_vecPlayWindows)
    {
        const tessel::ICamera* camera = PreviewedCamera(window);
        if (camera != nullptr)
        {
            names << OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str(), nullptr);
        }
    }
    m_pUi->label->setText(names.isEmpty() ? tr("Live View")
                                          : tr("Live View") + QStringLiteral(":") + names.join(QStringLiteral(",")));
}

QModelIndex CAlarmHumanSnapDlg::SourceIndex(const QModelIndex& index) const
{
    return CameraSourceIndex(m_pProxy, index);
}

void CAlarmHumanSnapDlg::OnCameraItemDClicked(const QModelIndex& index)
{
    if (!index.isValid() || m_pCurrentPlayWindow == nullptr || m_pGroupModel == nullptr || m_pProxy == nullptr)
    {
        return;
    }
    const tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(SourceIndex(index));
    if (camera == nullptr)
    {
        return;
    }
    const unsigned int cameraID = camera->GetCameraID();
    const tessel::ICamera* shown = PreviewedCamera(m_pCurrentPlayWindow);
    if (shown != nullptr && shown->GetCameraID() == cameraID)
    {
        m_pCurrentPlayWindow->StopLiveView();
        SetPreviewCameraTitle();
        return;
    }
    (m_pCurrentPlayWindow == m_vecPlayWindows.front() ? m_uiCamera0 : m_uiCamera1) = cameraID;
    m_pCurrentPlayWindow->StopLiveView();
    m_pCurrentPlayWindow->StartLiveView(cameraID, static_cast<Pendra::CBasePreview::StreamType>(100));
    SetPreviewCameraTitle();
}

void CAlarmHumanSnapDlg::OnPlayWindowSelected()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window == nullptr)
    {
        return;
    }
    m_pCurrentPlayWindow = window;
    const tessel::ICamera* camera = PreviewedCamera(window);
    if (camera != nullptr && m_pGroupModel != nullptr && m_pProxy != nullptr)
    {
        m_pUi->pCameraTreeViewWidget->SetCurrentIndex(
            m_pProxy->mapFromSource(m_pGroupModel->GetCameraIndexByCameraID(camera->GetCameraID())));
    }
}

void CAlarmHumanSnapDlg::OnPreviewClosedByBtn()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window == nullptr)
    {
        return;
    }
    m_pCurrentPlayWindow = window;
    (window == m_vecPlayWindows.front() ? m_uiCamera0 : m_uiCamera1) = kNone;
    SetPreviewCameraTitle();
}

void CAlarmHumanSnapDlg::OnGroupMenuShowState(unsigned int cameraID)
{
    ShowAlarmCameraState(this, m_pCameraStateWindow, cameraID);
}

void CAlarmHumanSnapDlg::OnWindowDoubleClicked()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window == nullptr)
    {
        return;
    }
    for (CStreamPlayWindow* each : m_vecPlayWindows)
    {
        each->setVisible(m_bOneWindow || each == window);
    }
    m_bOneWindow = !m_bOneWindow;
}

void CAlarmHumanSnapDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    // Every removed row counts, and the cameras under a removed group.
    for (const unsigned int cameraID : RemovedCameras(m_pGroupModel, parent, first, last))
    {
        for (int i = 0; i < m_vecPlayWindows.size(); ++i)
        {
            const tessel::ICamera* shown = PreviewedCamera(m_vecPlayWindows[i]);
            if (shown == nullptr || shown->GetCameraID() != cameraID)
            {
                continue;
            }
            m_vecPlayWindows[i]->StopLiveView();
            (i == 0 ? m_uiCamera0 : m_uiCamera1) = kNone;
        }
        ReleaseCameraPanels(m_pPTZControlWnd, m_pCameraStateWindow, cameraID);
    }
    SetPreviewCameraTitle();
}

void CAlarmHumanSnapDlg::OnBtnShrink()
{
    ToggleSplitPane(m_pUi->tabWidget, m_pUi->pBtnShrink, "SepHide", "SepShow");
}

void CAlarmHumanSnapDlg::OnBtnShrinkBottom()
{
    ToggleSplitPane(m_pUi->tabWidget_2, m_pUi->pBtnShrinkBottom, "SepShowH", "SepHideH");
}

// ---- Alarms

void CAlarmHumanSnapDlg::OnNewAlarmCome(Tessel::ObjectSnapAlarmInfo& alarm)
{
    if (!m_bEnabled)
    {
        return;
    }
    if (alarm.vsPicBufferInfo.empty())
    {
        TLOG_ERROR(kLogCategory, "Object Snap Alarm alarmInfo.vsPicBufferInfo.empty , CameraID : %u", alarm.uiCameraID);
        return;
    }
    if (alarm.uiCameraID == kNone || (alarm.uiCameraID != m_uiCamera0 && alarm.uiCameraID != m_uiCamera1))
    {
        return;
    }
    if (m_quePictures.size() >= kQueueMax)
    {
        m_quePictures.pop_front();
        if (m_uiDroppedInBurst++ == 0)
        {
            TLOG_WARN(kLogCategory, "Target alarms wait beyond %u: the oldest are dropped.",
                      static_cast<unsigned int>(kQueueMax));
        }
    }
    // The bytes belong to the alarm event; the waiting picture keeps its own.
    std::vector<PendingPicture> pictures;
    for (const tessel::AlarmPictureBufferInfo& picture : alarm.vsPicBufferInfo)
    {
        PendingPicture pending{alarm.strTime, alarm.strFullTime, picture, QByteArray()};
        if (picture.pPicData != nullptr && picture.uiPicLen > 0)
        {
            pending.bytes =
                QByteArray(reinterpret_cast<const char*>(picture.pPicData), static_cast<int>(picture.uiPicLen));
        }
        pictures.push_back(std::move(pending));
    }
    m_quePictures.push_back(std::move(pictures));
}

void CAlarmHumanSnapDlg::OnTimerAlarm()
{
    while (!m_quePictures.empty() && m_quePictures.front().empty())
    {
        m_quePictures.pop_front();
    }
    if (m_quePictures.empty())
    {
        if (m_uiDroppedInBurst > 1)
        {
            TLOG_WARN(kLogCategory, "%u waiting target alarms were dropped.",
                      static_cast<unsigned int>(m_uiDroppedInBurst));
        }
        m_uiDroppedInBurst = 0;
        return;
    }
    std::vector<PendingPicture>& alarm = m_quePictures.front();
    const bool match = alarm.front().picture.llFlag != 0;
    if ((match ? m_pContrastGroup : m_pSnapGroup)->state() == QAbstractAnimation::Running)
    {
        return;
    }
    PendingPicture pending = std::move(alarm.front());
    alarm.erase(alarm.begin());
    tessel::AlarmPictureBufferInfo picture = pending.picture;
    picture.pPicData = pending.bytes.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(pending.bytes.data());
    picture.uiPicLen = static_cast<unsigned int>(pending.bytes.size());
    if (match)
    {
        const auto fill = [&](CTwoObjPicsWidget* tile)
        { tile->ShowMultiFacePics(m_uiCamera0, picture, QString(), pending.strFullTime); };
        ShowInStrip(m_vecContrastTiles, m_iContrastFill, kContrastSlots, fill, [this] { StartAnimation(false); });
        AddHistoryTile(
            kHistoryMax, m_vecContrastHistory, m_pContrastHistoryLayout, m_pContrastSpacer,
            [] { return new CTwoObjPicsWidget(); }, fill,
            [this](CTwoObjPicsWidget* tile) { tile->setFixedHeight(m_iContrastHistoryHeight); });
        TLOG_DEBUG(kLogCategory, "Match history holds %u tiles.",
                   static_cast<unsigned int>(m_vecContrastHistory.size()));
        return;
    }
    const auto fill = [&](CSnapObjWithTimeWidget* tile)
    { tile->ShowSnapFacePics(m_uiCamera0, picture, pending.strTime); };
    ShowInStrip(m_vecSnapTiles, m_iSnapFill, kSnapSlots, fill, [this] { StartAnimation(true); });
    AddHistoryTile(
        kHistoryMax, m_vecSnapHistory, m_pSnapHistoryLayout, m_pSnapSpacer, [] { return new CSnapObjWithTimeWidget(); },
        fill, [this](CSnapObjWithTimeWidget* tile) { tile->setFixedWidth(m_iSnapHistoryWidth); });
    TLOG_DEBUG(kLogCategory, "Capture history holds %u tiles.", static_cast<unsigned int>(m_vecSnapHistory.size()));
}

void CAlarmHumanSnapDlg::StartAnimation(bool capture)
{
    if (capture)
    {
        StartStrip(m_vecSnapTiles, m_pSnapGroup);
    }
    else
    {
        StartStrip(m_vecContrastTiles, m_pContrastGroup);
    }
}

void CAlarmHumanSnapDlg::OnBottomAnimationFinished()
{
    EndStrip(m_vecSnapTiles);
}

void CAlarmHumanSnapDlg::OnRightAnimationFinished()
{
    EndStrip(m_vecContrastTiles);
}

void CAlarmHumanSnapDlg::OnWidgetResize()
{
    const QObject* page = sender();
    if (page == m_pUi->tabRealSnap)
    {
        LayStrip(m_vecSnapTiles, m_vecSnapSlots, m_vecSnapPos, m_ptSnapOut, m_ptSnapPark, m_pSnapGroup, true);
    }
    else if (page == m_pUi->tabRealContrast)
    {
        LayStrip(m_vecContrastTiles, m_vecContrastSlots, m_vecContrastPos, m_ptContrastOut, m_ptContrastPark,
                 m_pContrastGroup, false);
    }
    else if (page == m_pUi->tabHistContrast)
    {
        m_iContrastHistoryHeight = (m_pUi->tabHistContrast->height() - 36) / 3;
        for (CTwoObjPicsWidget* tile : m_vecContrastHistory)
        {
            tile->setFixedHeight(m_iContrastHistoryHeight);
        }
    }
    else if (page == m_pUi->tabHistSnap)
    {
        m_iSnapHistoryWidth = (m_pUi->tabHistSnap->width() - 54) / 5;
        for (CSnapObjWithTimeWidget* tile : m_vecSnapHistory)
        {
            tile->setFixedWidth(m_iSnapHistoryWidth);
        }
    }
}

void CAlarmHumanSnapDlg::OnSnapTabClicked(int index)
{
    if (index == 1 && m_pUi->tabWidget_2->currentIndex() != 1)
    {
        setCursor(Qt::WaitCursor);
    }
}

void CAlarmHumanSnapDlg::OnSnapTabChange(int index)
{
    if (index == 1)
    {
        m_pScrollBar = m_pUi->scrollArea_2->horizontalScrollBar();
        m_pScrollTimer->start();
    }
}

void CAlarmHumanSnapDlg::OnContrastTabClicked(int index)
{
    if (index == 2 && m_pUi->tabWidget->currentIndex() != 2)
    {
        setCursor(Qt::WaitCursor);
    }
}

void CAlarmHumanSnapDlg::OnContrastTabChange(int index)
{
    if (index == 2)
    {
        m_pScrollBar = m_pUi->scrollArea->verticalScrollBar();
        m_pScrollTimer->start();
    }
}

void CAlarmHumanSnapDlg::OnTimerScrollBar()
{
    EndHistoryWait(m_pScrollTimer, m_pScrollBar, this);
}
} // namespace Tessel
