/*
 * Shows, edits, saves and copies a camera's motion detection settings. Load fetches the device
 * record into m_pMotion, keeps an untouched copy in m_pMotionRead and fills the widgets. IsChanged
 * writes the widgets back into m_pMotion and compares the two, and a save makes the written record
 * the new read copy. Normal mode edits a grid of cells, expert mode up to kAreas rectangles with
 * values for day, night or no switching. Both are drawn in a live preview, which has to be running
 * before its cells can be read back.
 */
#include "ui/EventManagement/MotionEventConfig.h"

#include "playwindow/ui/EventArea/EventAreaController.h"
#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "playwindow/ui/EventArea/MotionAreaExpertHandler.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventAlarmDevice.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/VideoPicAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Gantrel/DeviceAbilityMgr.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RankSlider.h>
#include <OxelGUIToolkit/Slider.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Index of this page in the camera event stack; OnBtnSave does nothing while another page is
// current.
constexpr int kMotionPage = 0;
// Given to FinishLoad, SaveCamera and CopyClientLinkage alike, so that reading, saving and copying
// concern the same kind of event.
constexpr int kMotionEventKind = 11;
constexpr auto kScheduleType = CScheduleDbMgr::MotionSchedule;
constexpr int kLocalOutputRecords = 96;
// 352 / 22, 288 / 18 and 240 / 15 all give 16, so a cell is 16 pixels square in either video
// format. These sizes have to change together.
constexpr int kGridColumns = 22;
constexpr int kPalRows = 18;
constexpr int kNtscRows = 15;
constexpr int kPalHeight = 288;
constexpr int kNtscHeight = 240;
constexpr int kPictureWidth = 352;
// Position of the byte in the video output record that SetArmRegion tests: 0 counts as PAL,
// anything else as NTSC.
constexpr int kVideoFormatByte = 14;
// A stored level is shown multiplied by this: level 3 appears as 60.
constexpr int kLevelStep = 20;
constexpr int kModeNormal = 0;
constexpr int kModeExpert = 1;
constexpr int kSwitchOff = 0;
constexpr int kSwitchAuto = 1;
constexpr int kSwitchSchedule = 2;
// Marks an unused list entry, and the scans below stop at the first one they meet.
constexpr std::uint32_t kFree = EventPage::kFreeEntry;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// Clears all bytes, padding included, which matters because IsChanged compares whole records byte
// by byte. It suits plain records only.
template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

// A device count taken as signed: 0 or above the list's size scans the whole list, a negative count nothing.
int ScanBound(std::uint32_t count, int entries)
{
    // A count of 0xFFFFFFFF becomes -1 and scans nothing. With a list of 96 entries, counts of 0
    // and 200 both give 96, while 10 gives 10.
    const int signedCount = static_cast<int>(count);
    if (signedCount < 0)
    {
        return 0;
    }
    return signedCount == 0 || signedCount > entries ? entries : signedCount;
}

void InstallValidator(QLineEdit* edit, int min, int max, QObject* parent)
{
    // A line edit does not own its validator, so the old one is fetched first and deleted once
    // replaced. Otherwise each change of range would leave one more behind on the parent.
    const QValidator* old = edit->validator();
    edit->setValidator(new OxelGUIToolkit::CIntValidator(min, max, parent));
    delete old;
}

bool SameBytes(const void* left, const void* right, std::size_t size)
{
    return std::memcmp(left, right, size) == 0;
}
} // namespace

// Output settings of the device read last, filled by GetRemoteParameters and used to build the
// alarm output table.
struct CMotionEventConfig::AlarmOutSettings
{
    DAXO_ALARMOUTCFG_V30 struLocal[kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

// Clears the records before the signals are connected, because the connected slots read m_pMotion.
CMotionEventConfig::CMotionEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pAlarmOut(std::make_unique<AlarmOutSettings>()),
      m_pMotion(std::make_unique<DAXO_MOTION_V40>()), m_pMotionRead(std::make_unique<DAXO_MOTION_V40>()),
      m_pAbility(std::make_unique<Cravel::VideoPicAbility>(std::string()))
{
    Zero(m_struDeviceCfg);
    Zero(*m_pAlarmOut);
    Zero(m_struVideoOut);
    Zero(*m_pMotion);
    Zero(*m_pMotionRead);
    Zero(m_struHoliday);
    Zero(m_struHolidayRead);

    WatchCameraModel(FacadeCameraModel());
    connect(m_ui.m_pcheckBox_Motion, &QCheckBox::stateChanged, this, &CMotionEventConfig::OnMontionCheckStateChanged);
    connect(m_ui.m_pcomboBox_Configuration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMotionEventConfig::OnMotionModeChanged);
    connect(m_ui.m_pcomboBox_SwitchDayNight, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMotionEventConfig::OnSwitchModeChanged);
    connect(m_ui.m_pcomboBox_DayAndNight, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMotionEventConfig::OnDayAndNightChanged);
    connect(m_ui.m_pcomboBox_RegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMotionEventConfig::OnAreaIndexChanged);
    connect(m_ui.m_pProportionLineEdit, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CMotionEventConfig::OnProLineEditChanged);
    connect(m_ui.m_pSensitivityLineEdit, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CMotionEventConfig::OnSenLineEditChanged);
    connect(m_ui.m_pBtnDelete, &QPushButton::clicked, this, &CMotionEventConfig::OnDeleteArea);
    connect(m_ui.m_pBtnDeleteAll, &QPushButton::clicked, this, &CMotionEventConfig::OnDeleteAll);

    SetUpTriggerCameraCombo(m_ui.m_pCmb_Motion_TriggerCamera);

    // The template dialog reports changed names back through OnUpdateTempName. The destructor
    // deletes it explicitly although it was given a parent.
    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CMotionEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_Motion, &QPushButton::clicked, this, &CMotionEventConfig::OnEditTemplate);
    // activated comes from a user's choice alone, so filling the combo from code does not open the
    // template dialog.
    connect(m_ui.m_pcomboBox_MotionSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CMotionEventConfig::OnScheduleComboBoxIndexChanged);

    // Made before the window, which takes it in its constructor.
    m_pLiveViewPlugin = new CEventLiveViewControllerPlugin();
    m_pPlayWindow = new CEventPlayWindow(m_pLiveViewPlugin, this);
    // A page made again on the same form finds the layout of the one before.
    auto* layout = qobject_cast<QGridLayout*>(m_ui.m_pPreviewWnd_Motion->layout());
    if (layout == nullptr)
    {
        layout = new QGridLayout(m_ui.m_pPreviewWnd_Motion);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPlayWindow);

    connect(m_ui.m_pBtnWhole_Motion, &QToolButton::clicked, this, &CMotionEventConfig::OnBtnWholeAreaClicked);
    connect(m_ui.m_pBtnDeleteAll_Motion, &QToolButton::clicked, this, &CMotionEventConfig::OnBtnDeletAllClicked);
    connect(m_ui.m_pSlider_Motion_Sensitivity, &QSlider::valueChanged, this, &CMotionEventConfig::OnSliderValueChanged);
    connect(m_ui.m_pSlider_Motion_Sensitivity, &QSlider::sliderReleased, this, &CMotionEventConfig::OnReleaseSlider);
    // A starting range only; SetNormalInfo replaces it, and the validator with it, to suit the
    // camera.
    m_ui.m_pSlider_Motion_Sensitivity->setRange(1, 6);
    InstallValidator(m_ui.m_pLineEdit_Motion_Sensitivity, 1, 6, this);
    connect(m_ui.m_pLineEdit_Motion_Sensitivity, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CMotionEventConfig::OnSensitivityEditFinished);

    m_ui.m_pTableWidget_Motion_Alarmout->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidget_Motion_Record->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidget_Motion_Other->SetHeaderLabel(0, tr("Client Action Linkage"));

    // Locked from the start, as no camera is loaded yet.
    SetConfigable(false);
    m_ui.m_pWidget_Expert->hide();
}

CMotionEventConfig::~CMotionEventConfig()
{
    // The layout made the form's frame the window's parent; the window holds the plug-in without owning it, so
    // it goes first.
    if (m_pPlayWindow != nullptr)
    {
        // Drawing and the live view are ended while the window and its plug-in both still exist.
        if (m_pPlayWindow->IsLiveViewWorking())
        {
            m_pPlayWindow->StopDrawEventArea();
            m_pPlayWindow->StopLiveView();
        }
        delete m_pPlayWindow.data();
    }
    delete m_pLiveViewPlugin;
    m_pLiveViewPlugin = nullptr;
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

CEventPlayWindow* CMotionEventConfig::GetPlayWindow() const
{
    return m_pPlayWindow;
}

bool CMotionEventConfig::MotionSupported() const
{
    return m_pAbility->stMotion.bSupport;
}

bool CMotionEventConfig::ExpertSupported() const
{
    return m_pAbility->bMotionExpertMode;
}

// Decides how the stored sensitivity byte maps to the slider. SetNormalInfo and
// GetNormalParameters both ask here, so showing and reading back use the same mapping.
CMotionEventConfig::Scale CMotionEventConfig::SensitivityScale() const
{
    // Tested first: a camera offering exactly two region types uses levels even if it also reports
    // a sensitivity range.
    if (m_pAbility->stMotionItems.vecRegionTypes.size() == 2)
    {
        return Scale::Level;
    }
    return m_pAbility->stMotionSensitivity.bSupport ? Scale::DeviceRange : Scale::SixSteps;
}

int CMotionEventConfig::AreaCount() const
{
    // The device reports this number, and the clamp keeps loops over struArea inside the array
    // whatever it says.
    return std::clamp(m_pAbility->stMotionItems.iMaxAreas, 0, DAXO_MOTION_V40::kAreas);
}

int CMotionEventConfig::CurrentMode() const
{
    const QComboBox* combo = m_ui.m_pcomboBox_Configuration;
    // No selection counts as normal mode, which covers cameras whose mode combo stays empty.
    return combo->currentIndex() < 0 ? kModeNormal : combo->currentData().toInt();
}

int CMotionEventConfig::CurrentSwitchMode() const
{
    const QComboBox* combo = m_ui.m_pcomboBox_SwitchDayNight;
    return combo->currentIndex() < 0 ? kSwitchOff : combo->currentData().toInt();
}

// Gives the parameter set inside m_pMotion that the expert sliders and edits currently stand for,
// so writing through the pointer changes the record directly. It is null when no valid area or
// day/night entry is chosen, and callers then store nothing.
DAXO_MOTION_AREA_PARAM* CMotionEventConfig::CurrentSet()
{
    if (m_nCurAreaIndex < 0 || m_nCurAreaIndex >= DAXO_MOTION_V40::kAreas)
    {
        return nullptr;
    }
    DAXO_MOTION_AREA& area = m_pMotion->struArea[m_nCurAreaIndex];
    // Without switching, an area has a single set and the day/night combo plays no part.
    if (CurrentSwitchMode() == kSwitchOff)
    {
        return &area.struSwitchOff;
    }
    const QComboBox* dayNight = m_ui.m_pcomboBox_DayAndNight;
    if (dayNight->currentIndex() < 0)
    {
        return nullptr;
    }
    switch (dayNight->currentData().toInt())
    {
    case 0:
        return &area.struDay;
    case 1:
        return &area.struNight;
    default:
        return nullptr;
    }
}

// Reads the camera, keeps the record as the base for later comparison, and shows it. It answers
// false as soon as one step fails, and the widgets are then not refreshed from the record.
bool CMotionEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID))
    {
        return false;
    }
    // Set before the camera is read, because GetRemoteParameters takes the output count of an
    // alarm device from another place.
    m_bAlarmDevice = Tamber::CSingleton<gnt::CDeviceAbilityMgr>::Instance()->IsAlarmDevice(
        static_cast<unsigned short>(m_pCurCamera->GetDeviceType()));
    if (!ReadLoadedCamera())
    {
        return false;
    }
    *m_pMotionRead = *m_pMotion;
    // Comes after the copy into m_pMotionRead, so the base for comparison is in place before
    // anything is shown.
    if (!FinishLoad(kMotionEventKind, MotionSupported()))
    {
        return false;
    }
    ShowMotionEventCfg();
    return true;
}

