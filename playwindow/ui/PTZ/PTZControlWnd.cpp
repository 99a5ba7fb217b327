/*
 * Turns button presses, arrow keys and calls from a host into device command codes for one bound
 * camera and hands them to the CPTZControl object, which holds that camera. SetCamera binds it and
 * obtains its abilities from the device or a cache; signals then refresh pages and buttons from
 * them. Movement runs as a start and a stop with the same code, and a start first ends a running
 * auto-turn, pattern or patrol. A panel with a valid camera is entered in the CPTZMgr list,
 * through which an auto-turn change is announced.
 */
#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "ui_PTZAddPatrolPath.h"
#include "ui_PTZControlWnd.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/ChannelInfoAbility.h>
#include <Cravel/DynChannelAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TableDelegate.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include <cstring>

// Kept at file scope because Q_INIT_RESOURCE cannot be expanded inside a namespace.
static void InitPTZControlWndResources()
{
    Q_INIT_RESOURCE(PTZControlWnd);
}

namespace
{
// This device type counts as Kestrova without a question to the device; for other types SetCamera
// asks the channel ability.
constexpr int kKestrovaDeviceType = 47;
// The capability library's answers that mean "this device has no such document".
constexpr unsigned int kAbilityNotSupported = 23;
// Silent only for the PTZ ability read: the event ability read reports this code to the user like
// other failures.
constexpr unsigned int kAbilityNotAnswered = 1000;
// Module of the device network library's texts.
constexpr int kDeviceErrorModule = 1;

// May yield null, so a caller has to test the result as ErrorText does.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// Directions, zoom, focus and iris: the commands that run while a button is held.
bool IsContinuous(int code)
{
    // Codes between the ranges, such as 17 or 20, are not continuous and the callers refuse them.
    return (code >= 11 && code <= 16) || (code >= 21 && code <= 28);
}

// Covers zoom (11, 12) and the eight directions (21 to 28). Focus and iris, 13 to 16, stay out, so
// PtzControl sends them even to a head that supports 3D PTZ.
bool Needs3DCheck(int code)
{
    return code == 11 || code == 12 || (code >= 21 && code <= 28);
}

// The device code of a panel command whose second value is the stop flag, else 0.
int MovementCode(CPTZControlWnd::PtzControlType command)
{
    // Indexed by the enum value, so the order here must follow PtzControlType. Value 10 gives 21
    // and value 17 gives 25; value 18 lies past the 18 entries and gives 0, which callers take as
    // "no code".
    static const int kCodes[] = {0, 13, 14, 11, 12, 15, 16, 2, 3, 29, 21, 26, 24, 28, 22, 27, 23, 25};
    const int value = static_cast<int>(command);
    return value > 0 && value < static_cast<int>(sizeof(kCodes) / sizeof(kCodes[0])) ? kCodes[value] : 0;
}

// Serial, version and channel select a cached ability, so a changed software version misses the
// old records. The user ID is no part of the cache key and serves only for reads from the device.
struct AbilityKey
{
    std::string serial;
    std::string version;
    int channel = 0;
    int userID = -1;
};

// The camera must not be null; callers check that first.
AbilityKey KeyOf(const tessel::ICamera* camera)
{
    return AbilityKey{camera->GetSN(), camera->GetSoftwareVersion(), camera->GetChannelNo(), camera->GetUserID()};
}

// The capability library leaves the code of a failed device read as the device library's last error.
unsigned int DeviceError()
{
    return static_cast<unsigned int>(DAXO_GetLastError());
}

// Gives an empty text when there is no facade, so a failure can still be reported by its caption
// alone.
QString ErrorText(unsigned int error)
{
    const CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetErrorInfoByCode(kDeviceErrorModule, static_cast<int>(error)) : QString();
}
} // namespace

