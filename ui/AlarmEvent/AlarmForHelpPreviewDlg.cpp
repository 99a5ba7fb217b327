/*
 * Shows the incoming help calls as rows of a list and, as far as cells are free, as windows in a
 * grid of 1, 4, 9 or 16 cells. A new call wakes a timed-out window of the same terminal, takes a
 * free cell, or waits in the list. The call state in the row is what timeout, re-use and closing
 * decide by. A status thread reports the terminals' outputs by login ID, and they are passed on to
 * every registered window with that ID; it pauses while the dialog is hidden. While the client is
 * locked the dialog can't be closed and is shown non-modal.
 */
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"

#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/ClientLock.h"
#include "ui/AlarmEvent/PopupGuard.h"
#include "ui/AlarmEvent/SplitWidget.h"

#include "ui_AlarmForHelpPreviewDlg.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Menu.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/ToolButton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

#include <algorithm>
#include <cmath>

// The pictures live in this library; a static library's resources need an explicit start.
static void InitAlarmForHelpPreviewResources()
{
    // The static initialiser runs the registration once, however many dialogs are made. The
    // function stands outside all namespaces because Q_INIT_RESOURCE doesn't work inside one.
    static const bool done = []
    {
        Q_INIT_RESOURCE(AlarmForHelpPreview);
        return true;
    }();
    (void)done;
}