// Not a mere query: it writes the widgets' state into m_pMotion and the linkage members before
// comparing. The record therefore holds the user's edits once this has run.
bool CMotionEventConfig::IsChanged()
{
    if (m_nChannel == -1 || !RecordComparable(MotionSupported()))
    {
        return false;
    }
    // An empty mode combo means the camera named no region types, so the grid and its sensitivity
    // are read.
    if (m_ui.m_pcomboBox_Configuration->count() == 0)
    {
        GetNormalParameters();
    }
    else if (m_ui.m_pcomboBox_Configuration->currentIndex() >= 0)
    {
        const int mode = m_ui.m_pcomboBox_Configuration->currentData().toInt();
        // Expert values are taken only from a camera that supports the mode; otherwise the expert
        // part of the record stays as it is.
        if (mode == kModeExpert && ExpertSupported())
        {
            GetExpertParameters();
        }
        else if (mode == kModeNormal)
        {
            GetNormalParameters();
        }
    }
    // Read in either mode: switches, schedule and linkage do not depend on how the areas are set.
    GetConfigParameters();
    return !SameBytes(m_pMotion.get(), m_pMotionRead.get(), sizeof(DAXO_MOTION_V40)) ||
           !SameBytes(&m_struHoliday, &m_struHolidayRead, sizeof(m_struHoliday)) || CopiesOrLinkageChanged();
}

bool CMotionEventConfig::Save()
{
    return SaveCamera(kMotionEventKind, m_bCopyItems[4]);
}

bool CMotionEventConfig::CheckInputValid() const
{
    return true;
}

// Sets the lock again from the current permission and repaints from m_pMotion, without reading the
// device.
void CMotionEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_nLoginID != -1 && MotionSupported() && !m_bRecordUnreadable && CurrentCameraEditable())
    {
        SetConfigable(HasPermission());
        ShowMotionEventCfg();
    }
}

// Empties the widgets but leaves m_pMotion and m_pMotionRead alone. Copy targets chosen earlier
// are dropped too.
void CMotionEventConfig::Clear()
{
    m_ui.m_pcheckBox_Motion->setChecked(false);
    m_ui.m_pCBEnableDisplay->setChecked(false);
    m_ui.m_pCmb_Motion_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pcomboBox_MotionSchedule->clear();
    // Clearing reports index -1, which OnMotionModeChanged ignores.
    m_ui.m_pcomboBox_Configuration->clear();
    m_ui.m_pTableWidget_Motion_Alarmout->setRowCount(0);
    m_ui.m_pTableWidget_Motion_Record->setRowCount(0);
    m_ui.m_pTableWidget_Motion_Other->ClearCheckState();
    // The slider limits this to its range: with 1 to 6 it stops at 1.
    m_ui.m_pSlider_Motion_Sensitivity->setValue(0);
    // Cleared after the slider, because a slider change writes its value into this edit.
    m_ui.m_pLineEdit_Motion_Sensitivity->clear();
    m_vecCopyCameraIDs.clear();
    if (m_pPlayWindow->IsLiveViewWorking() && m_uiCameraID != kNoCamera)
    {
        m_pPlayWindow->StopDrawEventArea();
        m_pPlayWindow->StopLiveView();
    }
}

// Takes back unsaved edits by copying the records as read over the working ones and showing them
// again. Chosen copy targets are dropped as well, since they would otherwise still count as a
// pending copy.
void CMotionEventConfig::Restore()
{
    *m_pMotion = *m_pMotionRead;
    m_struHoliday = m_struHolidayRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowMotionEventCfg();
}

void CMotionEventConfig::StopPreview()
{
    if (m_uiCameraID != kNoCamera)
    {
        m_pPlayWindow->StopDrawEventArea();
        m_pPlayWindow->StopLiveView();
    }
}

void CMotionEventConfig::RestorePreview()
{
    if (m_uiCameraID != kNoCamera && CurrentCamera() != nullptr)
    {
        // Reopens the live view and draws the areas again from m_pMotion.
        SetArmRegion();
    }
}

void CMotionEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Motion->setEnabled(configable);
    m_ui.m_pBtnCameraEventSave->setEnabled(configable);
    m_ui.m_pBtnCameraEventCopyto->setEnabled(configable);
    m_ui.m_pCBEnableDisplay->setEnabled(configable);
    // Called directly because an enable box that keeps its state sends no signal, and the
    // dependent widgets still have to follow the new lock.
    OnMontionCheckStateChanged();
    m_bConfigable = true;
}

void CMotionEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxMotionSound, m_struTrigger.TriggerSoundID);
}

// Answers true whenever the times do not matter: edits hidden, another mode, or no mode chosen.
// Otherwise a wrong order puts the focus on the start time and shows a tip there.
bool CMotionEventConfig::SwitchTimesInOrder()
{
    QTimeEdit* start = m_ui.m_ptimeEdit_Schedule_start;
    QTimeEdit* end = m_ui.m_ptimeEdit_Schedule_end;
    // isHidden tells whether the widget itself was hidden, so the times are still checked when
    // merely a parent is out of view.
    if (start->isHidden() || end->isHidden() || CurrentMode() != kModeExpert ||
        m_ui.m_pcomboBox_Configuration->currentIndex() < 0 || CheckTimeValid(start->time(), end->time()))
    {
        return true;
    }
    start->setFocus(Qt::OtherFocusReason);
    OxelGUIToolkit::CToolTip::ShowText(start->mapToGlobal(QPoint(0, 0)),
                                       tr("The start time should be earlier than end time."), start);
    return false;
}

