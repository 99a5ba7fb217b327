/*
 * Drives the alarm and event panel: one table view shows either the alarm list or the event list,
 * each through a sorting proxy over its own model. Signals of the alarm model set off the blinking
 * icon, the automatic pop-up, the help-call dialog, linkage e-mails and door requests. The panel
 * is either docked (m_iTabState 0), where it folds, unfolds and can hide by itself, or in a tab
 * (1), where the docking buttons are hidden. Indexes coming from the view belong to a proxy, so
 * the row handlers check for the alarm proxy first and then read the alarm's roles from the
 * preview cell of the same row.
 */
#include "ui/AlarmEvent/AlarmEvent.h"

#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmEventResources.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmMetaTypes.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/ClientLock.h"
#include "ui/AlarmEvent/EventModel.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"
#include "ui/AlarmEvent/PopupGuard.h"
#include "ui/MainWindow/MainWindowManager.h"

#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Menu.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <list>
#include <new>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[AlarmEvent]";
const char kFrameID[] = "AlarmEvent";
// The largest unsigned value stands for "no alarm"; OnAlarmUrlUpdate drops updates that carry it.
constexpr unsigned int kNoAlarm = 0xFFFFFFFF;
constexpr int kAutoHideMs = 1000;
constexpr int kBlinkMs = 500;
// The filter compares its pattern with the text under this role in the content column.
// OnStateChanged builds that pattern.
constexpr int kFilterRole = Qt::UserRole + 1;
// The alarm proxy starts with this role. OnSortTable swaps it for the display text while a column
// other than 0 is sorted.
constexpr int kSortRole = 396;
// These positions must agree with the column order of the alarm model: clicks, notes, fitting and
// the e-mail text all address cells by them.
constexpr int kTvWallColumn = 7;
constexpr int kSourceColumn = 2;
constexpr int kDetailColumn = 3;
constexpr int kContentColumn = 4;
constexpr int kPreviewColumn = 5;
constexpr int kNotationColumn = 8;
constexpr int kEmailColumn = 6;
constexpr int kEmailRight = 200;
// Either code makes an alarm a help call, which a click on the preview cell opens in the help-call
// dialog instead of the pop-up.
const char kHelpCallCid[] = "1129";
const char kHelpCallCidOther[] = "1976";
// Starting widths for columns 0 to 7, set each time the alarm list enters the view. The notation
// column, 8, has no entry and starts with the view's own width.
constexpr int kAlarmColumnWidths[] = {30, 140, 180, 200, 200, 60, 60, 60};

// Neighbouring string literals are joined at compile time, so the macro can stand inside the style
// sheet texts as well as alone.
#define ALARM_IMAGE(name) ":/Tessel/Alarm/Images/Alarm/" name
const char kIconOn[] = ALARM_IMAGE("AlarmOn.png");
const char kIconOff[] = ALARM_IMAGE("AlarmOff.png");
const char kShowStyle[] = "QPushButton{border: none;margin:0;border-image:url(" ALARM_IMAGE("Show.png") "); }";
const char kHideStyle[] = "QPushButton{border: none;margin:0;border-image:url(" ALARM_IMAGE("Hide.png") "); }";
const char kDingStyle[] = "QPushButton{border: none;margin:0;border-image:url(" ALARM_IMAGE("Ding.png") "); }";
const char kDingReleaseStyle[] =
    "QPushButton{border: none;margin:0;border-image:url(" ALARM_IMAGE("DingRelease.png") "); }";
const char kAutoPreviewOn[] = ALARM_IMAGE("AlarmImageOn.png");
const char kAutoPreviewOff[] = ALARM_IMAGE("AlarmImageOff.png");
const char kVoiceOn[] = ALARM_IMAGE("VolumeOpen.png");
const char kVoiceOff[] = ALARM_IMAGE("VolumeOff.png");
#undef ALARM_IMAGE

// The callers here test the result for null before using it, and a new caller has to do the same.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

tessel::CSystemManager* Settings()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance();
}

QWidget* MainWindow()
{
    return OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
}

// The e-mail manager only logs why a mail was not sent; the operator must learn that it was lost.
void ShowEmailFailed(QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        CAlarmEvent::tr("Failed to send email."), parent);
}

// Rows that sort equal keep the order they came in: the older is the lesser, so the newest is on top of a list
// sorted descending. The alarm list's end row has its start row's number; the event list's times are whole seconds.
class CArrivalOrderProxy final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Asking the base class both ways round tells "equal" from "greater". For equal rows the
    // higher source row is the lesser: with the newest at source row 0 and an older equal one at
    // row 1, row 1 is less, so a descending sort puts row 0 on top.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        if (QSortFilterProxyModel::lessThan(left, right))
        {
            return true;
        }
        if (QSortFilterProxyModel::lessThan(right, left))
        {
            return false;
        }
        return left.row() > right.row();
    }
};

// Style sheet rules that select by object name are matched when a widget is polished. After a name
// change the old rules would stay in force without this round.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
} // namespace

int CAlarmWindowScreens::ScreenCount() const
{
    return QGuiApplication::screens().size();
}