namespace
{
const char kLogCategory[] = "[AlarmForHelpPreviewDlg]";

const char kRingingIcon[] = ":/Tessel/Images/AlarmForHelp/icon-alarmwait.png";
const char kWaitingIcon[] = ":/Tessel/Images/AlarmForHelp/alarmwait.png";
const char kFinishedIcon[] = ":/Tessel/Images/AlarmForHelp/icon-alarmfinish.png";
const char kSepShow[] = ":/Tessel/Split/Images/Public/Control/Split/SepShow.png";
const char kSepHide[] = ":/Tessel/Split/Images/Public/Control/Split/SepHide.png";
const char kStyleFolder[] = ":/Tessel/Qss/Qss/Tessel/";
const char kToolbarBg[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/ToolbarBg.png";
const char kSplitImage[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/MoreScreen.png";
const char kSplitNormal[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/ToolBtnBg.png";
const char kSplitHover[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/ToolBtnBgHover.png";
const char kSplitDisabled[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/ToolBtnBgDis.png";

// In a Qt style sheet "--" stands for the "::" of a class name. SetMaxNormalLook fills %1 with the
// picture's path.
const char kMaxNormalStyle[] = "OxelGUIToolkit--CToolButton{min-width:24px;min-height:23px;max-width:24px;"
                               "max-height:23px;qproperty-iconSize:24px 23px;qproperty-autoRaise:true;"
                               "qproperty-icon:url(%1);}"
                               "OxelGUIToolkit--CToolButton:hover{border-image:url(:/Tessel/Dialog/Images/Public/"
                               "Control/Dialog/DialogBtnHover.png);}";
const char kFullScreenIcon[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/FullScreen.png";
const char kNormalIcon[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Normal.png";

const int kGridSpacing = 1;

// The side of the smallest square that holds count cells: 4 gives 2, 9 gives 3, and 5 would also
// give 3.
int SideOf(int count)
{
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
}

// Takes the name from the device object itself if it offers one, else from its record. The result
// is empty when the device is unknown or its record can't be filled.
QString DeviceName(const tessel::StrGUID& deviceGUID)
{
    auto* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::IAbstractDevice* device = controller != nullptr ? controller->GetIDeviceByGUID(deviceGUID) : nullptr;
    if (device == nullptr)
    {
        return QString();
    }
    std::string name;
    if (const auto* element = dynamic_cast<const tessel::IAbstractNorvDeviceElement*>(device))
    {
        name = element->GetDeviceName();
    }
    else
    {
        tessel::AbstractNorvDeviceStruct record;
        if (device->ToStruct(record))
        {
            name = record.strDeviceName;
        }
    }
    return OxelGUIToolkit::ConvertToUnicode(name.c_str());
}

// The returned 0 can't be told from a real state value, so callers must check ok; it is false for
// a null row and for a row without a readable state.
int RowState(const OxelGUIToolkit::CStandardItem* item, bool& ok)
{
    ok = false;
    return item != nullptr ? item->data(Tessel::CCallListModel::CallStateRole).toInt(&ok) : 0;
}
} // namespace

namespace Tessel
{
// Builds the menu, the grid and the fixed size first and starts the status thread last, when the
// slot that takes its reports is connected and the cells exist.
AlarmForHelpPreviewDlg::AlarmForHelpPreviewDlg(CAlarmModel* alarmModel, QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui_AlarmForHelpPreviewDlg), m_callListModel(this),
      m_pAlarmModel(alarmModel), m_statusThread(this)
{
    // The resources must be registered before the form and the pixmaps load pictures from them.
    InitAlarmForHelpPreviewResources();
    m_pUi->setupUi(GetSetUpUiWidget());

    SetCloseBtnVisible(true);
    SetTitleDoubleClickEnable(true);
    SetTitle(tr("Alarm For Help"));
    setWindowModality(Qt::ApplicationModal);

    m_pBtnMaxNormal = new OxelGUIToolkit::CToolButton(this);
    m_pBtnMaxNormal->setObjectName(QStringLiteral("m_pBtnMaxNormal"));
    m_pBtnMaxNormal->setFocusPolicy(Qt::ClickFocus);
    SetMaxNormalLook(false);
    AddTitleWidget(m_pBtnMaxNormal);
    connect(m_pBtnMaxNormal, &QAbstractButton::clicked, this, &AlarmForHelpPreviewDlg::OnMaxNormalSwitch);

    connect(m_pUi->m_pBtnFlexible, &QAbstractButton::toggled, this, &AlarmForHelpPreviewDlg::OnFlexibleBtnClicked);
    connect(this, &OxelGUIToolkit::CBaseDialog::SignalWndSizeStatusChanged, this, &AlarmForHelpPreviewDlg::OnResize);

    m_pUi->m_pBtnFlexible->setCheckable(true);
    m_pUi->m_pBtnFlexible->setFixedSize(10, 60);
    m_pUi->m_pBtnFlexible->setStyleSheet(QStringLiteral("border-image: url(%1)").arg(QLatin1String(kSepHide)));
    m_pUi->m_pWidgetFlexible->setFixedWidth(10);

    m_pUi->m_pBtnSplitScreen->m_pixmapImage = QPixmap(QString::fromLatin1(kSplitImage));
    m_pUi->m_pBtnSplitScreen->m_pixmapNormal = QPixmap(QString::fromLatin1(kSplitNormal));
    m_pUi->m_pBtnSplitScreen->m_pixmapHover = QPixmap(QString::fromLatin1(kSplitHover));
    m_pUi->m_pBtnSplitScreen->m_pixmapDisable = QPixmap(QString::fromLatin1(kSplitDisabled));
    m_pUi->m_pBtnSplitScreen->setFixedSize(32, 33);

    m_pUi->m_pTreeviewCallerList->setHeaderHidden(true);
    m_pUi->m_pTreeviewCallerList->SetModel(&m_callListModel);
    m_pUi->m_pTreeviewCallerList->setDragEnabled(true);
    m_pUi->m_pTreeviewCallerList->setDragDropMode(QAbstractItemView::DragOnly);
    m_pUi->m_pTreeviewCallerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pUi->m_pTreeviewCallerList->expand(m_callListModel.indexFromItem(m_callListModel.RootItem()));

    CreateMenu();
    // Matches the "4 Split" entry that CreateMenu has just checked.
    CreateSplit(4);

    setFixedSize(kNormalWidth, kNormalHeight);
    m_pUi->m_pWidgetPreview->setAutoFillBackground(true);
    m_pUi->m_pFrameTool->setAutoFillBackground(true);

    setStyleSheet(OxelGUIToolkit::CFile::ReadAll({QStringLiteral("Tessel.qss")}, QString::fromLatin1(kStyleFolder)));

    connect(&m_statusThread, &GetOtherStatusThread::SignalOtherStatus, this, &AlarmForHelpPreviewDlg::OnSetOtherStatus);
    m_statusThread.start(QThread::InheritPriority);
}

AlarmForHelpPreviewDlg::~AlarmForHelpPreviewDlg()
{
    // The windows leave the set through their cells while the status thread still runs.
    DestroySplit();
    delete m_pUi;
}

// Handles a new call in one of three ways. Timed-out rows of the same terminal and camera are
// revived, a call the model won't append is dropped, and any other call gets a new row and, if
// possible, a cell.
void AlarmForHelpPreviewDlg::SetPreview(unsigned int alarmIndex, const tessel::StrGUID& deviceGUID,
                                        unsigned int cameraID, const QString& cidCode)
{
    const QString alarmSource = DeviceName(deviceGUID);
    TLOG_INFO(kLogCategory, "AlarmForHelpPreviewDlg::SetPreview>>>AlarmIndex:%d, DeviceGUID:%s, AlarmSource:%s",
              static_cast<int>(alarmIndex), deviceGUID.c_str(), alarmSource.toLocal8Bit().constData());

    const QList<OxelGUIToolkit::CStandardItem*> timedOut = m_callListModel.GetTimeoutItemList(deviceGUID, cameraID);
    if (!timedOut.isEmpty())
    {
        for (OxelGUIToolkit::CStandardItem* item : timedOut)
        {
            TLOG_INFO(kLogCategory, "Set Alarm Index, AlarmIndex:%d", static_cast<int>(alarmIndex));
            // The row gets the new alarm index before CancelTimeoutState hands it to its window,
            // which starts over from that row.
            item->setData(alarmIndex, CCallListModel::AlarmIndexRole);
            CancelTimeoutState(item);
        }
        TLOG_INFO(kLogCategory, "AlarmForHelpPreviewDlg::SetPreview>>>Cancel Timeout State.");
        return;
    }
    if (!m_callListModel.CanAppend(deviceGUID, cameraID))
    {
        TLOG_INFO(kLogCategory, "AlarmForHelpPreviewDlg::SetPreview>>>Can not append.");
        return;
    }
    TLOG_INFO(kLogCategory, "AlarmForHelpPreviewDlg::SetPreview>>>Can append.");
    CCallListModel::CallListStruct call;
    call.uiAlarmIndex = alarmIndex;
    call.strDeviceGUID = deviceGUID;
    call.strAlarmSource = alarmSource;
    call.strCIDCode = cidCode;
    call.uiCameraID = cameraID;
    // Each new row starts as ringing; only the lack of a free cell turns it to waiting further
    // down.
    call.iCallState = CCallListModel::CallRinging;
    call.icon = QIcon(QString::fromLatin1(kRingingIcon));
    OxelGUIToolkit::CStandardItem* item = m_callListModel.AppendRow(m_callListModel.RootItem(), call);
    if (item == nullptr || m_pGridLayout == nullptr)
    {
        return;
    }
    m_pUi->m_pTreeviewCallerList->expand(m_callListModel.indexFromItem(m_callListModel.RootItem()));
    // The first free cell takes the call. With all four cells of a 2 by 2 grid in use, a fifth
    // call stays in the list with the waiting icon and has no window.
    if (SplitWidget* cell = AvailableSplitWidget())
    {
        TLOG_INFO(kLogCategory, "AlarmForHelpPreviewDlg::SetPreview>>>Start Preview.");
        cell->StartPreview(item);
        return;
    }
    TLOG_INFO(kLogCategory, "AlarmForHelpPreviewDlg::SetPreview>>>Red Wait State.");
    item->setIcon(QIcon(QString::fromLatin1(kWaitingIcon)));
    item->setData(CCallListModel::CallWaiting, CCallListModel::CallStateRole);
}

// Works in two passes, because a waiting call is only a row while a ringing one has a window.
// Waiting rows are finished and disabled here; ringing windows are told and handle their own
// state. Calls already answered match neither pass.
void AlarmForHelpPreviewDlg::SetTimeout(const tessel::StrGUID& deviceGUID)
{
    const QString guid = QString::fromStdString(deviceGUID);
    for (OxelGUIToolkit::CStandardItem* item : m_callListModel.CallItems())
    {
        bool ok = false;
        const int state = RowState(item, ok);
        const QVariant rowGUID = item != nullptr ? item->data(CCallListModel::DeviceGUIDRole) : QVariant();
        // The state is tested together with ok, so a row without a state is skipped and never
        // taken for one whose state happens to be 0.
        if (!ok || !rowGUID.isValid() || rowGUID.toString() != guid || state != CCallListModel::CallWaiting)
        {
            continue;
        }
        item->setData(CCallListModel::CallFinished, CCallListModel::CallStateRole);
        item->setIcon(QIcon(QString::fromLatin1(kFinishedIcon)));
        item->SetEnabled(false);
    }
    for (SplitWidget* cell : m_listSplitWidget)
    {
        AlarmForHelpDlg* dlg = cell->GetAlarmForHelpDlg();
        if (dlg == nullptr || dlg->GetDeviceGUID() != deviceGUID)
        {
            continue;
        }
        bool ok = false;
        // OwnRow gives null for a row no longer in the list, and RowState then clears ok. The &&
        // makes sure that ok is read only after RowState has set it.
        if (RowState(OwnRow(dlg), ok) == CCallListModel::CallRinging && ok)
        {
            dlg->SetTimeout();
        }
    }
}

// Finds the windows of the row's terminal whose own row is still marked as timed out and starts
// them again with this row. A window in any other state keeps its call.
void AlarmForHelpPreviewDlg::CancelTimeoutState(OxelGUIToolkit::CStandardItem* item)
{
    if (item == nullptr)
    {
        return;
    }
    const QVariant guid = item->data(CCallListModel::DeviceGUIDRole);
    if (!guid.isValid())
    {
        return;
    }
    const std::string deviceGUID = guid.toString().toStdString();
    for (SplitWidget* cell : m_listSplitWidget)
    {
        AlarmForHelpDlg* dlg = cell->GetAlarmForHelpDlg();
        if (dlg == nullptr || dlg->GetDeviceGUID() != deviceGUID)
        {
            continue;
        }
        bool ok = false;
        if (RowState(OwnRow(dlg), ok) == CCallListModel::CallTimeout && ok)
        {
            TLOG_INFO(kLogCategory, "AlarmForHelpDlg ReInit.");
            dlg->ReInit(item);
        }
    }
}

void AlarmForHelpPreviewDlg::SetWndNormal()
{
    ShowNormal(this, QSize(kNormalWidth, kNormalHeight));
    SetMaxNormalLook(false);
    // The cells have fixed sizes and don't follow the dialog by themselves, so they are computed
    // anew after the size change.
    ReSize();
}

void AlarmForHelpPreviewDlg::SetWndFullScreen()
{
    Maximize();
    SetMaxNormalLook(true);
    ReSize();
}

void AlarmForHelpPreviewDlg::OnMaxNormalSwitch()
{
    if (IsMaximized() || IsFullScreen())
    {
        SetWndNormal();
    }
    else
    {
        SetWndFullScreen();
    }
}

void AlarmForHelpPreviewDlg::OnResize()
{
    ReSize();
}

void AlarmForHelpPreviewDlg::OnFlexibleBtnClicked(bool checked)
{
    // Hidden first, because ReSize below gives the preview a different share of the width
    // depending on whether the list is hidden.
    m_pUi->m_pTreeviewCallerList->setHidden(checked);
    m_pUi->m_pBtnFlexible->setStyleSheet(
        QStringLiteral("border-image: url(%1)").arg(QLatin1String(checked ? kSepShow : kSepHide)));
    ReSize();
}

// Each object is created only if it doesn't exist yet, so a second call adds no second menu entry.
void AlarmForHelpPreviewDlg::CreateMenu()
{
    if (m_pMenu == nullptr)
    {
        m_pMenu = new OxelGUIToolkit::CMenu(this);
    }
    if (m_pActionGroup == nullptr)
    {
        m_pActionGroup = new QActionGroup(this);
    }
    auto makeAction = [this](QAction*& action, const QString& text, int count)
    {
        if (action != nullptr)
        {
            return;
        }
        action = new QAction(text, this);
        action->setCheckable(true);
        // OnSplit reads the cell count from here, not from the translated text.
        action->setData(count);
        m_pMenu->addAction(action);
        m_pActionGroup->addAction(action);
        connect(action, &QAction::triggered, this, &AlarmForHelpPreviewDlg::OnSplit);
    };
    makeAction(m_pAction1Split, tr("1 Split"), 1);
    makeAction(m_pAction4Split, tr("4 Split"), 4);
    makeAction(m_pAction9Split, tr("9 Split"), 9);
    makeAction(m_pAction16Split, tr("16 Split"), 16);
    // setChecked doesn't emit triggered, so this doesn't run OnSplit before the grid exists.
    m_pAction4Split->setChecked(true);
    m_pUi->m_pBtnSplitScreen->setMenu(m_pMenu);
}

// Creates all cells on the first call; later calls only rearrange, show and hide them. The number
// of cells is rounded up to a full square.
void AlarmForHelpPreviewDlg::CreateSplit(unsigned short count)
{
    if (m_pGridLayout == nullptr)
    {
        m_pGridLayout = new QGridLayout(m_pUi->m_pWidgetPreview);
        m_pGridLayout->setContentsMargins(0, 0, 0, 0);
        m_pGridLayout->setSpacing(kGridSpacing);
        for (int i = 0; i < kSplitCount; ++i)
        {
            auto* cell = new SplitWidget(m_pAlarmModel, &m_callListModel, this);
            m_listSplitWidget.append(cell);
            // The dialog's eventFilter sees the clicks on a cell through this and moves the
            // selection border.
            cell->installEventFilter(this);
        }
    }
    const int side = SideOf(count);
    // Nothing changes when the square needs more cells than exist or when it is already shown, so
    // choosing the current split again disturbs no call.
    if (side * side > m_listSplitWidget.size() || side * side == m_iRows * m_iColumns)
    {
        return;
    }
    // Every cell leaves the layout before any is put back, otherwise those from a larger grid
    // would keep their old places.
    for (SplitWidget* cell : m_listSplitWidget)
    {
        cell->hide();
        m_pGridLayout->removeWidget(cell);
    }
    for (int i = 0; i < side; ++i)
    {
        for (int j = 0; j < side; ++j)
        {
            // Cells are numbered row by row: with side 3, row 1 and column 2 give index 5.
            SplitWidget* cell = m_listSplitWidget.at(i * side + j);
            cell->show();
            m_pGridLayout->addWidget(cell, i, j);
        }
    }
    // Cells inside the square may take calls again, those outside close their preview. Going from
    // 16 to 4 opens cells 0 to 3 and closes 4 to 15.
    for (int k = 0; k < m_listSplitWidget.size(); ++k)
    {
        if (k < side * side)
        {
            m_listSplitWidget.at(k)->SetAvailableOnSplit();
        }
        else
        {
            m_listSplitWidget.at(k)->ClosePreviewOnSplit();
        }
    }
    m_iRows = side;
    m_iColumns = side;
    ResizeAlarmForHelpWidget(m_iRows, m_iColumns);
}

// The list is copied and emptied before the cells are deleted, so anything that walks it while
// they go meets no deleted cell. The selection is cleared first because it points to one of them.
void AlarmForHelpPreviewDlg::DestroySplit()
{
    m_pSelectedSplit = nullptr;
    const QList<SplitWidget*> cells = m_listSplitWidget;
    m_listSplitWidget.clear();
    qDeleteAll(cells);
    delete m_pGridLayout;
    m_pGridLayout = nullptr;
}

void AlarmForHelpPreviewDlg::OnSplit()
{
    // sender() is set only when a signal called this slot, so a direct call does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr)
    {
        return;
    }
    bool ok = false;
    const int count = action->data().toInt(&ok);
    if (!ok || count < 1)
    {
        return;
    }
    const int side = SideOf(count);
    // An equal or larger grid is always allowed; a smaller one would close cells, so it needs
    // every shown cell to be free. From 4 to 9 goes through at once, from 9 to 4 only with all
    // nine free.
    if (side * side >= m_iRows * m_iColumns || CurrentSplitFree())
    {
        CreateSplit(static_cast<unsigned short>(count));
        return;
    }
    OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Error"), tr("It has not handle alarm, can not split!"), this,
                                                  QPixmap());
    // The click has already checked the refused entry, so the mark is put back on the grid still
    // shown.
    CheckSplitAction(m_iRows * m_iColumns);
}

void AlarmForHelpPreviewDlg::ResizeAlarmForHelpWidget(int rows, int columns)
{
    if (m_pGridLayout == nullptr || rows <= 0 || columns <= 0)
    {
        return;
    }
    const double s0 = m_pUi->m_pHorizontalLayout->stretch(0);
    const double s1 = m_pUi->m_pHorizontalLayout->stretch(1);
    const double s2 = m_pUi->m_pHorizontalLayout->stretch(2);
    const double t0 = m_pUi->m_pVerticalLayout->stretch(0);
    const double t1 = m_pUi->m_pVerticalLayout->stretch(1);
    // The preview gets its stretch share, plus the list's while that is hidden. With stretches of
    // 2, 1 and 7, for instance, it takes 0.7 of the width beside the list and 0.9 without it.
    const double share = m_pUi->m_pTreeviewCallerList->isHidden() ? (s0 + s2) / (s0 + s1 + s2) : s2 / (s0 + s1 + s2);
    const int width = static_cast<int>(this->width() * share);
    const int content = GetSetUpUiWidget()->height();
    // The tool bar below keeps the room it needs: at the normal size the formula's share runs the bottom row of
    // cells some pixels under it.
    const int height = std::max(0, std::min(static_cast<int>(t0 / (t0 + t1) * content),
                                            content - m_pUi->horizontalLayout->minimumSize().height()));
    m_pUi->m_pWidgetPreview->setFixedSize(width, height);
    const int spacing = m_pGridLayout->spacing();
    // The gaps between cells come off before dividing: a width of 803 with 4 columns and a spacing
    // of 1 gives (803 - 3) / 4 = 200. Integer division leaves any remainder unused.
    const QSize cellSize((width - (columns - 1) * spacing) / columns, (height - (rows - 1) * spacing) / rows);
    // Hidden cells get the size too, so they fit when a larger grid shows them. The lower limit of
    // 0 by 0 keeps a negative size out of setFixedSize.
    for (SplitWidget* cell : m_listSplitWidget)
    {
        cell->setFixedSize(cellSize.expandedTo(QSize(0, 0)));
    }
}

void AlarmForHelpPreviewDlg::InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* dlg)
{
    if (dlg == nullptr)
    {
        return;
    }
    // Drops every connection of this signal, whoever made it, so a window inserted twice still
    // passes it on once. Other receivers have to connect after this call.
    disconnect(dlg, &AlarmForHelpDlg::SignalAnwserHelpAlarm, nullptr, nullptr);
    connect(dlg, &AlarmForHelpDlg::SignalAnwserHelpAlarm, this, &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm);
    m_setAlarmForHelpDlg.insert(dlg);
    TLOG_DEBUG(kLogCategory, "AlarmForHelpDlg Set Size:%d", static_cast<int>(m_setAlarmForHelpDlg.size()));
    // The login ID is read here and again on removal; if it changed while the window is
    // registered, the wrong ID would be taken from the thread.
    m_statusThread.InsertIntoUserIdSet(dlg->m_iUserID);
}

void AlarmForHelpPreviewDlg::RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* dlg)
{
    // A window that was never registered, or was already removed, must not withdraw an ID. The
    // removal also comes before the loop, so the window doesn't find itself there.
    if (!m_setAlarmForHelpDlg.remove(dlg))
    {
        return;
    }
    // Another window of the same terminal still wants its reports.
    for (const AlarmForHelpDlg* other : qAsConst(m_setAlarmForHelpDlg))
    {
        if (other->m_iUserID == dlg->m_iUserID)
        {
            return;
        }
    }
    m_statusThread.RemoveFromUserIdSet(dlg->m_iUserID);
}

// The login ID is all a report carries to identify the terminal, so every window with that ID gets
// it; a report for a terminal without a window is dropped.
void AlarmForHelpPreviewDlg::OnSetOtherStatus(LONG lUserId, AlarmForHelpMgr::EnumOtherStatus enumOtherStatus,
                                              bool bOpen)
{
    for (AlarmForHelpDlg* dlg : qAsConst(m_setAlarmForHelpDlg))
    {
        if (dlg->m_iUserID == lUserId)
        {
            dlg->SetOtherStatus(enumOtherStatus, bOpen);
        }
    }
}

void AlarmForHelpPreviewDlg::StopAllVoiceTalk()
{
    for (SplitWidget* cell : m_listSplitWidget)
    {
        cell->StopVoiceTalk();
    }
}

void AlarmForHelpPreviewDlg::StopAllPreview()
{
    for (SplitWidget* cell : m_listSplitWidget)
    {
        cell->StopPreview();
    }
}

bool AlarmForHelpPreviewDlg::PreviewFinished() const
{
    return m_listSplitWidget.size() >= m_iRows * m_iColumns && CurrentSplitFree();
}

// Searches in grid order, so the lowest free cell is used first. The loop covers hidden cells as
// well and relies on Available() to rule them out.
SplitWidget* AlarmForHelpPreviewDlg::AvailableSplitWidget()
{
    for (SplitWidget* cell : m_listSplitWidget)
    {
        if (cell->Available())
        {
            return cell;
        }
    }
    return nullptr;
}

// Escape reaches a dialog as reject(), which would hide it directly; going through close() makes
// it pass the lock check and the question in closeEvent.
void AlarmForHelpPreviewDlg::reject()
{
    close();
}

bool AlarmForHelpPreviewDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    {
        auto* cell = qobject_cast<SplitWidget*>(watched);
        // Only cells still in the list can be selected, so a click that arrives while DestroySplit
        // runs sets no pointer to a dying cell.
        if (cell != nullptr && m_listSplitWidget.contains(cell))
        {
            if (m_pSelectedSplit != nullptr)
            {
                m_pSelectedSplit->SetBorderVisible(false);
            }
            cell->SetBorderVisible(true);
            m_pSelectedSplit = cell;
            // The press is used up here and doesn't reach the cell itself.
            return true;
        }
    }
    return OxelGUIToolkit::CBaseDialog::eventFilter(watched, event);
}

void AlarmForHelpPreviewDlg::resizeEvent(QResizeEvent* event)
{
    const QSize oldSize = event->oldSize();
    const QSize newSize = event->size();
    // The first resize event has an old size of -1 by -1, which says nothing about growing or
    // shrinking.
    if (oldSize.width() < 0 || oldSize.height() < 0 || newSize.width() < 0 || newSize.height() < 0)
    {
        return;
    }
    // Growth in both directions counts as maximising and shows the restore icon; any other change,
    // such as a wider but equally high window, shows the full-screen icon.
    SetMaxNormalLook(newSize.width() > oldSize.width() && newSize.height() > oldSize.height());
    OxelGUIToolkit::CBaseDialog::resizeEvent(event);
}

// Decides modality and focus only on the way from hidden to visible, as Qt applies a changed
// modality only when a window is shown again. A repeated show of a visible dialog just puts the
// lock's window back on top.
void AlarmForHelpPreviewDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
    {
        // The flag is set by event() for the second, modal show: it skips the test for another
        // window in use and counts for this one show only.
        const bool keepFocus = !m_bModalAtNextShow && CPopupGuard::AnotherWindowInUse(*this);
        m_bModalAtNextShow = false;
        // A modal dialog in use would be blocked by this one, and its keys lost or taken: it blocks this one instead.
        const QWidget* modal = QApplication::activeModalWidget();
        const bool otherModal = keepFocus && modal != nullptr && modal != this;
        setWindowModality(ClientLocked() || otherModal ? Qt::NonModal : Qt::ApplicationModal);
        // With another window in use the dialog appears without taking the keyboard from it.
        setAttribute(Qt::WA_ShowWithoutActivating, keepFocus);
    }
    OxelGUIToolkit::CBaseDialog::setVisible(visible);
    if (visible)
    {
        KeepLockOnTop(*this);
    }
}

bool AlarmForHelpPreviewDlg::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
    {
        // A new call brings the dialog to the front: during the lock the lock's window goes over it again.
        KeepLockOnTop(*this);
    }
    else if (event->type() == QEvent::WindowUnblocked && windowModality() == Qt::NonModal && isVisible())
    {
        // The lock's window, or the operator's dialog, is still going when this comes: the dialog is shown again,
        // modal, after it.
        QTimer::singleShot(0, this,
                           [this]
                           {
                               // Tested again because time has passed since the event: the dialog
                               // may have been hidden or the client locked. With the dialog as
                               // context object, the timer does nothing if it is destroyed first.
                               if (isVisible() && windowModality() == Qt::NonModal && !ClientLocked())
                               {
                                   // Hiding and showing is what makes the new modality take
                                   // effect. The flag has to be set before show(), since
                                   // setVisible reads it there.
                                   hide();
                                   m_bModalAtNextShow = true;
                                   show();
                               }
                           });
    }
    return OxelGUIToolkit::CBaseDialog::event(event);
}

// Asks before closing while a shown cell is busy or a call in the list is not finished, then
// empties the list and stops the previews. It doesn't pass the event to the base class, because
// QDialog's own handler calls reject(), which leads back to close().
void AlarmForHelpPreviewDlg::closeEvent(QCloseEvent* event)
{
    // Closing ends the calls: nothing but the unlock acts during the lock.
    if (ClientLocked())
    {
        event->ignore();
        return;
    }
    if (!CurrentSplitFree() || !m_callListModel.HandleFinished())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to quit?"), this,
                                                          QPixmap()) != 1)
        {
            event->ignore();
            return;
        }
        m_callListModel.Clear();
        StopAllPreview();
        // A window still writing its record stays in its cell after the rows are gone.
        for (SplitWidget* cell : m_listSplitWidget)
        {
            // Cells whose window is already gone return null and are skipped.
            if (AlarmForHelpDlg* dlg = cell->GetAlarmForHelpDlg())
            {
                dlg->DropCallItem();
            }
        }
    }
    else
    {
        m_callListModel.Clear();
    }
    // Accepted: the close hides the dialog.
    event->accept();
}