// Saves only while this page is the current one, with the switch times in order and the user
// permitted to configure events.
void CMotionEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kMotionPage)
    {
        return;
    }
    if (!SwitchTimesInOrder() || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    CEventAreaController* editor = m_pPlayWindow->GetEventAreaController();
    // The step passed in makes the written records the new read copies, so the next IsChanged
    // starts from what was saved.
    const SaveOutcome outcome =
        SaveAndReport(tr("Motion Detection Event Configuration"), m_ui.m_pcheckBox_Motion->isChecked(),
                      m_ui.m_pTableWidget_Motion_Other->rowCount() == 5,
                      [this, editor]
                      {
                          // Drawing ends once every camera has taken the areas.
                          if (m_failed.IsEmpty())
                          {
                              editor->SetMotionStatus(false);
                          }
                          *m_pMotionRead = *m_pMotion;
                          m_struHolidayRead = m_struHoliday;
                      });
    // With nothing to save, the editor's edit flag is cleared as well, so that a later read-back
    // keeps the stored rectangles.
    if (outcome == SaveOutcome::Unchanged)
    {
        editor->SetMotionStatus(false);
    }
}

void CMotionEventConfig::OnCopyto()
{
    if (!MayCopy(kMotionPage))
    {
        return;
    }
    // Meaning by index, as the copy methods use them: 0 enable and display, 1 schedule, 2 grid and
    // rectangles, 3 sensitivity and mode settings, 4 client linkage.
    bool items[9] = {};
    std::vector<unsigned int> targets;
    if (EventPage::ChooseCopyTargets(CEventParamCopy::Event_Motion, m_strName, m_uiCameraID, m_pParent, items, targets))
    {
        // The dialog of this kind hides the linked camera: it is never copied from this page.
        const bool chosen[9] = {items[0], items[1], items[2], items[3], items[4], false, false, false, false};
        std::copy(std::begin(chosen), std::end(chosen), std::begin(m_bCopyItems));
        m_vecCopyCameraIDs = targets;
    }
}

// Brings the link lists into one form in which free entries stand at the end. Outputs 3, 7, free,
// 5 become 3, 7, free, free, since a later scan would stop at the gap anyway.
void CMotionEventConfig::AdjustParams(DAXO_MOTION_V40& record)
{
    for (std::uint32_t& channel : record.dwRelRecordChan)
    {
        // Record channels count from 1, so 0 names none. Outputs count from 0, which is why the
        // loop below keeps their zeros.
        if (channel == 0)
        {
            channel = kFree;
        }
    }
    bool ended = false;
    bool anyOutput = false;
    for (std::uint32_t& output : record.dwRelAlarmOut)
    {
        if (ended)
        {
            output = kFree;
        }
        else if (output == kFree)
        {
            ended = true;
        }
        else
        {
            anyOutput = true;
        }
    }
    // An alarm output flag without a single output links nothing, so it is taken out of the
    // record.
    if (!anyOutput)
    {
        record.dwHandleType &= ~EventPage::kHandleAlarmOut;
    }
}

// Fills the members from the device in three parts: device-wide linkage data, the camera's
// capabilities, then its motion and holiday records. Failures go to m_uiReadError and
// m_bShowReadError rather than ending the method, so later parts still run.
void CMotionEventConfig::GetRemoteParameters()
{
    // Device-wide data is read when TakeReadLogin asks for it. With a valid login and no such
    // request, the data already held stays in use.
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLinkage(*m_pDeviceCfg, m_nLoginID, m_struDeviceCfg, m_vecIPParaCfg,
                                          m_pAlarmOut->struLocal, &m_pAlarmOut->struIP, m_uiReadError))
        {
            m_bShowReadError = true;
        }
        // Cleared so that nothing of another device remains; a format byte left at 0 counts as
        // PAL.
        Zero(m_struVideoOut);
        m_pDeviceCfg->GetVideoOutInfo(m_nLoginID, &m_struVideoOut);
        if (m_bAlarmDevice)
        {
            Cravel::BasicCapability capability{std::string()};
            unsigned int status = 0;
            Cravel::BasicCapability::GetBasicCapability(capability, status, m_nLoginID);
            // Each range counts only when it runs forward; the sum stays within the output list.
            long long outputs = 0;
            for (const Cravel::NumberRange& range : {capability.stAlarmOutRange, capability.stAlarmOutRange2})
            {
                if (range.bSupport && range.iLast >= range.iFirst)
                {
                    // Ranges 1 to 8 and 1 to 4 give 8 + 4 = 12 outputs. The wider type keeps
                    // extreme limits from overflowing the sum.
                    outputs += static_cast<long long>(range.iLast) - range.iFirst + 1;
                }
            }
            m_nAlarmDeviceOutputs = int(std::min<long long>(outputs, DAXO_MOTION_V40::kOutputs));
        }
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        Zero(m_struDeviceCfg);
        m_vecIPParaCfg.clear();
        Zero(*m_pAlarmOut);
        Zero(m_struVideoOut);
        m_nAlarmDeviceOutputs = 0;
    }
    // A new object for each camera, so one without a login does not inherit the abilities of the
    // camera before.
    m_pAbility = std::make_unique<Cravel::VideoPicAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int status = 0;
        Cravel::VideoPicAbility::GetVideoPicAbility(*m_pAbility, status, m_nLoginID, m_nChannel, std::string());
    }

    Zero(*m_pMotion);
    // A failure is flagged only for a real login. With login -1 the page simply goes on with the
    // record as it is.
    if (m_pStreamCfg->GetMotionParameters(m_nLoginID, m_nChannel, m_pMotion.get()) != 0 && m_nLoginID != -1)
    {
        // Written back, the zeroed record would switch the camera's motion detection off.
        Zero(*m_pMotion);
        m_bRecordUnreadable = true;
        // Fetched before the holiday read below, since a further device call could replace the
        // last error.
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
    }
    // Done before Load copies the record, so that this tidying is not later taken for a user's
    // change.
    AdjustParams(*m_pMotion);
    Zero(m_struHoliday);
    m_pStreamCfg->GetCameraHolidayParameters(m_nLoginID, m_nChannel, 1242, &m_struHoliday);
    m_struHolidayRead = m_struHoliday;
}

// Writes the motion record and then the holiday schedule to one camera. The calls get copies, so
// m_pMotion stays what the page shows even if a call alters its buffer.
bool CMotionEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    auto record = std::make_unique<DAXO_MOTION_V40>(*m_pMotion);
    // Only a negative result is a failure, and the holiday schedule is then not sent.
    if (m_pStreamCfg->SetMotionParameters(target.nLoginID, target.nNo, record.get()) < 0)
    {
        return false;
    }
    tagDAXO_HOLIDAY_HANDLE holiday = m_struHoliday;
    const int result = m_pStreamCfg->SetCameraHolidayParameters(target.nLoginID, target.nNo, 1243, &holiday);
    // 23: the device does not keep a holiday schedule for the event.
    return result == 0 || result == 23;
}

void CMotionEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kMotionEventKind, m_struTrigger, m_bCopyItems[4], false,
                                 m_pCameraModel, m_failed);
}