QRect CAlarmWindowScreens::ScreenGeometry(int screen) const
{
    // An index outside the list is the primary screen, as the desktop answers it.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screen >= 0 && screen < screens.size())
    {
        return screens[screen]->geometry();
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->geometry() : QRect();
}

// Without a widget the primary screen counts as home; without any screen the answer is an empty
// rectangle.
QRect CAlarmWindowScreens::HomeGeometry(const QWidget* widget) const
{
    const QScreen* home = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    return home != nullptr ? home->geometry() : QRect();
}

// The order of the steps matters. The fit timer, the models and the proxies must exist before
// SetListStyle() runs, because it puts a proxy into the view and ends in a fit. The pop-up
// receives the alarm model and so is made after it.
CAlarmEvent::CAlarmEvent(QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint), m_pScreens(std::make_unique<CAlarmWindowScreens>())
{
    InitAlarmEventResources();
    RegisterAlarmMetaTypes();

    // 1. The form, the two lists and what their models tell.
    m_ui.setupUi(this);
    // The main window gives the panel its width, also as a tool window: a narrow window cuts the filter boxes
    // instead of the panel growing past the window's edge.
    m_ui.gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // The strip's buttons at its right end sit where the screen's notices would go.
    OxelGUIToolkit::CInformationDlg::KeepClearOf(m_ui.pFrameUp);
    OxelGUIToolkit::CTableView* view = m_ui.m_pAlarmView;
    view->setSortingEnabled(true);
    view->setAutoScroll(false);
    // The columns fit the rows on show: measured over every row of the full list (1,000, and several columns), a
    // fit took the GUI thread whole under a dozen alarms a second.
    view->header()->setResizeContentsPrecision(0);
    m_pFitTimer = new QTimer(this);
    m_pFitTimer->setObjectName(QStringLiteral("m_pFitTimer"));
    // Single shot, so however many row changes arrive while it is pending, they share one fit.
    m_pFitTimer->setSingleShot(true);
    connect(m_pFitTimer, &QTimer::timeout, this, &CAlarmEvent::FitColumns);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &CAlarmEvent::RightMouseResponse);
    m_pAlarmModel = new CAlarmModel(this);
    m_pAlarmProxy = new CArrivalOrderProxy(this);
    // Rows come while the operator reads the list: each takes its place in the chosen order, and an end row moves
    // beside its start row when it takes that row's number.
    m_pAlarmProxy->setDynamicSortFilter(true);
    m_pAlarmProxy->setFilterKeyColumn(kContentColumn);
    m_pAlarmProxy->setFilterRole(kFilterRole);
    m_pAlarmProxy->setSortRole(kSortRole);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(m_pAlarmModel, &CAlarmModel::SignalAutoPreview, this, &CAlarmEvent::OnAutoPreview);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmForHelp, this, &CAlarmEvent::OnAlarmForHelp);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmForHelpRestore, this, &CAlarmEvent::OnAlarmForHelpRestore);
    connect(m_pAlarmModel, &CAlarmModel::SignalAutoEmail, this, &CAlarmEvent::OnAutoEmail);
    // Taken from the model, not from the proxy: a filter change also removes rows from the proxy,
    // and that must not end the blinking.
    connect(m_pAlarmModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmEvent::OnAlarmRowRemoved);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmStatusChanged, this, &CAlarmEvent::OnAlarmStatusChanged);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmUrlUpdate, this, &CAlarmEvent::OnAlarmUrlUpdate);
    connect(m_pAlarmModel, &CAlarmModel::SignalMultiAuthenOpenDoor, this,
            &CAlarmEvent::OnShowMultiAuthRemoteController);
    connect(m_pAlarmModel, &CAlarmModel::SignalMultiAuthenTimeOut, this, &CAlarmEvent::OnMultiAuthTimeOut);
    connect(m_pAlarmModel, &CAlarmModel::SignalMultiAuthenException, this, &CAlarmEvent::OnMultiAuthException);
    connect(this, &CAlarmEvent::SignalAnwserHelpAlarm, m_pAlarmModel, &CAlarmModel::OnAnswerHelpAlarm);
    // Taken from the proxy, so a row the filter keeps out does not reach the title. Rows that a
    // filter change admits again arrive here too, which is why the slot asks NewestRow() whether
    // anything newer came.
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnAlarmRowInserted);
    // The model finishes a row's texts ("Start", "Stop", the serial) after inserting it.
    connect(m_pAlarmProxy, &QAbstractItemModel::dataChanged, this,
            [this]
            {
                if (m_bAlarmListShown)
                {
                    QueueFitColumns();
                }
            });
    m_pEventModel = new CEventModel(this);
    m_pEventProxy = new CArrivalOrderProxy(this);
    m_pEventProxy->setSourceModel(m_pEventModel);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnEventRowInserted);

    // 2. The alarm list and the tool tips.
    SetListStyle(true);
    m_ui.m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    m_ui.m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    m_ui.m_pVoiceBtn->setToolTip(tr("Open Sound"));
    m_ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_ui.m_pBtnMaxsize->setToolTip(tr("Maximize"));
    m_ui.m_pBtnShowHideContent->setToolTip(tr("Show"));

    // 3. Collapsed.
    HideAlarmEventList();
    m_parkedNotes.clear();

    // 4. Blinking and the buttons of the lists.
    m_pBlinkTimer = new QTimer(this);
    m_pBlinkTimer->setObjectName(QStringLiteral("m_pBlinkTimer"));
    // The icon flips between two pictures made once: a style sheet set at every flip made the style load the
    // picture again each time and keep every copy (about 2 kB a flip, twice a second while alarms are active).
    m_alarmIconOn = QIcon(QString::fromLatin1(kIconOn));
    m_alarmIconOff = QIcon(QString::fromLatin1(kIconOff));
    ShowAlarmIcon(true);
    connect(m_pBlinkTimer, &QTimer::timeout, this, &CAlarmEvent::AlarmOnTimer);
    connect(m_ui.m_pBtnAlarm, &QAbstractButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_ui.m_pBtnEvents, &QAbstractButton::clicked, this, &CAlarmEvent::OnEventbtnClicked);
    connect(m_ui.m_pClearAlarmBtn, &QAbstractButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_ui.m_pVoiceBtn, &QAbstractButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_ui.m_pAlarmAutoPreviewBtn, &QAbstractButton::clicked, this, &CAlarmEvent::OnAutoPreviewBtnClicked);

    // 5. The stored switches.
    if (const tessel::CSystemConfig* config = Settings()->GetSystemConfig())
    {
        // Applied directly and not through the button slots, which would flip the stored value and
        // save it again.
        ApplyAutoPreview(config->IsEnableFlipAlarmPic());
        m_pAlarmModel->SetOpenVoice(config->IsEnableAlarmVoice());
        ApplyVoiceLook(m_pAlarmModel->IsVoiceOpened());
    }

    // 6. Docking buttons and the filter boxes.
    connect(m_ui.m_pLockBtn, &QAbstractButton::clicked, this, &CAlarmEvent::OnLock);
    m_pAutoHideTimer = new QTimer(this);
    m_pAutoHideTimer->setObjectName(QStringLiteral("m_pAutoHideTimer"));
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    connect(m_ui.m_pBtnShowHideContent, &QAbstractButton::clicked, this, &CAlarmEvent::OnShowHideContent);
    connect(m_ui.m_pBtnMaxsize, &QAbstractButton::clicked, this, &CAlarmEvent::OnMaxsizeBtnClicked);
    // The boxes are cast to their common base so that the list has one element type.
    for (QCheckBox* box : {static_cast<QCheckBox*>(m_ui.m_pMotionChBox), static_cast<QCheckBox*>(m_ui.m_pVideoChBox),
                           static_cast<QCheckBox*>(m_ui.m_pInputChBox), static_cast<QCheckBox*>(m_ui.m_pDeviceChBox),
                           static_cast<QCheckBox*>(m_ui.m_pIntellChBox), static_cast<QCheckBox*>(m_ui.m_pCIDChBox),
                           static_cast<QCheckBox*>(m_ui.m_pACSChBox), static_cast<QCheckBox*>(m_ui.m_pCalvorChBox),
                           static_cast<QCheckBox*>(m_ui.m_pOtherChBox)})
    {
        connect(box, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    }

    // 7. The table's own signals.
    connect(view, &OxelGUIToolkit::CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(view, &OxelGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index, OxelGUIToolkit::CItemDataRole) { OnClickAction(index); });
    connect(view->header(), &QHeaderView::sectionClicked, this, &CAlarmEvent::OnSortTable);
    // Setting a width from code raises the same signal as dragging a header edge. m_bSizingColumns
    // masks the panel's own changes, so only the operator's are recorded, separately for each
    // list. FitColumns() leaves a recorded column alone from then on.
    connect(view->header(), &QHeaderView::sectionResized, this,
            [this, view](int column, int, int)
            {
                if (!m_bSizingColumns)
                {
                    m_userSizedColumns[view->model()].insert(column);
                }
            });
    connect(view, &OxelGUIToolkit::CTableView::SignalDoubleClicked, this, &CAlarmEvent::OnDoubleClickAction);
    // The mouse events of a table go to its viewport, so a filter on the view itself would not see
    // them.
    view->viewport()->installEventFilter(this);

    // 8. The video wall goes through the facade.
    qRegisterMetaType<unsigned int>("ID");
    qRegisterMetaType<tessel::Alarm::AlarmType>("AlarmType");
    CPublicClientController* facade = Facade();
    if (facade != nullptr)
    {
        connect(this, &CAlarmEvent::SignalShowAlarmVideoOnTvWall, facade,
                &CPublicClientController::SignalShowAlarmVideoOnTvWall);
    }

    // 9. Every category admitted. The boxes are checked by the form, so the filter is applied here.
    for (QCheckBox* box : m_ui.pFrameDown->findChildren<QCheckBox*>())
    {
        box->setChecked(true);
    }
    m_ui.m_pBtnEvents->setObjectName(QStringLiteral("m_pBtnEventsUnSel"));
    // Checking a box that is already checked raises no stateChanged, so without this call the
    // proxy could be left without a pattern.
    OnStateChanged(Qt::Checked);

    // 10. The listener drives the active-alarm count too.
    connect(CAlarmEventAlarmListener::Instance(), &CAlarmEventAlarmListener::SignalAlarmStatusChanged, this,
            &CAlarmEvent::OnAlarmStatusChanged);

    // 11. Supported device kinds and the facade's announcements.
    OnSupportDeviceTypeUpdated();
    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CAlarmEvent::OnSupportDeviceTypeUpdated);
        connect(facade, &CPublicClientController::SignalEnableAutoPopupAlarmImage, this,
                &CAlarmEvent::OnEnableAutoPopupAlarmImage);
    }
    connect(this, &CAlarmEvent::SignalMainWindowShow, this, &CAlarmEvent::OnSetAlarmPicShow);

    // 12. The pop-up, hidden.
    m_pPreviewDlg = new CAlarmPreviewDlg(0, m_pAlarmModel, this);
    m_pPreviewDlg->hide();
    connect(m_pPreviewDlg, &CAlarmPreviewDlg::SignalUpdateCurAlarmFocus, this, &CAlarmEvent::OnUpdateAlarmListFocus);
    qRegisterMetaType<tessel::AlarmWindowStruct>("AlarmWindowStruct");
    connect(m_pPreviewDlg, &CAlarmPreviewDlg::SignalSetWindowLocation, this, &CAlarmEvent::OnSaveAlarmWindowConfig);

    // 13. The pop-up's stored choice.
    if (const tessel::CAlarmWindowConfig* window = Settings()->GetAlarmWindowConfig())
    {
        // Only remembered here; OnAutoPreview() passes it to the pop-up just before showing it.
        m_bShowCurrentAlarm = window->GetAlarmWindowConfig().bShowCurrent;
    }

    // 14. The door dialog, hidden until a door asks.
    m_pDoorDlg = new CMultiAuthRemoteController(this);
    m_pDoorDlg->hide();
}