void AlarmForHelpPreviewDlg::showEvent(QShowEvent* event)
{
    // These colours take effect because the constructor turned on autoFillBackground for both
    // widgets.
    QPalette preview = m_pUi->m_pWidgetPreview->palette();
    preview.setColor(QPalette::All, QPalette::Window, QColor(36, 36, 36));
    m_pUi->m_pWidgetPreview->setPalette(preview);
    QPalette tool = m_pUi->m_pFrameTool->palette();
    tool.setBrush(QPalette::All, QPalette::Window, QBrush(QPixmap(QString::fromLatin1(kToolbarBg))));
    m_pUi->m_pFrameTool->setPalette(tool);
    // Paired with hideEvent: the thread polls the terminals only while someone can see the result.
    m_statusThread.SetWait(false);
    OxelGUIToolkit::CBaseDialog::showEvent(event);
}

void AlarmForHelpPreviewDlg::hideEvent(QHideEvent* event)
{
    m_statusThread.SetWait(true);
    OxelGUIToolkit::CBaseDialog::hideEvent(event);
}

OxelGUIToolkit::CStandardItem* AlarmForHelpPreviewDlg::OwnRow(const AlarmForHelpDlg* dlg) const
{
    // A window still closing its record after the list was cleared keeps a row that is gone.
    OxelGUIToolkit::CStandardItem* item = dlg->GetCallItem();
    // The pointer is only compared, never followed, so a row already deleted does no harm here;
    // callers get null and treat the window as having no row.
    return m_callListModel.CallItems().contains(item) ? item : nullptr;
}