// Reads each target's own record, replaces just the chosen parts and writes it back, so settings
// that were not chosen survive on the target.
void CMotionEventConfig::CopyRemoteParameters()
{
    const DAXO_MOTION_V40& source = *m_pMotion;
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            auto record = std::make_unique<DAXO_MOTION_V40>();
            Zero(*record);
            // A target that cannot be read is not written: a zeroed record holding a few copied
            // fields would wipe the rest of its settings.
            if (m_pStreamCfg->GetMotionParameters(target.nLoginID, target.nNo, record.get()) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->byEnableHandleMotion = source.byEnableHandleMotion;
                // The page ticks its box only if both the enable byte and the upload flag are set,
                // so switching on sets the flag too. Switching off leaves the target's flags
                // alone.
                if (record->byEnableHandleMotion != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
                record->byEnableDisplay = source.byEnableDisplay;
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->struAlarmTime, source.struAlarmTime, sizeof(record->struAlarmTime));
                DAXO_DEVICECFG_V40 device;
                Zero(device);
                // Its contents are not used further; the holiday schedule is sent only to a device
                // that answers this read.
                if (m_pDeviceCfg->GetDeviceV40Parameters(target.nLoginID, &device) == 0)
                {
                    tagDAXO_HOLIDAY_HANDLE holiday = m_struHoliday;
                    m_pStreamCfg->SetCameraHolidayParameters(target.nLoginID, target.nNo, 1243, &holiday);
                }
            }
            if (m_bCopyItems[2])
            {
                std::memcpy(record->byMotionScope, source.byMotionScope, sizeof(record->byMotionScope));
                // Only the rectangles are taken here. The values stored in the same areas belong
                // to item 3 and are copied there.
                for (int area = 0; area < DAXO_MOTION_V40::kAreas; ++area)
                {
                    record->struArea[area].fX = source.struArea[area].fX;
                    record->struArea[area].fY = source.struArea[area].fY;
                    record->struArea[area].fWidth = source.struArea[area].fWidth;
                    record->struArea[area].fHeight = source.struArea[area].fHeight;
                }
            }
            if (m_bCopyItems[3])
            {
                record->byMotionSensitive = source.byMotionSensitive;
                record->byConfigurationMode = source.byConfigurationMode;
                record->byDayNightCtrl = source.byDayNightCtrl;
                std::memcpy(&record->byBeginHour, &source.byBeginHour, 16);
                for (int area = 0; area < DAXO_MOTION_V40::kAreas; ++area)
                {
                    DAXO_MOTION_AREA& to = record->struArea[area];
                    const DAXO_MOTION_AREA& from = source.struArea[area];
                    // The member pointers run through the three sets of an area, and only size and
                    // sensitivity are taken from each.
                    for (auto set :
                         {&DAXO_MOTION_AREA::struSwitchOff, &DAXO_MOTION_AREA::struDay, &DAXO_MOTION_AREA::struNight})
                    {
                        (to.*set).byObjectSize = (from.*set).byObjectSize;
                        (to.*set).bySensitive = (from.*set).bySensitive;
                    }
                }
            }
            return m_pStreamCfg->SetMotionParameters(target.nLoginID, target.nNo, record.get()) >= 0;
        });
}

// Fills the page from the records held in memory. The modes come first, because choosing one sets
// up the widgets of that mode through OnMotionModeChanged.
void CMotionEventConfig::ShowMotionEventCfg()
{
    // Both marks are needed for a tick; GetConfigParameters relies on the same test to know how
    // the box was shown.
    m_ui.m_pcheckBox_Motion->setChecked(m_pMotion->byEnableHandleMotion != 0 &&
                                        (m_pMotion->dwHandleType & EventPage::kHandleUpload) != 0);
    m_ui.m_pCmb_Motion_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Motion_TriggerCamera, m_struTrigger.TriggerCameraID);
    const Cravel::MotionCap& items = m_pAbility->stMotionItems;
    m_ui.m_pCBEnableDisplay->setVisible(items.bHighlightDisplay);
    if (items.bHighlightDisplay)
    {
        m_ui.m_pCBEnableDisplay->setChecked(m_pMotion->byEnableDisplay != 0);
    }
    // Hidden to begin with; OnMotionModeChanged shows it again when expert mode is chosen.
    m_ui.m_pWidget_Expert->hide();
    if (items.bRegionTypeExist)
    {
        QComboBox* modes = m_ui.m_pcomboBox_Configuration;
        modes->clear();
        for (const std::string& type : items.vecRegionTypes)
        {
            if (type == "grid")
            {
                modes->addItem(tr("Normal"), kModeNormal);
            }
            else if (type == "area")
            {
                modes->addItem(tr("Expert"), kModeExpert);
            }
        }
        // A stored mode that the camera does not list gives -1 and clears the selection, which
        // CurrentMode takes as normal.
        modes->setCurrentIndex(modes->findData(int(m_pMotion->byConfigurationMode)));
    }
    if (m_ui.m_pcomboBox_Configuration->count() == 0)
    {
        // Without region types the grid is the only mode: its sensitivity and grid buttons are shown and taken.
        m_ui.label_21->show();
        m_ui.m_pSlider_Motion_Sensitivity->show();
        m_ui.m_pLineEdit_Motion_Sensitivity->show();
        m_ui.m_pBtnWhole_Motion->show();
        m_ui.m_pBtnDeleteAll_Motion->show();
        SetNormalInfo();
    }
    // Asked at each show: a holiday plan enabled meanwhile adds the holiday day.
    m_bHoliday = m_nLoginID != -1 && m_pStreamCfg->ParaseAllHolidayEnable(m_nLoginID);
    // Uses m_bHoliday, so it has to follow the query just above.
    SetArmSchedule();
    SetArmRegion();
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

// Swaps the normal and expert widgets, redraws the preview for the new mode and then loads that
// mode's values. An empty selection or an unknown mode changes nothing.
void CMotionEventConfig::OnMotionModeChanged(int index)
{
    if (index < 0)
    {
        return;
    }
    const int mode = m_ui.m_pcomboBox_Configuration->itemData(index).toInt();
    if (mode != kModeNormal && mode != kModeExpert)
    {
        return;
    }
    const bool expert = mode == kModeExpert;
    m_ui.label_21->setVisible(!expert);
    m_ui.m_pSlider_Motion_Sensitivity->setVisible(!expert);
    m_ui.m_pLineEdit_Motion_Sensitivity->setVisible(!expert);
    m_ui.m_pBtnWhole_Motion->hide();
    m_ui.m_pBtnDeleteAll_Motion->hide();
    m_ui.m_pWidget_Expert->setVisible(expert);
    // The combo already holds the new mode here, so the preview restarts with the matching kind of
    // area.
    SetArmRegion();
    if (expert)
    {
        SetExpertInfo();
    }
    else
    {
        SetNormalInfo();
    }
}