CAlarmEvent::~CAlarmEvent() = default;

// ---- Module entry

QString CAlarmEvent::GetFrameID() const
{
    return QString::fromLatin1(kFrameID);
}

QString CAlarmEvent::GetPanelName() const
{
    return tr("Alarm Event");
}

QString CAlarmEvent::GetPanelDescription() const
{
    return tr("Display the alarm event.");
}

QPixmap CAlarmEvent::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/AlarmEvent.png"));
}

QString CAlarmEvent::GetTabName() const
{
    return tr("Alarm Event");
}

QPixmap CAlarmEvent::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/AlarmEvent.png"));
}

QString CAlarmEvent::GetMenuName() const
{
    return tr("Alarm Event");
}

QPixmap CAlarmEvent::GetMenuIcon() const
{
    return QPixmap();
}

QWidget* CAlarmEvent::GetOperatorView()
{
    return this;
}

// Nothing is left to do, since the constructor builds the whole panel.
void CAlarmEvent::InitUi() {}

// Being shown as a module means taking the tab appearance; HideView() goes back to the docked,
// folded one.
bool CAlarmEvent::ShowView()
{
    EnterTab();
    return true;
}

void CAlarmEvent::HideView()
{
    OnCloseTab();
}

void CAlarmEvent::UpdateAfterSwitchUser() {}

bool CAlarmEvent::IsWorking() const
{
    return false;
}

void CAlarmEvent::StopWorking() {}

QString CAlarmEvent::GetWorkInfomation() const
{
    return QString();
}

void CAlarmEvent::Close()
{
    if (m_pPreviewDlg != nullptr)
    {
        m_pPreviewDlg->SaveInfo();
    }
}

void CAlarmEvent::ShowFrameInTab()
{
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowFrame(GetFrameID(), QString());
}

void CAlarmEvent::SetTitle(const QString& title)
{
    m_ui.m_pInformationLabel->setText(title);
}

void CAlarmEvent::OnUpdate()
{
    if (m_pPreviewDlg != nullptr)
    {
        m_pPreviewDlg->close();
    }
}

// Takes ownership of the given screens. Null puts the real desktop back, so m_pScreens can be used
// without a check.
void CAlarmEvent::SetWindowScreens(std::unique_ptr<CAlarmWindowScreens> screens)
{
    m_pScreens = screens ? std::move(screens) : std::make_unique<CAlarmWindowScreens>();
}

// ---- The two lists

void CAlarmEvent::SetListStyle(bool alarms)
{
    // Puts one of the two lists into the shared view. The widths of the leaving list are stored
    // under its model first, because they can no longer be read once the model is exchanged. Then
    // come the new model, its starting widths, the widths kept from its last showing and a fit.
    OxelGUIToolkit::CTableView* view = m_ui.m_pAlarmView;
    // Fetched before setModel(), after which the view no longer knows it.
    QItemSelectionModel* former = view->selectionModel();
    if (const QAbstractItemModel* leaving = view->model())
    {
        QVector<int>& widths = m_columnWidths[leaving];
        widths.clear();
        for (int column = 0; column < view->header()->count(); ++column)
        {
            // A hidden column measures 0: kept, it would come back 0 wide when it shows again.
            widths.append(view->isColumnHidden(column) ? -1 : view->columnWidth(column));
        }
    }
    m_bSizingColumns = true;
    if (alarms)
    {
        m_ui.m_pBtnAlarm->setObjectName(QStringLiteral("m_pBtnAlarm"));
        m_ui.m_pBtnEvents->setObjectName(QStringLiteral("m_pBtnEventsUnSel"));
        view->setModel(m_pAlarmProxy);
        for (int column = 0; column < static_cast<int>(std::size(kAlarmColumnWidths)); ++column)
        {
            view->setColumnWidth(column, kAlarmColumnWidths[column]);
        }
        // The video wall column can be hidden only while the alarm list is in the view, so that
        // choice is made again at each switch to it.
        OnSupportDeviceTypeUpdated();
    }
    else
    {
        m_ui.m_pBtnAlarm->setObjectName(QStringLiteral("m_pBtnAlarmUnSel"));
        m_ui.m_pBtnEvents->setObjectName(QStringLiteral("m_pBtnEvents"));
        view->setModel(m_pEventProxy);
        view->setColumnWidth(0, 140);
    }
    // Empty when the list is shown for the first time, so the starting widths stand. An entry of
    // -1 marks a column that was hidden when the list left, and it is skipped.
    const QVector<int> kept = m_columnWidths.value(view->model());
    for (int column = 0; column < kept.size(); ++column)
    {
        if (kept[column] >= 0)
        {
            view->setColumnWidth(column, kept[column]);
        }
    }
    m_bSizingColumns = false;
    FitColumns();
    Repolish(m_ui.m_pBtnAlarm);
    Repolish(m_ui.m_pBtnEvents);
    // The view makes a selection model per model and leaves the former one to its owner.
    if (former != nullptr && former != view->selectionModel())
    {
        former->deleteLater();
    }
    QItemSelectionModel* selection = view->selectionModel();
    // Called for the list already in the view, the selection model is still the same one. Without
    // the disconnect the slot would then be connected twice.
    disconnect(selection, &QItemSelectionModel::selectionChanged, this, nullptr);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &CAlarmEvent::OnSelectionChanged);
}

void CAlarmEvent::QueueFitColumns()
{
    // A fit lays out the whole list (up to its 1,000 rows) and measures the rows on show: under a flood, once a row
    // held the GUI thread for milliseconds, and the clicks waited behind them. Fits come at most every
    // kFitSpacingMs, the first at once; a list that is not on show is fitted when it shows.
    if (m_pFitTimer->isActive() || m_ui.m_pAlarmView->isHidden())
    {
        return;
    }
    // With a spacing of 250 ms, for example, a fit 100 ms ago makes the timer wait 150 ms. After
    // 300 ms the difference of -50 is raised to 0. Before the first fit the whole spacing counts
    // as elapsed, so that one starts at once as well.
    const qint64 since = m_lastFit.isValid() ? m_lastFit.elapsed() : kFitSpacingMs;
    m_pFitTimer->start(static_cast<int>(std::max<qint64>(0, kFitSpacingMs - since)));
}

// Works in two passes over the list in the view: first each column is sized to its contents, then,
// for a visible alarm list, the detail and source columns give up what does not fit the window.
// Columns sized by the operator and hidden columns are left out of both.
void CAlarmEvent::FitColumns()
{
    // A direct call also does the work of a fit that is still queued, and the spacing to the next
    // one is counted from here.
    m_pFitTimer->stop();
    m_lastFit.start();
    OxelGUIToolkit::CTableView* view = m_ui.m_pAlarmView;
    const QSet<int> userSized = m_userSizedColumns.value(view->model());
    m_bSizingColumns = true;
    for (int column = 0; column < view->header()->count(); ++column)
    {
        if (userSized.contains(column) || view->isColumnHidden(column))
        {
            continue;
        }
        const int before = view->columnWidth(column);
        view->resizeColumnToContents(column);
        // The text columns up to the content take just their texts, so a long source does not push the content
        // out of a narrow window; the columns after it keep their room and scroll.
        const bool fitted = view->model() == m_pAlarmProxy && column <= kContentColumn;
        // Columns outside the fitted group may grow but not shrink. An event column 140 wide whose
        // texts need 90 is put back to 140, while the detail column of the alarm list stays at 90
        // in the same case.
        if (!fitted && view->columnWidth(column) < before)
        {
            view->setColumnWidth(column, before);
        }
    }
    // A detail or a source too long for the window gives up its end before the content does: "Start" and "Stop"
    // tell the two rows of one alarm apart. The detail (free text) gives first.
    if (view->model() == m_pAlarmProxy && view->isVisible())
    {
        int right = 0;
        for (int column = 0; column <= kContentColumn; ++column)
        {
            right += view->isColumnHidden(column) ? 0 : view->columnWidth(column);
        }
        // Example: a viewport of 700 and columns 0 to 4 adding up to 790 leave 90 too many. A
        // detail column of 200 whose header needs 140 gives 60, and the source column then gives
        // the remaining 30. The header's size is the floor, so a title is not cut. A result of
        // zero or less takes nothing.
        int over = right - view->viewport()->width();
        for (int column : {kDetailColumn, kSourceColumn})
        {
            const int width = view->columnWidth(column);
            const int spare = width - view->header()->sectionSizeHint(column);
            if (over > 0 && spare > 0 && !userSized.contains(column))
            {
                const int taken = std::min(over, spare);
                view->setColumnWidth(column, width - taken);
                over -= taken;
            }
        }
    }
    m_bSizingColumns = false;
}