// The order of steps matters. setupUi fills m_pUi before InitWidgetUi reaches into it, the signals
// are connected only after InitWidgetUi so that removing a page cannot call OnTabChanged, and
// m_pPTZControl exists before the event filters are installed because eventFilter uses it without
// a null check.
CPTZControlWnd::CPTZControlWnd(QWidget* parent, bool fishEyeLayout, bool fishEyePTZ, bool useAbilityCache)
    : QFrame(parent), m_bFishEyeLayout(fishEyeLayout), m_bFishEyePTZ(fishEyePTZ), m_bUseAbilityCache(useAbilityCache)
{
    // Registered under these names so that Qt can carry the enums through queued connections.
    qRegisterMetaType<PtzControlType>("CPTZControlWnd::PtzControlType");
    qRegisterMetaType<CChannelPTZState>("CPTZControlWnd::CChannelPTZState");
    InitPTZControlWndResources();

    m_pUi = std::make_unique<Ui_CPTZControlClass>();
    m_pUi->setupUi(this);
    m_pPatrolPathUi = std::make_unique<Ui_CPTZAddPatrolPath>();
    m_pLightTimer = new QTimer(this);
    m_pWiperTimer = new QTimer(this);
    m_pDeicingTimer = new QTimer(this);
    // The reset clears the whole record, so dwSize has to be set after it and not before.
    for (tagDAXO_PRESET_NAME& record : m_presetNames)
    {
        record = tagDAXO_PRESET_NAME();
        record.dwSize = sizeof(tagDAXO_PRESET_NAME);
    }

    InitPresetTable();
    InitPatrolTable();
    InitWidgetUi(fishEyeLayout, fishEyePTZ);

    m_pPTZControl = std::make_unique<CPTZControl>(parent, fishEyePTZ);

    Ui_CPTZControlClass& ui = *m_pUi;
    // The leading space joins the text to a verb: untranslated, the Add button reads "Add Preset
    // Position Information and Name".
    const QString presetInfo = QStringLiteral(" ") + tr("Preset Position Information and Name");
    ui.m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    ui.m_pBtnPresetAdd->setToolTip(tr("Add") + presetInfo);
    ui.m_pBtnPresetEdit->setToolTip(tr("Setting") + presetInfo);
    ui.m_pBtnPresetRemove->setToolTip(tr("Remove") + presetInfo);
    ui.m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    ui.m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    ui.m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    ui.m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    ui.btnClearCurrentPattern->setToolTip(tr("Clear current pattern"));
    ui.btnClearAllPattern->setToolTip(tr("Clear all patterns"));
    ui.m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    ui.m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    ui.m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
    // Keeps this frame from being mirrored when the application runs in a right-to-left layout.
    ui.m_pGroupFrame->setLayoutDirection(Qt::LeftToRight);

    connect(ui.m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(ui.m_pTreeViewPatrol, &OxelGUIToolkit::CTableWidget::SignalClicked, this,
            [this](const QModelIndex& index, OxelGUIToolkit::CItemDataRole) { OnPatrolTableClicked(index); });
    connect(ui.m_pTreeViewPatrol, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPatrol);
    connect(ui.m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPreset);
    connect(ui.m_pBtnPresetEdit, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(ui.m_pBtnPresetRemove, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(ui.m_pBtnPresetRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(ui.m_pBtnPresetAdd, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetAdd);
    connect(ui.m_pBtnPatternStart, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternStart);
    connect(ui.m_pBtnPatternEnd, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(ui.m_pBtnPatternRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(ui.m_pBtnPatternStop, &QAbstractButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(ui.btnClearCurrentPattern, &QAbstractButton::clicked, this, &CPTZControlWnd::ClearCurrentPattern);
    connect(ui.btnClearAllPattern, &QAbstractButton::clicked, this, &CPTZControlWnd::ClearAllPattern);
    connect(ui.m_pBtnPatrolRun, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(ui.m_pBtnPatrolStop, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(ui.m_pBtnPatrolEdit, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(ui.m_pComboPatrol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(ui.m_pBtnMiddle, &QAbstractButton::clicked, this, &CPTZControlWnd::OnAutoTurn);

    struct AuxButton
    {
        QAbstractButton* button;
        void (CPTZControlWnd::*slot)();
        const char* toolTip;
    };
    // QT_TR_NOOP only marks the texts for the translation tools; the lookup happens through tr()
    // in the loop below. A new button needs just one row here to get its slot, its place in the
    // strip and its tool tip.
    const AuxButton strip[] = {
        {ui.m_pBtn3D, &CPTZControlWnd::OnClickBtn3D, QT_TR_NOOP("3D Positioning")},
        {ui.m_pBtnKeyFocus, &CPTZControlWnd::ClickBtnOneKeyFocus, QT_TR_NOOP("One-Touch Focus")},
        {ui.m_pBtnResetPos, &CPTZControlWnd::ClickBtnResetPosition, QT_TR_NOOP("Lens Initialization")},
        {ui.m_pBtnLight, &CPTZControlWnd::OnClickBtnLight, QT_TR_NOOP("Light")},
        {ui.m_pBtnWiper, &CPTZControlWnd::OnClickBtnWiper, QT_TR_NOOP("Wiper")},
        {ui.m_pBtnMenu, &CPTZControlWnd::OnClickBtnMenu, QT_TR_NOOP("Menu")},
        {ui.m_pBtnCurise, &CPTZControlWnd::OnClickBtnCurise, QT_TR_NOOP("One-touch Patrol")},
        {ui.m_pBtnLighthouse, &CPTZControlWnd::OnClickBtnLightHouse, QT_TR_NOOP("One-touch Park")},
        {ui.m_pBtnDeicing, &CPTZControlWnd::OnClickBtnDeicing, QT_TR_NOOP("Deicing")},
        {ui.m_pBtnManualFaceSnap, &CPTZControlWnd::OnClickBtnManualFaceSnap, QT_TR_NOOP("Manual Face Snap")},
    };
    for (const AuxButton& aux : strip)
    {
        connect(aux.button, &QAbstractButton::clicked, this, aux.slot);
        ui.pChoosenWidget->AddWidget(aux.button);
        aux.button->setToolTip(tr(aux.toolTip));
    }
    // Stays out of the strip, and is hidden at the end of this constructor.
    connect(ui.m_pBtnManualTrack, &QAbstractButton::clicked, this, &CPTZControlWnd::OnClickManualTrack);
    ui.m_pBtnManualTrack->setToolTip(tr("Manual Track"));

    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pLightTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(m_pDeicingTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateDeicingIcon);
    // The panel listens to its own signals so that the work lands on the right thread. Emitted on
    // the panel's thread, the slot runs at once; emitted from another thread, the automatic
    // connection queues it, so widgets are touched only on the panel's own thread.
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
    connect(this, &CPTZControlWnd::SignalUpdateAbility, this, &CPTZControlWnd::OnUpdateAfterGetAbility);
    connect(this, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, this,
            &CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed);

    ui.m_pBtnFocusDistanceAdd->setToolTip(tr("Zoom In"));
    ui.m_pBtnFocusDistanceSub->setToolTip(tr("Zoom Out"));
    ui.m_pBtnFocusPointAdd->setToolTip(tr("Focus Near"));
    ui.m_pBtnFocusPointSub->setToolTip(tr("Focus Far"));
    ui.m_pBtnApertureAdd->setToolTip(tr("Iris Open"));
    ui.m_pBtnApertureSub->setToolTip(tr("Iris Close"));

    // These buttons act while they are held, so eventFilter watches press and release instead of
    // the clicked signal. The list must agree with the table in GetPTZCommand: a button without a
    // code there would do nothing.
    QWidget* const held[] = {ui.m_pBtnLeftUp,
                             ui.m_pBtnUp,
                             ui.m_pBtnRightUp,
                             ui.m_pBtnLeft,
                             ui.m_pBtnRight,
                             ui.m_pBtnLeftDown,
                             ui.m_pBtnDown,
                             ui.m_pBtnRightDown,
                             ui.m_pBtnFocusDistanceAdd,
                             ui.m_pBtnFocusDistanceSub,
                             ui.m_pBtnFocusPointAdd,
                             ui.m_pBtnFocusPointSub,
                             ui.m_pBtnApertureAdd,
                             ui.m_pBtnApertureSub};
    for (QWidget* button : held)
    {
        button->installEventFilter(this);
    }

    // The item data, not the visible text, is what PtzRunChosenPattern sends as the pattern
    // number.
    ui.combPatternID->addItem(QStringLiteral("1"), 1);
    ui.combPatternID->setCurrentIndex(0);

    m_pPatrolDelegate = new OxelGUIToolkit::CTableDelegate(ui.m_pTreeViewPatrol);
    ui.m_pTreeViewPatrol->setItemDelegate(m_pPatrolDelegate);
    ui.m_pTreeViewPatrol->setColumnWidth(0, 30);
    ui.m_pBtnManualTrack->hide();
}

CPTZControlWnd::~CPTZControlWnd()
{
    // The child widgets go after this body: none of them may reach a half-destroyed panel.
    for (QObject* sender :
         std::initializer_list<QObject*>{m_pUi->m_pTabWidget, m_pUi->m_pComboPatrol, m_pUi->combPatternID,
                                         m_pUi->m_pTreeViewPatrol, m_pUi->m_pTreeViewPreset})
    {
        // Drops every connection from this sender to the panel. A tab widget, for one, can still
        // signal a page change while its pages are being deleted.
        sender->disconnect(this);
    }
    m_pLightTimer->stop();
    m_pWiperTimer->stop();
    m_pDeicingTimer->stop();
    m_pPTZControl.reset();
    // The manager must not keep a pointer to a panel that is gone.
    CPTZMgr::Instance()->RemoveList(this);
    // Frees only the structure of pointers; the widgets are children of the panel and are deleted
    // by the base class destructor.
    m_pUi.reset();
    m_pPatrolPathUi.reset();
}

// The two flags are independent. The layout flag takes away focus, iris, the strip of auxiliary
// buttons, the pattern page and the fifth patrol column (index 4); the PTZ flag takes away only
// the diagonal directions. It reads m_pUi, so setupUi must have run.
void CPTZControlWnd::InitWidgetUi(bool fishEyeLayout, bool fishEyePTZ)
{
    Ui_CPTZControlClass& ui = *m_pUi;
    if (fishEyeLayout)
    {
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_pBtnFocusPointAdd), static_cast<QWidget*>(ui.m_pBtnApertureSub_4),
              static_cast<QWidget*>(ui.m_pBtnFocusPointSub), static_cast<QWidget*>(ui.m_pBtnApertureAdd),
              static_cast<QWidget*>(ui.m_pBtnApertureSub_3), static_cast<QWidget*>(ui.m_pBtnApertureSub),
              static_cast<QWidget*>(ui.pChoosenWidget)})
        {
            widget->hide();
        }
        const int patternPage = ui.m_pTabWidget->indexOf(ui.tab_2);
        if (patternPage >= 0)
        {
            // removeTab does not delete the page, so pointers to the widgets on it stay valid.
            ui.m_pTabWidget->removeTab(patternPage);
        }
        ui.m_pTreeViewPatrol->setColumnHidden(4, true);
    }
    for (QWidget* diagonal : {ui.m_pBtnLeftUp, ui.m_pBtnRightUp, ui.m_pBtnLeftDown, ui.m_pBtnRightDown})
    {
        diagonal->setVisible(!fishEyePTZ);
    }
}

// Null when no camera is bound and also during destruction, once the control object has been
// released.
tessel::ICamera* CPTZControlWnd::GetCamera() const
{
    return m_pPTZControl != nullptr ? m_pPTZControl->GetControlHandle() : nullptr;
}

// Returns true on every path, also for a null or invalid camera, so the result does not tell
// whether a usable camera is now bound.
bool CPTZControlWnd::SetCamera(tessel::ICamera* camera, const std::string& cloudSession)
{
    // Stored before the early return below, so binding the same camera again still takes over a
    // new session.
    m_strCloudSession = cloudSession;
    const bool bValid = m_pPTZControl->IsCameraValid(camera);
    if (bValid)
    {
        const tessel::ICamera* bound = m_pPTZControl->GetControlHandle();
        // The same camera, judged by its ID, changes nothing but the session: no ability is read
        // again, and the page in view and a running patrol stay as they are.
        if (m_pPTZControl->IsCameraValid(bound) && bound->GetCameraID() == camera->GetCameraID())
        {
            return true;
        }
    }
    else
    {
        if (!m_bFishEyePTZ)
        {
            m_pUi->m_pTabWidget->setCurrentIndex(0);
        }
        // Fish-eye PTZ works without a valid camera because its buttons only emit signals, so its
        // controls stay usable; other panels are disabled here.
        m_pUi->m_pContentFrame->setEnabled(m_bFishEyePTZ);
        if (camera == nullptr)
        {
            // A fish-eye panel given no camera stops here, with the bound handle and the list
            // entry left as they were.
            if (m_bFishEyePTZ)
            {
                return true;
            }
            m_bKestrova = false;
        }
    }

    if (camera != nullptr)
    {
        // m_bKestrova makes eventFilter emit signals instead of sending device commands. Outside
        // the fixed device type it needs both a successful channel read and the flag in it, so a
        // failed read means false.
        if (camera->GetDeviceType() == kKestrovaDeviceType)
        {
            m_bKestrova = true;
        }
        else
        {
            Cravel::ChannelInfoAbility ability{std::string()};
            unsigned int error = 0;
            m_bKestrova = Cravel::ChannelInfoAbility::GetChannelInfoAbility(ability, error, camera->GetUserID(),
                                                                            camera->GetChannelNo(), std::string()) &&
                          ability.bKestrova;
        }
    }

    // Back to page 0, so that a later switch to the patrol page raises OnTabChanged and reads the
    // patrols of the new camera.
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    m_pPTZControl->SetControlHandle(camera);

    if (bValid)
    {
        // A cloud camera gets its presets and the button for adding one, but no ability read.
        // Other cameras take one of the three ways below.
        if (camera->GetDeviceCategoty() == tessel::Device::QUELT_DEVICE)
        {
            m_bCloudDevice = true;
            m_pUi->m_pBtnPresetAdd->show();
            // No ability is read for a cloud camera: what the former camera's abilities and states said must not
            // steer its presets (a device name read, a validator) or its buttons.
            ResetAbilities();
            m_bManualFaceSnap = false;
            GetPresetInfo();
            emit UpdateBtnsStateSig();
        }
        else
        {
            m_bCloudDevice = false;
            m_pUi->m_pBtnPresetAdd->hide();
            // Without the cache the device is read right here. With it this method does not read
            // the abilities from the device: a miss is signalled to the host, which can then call
            // GetAbilityFromDevice, and a hit is served from the cache.
            if (!m_bUseAbilityCache)
            {
                GetAbilityFromDevice(camera);
            }
            else if (IsNeedGetAbilityFromDevice(camera))
            {
                // Until the host reads the device, the pages and buttons show what any camera starts with, none
                // of the former camera's patterns, routes or functions.
                ResetAbilities();
                OnUpdateAfterGetAbility();
                emit SignalNeedGetAbilityFromDevice();
            }
            else
            {
                GetAbilityFromCache(camera);
            }
        }
        // Removing before adding keeps a panel that changes cameras from being listed twice.
        CPTZMgr::Instance()->RemoveList(this);
        CPTZMgr::Instance()->AddList(this);
        return true;
    }
    // Without a valid camera there is no state to follow, so the panel leaves the list and its
    // tables go back to their defaults.
    CPTZMgr::Instance()->RemoveList(this);
    emit SetDefaultTableSig();
    return true;
}

// Changes only the stored abilities, not the widgets. Each caller has to refresh the display
// afterwards, by calling OnUpdateAfterGetAbility or through signals.
void CPTZControlWnd::ResetAbilities()
{
    m_track = Cravel::Track();
    m_preset = Cravel::Preset();
    m_patrol = Cravel::Patrol();
    m_pattern = Cravel::Pattern();
    m_removeWiperStatus = Cravel::OptElement<std::string>();
}

// Obtains two groups of abilities, the track record from the event ability and the other four from
// the PTZ ability, each from the cache first when it is in use. The result is true only when both
// groups were obtained; a null camera gives false and leaves everything unchanged.
bool CPTZControlWnd::GetAbilityFromDevice(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    const AbilityKey key = KeyOf(camera);
    bool ok = false;

    if (m_bUseAbilityCache && Cravel::EventAbility::GetTrackAbility(m_track, key.serial, key.version, key.channel))
    {
        ok = true;
    }
    else
    {
        // Cleared first, so that after a failed read the former camera's track ability does not
        // remain.
        m_track = Cravel::Track();
        Cravel::EventAbility ability{std::string()};
        unsigned int status = 0;
        ok = Cravel::EventAbility::GetEventAbility(ability, status, key.userID, static_cast<unsigned int>(key.channel));
        // Taken directly after the failed call, before a further device call can replace the last
        // error.
        const unsigned int error = ok ? 0 : DeviceError();
        if (ok)
        {
            m_track = ability.stTrack;
        }
        else if (error != kAbilityNotSupported)
        {
            emit SignalShowLastErrorInfoGetAbilityFailed(ErrorText(error), tr("Failed to get event ability."));
        }
        // "Not supported" is a lasting answer and is stored like a success. After other failures
        // nothing is stored, so with the cache in use the next lookup misses and the device is
        // asked again.
        if (ok || error == kAbilityNotSupported)
        {
            Cravel::EventAbility::SaveTrackAbility(ability.stTrack, key.serial, key.version, key.channel);
        }
    }

    // The chain stops at the first miss, so some members may already be filled when it fails. That
    // is why the branch below resets all four and reads them together: they come from one ability
    // document, and a single missing record is enough to read it anew.
    const bool bCached =
        m_bUseAbilityCache && Cravel::PTZAbility::GetPresetAbility(m_preset, key.serial, key.version, key.channel) &&
        Cravel::PTZAbility::GetPatrolAbility(m_patrol, key.serial, key.version, key.channel) &&
        Cravel::PTZAbility::GetPatternAbility(m_pattern, key.serial, key.version, key.channel) &&
        Cravel::PTZAbility::GetRemoveWiperStatusAbility(m_removeWiperStatus, key.serial, key.version, key.channel);
    if (!bCached)
    {
        m_preset = Cravel::Preset();
        m_patrol = Cravel::Patrol();
        m_pattern = Cravel::Pattern();
        m_removeWiperStatus = Cravel::OptElement<std::string>();
        Cravel::PTZAbility ability{std::string()};
        unsigned int status = 0;
        const bool read = Cravel::PTZAbility::GetPTZAbility(ability, status, key.userID, key.channel);
        const unsigned int error = read ? 0 : DeviceError();
        if (read)
        {
            m_preset = ability.stPreset;
            m_patrol = ability.stPatrol;
            m_pattern = ability.stPattern;
            m_removeWiperStatus = ability.stRemoveWiperStatus;
        }
        else
        {
            ok = false;
            // Both codes are expected from devices without PTZ data, so the user gets no message
            // for them, though the method still returns false.
            if (error != kAbilityNotSupported && error != kAbilityNotAnswered)
            {
                emit SignalShowLastErrorInfoGetAbilityFailed(ErrorText(error), tr("Failed to get PTZ ability."));
            }
        }
        // The two silent codes are stored as well, so a later lookup finds these four records and
        // has no reason to ask the device again on their account.
        if (m_bUseAbilityCache && (ok || error == kAbilityNotAnswered || error == kAbilityNotSupported))
        {
            Cravel::PTZAbility::SavePresetAbility(ability.stPreset, key.serial, key.version, key.channel);
            Cravel::PTZAbility::SavePatrolAbility(ability.stPatrol, key.serial, key.version, key.channel);
            Cravel::PTZAbility::SavePatternAbility(ability.stPattern, key.serial, key.version, key.channel);
            Cravel::PTZAbility::SaveRemoveWiperStatusAbility(ability.stRemoveWiperStatus, key.serial, key.version,
                                                             key.channel);
        }
    }

    // Emitted after failures too: the display then shows the defaults instead of the former
    // camera's abilities.
    emit SignalUpdateAbility();
    return ok;
}

// Only probes the cache: the lookups fill local objects, so the abilities in use stay untouched.
// One missing record of the five is enough for true. A null camera gives false, and a panel
// without the cache always needs the device.
bool CPTZControlWnd::IsNeedGetAbilityFromDevice(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    if (!m_bUseAbilityCache)
    {
        return true;
    }
    if (camera->GetDeviceCategoty() == tessel::Device::QUELT_DEVICE)
    {
        return false;
    }
    const AbilityKey key = KeyOf(camera);
    Cravel::Track track;
    Cravel::Preset preset;
    Cravel::Patrol patrol;
    Cravel::Pattern pattern;
    Cravel::OptElement<std::string> wiper;
    return !(Cravel::EventAbility::GetTrackAbility(track, key.serial, key.version, key.channel) &&
             Cravel::PTZAbility::GetPresetAbility(preset, key.serial, key.version, key.channel) &&
             Cravel::PTZAbility::GetPatrolAbility(patrol, key.serial, key.version, key.channel) &&
             Cravel::PTZAbility::GetPatternAbility(pattern, key.serial, key.version, key.channel) &&
             Cravel::PTZAbility::GetRemoveWiperStatusAbility(wiper, key.serial, key.version, key.channel));
}

// A null camera or a panel without the cache gives false and keeps the present abilities;
// otherwise they are replaced, and the result is true only when all five records were found.
bool CPTZControlWnd::GetAbilityFromCache(tessel::ICamera* camera)
{
    if (camera == nullptr || !m_bUseAbilityCache)
    {
        return false;
    }
    const AbilityKey key = KeyOf(camera);
    ResetAbilities();
    // Every record is read: a miss leaves only that one at its default.
    const bool track = Cravel::EventAbility::GetTrackAbility(m_track, key.serial, key.version, key.channel);
    const bool preset = Cravel::PTZAbility::GetPresetAbility(m_preset, key.serial, key.version, key.channel);
    const bool patrol = Cravel::PTZAbility::GetPatrolAbility(m_patrol, key.serial, key.version, key.channel);
    const bool pattern = Cravel::PTZAbility::GetPatternAbility(m_pattern, key.serial, key.version, key.channel);
    const bool wiper =
        Cravel::PTZAbility::GetRemoveWiperStatusAbility(m_removeWiperStatus, key.serial, key.version, key.channel);
    emit SignalUpdateAbility();
    return track && preset && patrol && pattern && wiper;
}

// Runs as the slot of SignalUpdateAbility and is also called directly by SetCamera. The face snap
// flag is renewed before the button signal, so that the slot behind that signal already finds the
// value of the present camera.
void CPTZControlWnd::OnUpdateAfterGetAbility()
{
    AddPatternID();
    DisplayPatrolPreset();
    emit UpdateTableSig();
    m_bManualFaceSnap = m_pPTZControl->IsManualFaceSnap();
    emit UpdateBtnsStateSig();
}

void CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed(const QString& strErrorInfo, const QString& strUiInfo)
{
    tessel::ICamera* camera = m_pPTZControl->GetControlHandle();
    // The message names the bound camera, and a queued signal may arrive after that camera was
    // unbound, so without a valid one nothing is shown.
    if (!m_pPTZControl->IsCameraValid(camera))
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        strErrorInfo, OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()), strUiInfo, this);
}

// Disabling also returns to page 0. SetCamera disables the frame for an invalid camera but does
// not enable it for a valid one, so the host has to call this after binding.
void CPTZControlWnd::SetEnableControl(bool bEnable)
{
    if (!bEnable)
    {
        m_pUi->m_pTabWidget->setCurrentIndex(0);
    }
    m_pUi->m_pContentFrame->setEnabled(bEnable);
}

// Qt reports a widget as disabled when a parent is, so this can be false although
// SetEnableControl(true) was called.
bool CPTZControlWnd::IsEnableControl() const
{
    return m_pUi->m_pContentFrame->isEnabled();
}

void CPTZControlWnd::SetPtzSpeed(bool faster)
{
    QSlider* slider = m_pUi->m_pSliderSpeed;
    // One step per call, held within the slider's range: at the maximum, "faster" computes maximum
    // + 1 and is cut back to the maximum.
    slider->setValue(qBound(slider->minimum(), slider->value() + (faster ? 1 : -1), slider->maximum()));
}

int CPTZControlWnd::SliderSpeed() const
{
    return m_pUi->m_pSliderSpeed->value();
}

// A fish-eye panel counts as ready without a camera, in line with SetCamera, which accepts none
// for it.
bool CPTZControlWnd::IsCameraReady() const
{
    return m_bFishEyePTZ || m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle());
}

void CPTZControlWnd::SetBallLinkage(bool bLinkage)
{
    m_bBallLinkage = bLinkage;
}

namespace
{
// Uses the hover picture as the permanent background, so the button looks active without the
// pointer over it.
const char* const kActiveStyle =
    "QPushButton{border-image:url(:/OxelGUIToolkit/Button/Images/Button/ButtonHover.png);}";
const char* const kNormalStyle =
    "QPushButton{border-image:url(:/OxelGUIToolkit/Button/Images/Button/Button.png);}  "
    "QPushButton:hover{border-image:url(:/OxelGUIToolkit/Button/Images/Button/ButtonHover.png); }";
} // namespace

// Changes only the look of the middle button; it starts and stops nothing.
void CPTZControlWnd::SetIsAutoScan(bool bAutoScan)
{
    m_pUi->m_pBtnMiddle->setStyleSheet(QString::fromLatin1(bAutoScan ? kActiveStyle : kNormalStyle));
}

// Exactly one of the two buttons is enabled, so a patrol can be started only while none is shown
// as running.
void CPTZControlWnd::SetIsPTZScan(bool scanning)
{
    m_pUi->m_pBtnPatrolRun->setEnabled(!scanning);
    m_pUi->m_pBtnPatrolStop->setEnabled(scanning);
}

void CPTZControlWnd::DisplayManualTrace() {}

void CPTZControlWnd::InitPTZTables()
{
    InitPresetTable();
    InitPatrolTable();
}

void CPTZControlWnd::OnTabChanged(int /*iTabIndex*/)
{
    // Compares the page widget and not the index, because the fish-eye layout removes a page and
    // shifts the indexes after it.
    if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise)
    {
        GetPatrolInfo();
    }
}

// Brings the display in line with a changed state. Only PTZPresetNameState reads value, as a
// preset number counted from 1; the other states ignore it, which is why callers can pass -1.
void CPTZControlWnd::UpdateState(CChannelPTZState state, int value)
{
    switch (state)
    {
    case PTZAutoTurnState:
        UpdateAutoTurnState();
        break;
    case PTZLightState:
        UpdateLightState();
        break;
    case PTZWiperState:
        UpdateWiperState();
        break;
    case PTZDeicingState:
        UpdateDeicingState();
        break;
    case PTZPresetNameState:
    {
        if (!IsCameraReady())
        {
            return;
        }
        // Preset numbers start at 1 and rows at 0, so preset 5 is row 4 and number 0 gives row -1,
        // which the checks below turn away.
        const int row = value - 1;
        QString name;
        if (m_preset.bSupportName)
        {
            // Keeps the request within kPresetNameRecords entries; a count of 0 skips the read and
            // marks the names as not loaded.
            const int count = qBound(0, m_iPresetCount, kPresetNameRecords);
            // A failed read leaves the records as the read left them: none of them is a name then.
            m_bPresetNamesLoaded =
                count > 0 && m_pPTZControl->GetPresetName(m_presetNames, static_cast<unsigned int>(count));
            if (m_bPresetNamesLoaded && row >= 0 && row < count)
            {
                const tagDAXO_PRESET_NAME& record = m_presetNames[row];
                // A name may fill byName to its last byte without a terminator. strnlen stops at
                // the field's end, and the temporary string supplies the terminator that the
                // conversion needs.
                name = OxelGUIToolkit::ConvertToUnicode(
                    std::string(record.byName, strnlen(record.byName, sizeof(record.byName))).c_str());
            }
            else
            {
                // Reached when the read failed or the number lies beyond the records that were
                // read.
                name = GetPresetName(value, false);
            }
        }
        else
        {
            name = m_pPTZControl->GetPresetName(static_cast<unsigned int>(value));
        }
        if (name.isEmpty())
        {
            // Also a preset cleared on a head that names its presets.
            name = tr("Preset") + QStringLiteral(" ") + QString::number(value);
        }
        QTableWidget* table = m_pUi->m_pTreeViewPreset;
        if (row >= 0 && row < table->rowCount())
        {
            QTableWidgetItem* item = table->item(row, 1);
            // A cell that was never filled has no item; setItem hands the new one over to the
            // table.
            if (item == nullptr)
            {
                table->setItem(row, 1, new QTableWidgetItem(name));
            }
            else
            {
                item->setText(name);
            }
        }
        // The patrols are read again at once only while their page is in view; otherwise
        // OnTabChanged reads them when the page is next opened.
        if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise)
        {
            GetPatrolInfo();
        }
        break;
    }
    }
}

// Command mapping.

bool CPTZControlWnd::PtzControl(PtzControlType command, bool bStop, int param, int speed, bool check3D,
                                const std::string& strCloudSession)
{
    // The result does not simply mean "sent". One-touch focus, lens initialization and the chosen
    // pattern are carried out in this method and still give false, while a movement skipped
    // because of 3D support gives true.
    if (command == PtzNone)
    {
        return false;
    }
    tessel::ICamera* camera = m_pPTZControl->GetControlHandle();
    if (!m_pPTZControl->IsCameraValid(camera))
    {
        return false;
    }
    // A user ID of -1 is accepted only together with a cloud session; without either there is no
    // way to reach the device.
    if (camera->GetUserID() == -1 && strCloudSession.empty())
    {
        return false;
    }

    int code = MovementCode(command);
    // For movements this is the stop flag, for presets, patrols and patterns it is replaced by
    // param. Command value 10 with bStop set becomes code 21 with value 1, which CallPtzBasicFunc
    // treats as the stop.
    int value = bStop ? 1 : 0;
    switch (command)
    {
    case PtzOneKeyFocus:
        m_pPTZControl->PTZOneKeyFocus();
        return false;
    case PtzResetPosition:
        m_pPTZControl->PTZResetPosition();
        return false;
    case PtzCallPreset:
        code = 39;
        value = param;
        break;
    case PtzRunPatrol:
        code = 37;
        value = param;
        break;
    case PtzRunPattern:
        code = 36;
        value = param;
        break;
    case PtzRunChosenPattern:
    {
        const int pattern = m_pUi->combPatternID->currentData(Qt::UserRole).toInt();
        StopAutoPatternPatrol3DPos(true, true, false, false);
        // The running state is set only after the device took the command;
        // StopAutoPatternPatrol3DPos relies on it to know that there is a pattern to end.
        if (m_pPTZControl->PTZTrackEx(36, static_cast<unsigned int>(pattern)))
        {
            m_pPTZControl->SetRunPattern(true);
            UpdateBtnsPattern();
        }
        return false;
    }
    default:
        break;
    }
    // Commands with neither a table entry nor a case above end here.
    if (code == 0)
    {
        return false;
    }

    // Applies to zoom and directions only, and only when the caller asks for it. The arrow keys
    // pass false and so always send their command.
    if (check3D && Needs3DCheck(code) && IsSupport3DPTZ(camera))
    {
        // The device positions such a head itself.
        return true;
    }
    return strCloudSession.empty() ? PtzControlPrivate(code, value, speed)
                                   : PtzControlPrivate(strCloudSession, code, value, speed);
}

// Asks twice, first for the device and then for the channel, each time the cache before the
// device. The channel's answer wins whenever it can be had: a device that says yes with a channel
// that says no gives false. If the channel gives no answer, that of the device stands.
bool CPTZControlWnd::IsSupport3DPTZ(tessel::ICamera* camera)
{
    const AbilityKey key = KeyOf(camera);
    bool support = false;
    if (!Cravel::BasicCapability::GetIsSupper3DPTZAbility(support, key.serial, key.version))
    {
        Cravel::BasicCapability capability{std::string()};
        unsigned int error = 0;
        if (Cravel::BasicCapability::GetBasicCapability(capability, error, key.userID))
        {
            support = capability.bSupport3DPTZ;
        }
    }
    bool channelSupport = false;
    if (Cravel::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(channelSupport, key.serial, key.version,
                                                                      key.channel))
    {
        support = channelSupport;
    }
    else
    {
        Cravel::DynChannelAbility ability{std::string()};
        unsigned int error = 0;
        if (Cravel::DynChannelAbility::GetDynChannelAbility(ability, error, key.userID, key.channel))
        {
            support = ability.bSupport3DPTZ;
        }
    }
    Cravel::BasicCapability::SaveIsSupper3DPTZAbility(support, key.serial, key.version);
    Cravel::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(support, key.serial, key.version, key.channel);
    return support;
}

// Codes 2, 3 and 29 change the light, wiper and auto-turn state, so value and speed have no effect
// on them. A speed below 1, such as the -1 from the arrow keys, stands for the slider's value.
bool CPTZControlWnd::PtzControlPrivate(int code, int value, int speed)
{
    switch (code)
    {
    case 2:
        return ChangeLightState(std::string());
    case 3:
        return ChangeWiperState(std::string());
    case 29:
        return ChangeAutoTurnState(std::string());
    case 36:
        // A pattern cannot be played while one is being recorded, so the user is told to stop the
        // recording and nothing is sent.
        if (m_pPTZControl->IsRecordPattern())
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowMessageInfo(
                QCoreApplication::translate("QFrame", "Information"),
                QCoreApplication::translate("QFrame", "Please stop recording pattern!"), this);
            return false;
        }
        // The arguments stand for auto-turn, pattern, patrol and 3D positioning, in this order.
        // The pattern itself is left alone here, as code 37 below leaves the patrol alone: each
        // ends only the other activities.
        StopAutoPatternPatrol3DPos(true, false, true, false);
        if (!m_pPTZControl->PTZTrack(36))
        {
            return false;
        }
        m_pPTZControl->SetRunPattern(true);
        UpdateBtnsPattern();
        return true;
    case 37:
        StopAutoPatternPatrol3DPos(true, true, false, false);
        // The patrol number travels as one byte and has to lie within 0 to 255; 257 would arrive
        // as 1.
        if (!m_pPTZControl->PTZPatrol(37, static_cast<unsigned char>(value), 0, 0))
        {
            return false;
        }
        m_pPTZControl->SetRunPatrol(true);
        UpdatePatrolBtnState();
        return true;
    case 39:
        return CallPreset(static_cast<unsigned int>(value));
    default:
        break;
    }
    if (!IsContinuous(code))
    {
        return false;
    }
    return CallPtzBasicFunc(code, value, speed < 1 ? SliderSpeed() : speed);
}

// The cloud route knows light, wiper, auto-turn and the continuous codes. Preset, patrol and
// pattern codes (39, 37, 36) are not continuous and give false.
bool CPTZControlWnd::PtzControlPrivate(const std::string& session, int code, int value, int speed)
{
    switch (code)
    {
    case 2:
        return ChangeLightState(session);
    case 3:
        return ChangeWiperState(session);
    case 29:
        return ChangeAutoTurnState(session);
    default:
        break;
    }
    if (!IsContinuous(code))
    {
        return false;
    }
    return CallPtzBasicFunc(session, code, value, speed <= 0 ? SliderSpeed() : speed);
}

bool CPTZControlWnd::PtzControlPrivate(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    return CallPtzBasicFunc(pControl, bStop);
}

bool CPTZControlWnd::CallPtzBasicFunc(int code, int stop, int speed)
{
    return CallPtzBasicFunc(std::string(), code, stop, speed);
}

bool CPTZControlWnd::CallPtzBasicFunc(const std::string& session, int code, int stop, int speed)
{
    if (!IsContinuous(code))
    {
        return false;
    }
    // A stop goes out under the same code as its start and leaves other activities alone. Only a
    // start ends auto-turn, pattern and patrol first, so that two movements do not compete for the
    // head.
    if (stop != 0)
    {
        return m_pPTZControl->PTZControl(static_cast<unsigned int>(code), 1, speed, session);
    }
    StopAutoPatternPatrol3DPos(true, true, true, false);
    return m_pPTZControl->PTZControl(static_cast<unsigned int>(code), 0, speed < 0 ? SliderSpeed() : speed, session);
}

bool CPTZControlWnd::CallPtzBasicFunc(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    // This kind of command has no stop of its own, so a stop request sends nothing and gives
    // false.
    if (bStop || pControl == nullptr)
    {
        return false;
    }
    StopAutoPatternPatrol3DPos(true, true, true, false);
    return m_pPTZControl->PTZControl(pControl, false);
}

bool CPTZControlWnd::PtzControl(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    if (pControl == nullptr)
    {
        return false;
    }
    tessel::ICamera* camera = m_pPTZControl->GetControlHandle();
    // There is no cloud route for this command, so a user ID of -1 is always refused.
    if (!m_pPTZControl->IsCameraValid(camera) || camera->GetUserID() == -1)
    {
        return false;
    }
    const AbilityKey key = KeyOf(camera);
    bool support = false;
    // Unlike IsSupport3DPTZ, a cached device answer is final here, and the channel is asked only
    // after a miss when the device itself does not report support. The channel can thus turn a no
    // into a yes but not a yes into a no.
    if (!Cravel::BasicCapability::GetIsSupper3DPTZAbility(support, key.serial, key.version))
    {
        Cravel::BasicCapability capability{std::string()};
        unsigned int error = 0;
        if (Cravel::BasicCapability::GetBasicCapability(capability, error, key.userID))
        {
            support = capability.bSupport3DPTZ;
            Cravel::BasicCapability::SaveIsSupper3DPTZAbility(support, key.serial, key.version);
        }
        // A cache hit writes straight into support, so the device is read for the channel only on
        // a miss.
        if (!support && !Cravel::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(support, key.serial, key.version,
                                                                                       key.channel))
        {
            Cravel::DynChannelAbility ability{std::string()};
            if (Cravel::DynChannelAbility::GetDynChannelAbility(ability, error, key.userID, key.channel))
            {
                support = ability.bSupport3DPTZ;
                Cravel::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(support, key.serial, key.version,
                                                                               key.channel);
            }
        }
    }
    if (!support || bStop)
    {
        return false;
    }
    return PtzControlPrivate(pControl, false);
}

bool CPTZControlWnd::PTZSelZoomIn(const DAXO_POINT_FRAME& frame)
{
    return m_pPTZControl->PTZSelZoomIn(frame);
}

// Ends auto-turn, pattern and patrol before it zooms to the rectangle, which PTZSelZoomIn alone
// does not do. The 3D mode stays on, and the coordinates are passed on unchanged.
bool CPTZControlWnd::PTZ3DPositionControl(int x1, int y1, int x2, int y2)
{
    StopAutoPatternPatrol3DPos(true, true, true, false);
    DAXO_POINT_FRAME frame;
    frame.xTop = x1;
    frame.yTop = y1;
    frame.xBottom = x2;
    frame.yBottom = y2;
    frame.bCounter = 0;
    return m_pPTZControl->PTZSelZoomIn(frame);
}

bool CPTZControlWnd::ManualTrackControl(float x, float y, float width, float height, int mode)
{
    return m_pPTZControl->ManualTrack(x, y, width, height, mode);
}

int CPTZControlWnd::GetLinkageStatus()
{
    return m_pPTZControl->GetLinkageStatus();
}

void CPTZControlWnd::SetLinkageStatus(bool bOn)
{
    m_pPTZControl->SetLinkageStatus(bOn);
}

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    // A direct click does not pass through PtzControl and its camera check, so readiness is tested
    // here.
    if (IsCameraReady())
    {
        m_pPTZControl->PTZOneKeyFocus();
    }
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    if (IsCameraReady())
    {
        m_pPTZControl->PTZResetPosition();
    }
}

// Ends the activities chosen by the flags, each of the first three only if it is marked as
// running, so a call with nothing running is harmless. With (true, true, true, false), as before a
// movement, the 3D mode survives.
void CPTZControlWnd::StopAutoPatternPatrol3DPos(bool autoTurn, bool pattern, bool patrol, bool position3D)
{
    // Fish-eye control needs no camera; in other cases a missing or invalid one means there is
    // nothing to stop.
    if (!m_pPTZControl->IsFishEye() && !m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle()))
    {
        return;
    }
    if (autoTurn && m_pPTZControl->IsAutoTurn())
    {
        m_pPTZControl->SetAutoTurn(false, SliderSpeed());
        // The change is announced through the manager instead of only updating this panel; -1 is a
        // filler, as the auto-turn state takes no value.
        CPTZMgr::Instance()->UpdateState(this, PTZAutoTurnState, -1);
    }
    if (pattern && m_pPTZControl->IsRunPattern())
    {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
    if (patrol && m_pPTZControl->IsRunPatrol())
    {
        // Reuses the slot of the stop button, so a patrol ends the same way whether the user or
        // another command stops it.
        OnClickBtnPatrolStop();
    }
    if (position3D)
    {
        m_b3DPosition = false;
        Update3DPositionState();
    }
}

// Gives -1 for objects that are no widgets, for disabled buttons and for widgets outside the
// table. The codes are the ones that IsContinuous accepts.
int CPTZControlWnd::GetPTZCommand(QObject* pButton) const
{
    const QWidget* widget = qobject_cast<QWidget*>(pButton);
    if (widget == nullptr || !widget->isEnabled())
    {
        return -1;
    }
    const Ui_CPTZControlClass& ui = *m_pUi;
    const std::pair<const QWidget*, int> codes[] = {
        {ui.m_pBtnLeftUp, 25},
        {ui.m_pBtnUp, 21},
        {ui.m_pBtnRightUp, 26},
        {ui.m_pBtnLeft, 23},
        {ui.m_pBtnRight, 24},
        {ui.m_pBtnLeftDown, 27},
        {ui.m_pBtnDown, 22},
        {ui.m_pBtnRightDown, 28},
        {ui.m_pBtnFocusDistanceAdd, 11},
        {ui.m_pBtnFocusDistanceSub, 12},
        {ui.m_pBtnFocusPointAdd, 13},
        {ui.m_pBtnFocusPointSub, 14},
        {ui.m_pBtnApertureAdd, 15},
        {ui.m_pBtnApertureSub, 16},
    };
    for (const auto& entry : codes)
    {
        if (entry.first == widget)
        {
            return entry.second;
        }
    }
    return -1;
}

bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool bPress = event->type() == QEvent::MouseButtonPress;
    const bool bRelease = event->type() == QEvent::MouseButtonRelease;
    // Only the left button steers; other mouse buttons pass through untouched.
    if ((bPress || bRelease) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (m_pPTZControl->IsFishEye() || m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle())))
    {
        int code = GetPTZCommand(watched);
        if (bRelease)
        {
            // A button disabled while it was held has no code any more. If Up was pressed (21) and
            // then disabled, the lookup gives -1 and the remembered 21 is used, so that the stop
            // still goes out and the head does not keep moving.
            if (code <= 0 && watched == m_pHeldButton)
            {
                code = m_iHeldCode;
            }
            m_pHeldButton = nullptr;
            m_iHeldCode = -1;
        }
        if (code > 0)
        {
            const int speed = SliderSpeed();
            if (bPress)
            {
                m_pHeldButton = watched;
                m_iHeldCode = code;
                // The order decides the route: fish-eye first, then Kestrova, then the device
                // directly or through the cloud session. The first two only emit signals, and
                // carrying them out is up to the host.
                if (m_bFishEyePTZ)
                {
                    emit SignalPTZControlStart(code, speed);
                }
                else if (m_bKestrova)
                {
                    emit SignalKestrovaControl(code, speed);
                }
                else if (m_strCloudSession.empty())
                {
                    CallPtzBasicFunc(code, 0, speed);
                }
                else if (IsContinuous(code))
                {
                    // Same order as in CallPtzBasicFunc: the other activities end before the new
                    // movement starts.
                    StopAutoPatternPatrol3DPos(true, true, true, false);
                    m_pPTZControl->PTZControl(static_cast<unsigned int>(code), 0, speed, m_strCloudSession);
                }
            }
            else if (m_bFishEyePTZ)
            {
                emit SignalPTZControlStop();
            }
            else if (m_bKestrova)
            {
                emit SignalKestrovaControlStop();
            }
            else if (IsContinuous(code))
            {
                // One call serves both routes, since the session string is passed on as it is. The
                // code is the one from the press, so the stop matches the movement that is
                // running.
                m_pPTZControl->PTZControl(static_cast<unsigned int>(code), 1, speed, m_strCloudSession);
            }
        }
    }
    // The event is not consumed, so the button still handles it and shows itself as pressed or
    // released.
    return QFrame::eventFilter(watched, event);
}