// Opens the live view for the current camera and draws the areas of the current mode on it. It
// returns early if the camera is absent or offline, the right is refused or the view does not
// start, and nothing is drawn then.
void CMotionEventConfig::SetArmRegion()
{
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr || !camera->IsOnline())
    {
        return;
    }
    // The running view may belong to another camera or mode, so drawing and picture are ended
    // before a new start.
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->StopDrawEventArea();
        m_pPlayWindow->StopLiveView();
    }
    CPublicClientController* facade = Facade();
    // The right is asked for at each start, so one withdrawn meanwhile takes effect at the next
    // redraw.
    if (facade == nullptr ||
        !facade->CheckCameraOperRight(1, m_uiCameraID, camera->GetCameraName(), this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (!m_pPlayWindow->StartLiveView(m_uiCameraID, Pendra::CBasePreview::STREAM_CAMERA))
    {
        return;
    }
    const bool pal = m_struVideoOut.byData[kVideoFormatByte] == 0;
    m_nPicWidth = kPictureWidth;
    // Width and height scale the expert rectangles both when drawn and when read back, so both
    // directions have to use the same pair.
    m_nPicHeight = pal ? kPalHeight : kNtscHeight;
    m_pPlayWindow->SetVideoFormat(pal);
    m_ui.m_pPreviewWnd_Motion->setFixedHeight(m_nPicHeight);
    m_pPlayWindow->SetEventAreaType(CEventAreaController::EventAreaMotion);
    const int mode = CurrentMode();
    if (mode == kModeExpert)
    {
        DrawExpertAreas();
    }
    else if (mode == kModeNormal)
    {
        m_pPlayWindow->SetEventAreaType(CEventAreaController::EventAreaMotion);
        m_nRows = pal ? kPalRows : kNtscRows;
        m_nColumns = kGridColumns;
        // Cells lie row by row: row 2, column 5 is cell 2 * 22 + 5 = 49. GetNormalParameters reads
        // them in the same order.
        QVector<bool> cells(m_nRows * m_nColumns, false);
        for (int row = 0; row < m_nRows; ++row)
        {
            for (int column = 0; column < m_nColumns; ++column)
            {
                cells[row * m_nColumns + column] = m_pMotion->byMotionScope[row][column] == 1;
            }
        }
        m_pPlayWindow->SetCellInfo(cells);
        m_pPlayWindow->StartDrawEventArea();
    }
}

// Turns the stored fractions into pixel rectangles for the editor. The handler may be null, and
// the loops then place nothing.
void CMotionEventConfig::DrawExpertAreas()
{
    m_pPlayWindow->SetEventAreaType(CEventAreaController::EventAreaMotionExpert);
    CMotionAreaExpertHandler* handler = m_pPlayWindow->GetEventAreaController()->GetMotionExpertHandler();
    const int width = m_nPicWidth;
    const int height = m_nPicHeight;
    for (int index = 0; index < AreaCount() && handler != nullptr; ++index)
    {
        const DAXO_MOTION_AREA& area = m_pMotion->struArea[index];
        // With a width of 352, fX 0.25 and fWidth 0.5 give left 88 and right 88 + 176 - 1 = 263,
        // the last pixel inside. An all-zero area gives right and bottom of -1, a null rectangle
        // that is read back as zeros.
        const int left = int(area.fX * float(width));
        const int top = int(area.fY * float(height));
        const int right = left + int(area.fWidth * float(width)) - 1;
        const int bottom = top + int(area.fHeight * float(height)) - 1;
        handler->m_rcArea[index] = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // The slots this camera does not have would show the last camera's areas, never saved here.
    for (int index = AreaCount(); index < DAXO_MOTION_V40::kAreas && handler != nullptr; ++index)
    {
        handler->m_rcArea[index] = QRect();
    }
    m_pPlayWindow->StartDrawEventArea();
    m_pPlayWindow->ShowMotionExpertRect();
}

QStringList CMotionEventConfig::ChangeToQStrings(int min, int max, int step)
{
    QStringList texts;
    // The step is tested before the division, so a step of 0 gives an empty list and never
    // divides.
    if (min > max || step <= 0 || max / step < 0)
    {
        return texts;
    }
    texts << QStringLiteral("%1").arg(min);
    for (int tick = 1; tick <= max / step; ++tick)
    {
        texts << QStringLiteral("%1").arg(tick * step);
    }
    return texts;
}

bool CMotionEventConfig::CheckTimeValid(QTime start, QTime end)
{
    // Equal times are refused, and so is a span over midnight such as 22:00 to 06:00.
    return start < end;
}

// Sets range, ticks, validator and value of the normal mode slider and edit from the stored byte,
// using the camera's scale.
void CMotionEventConfig::SetNormalInfo()
{
    OxelGUIToolkit::CRankSlider* slider = m_ui.m_pSlider_Motion_Sensitivity;
    QLineEdit* edit = m_ui.m_pLineEdit_Motion_Sensitivity;
    const std::uint8_t stored = m_pMotion->byMotionSensitive;
    const bool off = stored == DAXO_MOTION_V40::kSensitivityOff;
    switch (SensitivityScale())
    {
    case Scale::Level:
    {
        const Cravel::ValueRange& levels = m_pAbility->stMotionItems.stLevel;
        // Set before the range, because a new range can move the slider and OnSliderValueChanged
        // then divides by this step. It must never be 0.
        m_nStep = kLevelStep;
        const int min = levels.iMin * kLevelStep;
        const int max = levels.iMax * kLevelStep;
        slider->setRange(min, max);
        slider->SetTickStrings(ChangeToQStrings(min, max, kLevelStep));
        // While detection is stored as off, the edit must accept the 0 it shows, even if the
        // lowest level is higher.
        InstallValidator(edit, off ? 0 : min, max, this);
        slider->setValue(off ? 0 : stored * kLevelStep);
        // Written after the slider, whose signal puts its own value here. With levels from 1, a
        // camera stored as off leaves the slider at 20 while the edit shows 0.
        edit->setText(QString::number(off ? 0 : slider->value()));
        break;
    }
    case Scale::DeviceRange:
    {
        const Cravel::ValueRange& range = m_pAbility->stMotionSensitivity;
        m_nStep = 1;
        // The device's own limits are used as they are, and the byte is shown without conversion.
        slider->setRange(range.iMin, range.iMax);
        slider->SetTickStrings(ChangeToQStrings(range.iMin, range.iMax, 1));
        InstallValidator(edit, range.iMin, range.iMax, this);
        slider->setValue(stored);
        // The edit follows the slider also when the value was already the slider's.
        OnSliderValueChanged(slider->value());
        break;
    }
    case Scale::SixSteps:
        m_nStep = 1;
        slider->setRange(1, 6);
        slider->SetTickStrings(ChangeToQStrings(1, 6, 1));
        InstallValidator(edit, 1, 6, this);
        // The steps have no place for the off value, so it is shown by clearing the enable box and
        // the slider stays where it is.
        if (off)
        {
            m_ui.m_pcheckBox_Motion->setChecked(false);
        }
        else
        {
            // Stored 0 to 5 are shown as 1 to 6; GetNormalParameters takes the 1 off again.
            slider->setValue(stored + 1);
        }
        edit->setText(QString::number(slider->value()));
        break;
    }
}

// Shows the slider's value rounded down to a whole step: with a step of 20, 47 is shown as 40.
void CMotionEventConfig::OnSliderValueChanged(int value)
{
    const QSignalBlocker blocker(m_ui.m_pLineEdit_Motion_Sensitivity);
    m_ui.m_pLineEdit_Motion_Sensitivity->setText(QString::number(value - value % m_nStep));
}

void CMotionEventConfig::OnReleaseSlider()
{
    // Writes the edit again on release, so it matches the slider even if no value change was
    // reported.
    OnSliderValueChanged(m_ui.m_pSlider_Motion_Sensitivity->value());
}

// Takes a typed value over to the slider and writes back what the slider accepted. With a step of
// 20, "75" becomes 60; text that is no number counts as 0 and is lifted to the slider's minimum.
void CMotionEventConfig::OnSensitivityEditFinished(const QString& text)
{
    const int value = int(text.toUInt());
    QSlider* slider = m_ui.m_pSlider_Motion_Sensitivity;
    {
        // With its signal blocked, the slider does not write the edit as well; the text is set
        // once below.
        const QSignalBlocker blocker(slider);
        slider->setValue(value - value % m_nStep);
    }
    m_ui.m_pLineEdit_Motion_Sensitivity->setText(QString::number(slider->value() - slider->value() % m_nStep));
}

// Runs for a click and also from SetConfigable, so the dependent widgets follow both the box and
// the lock.
void CMotionEventConfig::OnMontionCheckStateChanged()
{
    const bool enabled =
        FollowEnableBox(m_ui.m_pcheckBox_Motion, m_ui.m_pFrameContainer_Motion, m_ui.m_pComboxMotionSound, true);
    m_ui.m_pCBEnableDisplay->setEnabled(enabled);
    // A camera stored as off has no sensitivity to show, so ticking the box gives the slider a
    // starting value, limited to its range.
    if (m_pMotion->byMotionSensitive == DAXO_MOTION_V40::kSensitivityOff && m_ui.m_pcheckBox_Motion->isChecked())
    {
        m_ui.m_pSlider_Motion_Sensitivity->setValue(3);
    }
}

void CMotionEventConfig::OnBtnWholeAreaClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->SetWholeEventAreaEnable(true);
    }
}

void CMotionEventConfig::OnBtnDeletAllClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->SetWholeEventAreaEnable(false);
    }
}

// Reads the normal mode widgets back into m_pMotion, reversing the mapping of SetNormalInfo.
void CMotionEventConfig::GetNormalParameters()
{
    // With the box clear the stored sensitivity is kept, so a camera read as off keeps its off
    // value.
    if (m_ui.m_pcheckBox_Motion->isChecked())
    {
        const int value = m_ui.m_pSlider_Motion_Sensitivity->value();
        int stored = value;
        switch (SensitivityScale())
        {
        case Scale::Level:
            // A slider at 60 is stored as 60 / 20 = 3; positions between two steps round down.
            stored = value / kLevelStep;
            break;
        case Scale::DeviceRange:
            break;
        case Scale::SixSteps:
            stored = value - 1;
            break;
        }
        m_pMotion->byMotionSensitive = static_cast<std::uint8_t>(stored);
    }
    // Without a running view, or before any grid was drawn, there are no cells to read, and the
    // stored grid stays.
    if (!m_pPlayWindow->IsLiveViewWorking() || m_nRows <= 0)
    {
        return;
    }
    QVector<bool> cells;
    m_pPlayWindow->GetCellInfo(cells);
    // An NTSC grid covers rows 0 to 14; the remaining rows of the record keep their values.
    for (int row = 0; row < m_nRows && row < DAXO_MOTION_V40::kScopeRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            const int index = row * kGridColumns + column;
            if (index < cells.size())
            {
                m_pMotion->byMotionScope[row][column] = cells[index] ? 1 : 0;
            }
        }
    }
}