// A click on the button of the list already shown skips the switch, but while docked it still
// unfolds the panel. In a tab the list is on show anyway, and unfolding would pin the height.
void CAlarmEvent::OnAlarmbtnClicked()
{
    if (!m_bAlarmListShown)
    {
        m_bAlarmListShown = true;
        SetListStyle(true);
    }
    if (m_iTabState == 0)
    {
        ShowAlarmEventList();
    }
}

void CAlarmEvent::OnEventbtnClicked()
{
    if (m_bAlarmListShown)
    {
        m_bAlarmListShown = false;
        SetListStyle(false);
    }
    if (m_iTabState == 0)
    {
        ShowAlarmEventList();
    }
}

// ---- Docked and tab appearances

void CAlarmEvent::ShowAlarmEventList()
{
    m_bRaise = true;
    // This pins both the minimum and the maximum height. Folding does not undo it; EnterTab()
    // does, by setting both limits anew.
    setFixedHeight(kRaisedHeight);
    m_ui.m_pAlarmView->show();
    // Rows that came while the list was hidden were not measured.
    FitColumns();
    m_ui.pFrameDown->show();
    m_ui.m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kHideStyle));
    m_ui.m_pBtnShowHideContent->setToolTip(tr("Hide"));
    emit SignalRaise(true);
}

void CAlarmEvent::HideAlarmEventList()
{
    m_bRaise = false;
    m_ui.m_pAlarmView->hide();
    m_ui.pFrameDown->hide();
    m_ui.m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kShowStyle));
    m_ui.m_pBtnShowHideContent->setToolTip(tr("Show"));
    emit SignalRaise(false);
}

void CAlarmEvent::OnShowHideContent()
{
    show();
    m_ui.m_pBtnMaxsize->show();
    m_ui.m_pBtnShowHideContent->show();
    if (m_bRaise)
    {
        HideAlarmEventList();
    }
    else
    {
        ShowAlarmEventList();
    }
}

// Turns the panel into a tab page: the docking buttons go, the list is shown and automatic hiding
// is switched off. With m_iTabState at 1, the enter, leave and auto-hide handlers do nothing to
// the panel any more.
void CAlarmEvent::EnterTab()
{
    m_bRaise = false;
    m_ui.m_pLockBtn->hide();
    m_ui.m_pBtnShowHideContent->hide();
    m_ui.m_pBtnMaxsize->hide();
    m_ui.m_pAlarmView->show();
    // Rows that came while the list was hidden were not measured.
    QueueFitColumns();
    m_ui.pFrameDown->show();
    // Undoes the fixed height of the unfolded docked panel, which would otherwise keep the page
    // from filling its tab.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_bAutoHide = false;
    m_iTabState = 1;
    emit SignalShowMaxSize();
}

void CAlarmEvent::OnMaxsizeState()
{
    EnterTab();
}

void CAlarmEvent::OnMaxsizeBtnClicked()
{
    EnterTab();
    ShowFrameInTab();
}

// Goes back to the docked appearance, folded. The state returns to 0, which lets the list buttons
// and the mouse handlers fold and unfold the panel again.
void CAlarmEvent::OnCloseTab()
{
    m_ui.m_pLockBtn->show();
    m_ui.m_pBtnMaxsize->show();
    m_ui.m_pBtnShowHideContent->show();
    HideAlarmEventList();
    // EnterTab() switched automatic hiding off without touching the button's picture, so the look
    // is brought into line here.
    m_ui.m_pLockBtn->setStyleSheet(QString::fromLatin1(kDingStyle));
    m_ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_iTabState = 0;
    emit SignalCloseAlarmFromTab();
}

void CAlarmEvent::OnLock()
{
    if (m_iTabState != 0)
    {
        m_bAutoHide = false;
        return;
    }
    // The tool tip names what the next click does, not the present state: "Lock" appears while
    // automatic hiding is on.
    if (m_bAutoHide)
    {
        m_bAutoHide = false;
        m_ui.m_pLockBtn->setStyleSheet(QString::fromLatin1(kDingStyle));
        m_ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    }
    else
    {
        m_bAutoHide = true;
        m_ui.m_pLockBtn->setStyleSheet(QString::fromLatin1(kDingReleaseStyle));
        m_ui.m_pLockBtn->setToolTip(tr("Lock"));
    }
}

// Coming back within the waiting time cancels the pending fold. If the panel is already folded,
// pointing at it is enough to unfold it. Both apply only while docked with automatic hiding on.
void CAlarmEvent::enterEvent(QEvent* event)
{
    if (m_iTabState == 0 && m_bAutoHide)
    {
        if (m_pAutoHideTimer->isActive())
        {
            m_pAutoHideTimer->stop();
        }
        if (!m_bRaise)
        {
            ShowAlarmEventList();
        }
    }
    QFrame::enterEvent(event);
}

void CAlarmEvent::leaveEvent(QEvent* event)
{
    if (m_iTabState == 0 && m_bAutoHide && m_bRaise)
    {
        // Starting a running timer begins its interval anew, so the full second counts from the
        // last time the mouse left.
        m_pAutoHideTimer->start(kAutoHideMs);
    }
    QFrame::leaveEvent(event);
}

void CAlarmEvent::OnAutoHide()
{
    if (m_iTabState != 0)
    {
        return;
    }
    // The timer repeats, so it has to be stopped by hand once the panel folds.
    m_pAutoHideTimer->stop();
    HideAlarmEventList();
}

// ---- Title, filter, sorting, marking

int CAlarmEvent::NewestRow(const QSortFilterProxyModel& proxy, int first, int last)
{
    // The lists keep their order as rows come, so an inserted row is where it sorts: an end row lands beside its
    // start row, under the rows that came since. The models put the newest row first; rows a filter admits again
    // are older than the one shown unless the newest is among them.
    const QAbstractItemModel* source = proxy.sourceModel();
    // Source rows run from the newest down, so the first one the proxy shows is the newest visible
    // row. If rows 2 to 4 were inserted and that row sits at 3, the answer is 3. If it sits at 0,
    // the insertion brought nothing newer and the answer is -1.
    for (int row = 0; source != nullptr && row < source->rowCount(); ++row)
    {
        const QModelIndex shown = proxy.mapFromSource(source->index(row, 0));
        if (shown.isValid())
        {
            return shown.row() >= first && shown.row() <= last ? shown.row() : -1;
        }
    }
    return -1;
}

void CAlarmEvent::OnAlarmRowInserted(const QModelIndex& /*parent*/, int first, int last)
{
    if (m_bAlarmListShown)
    {
        QueueFitColumns();
    }
    const int row = NewestRow(*m_pAlarmProxy, first, last);
    // A row of -1 gives an invalid index here, and the title then keeps its text.
    const QModelIndex preview = m_pAlarmProxy->index(row, kPreviewColumn);
    if (!preview.isValid())
    {
        return;
    }
    // The model gives the row its alarm state only once it is in the list: the parked note follows after that. Only
    // a row whose alarm has a note parked is followed: each followed row is a persistent index that every later
    // insertion and re-sort of the list walks, and a burst of alarms made that walk grow with the burst.
    if (m_parkedNotes.contains(preview.data(CAlarmModel::ROLE_ALARM_ID).toUInt()))
    {
        // A persistent index follows the row if a sort or another insertion moves it before the
        // queued call runs. If the row is removed meanwhile the index turns invalid, which
        // WriteParkedNote() tests.
        const QPersistentModelIndex newest(preview);
        QMetaObject::invokeMethod(
            this, [this, newest] { WriteParkedNote(newest); }, Qt::QueuedConnection);
    }
    m_strLastAlarm = m_pAlarmProxy->index(row, kContentColumn).data().toString();
    SetTitle(m_strLastAlarm);
}