namespace
{
// Keys other than the four arrows give PtzNone, which the callers take as "send nothing".
CPTZControlWnd::PtzControlType KeyCommand(int key)
{
    switch (key)
    {
    case Qt::Key_Left:
        return CPTZControlWnd::PtzLeft;
    case Qt::Key_Up:
        return CPTZControlWnd::PtzUp;
    case Qt::Key_Right:
        return CPTZControlWnd::PtzRight;
    case Qt::Key_Down:
        return CPTZControlWnd::PtzDown;
    default:
        return CPTZControlWnd::PtzNone;
    }
}
} // namespace

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    const PtzControlType command = KeyCommand(event->key());
    if (command != PtzNone)
    {
        // The speed of -1 selects the slider's value. No cloud session is passed, so the arrow
        // keys work only for a camera with a user ID other than -1.
        PtzControl(command, false, -1, -1, false, std::string());
    }
    // The base class ignores the key, so it travels on to the parent widget even after it has
    // moved the camera.
    QFrame::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    const PtzControlType command = KeyCommand(event->key());
    if (command != PtzNone)
    {
        // Ends the movement begun by the key press: the same command with the stop flag set gives
        // the same code with value 1.
        PtzControl(command, true, -1, -1, false, std::string());
    }
    QFrame::keyReleaseEvent(event);
}