// Reads what both modes share into m_pMotion: switches, mode, schedule and linkage. It can run
// many times between load and save, so the flags are built from the record as read and do not pile
// up.
void CMotionEventConfig::GetConfigParameters()
{
    // Against the record as read: a box or a tick undone is no change, whatever an earlier comparison wrote.
    const DAXO_MOTION_V40& read = *m_pMotionRead;
    if (m_ui.m_pcheckBox_Motion->isChecked())
    {
        m_pMotion->byEnableHandleMotion = 1;
        m_pMotion->dwHandleType |= EventPage::kHandleUpload;
    }
    else
    {
        // A record with the enable byte set but no upload flag was shown unticked. Leaving the box
        // alone then keeps that byte, so the page reports no change the user did not make.
        const bool shown = read.byEnableHandleMotion != 0 && (read.dwHandleType & EventPage::kHandleUpload) != 0;
        m_pMotion->byEnableHandleMotion = shown ? 0 : read.byEnableHandleMotion;
        m_pMotion->dwHandleType =
            (m_pMotion->dwHandleType & ~EventPage::kHandleUpload) | (read.dwHandleType & EventPage::kHandleUpload);
    }
    // The box is hidden for cameras without highlight display, and their stored byte is left
    // alone.
    if (!m_ui.m_pCBEnableDisplay->isHidden())
    {
        m_pMotion->byEnableDisplay = m_ui.m_pCBEnableDisplay->isChecked() ? 1 : 0;
    }
    // With no mode selected the stored one is kept, which also covers a mode the camera does not
    // list.
    if (m_nLoginID != -1 && m_ui.m_pcomboBox_Configuration->currentIndex() >= 0)
    {
        m_pMotion->byConfigurationMode =
            static_cast<std::uint8_t>(m_ui.m_pcomboBox_Configuration->currentData().toInt());
    }
    OxelGUIToolkit::WeekSchedule week;
    // If no week can be read from the combo, both the stored times and the holiday schedule stay.
    if (EventPage::ReadArmWeek(m_ui.m_pcomboBox_MotionSchedule, kScheduleType, m_bHoliday, week))
    {
        EventPage::ScheduleToRecord(week, &m_pMotion->struAlarmTime[0][0][0]);
        if (m_bHoliday)
        {
            EventPage::WeekToHoliday(week, m_struHoliday);
        }
    }

    // Starts all free and is filled from the front, which gives the same form as AdjustParams:
    // ticked outputs first, free entries after.
    std::vector<std::uint32_t> outputs(DAXO_MOTION_V40::kOutputs, kFree);
    std::size_t used = 0;
    for (int data : EventPage::CheckedRowData(m_ui.m_pTableWidget_Motion_Alarmout))
    {
        if (data >= 0 && used < outputs.size())
        {
            outputs[used++] = std::uint32_t(data);
        }
    }
    const bool differs = !std::equal(outputs.begin(), outputs.end(), std::begin(read.dwRelAlarmOut));
    std::copy(outputs.begin(), outputs.end(), m_pMotion->dwRelAlarmOut);
    // The output flag starts from its value as read, and the cases below change it only for a real
    // change of ticks.
    m_pMotion->dwHandleType =
        (m_pMotion->dwHandleType & ~EventPage::kHandleAlarmOut) | (read.dwHandleType & EventPage::kHandleAlarmOut);
    if ((read.dwHandleType & EventPage::kHandleAlarmOut) != 0)
    {
        // The camera had outputs linked and the user cleared them all, so the flag goes too.
        if (used == 0 && differs)
        {
            m_pMotion->dwHandleType &= ~EventPage::kHandleAlarmOut;
        }
    }
    else if (used != 0)
    {
        // The first output ticked on a camera without the flag switches the flag on.
        m_pMotion->dwHandleType |= EventPage::kHandleAlarmOut;
    }
    else
    {
        // With the flag off, listed outputs were shown unticked. Leaving them so puts the list
        // back as read, as an emptied list would count as a change.
        std::copy(std::begin(read.dwRelAlarmOut), std::end(read.dwRelAlarmOut), m_pMotion->dwRelAlarmOut);
    }

    std::fill(std::begin(m_pMotion->dwRelRecordChan), std::end(m_pMotion->dwRelRecordChan), kFree);
    std::size_t channels = 0;
    for (int data : EventPage::CheckedRowData(m_ui.m_pTableWidget_Motion_Record))
    {
        if (data >= 0 && channels < std::size(m_pMotion->dwRelRecordChan))
        {
            // Row data counts channels from 0 and the record from 1, so row 0 is stored as 1.
            // SetTriggerChanRecord takes the 1 off again.
            m_pMotion->dwRelRecordChan[channels++] = std::uint32_t(data) + 1;
        }
    }
    // The client actions go to m_struTrigger rather than the device record, and
    // CopiesOrLinkageChanged covers them in IsChanged.
    EventPage::ReadClientActions(m_ui.m_pTableWidget_Motion_Other, m_ui.m_pComboxMotionSound,
                                 m_ui.m_pCmb_Motion_TriggerCamera, m_struTrigger);
}

// Fills the expert combos from the camera's capabilities. Their signals then bring up the matching
// ranges and values, so the order of filling matters.
void CMotionEventConfig::SetExpertInfo()
{
    if (!ExpertSupported())
    {
        return;
    }
    const Cravel::MotionCap& items = m_pAbility->stMotionItems;
    if (items.bSwitchModesExist)
    {
        QComboBox* modes = m_ui.m_pcomboBox_SwitchDayNight;
        modes->clear();
        for (const std::string& mode : items.vecSwitchModes)
        {
            if (mode == "off")
            {
                modes->addItem(tr("off"), kSwitchOff);
            }
            else if (mode == "autoSwitch")
            {
                modes->addItem(tr("autoSwitch"), kSwitchAuto);
            }
            else if (mode == "scheduleSwitch")
            {
                modes->addItem(tr("scheduleSwitch"), kSwitchSchedule);
            }
        }
        // A change of index runs OnSwitchModeChanged, which arranges the time and day/night
        // widgets. A mode that is not listed gives -1, which counts as off.
        modes->setCurrentIndex(modes->findData(int(m_pMotion->byDayNightCtrl)));
    }
    else
    {
        // Another camera's switch modes, times and day/night sets would be written into this camera's record.
        m_ui.m_pcomboBox_SwitchDayNight->clear();
        QWidget* const timesAndSets[] = {m_ui.m_plabel_ScheduleStart, m_ui.m_ptimeEdit_Schedule_start,
                                         m_ui.m_plabel_ScheduleEnd,   m_ui.m_ptimeEdit_Schedule_end,
                                         m_ui.m_plabel_DayandNight,   m_ui.m_pcomboBox_DayAndNight};
        for (QWidget* widget : timesAndSets)
        {
            widget->hide();
        }
    }
    QComboBox* areas = m_ui.m_pcomboBox_RegionID;
    areas->clear();
    if (items.bAreaListExist)
    {
        for (int index = 0; index < AreaCount(); ++index)
        {
            // The first item added to the empty combo becomes current, and OnAreaIndexChanged(0)
            // then shows the first area's values.
            areas->addItem(tr("Area") + QString::number(index + 1), index);
        }
    }
}