// Only a row with action 1 receives the note. OnEditingFinished() parks notes written on rows with
// action 0 whose second row is not in the list yet. An alarm without a parked note gives an empty
// text, and nothing is written.
void CAlarmEvent::WriteParkedNote(const QPersistentModelIndex& preview)
{
    if (!preview.isValid() || preview.data(CAlarmModel::ROLE_ACTION).toInt() != 1)
    {
        return;
    }
    const QString note = m_parkedNotes.value(preview.data(CAlarmModel::ROLE_ALARM_ID).toUInt());
    if (!note.isEmpty())
    {
        m_pAlarmProxy->setData(preview.sibling(preview.row(), kNotationColumn), note, Qt::DisplayRole);
    }
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex& /*parent*/, int first, int last)
{
    if (!m_bAlarmListShown)
    {
        QueueFitColumns();
    }
    const QModelIndex description = m_pEventProxy->index(NewestRow(*m_pEventProxy, first, last), 1);
    if (!description.isValid())
    {
        return;
    }
    m_strLastEvent = description.data().toString();
    SetTitle(m_strLastEvent);
}

void CAlarmEvent::OnStateChanged(int /*state*/)
{
    // The numbers must agree with the filter texts the model gives its rows; they do not follow
    // the order of the boxes.
    const std::pair<QCheckBox*, int> boxes[] = {
        {m_ui.m_pMotionChBox, 1}, {m_ui.m_pVideoChBox, 2},  {m_ui.m_pInputChBox, 3},
        {m_ui.m_pDeviceChBox, 4}, {m_ui.m_pIntellChBox, 5}, {m_ui.m_pCIDChBox, 8},
        {m_ui.m_pACSChBox, 7},    {m_ui.m_pCalvorChBox, 9}, {m_ui.m_pOtherChBox, 6}};
    // With only the boxes of 1 and 8 checked, the pattern becomes "Filter All
    // Alarm.|Filter01|Filter08", and a row stays if any branch matches. The fixed first branch
    // also keeps the pattern from being empty when no box is checked: an empty pattern would admit
    // every row.
    QString pattern = QStringLiteral("Filter All Alarm.");
    for (const auto& box : boxes)
    {
        if (box.first->isChecked())
        {
            pattern += QStringLiteral("|Filter%1").arg(box.second, 2, 10, QChar(QLatin1Char('0')));
        }
    }
    m_filter.setPattern(pattern);
    m_pAlarmProxy->setFilterRegExp(m_filter);
}

void CAlarmEvent::OnSortTable(int column)
{
    if (!m_bAlarmListShown)
    {
        return;
    }
    // Only a change between column 0 and another column swaps the role. Going from column 1 to
    // column 2 keeps the display text as the key, and the view's own sort is enough.
    const int role = column == 0 ? kSortRole : static_cast<int>(Qt::DisplayRole);
    if (m_pAlarmProxy->sortRole() != role)
    {
        m_pAlarmProxy->setSortRole(role);
        // The view sorted before this slot ran, still by the former role.
        m_pAlarmProxy->sort(column, m_ui.m_pAlarmView->header()->sortIndicatorOrder());
    }
}

// Turns all cells of the selected rows black, whatever colour the model gave them. The proxy is
// taken from the view, so this works for both lists.
void CAlarmEvent::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_ui.m_pAlarmView->model());
    QItemSelectionModel* selection = m_ui.m_pAlarmView->selectionModel();
    if (proxy == nullptr || selection == nullptr)
    {
        return;
    }
    QAbstractItemModel* source = proxy->sourceModel();
    const QBrush black(QColor(0, 0, 0, 255));
    for (const QModelIndex& row : selection->selectedRows(0))
    {
        // The colour is written to the source model, whose row numbers differ from the shown ones
        // as soon as the list is sorted or filtered.
        const QModelIndex sourceRow = proxy->mapToSource(row);
        for (int column = 0; column < source->columnCount(); ++column)
        {
            source->setData(source->index(sourceRow.row(), column), black, Qt::ForegroundRole);
        }
    }
}

// The index comes from the alarm model and is mapped to the proxy. An alarm that the filter hides
// has no proxy row, and the selection is then left as it is.
void CAlarmEvent::OnUpdateAlarmListFocus(const QModelIndex& index)
{
    const QModelIndex row = m_pAlarmProxy->mapFromSource(index);
    // The selection model belongs to the list shown; the event list knows no alarm rows.
    if (!row.isValid() || m_pAlarmProxy->columnCount() < 1 || m_ui.m_pAlarmView->model() != m_pAlarmProxy)
    {
        return;
    }
    const QItemSelection whole(m_pAlarmProxy->index(row.row(), 0),
                               m_pAlarmProxy->index(row.row(), m_pAlarmProxy->columnCount() - 1));
    // The former selection is replaced. This also runs OnSelectionChanged(), which turns the row's
    // texts black.
    m_ui.m_pAlarmView->selectionModel()->select(whole, QItemSelectionModel::ClearAndSelect);
    repaint();
}

// ---- Blinking

void CAlarmEvent::StopBlinking()
{
    if (m_pBlinkTimer->isActive())
    {
        m_pBlinkTimer->stop();
        // The timer may stop while the unlit picture is showing, so the lit one is put back as the
        // resting state.
        ShowAlarmIcon(true);
    }
}

void CAlarmEvent::ShowAlarmIcon(bool lit)
{
    QLabel* label = m_ui.m_pLabelAlarmIcon;
    label->setPixmap((lit ? m_alarmIconOn : m_alarmIconOff).pixmap(label->size()));
}

// Only an emptied model resets the count. While other rows remain, the number of active alarms
// changes through OnAlarmStatusChanged() alone.
void CAlarmEvent::OnAlarmRowRemoved(const QModelIndex& /*parent*/, int /*first*/, int /*last*/)
{
    if (m_pAlarmModel->rowCount() != 0)
    {
        return;
    }
    m_iActiveAlarms = 0;
    StopBlinking();
}

// Counts active alarms and blinks while there are some. Two starts bring the count to 2; the first
// stop lowers it to 1 and the icon goes on blinking, the second ends it. A stop without a matching
// start leaves the count at 0 and never takes it below.
void CAlarmEvent::OnAlarmStatusChanged(bool started)
{
    if (started)
    {
        ++m_iActiveAlarms;
        if (!m_pBlinkTimer->isActive())
        {
            m_pBlinkTimer->start(kBlinkMs);
        }
        return;
    }
    if (m_iActiveAlarms <= 1)
    {
        m_iActiveAlarms = 0;
        StopBlinking();
        return;
    }
    --m_iActiveAlarms;
}

// Each tick of 500 ms shows the other picture, so one full blink takes a second. The phase is kept
// when the blinking stops and carries on at the next start.
void CAlarmEvent::AlarmOnTimer()
{
    const bool wasSet = m_bBlinkPhase;
    m_bBlinkPhase = !m_bBlinkPhase;
    ShowAlarmIcon(wasSet);
    m_ui.m_pLabelAlarmIcon->repaint();
}

// ---- Supported device kinds

void CAlarmEvent::OnSupportDeviceTypeUpdated()
{
    CPublicClientController* facade = Facade();
    std::list<tessel::Device::DeviceCategory> types;
    if (facade != nullptr)
    {
        facade->GetSupportDeviceTypeList(types);
    }
    // Column numbers refer to the list in the view, so while the event list is shown the video
    // wall column cannot be touched. SetListStyle() calls this again when the alarm list returns.
    if (m_ui.m_pAlarmView->model() == m_pAlarmProxy)
    {
        const bool tvWall = std::any_of(types.begin(), types.end(),
                                        [](tessel::Device::DeviceCategory type)
                                        { return static_cast<int>(type) == 1 || static_cast<int>(type) == 4; });
        m_ui.m_pAlarmView->setColumnHidden(kTvWallColumn, !tvWall);
    }
    // Without a facade these three boxes are hidden. Hiding a box does not uncheck it, so its
    // category stays in the filter.
    m_ui.m_pCIDChBox->setVisible(facade != nullptr && facade->IsSupportAlarmHost());
    m_ui.m_pACSChBox->setVisible(facade != nullptr && facade->IsSupportAccessControl());
    m_ui.m_pCalvorChBox->setVisible(facade != nullptr && facade->IsSupportCalvor());
}

// ---- Sound and automatic pop-up

void CAlarmEvent::ApplyVoiceLook(bool on)
{
    m_ui.m_pVoiceBtn->setIcon(QIcon(QString::fromLatin1(on ? kVoiceOn : kVoiceOff)));
    m_ui.m_pVoiceBtn->setToolTip(on ? tr("Close Sound") : tr("Open Sound"));
}

// The model and the button change before the setting is stored. If storing fails, the new state
// still holds for this session and the failure is only logged.
void CAlarmEvent::OnVoiceBtnClicked()
{
    const bool on = !m_pAlarmModel->IsVoiceOpened();
    m_pAlarmModel->SetOpenVoice(on);
    ApplyVoiceLook(on);
    if (tessel::CSystemConfig* config = Settings()->GetSystemConfig())
    {
        if (config->SetEnableAlarmVoice(on))
        {
            config->Save();
        }
        else
        {
            TLOG_ERROR(kLogCategory, "CSystemConfig::SetEnableAlarmVoice failed.");
        }
    }
}