// Looks only at the cells of the current grid. The second bound also covers an empty cell list,
// for which the answer is true.
bool AlarmForHelpPreviewDlg::CurrentSplitFree() const
{
    for (int k = 0; k < m_iRows * m_iColumns && k < m_listSplitWidget.size(); ++k)
    {
        if (!m_listSplitWidget.at(k)->Available())
        {
            return false;
        }
    }
    return true;
}

// The icon shows what a click will do: with restoreLook true it offers the way back to the normal
// size.
void AlarmForHelpPreviewDlg::SetMaxNormalLook(bool restoreLook)
{
    if (m_pBtnMaxNormal != nullptr)
    {
        m_pBtnMaxNormal->setStyleSheet(
            QString::fromLatin1(kMaxNormalStyle).arg(QLatin1String(restoreLook ? kNormalIcon : kFullScreenIcon)));
    }
}

void AlarmForHelpPreviewDlg::ReSize()
{
    ResizeAlarmForHelpWidget(m_iRows, m_iColumns);
}

void AlarmForHelpPreviewDlg::CheckSplitAction(int count)
{
    // The count is that of the cells shown, so a 3 by 3 grid checks the entry holding 9.
    // setChecked doesn't emit triggered, so OnSplit isn't entered again.
    for (QAction* action : {m_pAction1Split, m_pAction4Split, m_pAction9Split, m_pAction16Split})
    {
        if (action != nullptr && action->data().toInt() == count)
        {
            action->setChecked(true);
        }
    }
}
} // namespace Tessel