// Shows the widgets that belong to the switch mode and sets up their ranges. Schedule needs times
// and day/night, auto only day/night, and off neither.
void CMotionEventConfig::OnSwitchModeChanged(int index)
{
    if (index < 0)
    {
        return;
    }
    const int mode = m_ui.m_pcomboBox_SwitchDayNight->itemData(index).toInt();
    const Cravel::MotionCap& items = m_pAbility->stMotionItems;
    QWidget* times[] = {m_ui.m_plabel_ScheduleStart, m_ui.m_ptimeEdit_Schedule_start, m_ui.m_plabel_ScheduleEnd,
                        m_ui.m_ptimeEdit_Schedule_end};
    auto fillDayNight = [this](const Cravel::MotionSwitchCap& cap)
    {
        if (!cap.bDayNightExist)
        {
            return;
        }
        QComboBox* dayNight = m_ui.m_pcomboBox_DayAndNight;
        {
            // Refilled silently and left at -1, so that choosing entry 0 afterwards is a real
            // change and runs OnDayAndNightChanged once.
            const QSignalBlocker blocker(dayNight);
            dayNight->clear();
            for (const std::string& set : cap.vecDayNight)
            {
                if (set == "day")
                {
                    dayNight->addItem(tr("day"), 0);
                }
                else if (set == "night")
                {
                    dayNight->addItem(tr("night"), 1);
                }
            }
            dayNight->setCurrentIndex(-1);
        }
        // This runs again at each change of mode; the unique connection keeps the slot from being
        // called several times for one movement.
        connect(m_ui.m_pSlider_Sensitivity_Expert, &QSlider::valueChanged, this,
                &CMotionEventConfig::OnSensitivityChanged, Qt::UniqueConnection);
        connect(m_ui.m_pSlider_Proportion, &QSlider::valueChanged, this, &CMotionEventConfig::OnProportionChanged,
                Qt::UniqueConnection);
        dayNight->setCurrentIndex(0);
    };
    switch (mode)
    {
    case kSwitchSchedule:
        for (QWidget* widget : times)
        {
            widget->show();
        }
        m_ui.m_plabel_DayandNight->show();
        m_ui.m_pcomboBox_DayAndNight->show();
        // Comes after the time edits are shown, because SetScheduleTime skips hidden ones.
        SetScheduleTime();
        fillDayNight(items.stScheduleSwitch);
        break;
    case kSwitchAuto:
        for (QWidget* widget : times)
        {
            widget->hide();
        }
        m_ui.m_plabel_DayandNight->show();
        m_ui.m_pcomboBox_DayAndNight->show();
        fillDayNight(items.stAutoSwitch);
        break;
    case kSwitchOff:
        for (QWidget* widget : times)
        {
            widget->hide();
        }
        m_ui.m_plabel_DayandNight->hide();
        m_ui.m_pcomboBox_DayAndNight->hide();
        // A new range clamps the slider's value; the area's stored value is shown below, never overwritten here.
        if (items.stOffSensitivity.bSupport)
        {
            const QSignalBlocker blocker(m_ui.m_pSlider_Sensitivity_Expert);
            m_ui.m_pSlider_Sensitivity_Expert->setRange(items.stOffSensitivity.iMin, items.stOffSensitivity.iMax);
            InstallValidator(m_ui.m_pSensitivityLineEdit, items.stOffSensitivity.iMin, items.stOffSensitivity.iMax,
                             this);
            connect(m_ui.m_pSlider_Sensitivity_Expert, &QSlider::valueChanged, this,
                    &CMotionEventConfig::OnSensitivityChanged, Qt::UniqueConnection);
        }
        if (items.stOffProportion.bSupport)
        {
            const QSignalBlocker blocker(m_ui.m_pSlider_Proportion);
            m_ui.m_pSlider_Proportion->setRange(items.stOffProportion.iMin, items.stOffProportion.iMax);
            InstallValidator(m_ui.m_pProportionLineEdit, items.stOffProportion.iMin, items.stOffProportion.iMax, this);
            connect(m_ui.m_pSlider_Proportion, &QSlider::valueChanged, this, &CMotionEventConfig::OnProportionChanged,
                    Qt::UniqueConnection);
        }
        // Puts the area's values without switching into the sliders, now that their ranges are
        // set.
        OnAreaIndexChanged(m_nCurAreaIndex);
        break;
    default:
        break;
    }
}

// Shows the day or night values of the current area, with the limits that the current switch mode
// allows for that set.
void CMotionEventConfig::OnDayAndNightChanged(int index)
{
    if (index < 0)
    {
        return;
    }
    const int set = m_ui.m_pcomboBox_DayAndNight->itemData(index).toInt();
    if (set != 0 && set != 1)
    {
        return;
    }
    const Cravel::MotionCap& items = m_pAbility->stMotionItems;
    const int switchMode = CurrentSwitchMode();
    const Cravel::MotionSwitchCap* cap = nullptr;
    if (switchMode == kSwitchAuto && items.stAutoSwitch.bSupport)
    {
        cap = &items.stAutoSwitch;
    }
    else if (switchMode == kSwitchSchedule && items.stScheduleSwitch.bSupport)
    {
        cap = &items.stScheduleSwitch;
    }
    // Used when the capabilities do not cover the current switch mode, so the references below
    // always have an object to refer to.
    const Cravel::ValueRange none;
    const Cravel::ValueRange& sensitivity =
        cap == nullptr ? none : (set == 0 ? cap->stDaySensitivity : cap->stNightSensitivity);
    const Cravel::ValueRange& proportion =
        cap == nullptr ? none : (set == 0 ? cap->stDayProportion : cap->stNightProportion);
    // Unlike CurrentSet, which refuses an index out of range, this limits it to a real area so
    // there is something to show.
    const int area = std::clamp(m_nCurAreaIndex, 0, DAXO_MOTION_V40::kAreas - 1);
    const DAXO_MOTION_AREA_PARAM& shown =
        set == 0 ? m_pMotion->struArea[area].struDay : m_pMotion->struArea[area].struNight;
    // Showing a set never stores into it.
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_Sensitivity_Expert);
        m_ui.m_pSlider_Sensitivity_Expert->setRange(sensitivity.iMin, sensitivity.iMax);
        m_ui.m_pSlider_Sensitivity_Expert->setValue(shown.bySensitive);
    }
    InstallValidator(m_ui.m_pSensitivityLineEdit, sensitivity.iMin, sensitivity.iMax, this);
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_Proportion);
        m_ui.m_pSlider_Proportion->setRange(proportion.iMin, proportion.iMax);
        m_ui.m_pSlider_Proportion->setValue(shown.byObjectSize);
    }
    InstallValidator(m_ui.m_pProportionLineEdit, proportion.iMin, proportion.iMax, this);
    // The edits show the stored number itself, even where the slider had to limit it: stored 120
    // with a maximum of 100 puts the slider at 100 and the edit at 120.
    m_ui.m_pSensitivityLineEdit->setText(QString::number(shown.bySensitive));
    m_ui.m_pProportionLineEdit->setText(QString::number(shown.byObjectSize));
}

// Makes an area current for both the drawing and the value widgets. Index -1, sent while the combo
// is cleared, leaves the earlier area in place.
void CMotionEventConfig::OnAreaIndexChanged(int index)
{
    if (index < 0)
    {
        return;
    }
    m_nCurAreaIndex = std::min(index, DAXO_MOTION_V40::kAreas - 1);
    if (CMotionAreaExpertHandler* handler = m_pPlayWindow->GetEventAreaController()->GetMotionExpertHandler())
    {
        handler->SetRoiIndex(m_nCurAreaIndex);
    }
    // With switching on, an area has two sets, and the day/night slot shows the one selected.
    if (CurrentSwitchMode() != kSwitchOff)
    {
        OnDayAndNightChanged(m_ui.m_pcomboBox_DayAndNight->currentIndex());
        return;
    }
    const DAXO_MOTION_AREA_PARAM& shown = m_pMotion->struArea[m_nCurAreaIndex].struSwitchOff;
    {
        // Blocked because a slider signal would write a limited value back into the record while
        // it is only being shown.
        const QSignalBlocker blocker(m_ui.m_pSlider_Sensitivity_Expert);
        m_ui.m_pSlider_Sensitivity_Expert->setValue(shown.bySensitive);
    }
    m_ui.m_pSensitivityLineEdit->setText(QString::number(shown.bySensitive));
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_Proportion);
        m_ui.m_pSlider_Proportion->setValue(shown.byObjectSize);
    }
    m_ui.m_pProportionLineEdit->setText(QString::number(shown.byObjectSize));
}

// Stores a slider movement in the current set of m_pMotion at once. GetExpertParameters does not
// read these sliders, so this slot and the edit's are where the values reach the record.
void CMotionEventConfig::OnSensitivityChanged(int value)
{
    if (DAXO_MOTION_AREA_PARAM* set = CurrentSet())
    {
        set->bySensitive = static_cast<std::uint8_t>(value);
    }
    const QSignalBlocker blocker(m_ui.m_pSensitivityLineEdit);
    m_ui.m_pSensitivityLineEdit->setText(QString::number(value));
}

void CMotionEventConfig::OnSenLineEditChanged(const QString& text)
{
    const int value = text.toInt();
    {
        // The slider's signal is blocked, so the value is stored below without going through
        // OnSensitivityChanged, and the typed text is not rewritten.
        const QSignalBlocker blocker(m_ui.m_pSlider_Sensitivity_Expert);
        m_ui.m_pSlider_Sensitivity_Expert->setValue(value);
    }
    if (DAXO_MOTION_AREA_PARAM* set = CurrentSet())
    {
        set->bySensitive = static_cast<std::uint8_t>(value);
    }
}

// Works like OnSensitivityChanged, but for the object size of the current set.
void CMotionEventConfig::OnProportionChanged(int value)
{
    if (DAXO_MOTION_AREA_PARAM* set = CurrentSet())
    {
        set->byObjectSize = static_cast<std::uint8_t>(value);
    }
    const QSignalBlocker blocker(m_ui.m_pProportionLineEdit);
    m_ui.m_pProportionLineEdit->setText(QString::number(value));
}

void CMotionEventConfig::OnProLineEditChanged(const QString& text)
{
    const int value = text.toInt();
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_Proportion);
        m_ui.m_pSlider_Proportion->setValue(value);
    }
    // Stored directly, since the blocked slider does not run OnProportionChanged.
    if (DAXO_MOTION_AREA_PARAM* set = CurrentSet())
    {
        set->byObjectSize = static_cast<std::uint8_t>(value);
    }
}