// Sets the button, the reaction to a minimised window and the model together, so that the three
// agree. It stores nothing: the callers decide whether the choice is saved.
void CAlarmEvent::ApplyAutoPreview(bool on)
{
    m_ui.m_pAlarmAutoPreviewBtn->setIcon(QIcon(QString::fromLatin1(on ? kAutoPreviewOn : kAutoPreviewOff)));
    m_ui.m_pAlarmAutoPreviewBtn->setToolTip(on ? tr("Close AutoPreview") : tr("Open AutoPreview"));
    if (on)
    {
        // The unique connection matters because this can run with the same value more than once,
        // and a second connection would run the slot twice for each signal.
        connect(this, &CAlarmEvent::SignalShowMinSize, this, &CAlarmEvent::OnPreviewAfterWindowMinimized,
                Qt::UniqueConnection);
    }
    else
    {
        disconnect(this, &CAlarmEvent::SignalShowMinSize, this, &CAlarmEvent::OnPreviewAfterWindowMinimized);
    }
    m_pAlarmModel->SetAutoPreview(on);
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    const bool on = !m_pAlarmModel->IsAutoPreview();
    ApplyAutoPreview(on);
    if (tessel::CSystemConfig* config = Settings()->GetSystemConfig())
    {
        if (config->SetEnableFlipAlarmPic(on))
        {
            config->Save();
        }
        else
        {
            TLOG_ERROR(kLogCategory, "CSystemConfig::SetEnableFlipAlarmPic failed.");
        }
    }
}

// A switch made through the facade changes the panel without being saved here, unlike a click on
// the button.
void CAlarmEvent::OnEnableAutoPopupAlarmImage(bool enable)
{
    if (enable == m_pAlarmModel->IsAutoPreview())
    {
        return;
    }
    ApplyAutoPreview(enable);
}

void CAlarmEvent::OnPreviewAfterWindowMinimized()
{
    CPublicClientController* facade = Facade();
    if (facade != nullptr && facade->IsEnablePreviewAfterWindowMinimized())
    {
        // With this setting OnAutoPreview() brings the minimised main window back itself, so no
        // alert needs to be raised for the alarm.
        disconnect(m_pAlarmModel, &CAlarmModel::SignalAutoPreview, this, &CAlarmEvent::SignalShowActiveStatus);
        return;
    }
    // Once only, however often the window was minimised: one alert per alarm.
    connect(m_pAlarmModel, &CAlarmModel::SignalAutoPreview, this, &CAlarmEvent::SignalShowActiveStatus,
            Qt::UniqueConnection);
}

void CAlarmEvent::OnSetAlarmPicShow()
{
    // OnAutoPreview() may have shown the pop-up minimised because the main window was; it is
    // restored here.
    if (m_pPreviewDlg != nullptr && m_pPreviewDlg->isMinimized())
    {
        m_pPreviewDlg->showNormal();
    }
}

void CAlarmEvent::OnAlarmUrlUpdate(unsigned int alarmID, unsigned int pulseNo)
{
    // A hidden pop-up is not told of the new address.
    if (alarmID != kNoAlarm && m_pPreviewDlg != nullptr && m_pPreviewDlg->isVisible())
    {
        m_pPreviewDlg->UpdateAlarmUrl(alarmID, pulseNo);
    }
}

// Shows the pop-up for an alarm without a click. The stored choice and the place are set before
// the window appears, the alarm itself after it.
void CAlarmEvent::OnAutoPreview(unsigned int alarmIndex)
{
    if (m_pAlarmModel == nullptr || m_pPreviewDlg == nullptr)
    {
        return;
    }
    // Index 0 names no particular alarm: the first row the model calls previewable is taken, by
    // its serial. If there is none, nothing pops up.
    if (alarmIndex == 0)
    {
        const QList<QModelIndex> previewable = m_pAlarmModel->GetValidPreviewIndexs();
        if (previewable.isEmpty())
        {
            return;
        }
        alarmIndex = previewable.front().data(CAlarmModel::ROLE_SERIAL).toUInt();
    }
    CPublicClientController* facade = Facade();
    const bool previewAfterMinimized = facade != nullptr && facade->IsEnablePreviewAfterWindowMinimized();
    QWidget* mainWindow = MainWindow();
    if (mainWindow != nullptr && mainWindow->isMinimized())
    {
        if (previewAfterMinimized)
        {
            mainWindow->showNormal();
        }
        else
        {
            mainWindow->showMinimized();
        }
    }
    // A pop-up already on show is left alone: it is neither moved nor switched to the new alarm
    // from here.
    if (m_pPreviewDlg->isVisible())
    {
        return;
    }
    m_pPreviewDlg->SetAlarmShowCur(m_bShowCurrentAlarm);
    SetAlarmWindowLocation();
    // It comes by itself: the operator's window in use keeps the keyboard.
    CPopupGuard::KeepFocusAtShow(*m_pPreviewDlg);
    m_pPreviewDlg->show();
    // Asked again here, because the main window may have been restored above. If it is still
    // minimised and the setting does not allow a preview, the pop-up joins it in the task bar.
    if (mainWindow != nullptr && mainWindow->isMinimized() && !previewAfterMinimized)
    {
        m_pPreviewDlg->showMinimized();
    }
    else if (!m_pPreviewDlg->isMaximized() && !m_pPreviewDlg->isFullScreen())
    {
        // A pop-up placed maximised (or full screen, when the client maximises so) stays so: showing it normal
        // would undo the stored choice.
        m_pPreviewDlg->showNormal();
    }
    m_pPreviewDlg->SetAlarmId(alarmIndex);
}

// On a home screen 1920 by 1080 whose left edge is at 1920, a window of 800 by 600 goes to x =
// 1920 + 560 = 2480 and y = 240.
void CAlarmEvent::CentreOnHome(QWidget& window)
{
    const QRect home = m_pScreens->HomeGeometry(this);
    window.move(home.left() + (home.width() - window.width()) / 2, home.top() + (home.height() - window.height()) / 2);
}

// Places the pop-up by the stored settings, testing the cases in this order: a place that no
// longer touches its screen is centred on the panel's screen, a maximised one fills the screen,
// one that fits whole goes to its exact spot, and the rest are centred. Without stored settings
// the window stays where it is.
void CAlarmEvent::SetAlarmWindowLocation()
{
    const tessel::CAlarmWindowConfig* config = Settings()->GetAlarmWindowConfig();
    if (config == nullptr || m_pPreviewDlg == nullptr)
    {
        return;
    }
    const tessel::AlarmWindowStruct& stored = config->GetAlarmWindowConfig();
    m_bShowCurrentAlarm = stored.bShowCurrent;
    int screenIndex = stored.iScreen;
    const int screens = m_pScreens->ScreenCount();
    // A pop-up stored on screen 2 goes to screen 1 when only two screens are left. With no screen
    // at all the index becomes -1, which ScreenGeometry() answers with the primary screen or an
    // empty rectangle.
    if (screenIndex > screens - 1)
    {
        screenIndex = screens - 1;
    }
    const QRect screen = m_pScreens->ScreenGeometry(screenIndex);
    const QRect place(stored.iLeft, stored.iTop, stored.iWidth, stored.iHeight);
    if (screen.intersected(place).isEmpty())
    {
        m_pPreviewDlg->SetWndNormal();
        CentreOnHome(*m_pPreviewDlg);
        return;
    }
    if (stored.bMaximized)
    {
        m_pPreviewDlg->SetWndFullScreen();
        return;
    }
    const int x = stored.iLeft;
    const int y = stored.iTop;
    // QRect::right() is left plus width minus 1, hence the + 1. On a screen from 0 to 1919, a
    // window 800 wide at x = 1120 ends at 1920 and just fits; at 1121 it does not.
    const bool fits = x >= screen.left() && y >= screen.top() && x + m_pPreviewDlg->width() <= screen.right() + 1 &&
                      y + m_pPreviewDlg->height() <= screen.bottom() + 1;
    m_pPreviewDlg->SetWndNormal();
    if (fits)
    {
        m_pPreviewDlg->move(x, y);
    }
    else
    {
        CentreOnHome(*m_pPreviewDlg);
    }
}

// The position and the "show current" choice are read from the pop-up itself and override what the
// signal carried; the other values are stored as they came.
void CAlarmEvent::OnSaveAlarmWindowConfig(const tessel::AlarmWindowStruct& window)
{
    tessel::AlarmWindowStruct stored = window;
    stored.bShowCurrent = m_pPreviewDlg->GetAlarmShowCur();
    m_bShowCurrentAlarm = stored.bShowCurrent;
    stored.iLeft = m_pPreviewDlg->pos().x();
    stored.iTop = m_pPreviewDlg->pos().y();
    if (tessel::CAlarmWindowConfig* config = Settings()->GetAlarmWindowConfig())
    {
        if (!config->SetAlarmWindowConfig(stored))
        {
            TLOG_ERROR(kLogCategory, "CAlarmWindowConfig::SetAlarmWindowConfig failed.");
        }
    }
}

// ---- Row actions

void CAlarmEvent::OnClickAction(const QModelIndex& index)
{
    // Clicks in the event list end here, as its indexes belong to the other proxy. The same test
    // covers calls from the event filter and from a double click.
    if (!index.isValid() || index.model() != m_pAlarmProxy)
    {
        return;
    }
    // The alarm's roles are read from the preview cell, so the clicked cell is first exchanged for
    // that one in the same row.
    const QModelIndex preview = index.sibling(index.row(), kPreviewColumn);
    switch (index.column())
    {
    case kTvWallColumn:
        emit SignalShowAlarmVideoOnTvWall(
            preview.data(CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt(),
            static_cast<tessel::Alarm::AlarmType>(preview.data(CAlarmModel::ROLE_ALARM_TYPE).toInt()));
        break;
    case kEmailColumn:
        SendAlarmEmail(index);
        break;
    case kPreviewColumn:
    {
        const QString cid = preview.data(CAlarmModel::ROLE_CID_CODE).toString();
        if (IsHelpCall(cid))
        {
            if (AlarmForHelpPreviewDlg* dialog = HelpCallDialog())
            {
                ShowHelpCallDialog(*dialog);
            }
            break;
        }
        // The pop-up knows only the alarms it can play: given another, it would go on showing the alarm it had,
        // under this one's click.
        if (m_pPreviewDlg == nullptr || !preview.data(CAlarmModel::ROLE_USER).toBool())
        {
            break;
        }
        m_pPreviewDlg->SetAlarmShowCur(false);
        m_pPreviewDlg->SetAlarmId(preview.data(CAlarmModel::ROLE_SERIAL).toUInt());
        if (!m_pPreviewDlg->isVisible())
        {
            SetAlarmWindowLocation();
            // The operator asked for it.
            m_pPreviewDlg->setAttribute(Qt::WA_ShowWithoutActivating, false);
            m_pPreviewDlg->show();
        }
        // The pop-up may have been open already but covered by another window.
        m_pPreviewDlg->raise();
        break;
    }
    default:
        break;
    }
}

// Saves clicks that would be lost because rows moved between press and release. It only watches:
// each path passes the event on to the base class, so the table handles it as usual.
bool CAlarmEvent::eventFilter(QObject* watched, QEvent* event)
{
    OxelGUIToolkit::CTableView* view = m_ui.m_pAlarmView;
    const QEvent::Type type = event->type();
    if (watched != view->viewport() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease))
    {
        return QFrame::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
    {
        return QFrame::eventFilter(watched, event);
    }
    if (type != QEvent::MouseButtonRelease)
    {
        // Held as a persistent index, so it follows the cell. Press on row 3, let a new alarm
        // arrive above it, and the index says row 4 while the pointer is over the new row 3; the
        // click then goes to row 4.
        m_pressedCell = view->indexAt(mouse->pos());
        m_pressPos = mouse->pos();
        return QFrame::eventFilter(watched, event);
    }
    const QPersistentModelIndex pressed = m_pressedCell;
    // Cleared at once, so one press can lead to one click at most.
    m_pressedCell = QPersistentModelIndex();
    // A row that came or went between press and release moved the pressed row from under the pointer: the view
    // reports no click then, and the click is the pressed row's. Queued, as the view's own clicks act once the
    // release is handled.
    if (pressed.isValid() && view->indexAt(mouse->pos()) != pressed &&
        (mouse->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
    {
        QMetaObject::invokeMethod(
            this,
            [this, pressed]
            {
                // Tested again, because the row may be removed while the call waits in the queue.
                if (pressed.isValid())
                {
                    OnClickAction(pressed);
                }
            },
            Qt::QueuedConnection);
    }
    return QFrame::eventFilter(watched, event);
}

// Sends the clicked alarm by mail. The right is checked first and a refusal is told to the
// operator, who asked for the mail; then the mail settings must be there or be entered now.
// Answers other than 1 to the question end the action.
void CAlarmEvent::SendAlarmEmail(const QModelIndex& index)
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckOtherOperRight(kEmailRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (facade->CheckEmailConfigEmpty())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                                          this, QPixmap()) != 1)
        {
            return;
        }
        facade->ShowEMailConfigWindow(this);
        // The operator may have left the settings window without saving.
        if (facade->CheckEmailConfigEmpty())
        {
            return;
        }
    }
    // Reads any column of the clicked row, so it does not matter which cell the index names. The
    // content becomes the subject; time, source and detail make up the body.
    const auto text = [&index](int column) { return index.sibling(index.row(), column).data().toString(); };
    const QString body = tr("Alarm Time") + QStringLiteral(": ") + text(1) + QStringLiteral("\n") + tr("Alarm Source") +
                         QStringLiteral(": ") + text(2) + QStringLiteral("\n") + tr("Alarm Detail") +
                         QStringLiteral(": ") + text(3);
    if (!OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance()->CreateEmail(
            this, text(kContentColumn), body, QStringList(), CEmailManager::kSendWithStoredSettings,
            CEmailManager::kOperationAlarm))
    {
        ShowEmailFailed(this);
    }
}

void CAlarmEvent::OnDoubleClickAction(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != m_pAlarmProxy)
    {
        return;
    }
    const QModelIndex preview = index.sibling(index.row(), kPreviewColumn);
    if (preview.data(CAlarmModel::ROLE_USER).toBool())
    {
        // A double click anywhere in the row acts like a click on its preview cell, but only for
        // an alarm the pop-up can play.
        OnClickAction(preview);
    }
}

// The menu is made at the first right click and kept as a child of the panel. It opens at the
// mouse pointer, so the position passed in is not needed.
void CAlarmEvent::RightMouseResponse(const QPoint& /*point*/)
{
    if (m_pMenu == nullptr)
    {
        m_pMenu = new OxelGUIToolkit::CMenu(this);
        QAction* clear = m_pMenu->addAction(tr("Clear"));
        clear->setObjectName(QStringLiteral("m_pClearAction"));
        connect(clear, &QAction::triggered, this, &CAlarmEvent::OnClear);
    }
    m_pMenu->exec(QCursor::pos());
}