// Puts the stored switch times into the edits that are shown. GetExpertParameters leaves out
// hidden edits by the same test, so times that were never shown are not written back.
void CMotionEventConfig::SetScheduleTime()
{
    if (!m_ui.m_ptimeEdit_Schedule_start->isHidden())
    {
        m_ui.m_ptimeEdit_Schedule_start->setTime(QTime(m_pMotion->byBeginHour, m_pMotion->byBeginMin));
        m_ui.m_ptimeEdit_Schedule_start->setDisplayFormat(QStringLiteral("hh:mm"));
    }
    if (!m_ui.m_ptimeEdit_Schedule_end->isHidden())
    {
        m_ui.m_ptimeEdit_Schedule_end->setTime(QTime(m_pMotion->byEndHour, m_pMotion->byEndMin));
        m_ui.m_ptimeEdit_Schedule_end->setDisplayFormat(QStringLiteral("hh:mm"));
    }
}

// Reads switch mode, times and rectangles back into m_pMotion. Sensitivity and object size are
// already there, stored by the slider and edit slots.
void CMotionEventConfig::GetExpertParameters()
{
    m_pMotion->byDayNightCtrl = static_cast<std::uint8_t>(CurrentSwitchMode());
    // Hidden edits may hold another camera's time, so the stored one is kept.
    if (!m_ui.m_ptimeEdit_Schedule_start->isHidden())
    {
        const QTime start = m_ui.m_ptimeEdit_Schedule_start->time();
        m_pMotion->byBeginHour = static_cast<std::uint8_t>(start.hour());
        m_pMotion->byBeginMin = static_cast<std::uint8_t>(start.minute());
        m_pMotion->byBeginSec = static_cast<std::uint8_t>(start.second());
    }
    if (!m_ui.m_ptimeEdit_Schedule_end->isHidden())
    {
        const QTime end = m_ui.m_ptimeEdit_Schedule_end->time();
        m_pMotion->byEndHour = static_cast<std::uint8_t>(end.hour());
        m_pMotion->byEndMin = static_cast<std::uint8_t>(end.minute());
        m_pMotion->byEndSec = static_cast<std::uint8_t>(end.second());
    }
    CEventAreaController* editor = m_pPlayWindow->GetEventAreaController();
    CMotionAreaExpertHandler* handler = editor->GetMotionExpertHandler();
    // The editor's rectangles count only after an edit. Whole pixels would change untouched
    // values: fX 0.1 of 352 is drawn at 35 and would come back as 0.0994, a false change.
    const bool fromEditor = editor->GetMotionStatus() && handler != nullptr;
    const float width = float(m_nPicWidth);
    const float height = float(m_nPicHeight);
    for (int index = 0; index < AreaCount(); ++index)
    {
        DAXO_MOTION_AREA& area = m_pMotion->struArea[index];
        if (!fromEditor)
        {
            // Taken from the record as read, so rectangles that an earlier comparison wrote do not
            // linger.
            const DAXO_MOTION_AREA& read = m_pMotionRead->struArea[index];
            area.fX = read.fX;
            area.fY = read.fY;
            area.fWidth = read.fWidth;
            area.fHeight = read.fHeight;
            continue;
        }
        const QRect rect = handler->m_rcArea[index];
        // An emptied slot is saved as no area.
        if (rect.isNull() || !rect.isValid())
        {
            area.fX = area.fY = area.fWidth = area.fHeight = 0.0F;
            continue;
        }
        // Reverses DrawExpertAreas: left 88 and right 263 give 88 / 352 = 0.25 and (263 - 88 + 1)
        // / 352 = 0.5. The 1 is added because right and bottom are the last pixels inside.
        area.fX = float(rect.left()) / width;
        area.fY = float(rect.top()) / height;
        area.fWidth = float(rect.right() - rect.left() + 1) / width;
        area.fHeight = float(rect.bottom() - rect.top() + 1) / height;
    }
}

void CMotionEventConfig::OnDeleteArea()
{
    m_pPlayWindow->DeleteMotionExpertArea(m_nCurAreaIndex);
    // A deletion is an edit of the areas: the next read-back takes the editor's rectangles.
    m_pPlayWindow->GetEventAreaController()->SetMotionStatus(true);
}

void CMotionEventConfig::OnDeleteAll()
{
    // Empties the editor only; the record follows at the next read-back, for which the edit flag
    // is set below.
    m_pPlayWindow->DeleteMotionExpertAll();
    m_pPlayWindow->GetEventAreaController()->SetMotionStatus(true);
}

void CMotionEventConfig::ForgetRemovedCamera()
{
    // The preview is stopped before the base class lets go of the camera it shows.
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->StopDrawEventArea();
        m_pPlayWindow->StopLiveView();
    }
    CCameraEventPage::ForgetRemovedCamera();
}

// Turns the record's output list into one flag per output and fills the table from it.
void CMotionEventConfig::SetTriggerAlarmOut()
{
    std::vector<bool> linked(DAXO_MOTION_V40::kOutputs, false);
    const int bound = ScanBound(m_pMotion->dwMaxRelAlarmOutChanNum, DAXO_MOTION_V40::kOutputs);
    for (int index = 0; index < bound; ++index)
    {
        const std::uint32_t entry = m_pMotion->dwRelAlarmOut[index];
        // The first free entry ends the list; AdjustParams has already freed all entries after it.
        if (entry == kFree)
        {
            break;
        }
        // Numbers beyond the list come from the device and are skipped, as they would write
        // outside the flags.
        if (entry < linked.size())
        {
            linked[entry] = true;
        }
    }
    // Without the flag the listed outputs are not in force, so the rows are shown unticked.
    const bool checkRows = (m_pMotion->dwHandleType & EventPage::kHandleAlarmOut) != 0;
    // An alarm device is shown by its number of outputs alone, and the device linkage data is not
    // used.
    if (m_bAlarmDevice)
    {
        EventPage::FillAlarmDeviceOutTable(m_ui.m_pTableWidget_Motion_Alarmout, m_nAlarmDeviceOutputs, linked,
                                           checkRows);
        return;
    }
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pLocalOutputs = m_pAlarmOut->struLocal;
    device.pIPOutputs = &m_pAlarmOut->struIP;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidget_Motion_Alarmout, device, linked, checkRows);
}

void CMotionEventConfig::SetTriggerChanRecord()
{
    std::vector<bool> linked(EventPage::kChannelFlags, false);
    const int bound = ScanBound(m_pMotion->dwMaxRecordChanNum, DAXO_MOTION_V40::kRecordChannels);
    for (int index = 0; index < bound; ++index)
    {
        const std::uint32_t entry = m_pMotion->dwRelRecordChan[index];
        if (entry == kFree)
        {
            break;
        }
        // Channel 1 sets flag 0. Entries of 0 were made free by AdjustParams and already end the
        // scan.
        if (entry >= 1 && entry <= linked.size())
        {
            linked[entry - 1] = true;
        }
    }
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::FillRecordTable(m_ui.m_pTableWidget_Motion_Record, device, linked);
}

void CMotionEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidget_Motion_Other, m_ui.m_pComboxMotionSound, m_struTrigger);
}

void CMotionEventConfig::SetArmSchedule()
{
    // Cameras without motion support report no usable number of time segments per day, so the
    // general one is used.
    const int segments = MotionSupported() ? m_pAbility->stMotion.iSegmentsPerDay : EventPage::kSegmentsPerDay;
    UpdateTemplateName();
    OxelGUIToolkit::WeekSchedule week = EventPage::ScheduleFromRecord(&m_pMotion->struAlarmTime[0][0][0]);
    // The device keeps holiday times in a record of their own; they are merged into the week so
    // that the combo is matched against both.
    if (m_bHoliday)
    {
        EventPage::HolidayToWeek(m_struHoliday, week);
    }
    EventPage::ShowArmWeek(m_ui.m_pcomboBox_MotionSchedule, kScheduleType, week, segments);
}

void CMotionEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_MotionSchedule, kScheduleType);
}

void CMotionEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_MotionSchedule->currentData().toInt();
    // From the button, the custom entry names no template to open, so the dialog starts at 0. When
    // the combo leads here, sender() is the combo and the custom entry is passed on.
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_Motion)
    {
        chosen = 0;
    }
    const int segments = MotionSupported() ? m_pAbility->stMotion.iSegmentsPerDay : EventPage::kSegmentsPerDay;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, segments);
}

void CMotionEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    // Choosing a named template needs no dialog; it is read from the combo at the next comparison
    // or save.
    if (m_ui.m_pcomboBox_MotionSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

// The names are refreshed whatever schedule type is reported.
void CMotionEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