// Clears the list being shown and leaves the other one. The alarm list is cleared together with
// the alarm centre; for the event list the alarm centre is not touched.
void CAlarmEvent::OnClear()
{
    if (m_bAlarmListShown)
    {
        // With nothing in the list there is nothing to confirm, but the alarm centre is still
        // cleared.
        if (m_pAlarmModel->rowCount() == 0)
        {
            tessel::CAlarmCenter::Instance()->ClearAlarm();
            return;
        }
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Are you sure you want to clear alarm information?"), this, QPixmap()) != 1)
        {
            return;
        }
        // Closed before the model loses its rows, because the pop-up works on that model.
        m_pPreviewDlg->close();
        m_pAlarmModel->ClearAlarm();
        tessel::CAlarmCenter::Instance()->ClearAlarm();
        m_ui.m_pInformationLabel->clear();
        m_iActiveAlarms = 0;
        m_pPreviewDlg->ClearAlarmHash();
        return;
    }
    if (m_pEventModel->rowCount() == 0)
    {
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Are you sure you want to clear event information?"), this, QPixmap()) != 1)
    {
        return;
    }
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    m_ui.m_pInformationLabel->clear();
    m_pPreviewDlg->ClearAlarmHash();
}

// Carries an edited note to its other places: the second row of the same alarm, the parked notes
// and the local log.
void CAlarmEvent::OnEditingFinished(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != m_pAlarmProxy)
    {
        return;
    }
    const QString note = index.data().toString();
    const unsigned int number = index.sibling(index.row(), 0).data().toString().toUInt();
    // The loop below runs over the model, so the edited row is needed as a model row to be
    // skipped. Searching the model also finds a second row that the filter hides.
    const int editedRow = m_pAlarmProxy->mapToSource(index).row();
    bool partner = false;
    for (int row = 0; row < m_pAlarmModel->rowCount(); ++row)
    {
        // The start and end rows of an alarm share the number in column 0. When the note is edited
        // in one of two rows numbered 12, the other row numbered 12 receives it, and the search
        // ends there.
        if (row == editedRow || m_pAlarmModel->index(row, 0).data().toString().toUInt() != number)
        {
            continue;
        }
        m_pAlarmModel->setData(m_pAlarmModel->index(row, kNotationColumn), note, Qt::DisplayRole);
        partner = true;
        break;
    }
    const QModelIndex preview = index.sibling(index.row(), kPreviewColumn);
    const unsigned int alarmID = preview.data(CAlarmModel::ROLE_ALARM_ID).toUInt();
    // Action 0 with no second row yet: the note is parked for the row still to come. If the second
    // row is present it has just been given the note, so an earlier parked one is dropped.
    if (preview.data(CAlarmModel::ROLE_ACTION).toInt() == 0)
    {
        if (partner)
        {
            m_parkedNotes.remove(alarmID);
        }
        else
        {
            m_parkedNotes.insert(alarmID, note);
        }
    }
    if (tessel::CLocalLog* log = Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalLog())
    {
        // Read unsigned: the alarm time stays positive after 2038.
        log->SetAlarmLogComment(OxelGUIToolkit::ConvertFromUnicode(note), alarmID,
                                preview.data(CAlarmModel::ROLE_PULSE_NO).toUInt(),
                                static_cast<long>(preview.data(CAlarmModel::ROLE_TIME).toUInt()));
    }
}

// ---- Help calls

bool CAlarmEvent::IsHelpCall(const QString& cid)
{
    return cid == QLatin1String(kHelpCallCid) || cid == QLatin1String(kHelpCallCidOther);
}

// One dialog serves all help calls: it is looked up among the panel's children and made when first
// needed. The result is null if there is no alarm model or no memory, so callers have to test it.
AlarmForHelpPreviewDlg* CAlarmEvent::HelpCallDialog()
{
    AlarmForHelpPreviewDlg* dialog = findChild<AlarmForHelpPreviewDlg*>();
    if (dialog == nullptr && m_pAlarmModel != nullptr)
    {
        dialog = new (std::nothrow) AlarmForHelpPreviewDlg(m_pAlarmModel, this);
    }
    return dialog;
}

void CAlarmEvent::ShowHelpCallDialog(AlarmForHelpPreviewDlg& dialog)
{
    QWidget* mainWindow = MainWindow();
    // A help call restores the minimised main window in any case, while OnAutoPreview() does so
    // only if the facade's setting allows it.
    if (mainWindow != nullptr && mainWindow->isMinimized())
    {
        mainWindow->showNormal();
    }
    if (dialog.isVisible())
    {
        // Blocked by the operator's modal dialog it stays under that dialog, which it would only cover until that
        // dialog ends.
        const QWidget* modal = QApplication::activeModalWidget();
        // While the client is locked this exception does not apply, and the call is raised even if
        // another modal window is open.
        if (!ClientLocked() && modal != nullptr && modal != &dialog)
        {
            return;
        }
        // A modal window under the main window would block it unseen: a new call brings it back on top, but leaves
        // the keyboard with the client's window in use.
        dialog.raise();
        if (!CPopupGuard::AnotherWindowInUse(dialog))
        {
            dialog.activateWindow();
        }
        return;
    }
    CentreOnHome(dialog);
    dialog.show();
    dialog.SetWndNormal();
}

void CAlarmEvent::OnAlarmForHelp(unsigned int alarmIndex, const tessel::StrGUID& deviceGUID, unsigned int cameraID,
                                 const QString& cid)
{
    // Index 0 names no alarm, so there is nothing to show or answer.
    if (alarmIndex == 0 || m_pAlarmModel == nullptr)
    {
        return;
    }
    AlarmForHelpPreviewDlg* dialog = HelpCallDialog();
    if (dialog == nullptr)
    {
        return;
    }
    // The dialog is used again for each call. Without this, each further call would add a
    // connection and a single answer would be sent several times.
    disconnect(dialog, &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm, nullptr, nullptr);
    connect(dialog, &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm, this, &CAlarmEvent::SignalAnwserHelpAlarm);
    ShowHelpCallDialog(*dialog);
    dialog->SetPreview(alarmIndex, deviceGUID, cameraID, cid);
}

void CAlarmEvent::OnAlarmForHelpRestore(const tessel::StrGUID& deviceGUID)
{
    // Only looks for an existing dialog: the end of a call must not create one.
    if (AlarmForHelpPreviewDlg* dialog = findChild<AlarmForHelpPreviewDlg*>())
    {
        dialog->SetTimeout(deviceGUID);
    }
}

// ---- E-mails of the alarm linkage

void CAlarmEvent::OnAutoEmail(const QString& subject, const QString& body)
{
    CPublicClientController* facade = Facade();
    // The silent check is used because the mail is sent by the alarm linkage, not by a click; a
    // refused right then causes no message.
    if (facade == nullptr || !facade->CheckOtherOperRight(kEmailRight, this, Vistrel::NO_PRIVILEGE_SILENT))
    {
        return;
    }
    // Without a mail server no linkage mail can go out: that is told once, not with every alarm.
    if (facade->CheckEmailConfigEmpty())
    {
        if (!m_bNoMailServerTold)
        {
            m_bNoMailServerTold = true;
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                tr("Email linkage: no mail server is set up, alarm emails are not sent."), this);
        }
        return;
    }
    // Settings are present again, so if they are emptied later, the operator is told once more.
    m_bNoMailServerTold = false;
    if (!OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance()->CreateEmail(
            this, subject, body, QStringList(), CEmailManager::kSendWithStoredSettings, CEmailManager::kOperationAlarm))
    {
        // Nobody asked for this mail: the event list keeps the failure for the operator.
        ShowEmailFailed(this);
    }
}

// ---- Door requests

void CAlarmEvent::OnShowMultiAuthRemoteController(const std::string& deviceGUID, const std::string& doorGUID,
                                                  time_t time)
{
    // A device asks for its own doors only; another device's door would become openable here.
    if (!CMultiAuthEventManager::IsDoorOfDevice(deviceGUID, doorGUID))
    {
        TLOG_WARN(kLogCategory, "Door request of device %s for door %s, which is not its own, dropped",
                  deviceGUID.c_str(), doorGUID.c_str());
        return;
    }
    CMultiAuthEventManager* events = Tamber::CSingleton<CMultiAuthEventManager>::Instance();
    Tamber::CScopedRefptr<CMultiAuthEvent> event = events->FindMultiAuthEvent(deviceGUID, doorGUID);
    // A repeated request for the same door renews its event instead of adding a second one.
    if (event)
    {
        event->SetEventTime(time);
        // The remaining time is worked out from the time the device sent. A remainder of 20 leaves
        // the event waiting; 0 or less marks it as timed out at once. The dialog is shown in both
        // cases.
        const int left = event->GetIntervalFromDev(time);
        event->SetInterval(left);
        event->SetProcessResult(left > 0 ? EVENT_WAITING : EVENT_TIMEOUT);
    }
    else
    {
        event = events->CreateMultiAuthEvent(doorGUID, time);
    }
    if (event && m_pDoorDlg != nullptr)
    {
        m_pDoorDlg->show();
    }
}

// A device and door without an event are ignored, and an event that is no longer enabled keeps the
// result it has.
void CAlarmEvent::OnMultiAuthTimeOut(const std::string& deviceGUID, const std::string& doorGUID)
{
    Tamber::CScopedRefptr<CMultiAuthEvent> event =
        Tamber::CSingleton<CMultiAuthEventManager>::Instance()->FindMultiAuthEvent(deviceGUID, doorGUID);
    if (event && event->EventEnable())
    {
        event->SetProcessResult(EVENT_TIMEOUT);
    }
}

void CAlarmEvent::OnMultiAuthException(const std::string& deviceGUID, const std::string& doorGUID)
{
    Tamber::CScopedRefptr<CMultiAuthEvent> event =
        Tamber::CSingleton<CMultiAuthEventManager>::Instance()->FindMultiAuthEvent(deviceGUID, doorGUID);
    if (event && event->EventEnable())
    {
        event->SetProcessResult(EVENT_EXCEPTION);
    }
}
} // namespace Tessel
