/*
 * Shows one alarm input's linkage settings on the form and collects the operator's edits back into
 * its records. Picking a tree row sets the id and type, Load reads the records, a saved copy is
 * taken, ShowAlarmInEventCfg draws them, and any lock by SetConfigable comes last. IsChanged runs
 * the other way: GetConfigParameters writes the form into the working records, which are then
 * compared with the saved ones. An id of -1 means that no input is chosen. Device inputs hold
 * their links as lists of numbers, wireless and call-for-help inputs as one byte per output or
 * channel.
 */
#include "ui/EventManagement/AlarmInEventConfig.h"
#include "ui/EventManagement/AlarmInEventRecords.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventAlarmDevice.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventNameField.h"
#include "ui/EventManagement/EventObjectActions.h"
#include "ui/EventManagement/EventPageSteps.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/EventManagement/EventSoundList.h"
#include "ui/EventManagement/ObjectPageSetUp.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/CheckedAlarmInModel.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include <PluginAPI/Plugin/IAlarmInput.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Gantrel/DeviceAbilityMgr.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTextCodec>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <cstring>
#include <list>

namespace
{
constexpr int kActionColumnWidth = 210;
constexpr int kActionTableWidth = 320;
constexpr int kEventConfigRight = 408;
constexpr int kAlarmInIDRole = 696;
constexpr int kAlarmInTypeRole = 698;
constexpr int kOtherMakerRole = 670;
constexpr int kRowDataRole = Qt::UserRole;
constexpr int kAlarmInputSound = 3;
// Marks a missing input, camera or sound. Cast to int it is -1, so the page's "no input" id and
// this value turn into each other.
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kOutputMapEntries = DaxoAlarmIn::kOutputEntries;
constexpr int kChannelMapEntries = DaxoAlarmIn::kChannelEntries;
// Rows 0 to 2 of the client action table are fixed. This row and the next come and go with the
// device, so their numbers hold only while the rows are added in this order and removed from the
// bottom.
constexpr int kAutoPreviewRow = 3;
constexpr int kMonitorWallRow = 4;
constexpr int kAllRows = 5;
// The alarm input's client actions are kept under event type 0.
constexpr auto kAlarmInEvent = tessel::Event::EventType(0);

// Decides which record an input is kept in. Both device values share one record, and the other two
// have their own records on the related camera.
enum AlarmInType
{
    kDeviceInput = 0,
    kDeviceInputToo = 1,
    kWireless = 2,
    kCallHelp = 3,
};

bool IsDeviceInput(int type)
{
    return type == kDeviceInput || type == kDeviceInputToo;
}

// Clears the raw bytes, padding included, so it suits plain records without constructors or owned
// memory.
template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

// Compares raw bytes, padding included: two records are the same only when one is an exact copy of
// the other or was left untouched field by field.
template <class Record> bool Same(const Record& left, const Record& right)
{
    return std::memcmp(&left, &right, sizeof(Record)) == 0;
}

std::uint32_t Word(const std::uint8_t* bytes, std::size_t at)
{
    return DaxoRecord::Word(bytes, at);
}

void SetWord(std::uint8_t* bytes, std::size_t at, std::uint32_t value)
{
    DaxoRecord::SetWord(bytes, at, value);
}

using EventPage::Facade;
using EventPage::Information;

// An input counts as enabled only when both its enable byte and the upload bit of its handle word
// are set. An enable byte of 1 without the bit is shown as off.
bool Enabled(std::uint8_t enable, std::uint32_t handle)
{
    return enable != 0 && (handle & EventPage::kHandleUpload) != 0;
}

using EventPage::RowChecked;
using EventPage::SetRowChecked;

// Output-link bit: against the saved record, a checked row sets it; nothing checked without it puts the saved
// outputs back; nothing checked with it clears it only when the outputs differ from the saved ones.
bool DecideOutputLink(std::uint32_t& handle, std::uint32_t savedHandle, bool anyChecked, bool outputsDiffer)
{
    if ((savedHandle & EventPage::kHandleAlarmOut) == 0)
    {
        if (anyChecked)
        {
            handle |= EventPage::kHandleAlarmOut;
            return false;
        }
        return true; // keep the saved outputs
    }
    // With nothing checked and the outputs equal to the saved ones, the bit stays set. An
    // untouched form therefore gives back the handle word it was read with.
    if (!anyChecked && outputsDiffer)
    {
        handle &= ~EventPage::kHandleAlarmOut;
    }
    return false;
}
} // namespace

CAlarmInEventConfig::CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pRecords(std::make_unique<Records>()),
      m_eventAbility(std::make_unique<Cravel::EventAbility>(std::string())),
      m_basicCapability(std::make_unique<Cravel::BasicCapability>(std::string()))
{
    // Nothing has been read yet, so the working and saved records must start out equal and empty.
    Zero(*m_pRecords);
    m_ui.m_pWidgetPTZLink->hide();
    m_pStreamCfgBusiness = new Tessel::CStreamCfgBusiness();
    m_pDeviceCfgBusiness = new Tessel::CDeviceCfgBusiness();

    CPublicClientController* facade = Facade();
    m_pAlarmInModel = facade != nullptr ? facade->GetAlarmInputGroupMgrModel() : nullptr;
    if (m_pAlarmInModel != nullptr)
    {
        // The signal comes before the rows go, which lets the slot still walk them and read their
        // ids.
        connect(m_pAlarmInModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CAlarmInEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_ui.m_pAlarmInTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CAlarmInEventConfig::OnTreeIndexChanged);
    m_ui.m_pAlarmInTreeViewWidget->SetTitle(tr("Alarm Input"));

    // The two filters are chained: the second takes the first as its source, so a row reaches the
    // tree only if it passes both. The first keeps rows whose role value matches "0", the second
    // hides those whose type matches "4", a type this page has no record for.
    m_pOtherMakerFilter = new OxelGUIToolkit::CSortFilterModel(this);
    m_pOtherMakerFilter->setDynamicSortFilter(true);
    m_pOtherMakerFilter->setFilterRole(kOtherMakerRole);
    m_pOtherMakerFilter->setFilterRegExp(QStringLiteral("0"));
    m_pOtherMakerFilter->setSourceModel(m_pAlarmInModel);
    m_pTypeFilter = new OxelGUIToolkit::CSortFilterModel(this);
    m_pTypeFilter->setDynamicSortFilter(true);
    m_pTypeFilter->SetFilterMode(OxelGUIToolkit::CSortFilterModel::HideMatching);
    m_pTypeFilter->setFilterRole(kAlarmInTypeRole);
    m_pTypeFilter->setFilterRegExp(QStringLiteral("4"));
    m_pTypeFilter->setSourceModel(m_pOtherMakerFilter);
    m_ui.m_pAlarmInTreeViewWidget->SetModel(m_pTypeFilter);

    connect(m_ui.m_pcheckBox_AlarmIn, &QCheckBox::stateChanged, this, &CAlarmInEventConfig::OnAlarmInCheckStateChanged);
    connect(m_ui.m_pBtnAlarmInSave, &QPushButton::clicked, this, &CAlarmInEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnCopyto_AlarmIn, &QPushButton::clicked, this, &CAlarmInEventConfig::OnCopyto);

    m_ui.m_pEdit_AlarmIn_Name->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    m_ui.m_pRadioButtonNO->setChecked(true);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CAlarmInEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_AlarmIn, &QPushButton::clicked, this, &CAlarmInEventConfig::OnEditTemplate);
    // The activated signal is sent for the user's own choice, also of the entry already shown, and
    // not when code sets the index. Drawing a schedule therefore does not open the template
    // dialog.
    connect(m_ui.m_pcomboBox_AlarmInSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CAlarmInEventConfig::OnScheduleComboBoxIndexChanged);

    m_ui.m_pTableWidget_AlarmIn_Alarmout->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidget_AlarmIn_Record->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidget_AlarmIn_Other->SetHeaderLabel(0, tr("Client Action Linkage"));
    // Wide enough for the header and the longest action's text beside its check box.
    m_ui.m_pTableWidget_AlarmIn_Other->setColumnWidth(0, kActionColumnWidth);
    m_ui.m_pTableWidget_AlarmIn_Other->setMinimumWidth(kActionTableWidth);
    m_ui.m_pTableWidget_AlarmIn_Other->setMaximumWidth(kActionTableWidth);

    m_pCameraModel = new CCombinationModelWithClearItem(this);
    Vistrel::CLogicModel* cameras = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    // The remaining steps depend on the camera model, including the first filling of the sound
    // list and the locked state in which the page waits for an input.
    if (cameras != nullptr)
    {
        m_pCameraModel->AddModel(cameras);
        m_ui.m_pComboBox_AlarmIn_TriggerCamera->SetLocationModel(m_pCameraModel);
        m_ui.m_pComboBox_AlarmIn_TriggerCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(m_ui.m_pComboBox_AlarmIn_TriggerCamera, &CGroupComboBox::SignalPressed, this,
                &CAlarmInEventConfig::OnComboBoxTriggerCameraPressed);
        connect(facade, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CAlarmInEventConfig::OnAlarmSoundChanged);
        SetConfigable(false);
        OnAlarmSoundChanged();
    }
}

// These three were made with new and are deleted by hand. The filters and the camera model have
// this object as their Qt parent and go with it.
CAlarmInEventConfig::~CAlarmInEventConfig()
{
    delete m_pStreamCfgBusiness;
    delete m_pDeviceCfgBusiness;
    delete m_pScheduleTemplate;
}

// Answers null for kNone, which also covers an unset id: -1 cast to unsigned is 0xFFFFFFFF.
tessel::IAlarmInput* CAlarmInEventConfig::FindAlarmInput(unsigned int id) const
{
    return m_pAlarmInModel != nullptr && id != kNone ? m_pAlarmInModel->FindAlarmInputByAlarmInputID(id) : nullptr;
}

// False after a refused read, or when the camera holds no record for the input. IsChanged, Update
// and the tree slot all ask this before they let the page edit or collect anything.
bool CAlarmInEventConfig::OwnRecordRead() const
{
    return !m_bRecordUnread;
}

bool CAlarmInEventConfig::MonitorWallOffered() const
{
    return EventPage::MonitorWallOffered();
}

// The rows in the table at the moment, not a fixed number: ShowAlarmInEventCfg adds and removes
// the last two as the device type changes.
int CAlarmInEventConfig::ClientActionRowsOffered() const
{
    return m_ui.m_pTableWidget_AlarmIn_Other->rowCount();
}

// Uses the device's own limit when the ability was read and is above zero, otherwise the common
// default.
int CAlarmInEventConfig::SegmentsPerDay() const
{
    return m_eventAbility->bValid && m_eventAbility->iDeviceSegmentsPerDay > 0 ? m_eventAbility->iDeviceSegmentsPerDay
                                                                               : EventPage::kSegmentsPerDay;
}

// Works on m_nAlarmInID, which the caller must set first together with the type; the argument is
// not used. False means that the input is gone or has no number, and the records then still hold
// what was there before.
bool CAlarmInEventConfig::Load(unsigned int /*resourceID*/)
{
    m_pAlarmInput = FindAlarmInput(unsigned(m_nAlarmInID));
    if (m_nAlarmInID == -1 || m_pAlarmInput == nullptr)
    {
        return false;
    }
    m_strName = OxelGUIToolkit::ConvertToUnicode(m_pAlarmInput->GetAlarmInputName().c_str());
    m_nAlarmInNo = m_pAlarmInput->GetAlarmInputNo();
    if (m_nAlarmInNo == -1)
    {
        return false;
    }
    m_nRelatedChanNo = m_pAlarmInput->GetRelatedChannelNo();
    m_nDeviceLoginID = m_pAlarmInput->GetUserID();
    // Without a login one is started here, and its result is waited for inside
    // GetRemoteParameters, behind the wait dialog.
    if (m_nDeviceLoginID == -1)
    {
        EventPage::StartDeferredLogin(this, m_pLoginWaitManager, m_bWaitLogin, m_pAlarmInput->GetDeviceGUID());
    }
    // Kept in a local because m_nAlarmInID is reset to -1 if the input's row is removed before the
    // read is over.
    const unsigned int id = unsigned(m_nAlarmInID);
    // Both are reset here because the read adds to the error list and, for device inputs, sets the
    // flag only on failure. A failure of the previous input would otherwise stick to this one.
    m_bRecordUnread = false;
    m_vecReadErrors.clear();
    EventPage::RunWithWaitDialog(m_pParent, [this] { GetRemoteParameters(); });
    EventPage::ShowReadErrors(m_vecReadErrors, this);

    // An input that keeps no linkage yet has none: no camera, no sound (a zeroed record would name camera and
    // sound 0, which the form cannot show, so every later check would report a change nobody made).
    m_struTriggerAction = tessel::TriggerActionStruct();
    // Looked up again by id, since the pointer taken before the read may no longer be the one to
    // use. It can be null from here on, which the caller checks before asking whether the input is
    // online.
    m_pAlarmInput = FindAlarmInput(id);
    if (m_pAlarmInput != nullptr)
    {
        m_pAlarmInput->GetEvent(m_struTriggerAction, kAlarmInEvent);
    }
    return true;
}

// Reads in two layers: the device-level data, which all inputs of one login share, and then the
// record of this one input. It fills members only and touches no widget. Failures are gathered in
// m_vecReadErrors and shown by Load afterwards.
void CAlarmInEventConfig::GetRemoteParameters()
{
    int login = m_nDeviceLoginID;
    bool readDevice = true;
    if (m_bWaitLogin)
    {
        // Gives the login the deferred attempt ended with, or -1. The wait flag is dropped at once
        // so that the next input does not wait for a login that is already settled.
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
        if (login == -1)
        {
            // Besides telling the caller that there is no connection, -1 makes the next successful
            // login differ from the cached one, so the device data is read again then.
            m_nLoginID = -1;
            readDevice = false;
        }
    }
    // m_nLoginID is the login that m_device and the abilities were read with. Moving between two
    // inputs of the same device therefore skips the device-level reads.
    if (readDevice && login == m_nLoginID)
    {
        readDevice = false; // the device data is still valid
    }
    if (readDevice)
    {
        m_nLoginID = login;
        // The device record, the first IP channel group and the outputs: each refused read is told.
        unsigned int error = 0;
        EventPage::ReadDeviceLevelData(*m_pDeviceCfgBusiness, m_nLoginID, m_device, error, &m_vecReadErrors);
        // Fresh objects each time, so that a query which fails does not leave the previous
        // device's abilities in place.
        m_eventAbility = std::make_unique<Cravel::EventAbility>(std::string());
        unsigned int status = 0;
        Cravel::EventAbility::GetEventAbility(*m_eventAbility, status, m_nLoginID, 1);
        m_basicCapability = std::make_unique<Cravel::BasicCapability>(std::string());
        Cravel::BasicCapability::GetBasicCapability(*m_basicCapability, status, m_nLoginID);
    }

    Records& records = *m_pRecords;
    Zero(records.struHoliday);
    m_bHolidayRead =
        m_pDeviceCfgBusiness->GetAlarmInputHolidayParameters(m_nLoginID, m_nAlarmInNo, &records.struHoliday) >= 0;
    // The saved copy is taken even when the read failed. Both sides are then equal, and the
    // holiday record does not count as an edit.
    records.struHolidaySaved = records.struHoliday;

    if (IsDeviceInput(m_nAlarmInType))
    {
        // Cleared before the read, so that without a login or after a refusal nothing of the
        // previously shown input remains.
        Zero(records.struAlarmInCfg);
        Zero(records.struIPAlarmInCfg);
        if (m_nLoginID != -1)
        {
            const int read = m_pDeviceCfgBusiness->GetAlarmInputParameters(
                m_nLoginID, m_nAlarmInNo, &records.struAlarmInCfg, &records.struIPAlarmInCfg);
            // The wrapper answers 0 for a refused record too, leaving it zero: a zero size word means not read.
            if (read < 0 || Word(records.struAlarmInCfg.byData, DaxoAlarmIn::kSize) == 0)
            {
                m_bRecordUnread = true;
                m_vecReadErrors.push_back(DAXO_GetLastError());
            }
        }
    }
    else if (m_nAlarmInType == kWireless || m_nAlarmInType == kCallHelp)
    {
        Zero(records.struWirelessAlarm);
        Zero(records.struCallHelpAlarm);
        // The camera returns all its auxiliary alarms in one block. It is read whole into a
        // temporary, and the record wanted is picked out below.
        auto alarms = std::make_unique<tagDAXO_IPC_AUX_ALARMCFG>();
        Zero(*alarms);
        if (m_pStreamCfgBusiness->GetAuxAlarmInfo(m_nLoginID, m_nRelatedChanNo, alarms.get()) == -1)
        {
            // Told also without a login: the camera's settings are read whatever the login gave.
            m_bRecordUnread = true;
            m_vecReadErrors.push_back(DAXO_GetLastError());
            return;
        }
        // An input whose record the camera does not hold has nothing to show or write back.
        const bool found = m_nAlarmInType == kWireless
                               ? AlarmInRecords::FindWireless(*alarms, m_nAlarmInNo, records.struWirelessAlarm)
                               : AlarmInRecords::FindCallHelp(*alarms, records.struCallHelpAlarm);
        m_bRecordUnread = !found;
    }
}

// Leaves the old input first and then takes the new one. Edits are offered for saving, the form is
// emptied, and only then are the id and type set and the records read. Each early return leaves
// the page locked or without an input.
void CAlarmInEventConfig::OnTreeIndexChanged(QModelIndex miIndex)
{
    // The id is read before the question is asked, because the model may change while the message
    // box is open and the index could then be out of date.
    const QVariant data = miIndex.isValid() ? miIndex.data(kAlarmInIDRole) : QVariant();
    const unsigned int id = data.isValid() ? data.toUInt() : kNone;
    // Must come before Clear: IsChanged collects the form, and an emptied form would be taken for
    // the operator's edits.
    if (m_nAlarmInID != -1 && IsChanged())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent,
                QPixmap()) == 1)
        {
            OnBtnSave();
        }
    }
    Clear();
    // Stays -1 unless the new input is found, so a failed change of row leaves nothing for
    // IsChanged to offer.
    m_nAlarmInID = -1;
    const bool mayEdit = id != kNone;
    if (!mayEdit)
    {
        m_pAlarmInput = nullptr;
        m_ui.m_pBtnAlarmInSave->setEnabled(false);
        m_ui.m_pBtnCopyto_AlarmIn->setEnabled(false);
        m_ui.m_pcheckBox_AlarmIn->setEnabled(false);
        m_ui.m_pCheckLinkPTZ->setEnabled(false);
        return;
    }
    CPublicClientController* facade = Facade();
    // Asked in the mode that tells the operator, once for each chosen input. The checks made on
    // every change of the enable box use the silent mode.
    const bool right =
        facade != nullptr && facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_TELL);
    m_ui.m_pBtnAlarmInSave->setEnabled(right);
    m_ui.m_pBtnCopyto_AlarmIn->setEnabled(right);
    m_ui.m_pcheckBox_AlarmIn->setEnabled(right);
    m_ui.m_pCheckLinkPTZ->setEnabled(right);
    tessel::IAlarmInput* input = FindAlarmInput(id);
    if (input == nullptr)
    {
        return;
    }
    m_nAlarmInID = int(id);
    const QString name = OxelGUIToolkit::ConvertToUnicode(input->GetAlarmInputName().c_str());
    m_ui.m_pLabelTitle_AlarmIn->setText(name + QLatin1Char(' ') + tr("Event Configuration"));
    // Set before Load, because GetRemoteParameters chooses the record to read by this type.
    m_nAlarmInType = input->GetAlarmInputType();
    if (!Load(id))
    {
        SetConfigable(false);
        return;
    }
    // The copies to compare with are taken from the data as read, before the form is drawn and
    // before anything can be collected from it.
    m_pRecords->Keep();
    m_struTriggerActionSaved = m_struTriggerAction;
    // Drawn before the locks below. Setting the enable box can run OnAlarmInCheckStateChanged,
    // which would unlock the controls again if the lock had come first.
    ShowAlarmInEventCfg();
    if (m_nLoginID == -1)
    {
        SetConfigable(false);
        Information()->ShowInfoAtRightBottomANDAddEvent(
            m_strName + QStringLiteral(": ") + tr("Failed to connect to the device."), m_pParent);
    }
    else if (m_pAlarmInput == nullptr || !m_pAlarmInput->IsOnline())
    {
        SetConfigable(false);
        Information()->ShowInfoAtRightBottomANDAddEvent(
            m_strName + QStringLiteral(": ") + tr("Alarm input is offline."), m_pParent);
    }
    else if (!OwnRecordRead())
    {
        // Never offered for editing: a save would write a zeroed record over the device's.
        SetConfigable(false);
    }
}

void CAlarmInEventConfig::OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    // Every removed row counts, and the inputs under a removed group too.
    if (m_nAlarmInID == -1 || m_pAlarmInModel == nullptr)
    {
        return;
    }
    // A stack of indexes still to look at: the removed rows first, then the children of each one
    // taken off. An input is found at any depth, and the walk ends as soon as it is.
    std::vector<QModelIndex> pending;
    for (int row = iFirst; row <= iLast; ++row)
    {
        pending.push_back(m_pAlarmInModel->index(row, 0, miParent));
    }
    while (!pending.empty())
    {
        const QModelIndex index = pending.back();
        pending.pop_back();
        if (!index.isValid())
        {
            continue;
        }
        const QVariant id = index.data(kAlarmInIDRole);
        if (id.isValid() && id.toUInt() != kNone && int(id.toUInt()) == m_nAlarmInID)
        {
            // With the id gone, IsChanged answers false, so the next tree change does not offer to
            // save an input that no longer exists.
            m_nAlarmInID = -1;
            m_pAlarmInput = nullptr;
            return;
        }
        for (int child = 0; child < m_pAlarmInModel->rowCount(index); ++child)
        {
            pending.push_back(m_pAlarmInModel->index(child, 0, index));
        }
    }
}

// Draws the working records, not the device's present state. The parts that do not apply to the
// type are hidden: a call for help has no name, and only device inputs have a contact state and a
// schedule.
void CAlarmInEventConfig::ShowAlarmInEventCfg()
{
    const Records& records = *m_pRecords;
    bool enabled = false;
    QString name;
    if (IsDeviceInput(m_nAlarmInType))
    {
        enabled = Enabled(records.struAlarmInCfg.byData[DaxoAlarmIn::kEnable],
                          Word(records.struAlarmInCfg.byData, DaxoAlarmIn::kHandleType));
        name = EventPage::StoredName(records.struAlarmInCfg.byData + DaxoAlarmIn::kName);
    }
    else if (m_nAlarmInType == kWireless)
    {
        enabled = Enabled(records.struWirelessAlarm.byData[DaxoWirelessAlarm::kEnable],
                          Word(records.struWirelessAlarm.byData, DaxoWirelessAlarm::kHandleType));
        name = EventPage::StoredName(records.struWirelessAlarm.byData + DaxoWirelessAlarm::kName);
    }
    else if (m_nAlarmInType == kCallHelp)
    {
        enabled = Enabled(records.struCallHelpAlarm.byData[DaxoCallHelpAlarm::kEnable],
                          Word(records.struCallHelpAlarm.byData, DaxoCallHelpAlarm::kHandleType));
    }
    // A change of this box also enables or disables the rest of the frame through
    // OnAlarmInCheckStateChanged.
    m_ui.m_pcheckBox_AlarmIn->setChecked(enabled);

    const bool named = m_nAlarmInType != kCallHelp;
    m_ui.m_pLabelAlarmName_AlarmIn->setVisible(named);
    m_ui.m_pEdit_AlarmIn_Name->setVisible(named);
    if (named)
    {
        m_ui.m_pEdit_AlarmIn_Name->setText(name);
    }

    const bool device = IsDeviceInput(m_nAlarmInType);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.m_LabelAlarmStatus), static_cast<QWidget*>(m_ui.m_pRadioButtonNC),
          static_cast<QWidget*>(m_ui.m_pRadioButtonNO), static_cast<QWidget*>(m_ui.m_pLabelSchedule_AlarmIn),
          static_cast<QWidget*>(m_ui.m_pcomboBox_AlarmInSchedule), static_cast<QWidget*>(m_ui.m_pBtnTemplate_AlarmIn)})
    {
        widget->setVisible(device);
    }
    if (device)
    {
        // The value 1 selects the NC button and anything else NO, the same rule
        // GetConfigParameters uses to write the byte back.
        const bool closed = records.struAlarmInCfg.byData[DaxoAlarmIn::kStatus] == 1;
        m_ui.m_pRadioButtonNC->setChecked(closed);
        m_ui.m_pRadioButtonNO->setChecked(!closed);
        // Must be known before SetArmSchedule, which adds the holidays to the week only when this
        // is set.
        m_bHolidayEnabled = m_nLoginID != -1 && m_pStreamCfgBusiness->ParaseAllHolidayEnable(m_nLoginID);
        SetArmSchedule();
    }

    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();

    m_ui.m_pComboBox_AlarmIn_TriggerCamera->ClearCurrentIndex();
    if (m_struTriggerAction.TriggerCameraID != kNone)
    {
        EventPage::SelectLinkedCamera(m_ui.m_pComboBox_AlarmIn_TriggerCamera, m_struTriggerAction.TriggerCameraID);
    }

    CCheckTableWidgetEx* actions = m_ui.m_pTableWidget_AlarmIn_Other;
    const bool monitorWall = MonitorWallOffered();
    if (IsTransDevice())
    {
        m_ui.m_pTableWidget_AlarmIn_Record->hide();
        // The lower row goes first. Removing row 3 before it would move row 4 up to 3, and the
        // second removal would then miss it.
        if (monitorWall && actions->rowCount() > kMonitorWallRow)
        {
            actions->removeRow(kMonitorWallRow);
        }
        if (actions->rowCount() > kAutoPreviewRow)
        {
            actions->removeRow(kAutoPreviewRow);
        }
    }
    else
    {
        m_ui.m_pTableWidget_AlarmIn_Record->show();
        // After a device without these rows the table has three: this adds row 3, and the next
        // block adds row 4 if the monitor wall is offered. The check states are set here because
        // SetOtherLinkage ran before the rows existed.
        if (actions->rowCount() <= kAutoPreviewRow)
        {
            const int row = actions->AddBottomLevelItem();
            actions->SetText(row, 0, tr("Alarm AutoPreview"));
            actions->SetCheckState(row, 0, m_struTriggerAction.TriggerVideo);
        }
        if (monitorWall && actions->rowCount() <= kMonitorWallRow)
        {
            const int row = actions->AddBottomLevelItem();
            actions->SetText(row, 0, tr("Warning on Monitor"));
            actions->SetCheckState(row, 0, m_struTriggerAction.TriggerTVWall);
        }
    }
}

// Gives the checked outputs in both forms the records need: a flag for each index and a list of
// the indexes in row order. With outputs 0 and 2 checked, map[0] and map[2] are true and the list
// is 0, 2.
void CAlarmInEventConfig::ReadOutputTable(std::vector<bool>& map, std::vector<std::uint32_t>& list) const
{
    map.assign(std::size_t(kOutputMapEntries), false);
    list.clear();
    const QTableWidget* table = m_ui.m_pTableWidget_AlarmIn_Alarmout;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        const int index = cell != nullptr ? cell->data(kRowDataRole).toInt() : -1;
        // Rows without a cell or with an index outside the map are passed over, which keeps the
        // write below within the vector.
        if (index < 0 || index >= kOutputMapEntries)
        {
            continue;
        }
        // A partly checked box counts as linked.
        const bool linked = cell->checkState() != Qt::Unchecked;
        map[std::size_t(index)] = linked;
        if (linked)
        {
            list.push_back(std::uint32_t(index));
        }
    }
}

// Works like ReadOutputTable, except that the list counts channels from 1 while the map counts
// from 0. A checked row with index 4 sets map[4] and adds 5 to the list; GetTriggerRecordChannel
// undoes the shift.
void CAlarmInEventConfig::ReadRecordTable(std::vector<bool>& map, std::vector<std::uint32_t>& list) const
{
    map.assign(std::size_t(kChannelMapEntries), false);
    list.clear();
    const QTableWidget* table = m_ui.m_pTableWidget_AlarmIn_Record;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        const int index = cell != nullptr ? cell->data(kRowDataRole).toInt() : -1;
        if (index < 0 || index >= kChannelMapEntries)
        {
            continue;
        }
        const bool linked = cell->checkState() != Qt::Unchecked;
        map[std::size_t(index)] = linked;
        if (linked)
        {
            list.push_back(std::uint32_t(index) + 1);
        }
    }
}

// Writes the form into the working records and the trigger action, and leaves the saved ones
// alone. Fields are changed so that an untouched form gives back the bytes that were read;
// otherwise IsChanged would report edits nobody made. The form must be showing the current input
// when this runs.
void CAlarmInEventConfig::GetConfigParameters()
{
    Records& records = *m_pRecords;
    const bool enable = m_ui.m_pcheckBox_AlarmIn->isChecked();
    const QString name = m_ui.m_pEdit_AlarmIn_Name->text().trimmed();
    std::vector<bool> outputMap;
    std::vector<std::uint32_t> outputList;
    ReadOutputTable(outputMap, outputList);
    std::vector<bool> channelMap;
    std::vector<std::uint32_t> channelList;
    ReadRecordTable(channelMap, channelList);
    const bool anyOutput = !outputList.empty();

    if (IsDeviceInput(m_nAlarmInType))
    {
        std::uint8_t* record = records.struAlarmInCfg.byData;
        const std::uint8_t* saved = records.struAlarmInCfgSaved.byData;
        // Changed in a local and written back once the output link is decided, so the bits this
        // page does not handle survive.
        std::uint32_t handle = Word(record, DaxoAlarmIn::kHandleType);
        if (enable)
        {
            record[DaxoAlarmIn::kEnable] = 1;
            handle |= EventPage::kHandleUpload;
        }
        else if (Enabled(record[DaxoAlarmIn::kEnable], handle))
        {
            record[DaxoAlarmIn::kEnable] = 0;
        }
        // Stored only when the text differs, so the bytes around an unchanged name stay as the
        // device sent them.
        if (name != EventPage::StoredName(record + DaxoAlarmIn::kName))
        {
            EventPage::StoreName(name, record + DaxoAlarmIn::kName);
        }
        record[DaxoAlarmIn::kStatus] = m_ui.m_pRadioButtonNC->isChecked() ? 1 : 0;

        OxelGUIToolkit::WeekSchedule week;
        // When no week comes back, the schedule and the holiday record keep what they hold.
        if (EventPage::ReadArmWeek(m_ui.m_pcomboBox_AlarmInSchedule, m_nScheduleType, m_bHolidayEnabled, week))
        {
            EventPage::ScheduleToRecord(week, record + DaxoAlarmIn::kSchedule);
            if (m_bHolidayEnabled)
            {
                EventPage::WeekToHoliday(week, records.struHoliday);
            }
        }

        // The lists are written whole: the checked rows, the rest free.
        std::uint8_t* outputs = record + DaxoAlarmIn::kOutputs;
        // Outputs 0 and 2 give the entries 0, 2 and then 0xFFFFFFFF to the end, with a count of 2.
        // SetTriggerAlarmOut reads the list up to the first free entry, so the used ones have to
        // stand together at the front.
        std::memset(outputs, 0xFF, std::size_t(DaxoAlarmIn::kOutputEntries) * 4);
        for (std::size_t at = 0; at < outputList.size(); ++at)
        {
            SetWord(outputs, at * 4, outputList[at]);
        }
        SetWord(record, DaxoAlarmIn::kOutputCount, std::uint32_t(outputList.size()));
        const bool outputsDiffer =
            std::memcmp(outputs, saved + DaxoAlarmIn::kOutputs, std::size_t(DaxoAlarmIn::kOutputEntries) * 4) != 0;
        // The link was off and nothing is checked, so the outputs the device remembers go back
        // together with their count. Without this the emptied list would look like an edit.
        if (DecideOutputLink(handle, Word(saved, DaxoAlarmIn::kHandleType), anyOutput, outputsDiffer))
        {
            std::memcpy(outputs, saved + DaxoAlarmIn::kOutputs, std::size_t(DaxoAlarmIn::kOutputEntries) * 4);
            SetWord(record, DaxoAlarmIn::kOutputCount, Word(saved, DaxoAlarmIn::kOutputCount));
        }
        SetWord(record, DaxoAlarmIn::kHandleType, handle);

        std::uint8_t* channels = record + DaxoAlarmIn::kChannels;
        std::memset(channels, 0xFF, std::size_t(DaxoAlarmIn::kChannelEntries) * 4);
        for (std::size_t at = 0; at < channelList.size(); ++at)
        {
            // These numbers count from 1, so channels with index 0 and 4 are stored as 1 and 5.
            // Channels have no link bit: the list alone decides.
            SetWord(channels, at * 4, channelList[at]);
        }
        SetWord(record, DaxoAlarmIn::kChannelCount, std::uint32_t(channelList.size()));
    }
    else if (m_nAlarmInType == kWireless || m_nAlarmInType == kCallHelp)
    {
        // Both records are handled by the same steps with different offsets. The lengths of the
        // output and channel maps are taken from the wireless layout for both.
        const bool wireless = m_nAlarmInType == kWireless;
        std::uint8_t* record = wireless ? records.struWirelessAlarm.byData : records.struCallHelpAlarm.byData;
        const std::uint8_t* saved =
            wireless ? records.struWirelessAlarmSaved.byData : records.struCallHelpAlarmSaved.byData;
        const std::size_t enableAt = wireless ? DaxoWirelessAlarm::kEnable : DaxoCallHelpAlarm::kEnable;
        const std::size_t handleAt = wireless ? DaxoWirelessAlarm::kHandleType : DaxoCallHelpAlarm::kHandleType;
        const std::size_t outputsAt = wireless ? DaxoWirelessAlarm::kOutputs : DaxoCallHelpAlarm::kOutputs;
        const std::size_t channelsAt = wireless ? DaxoWirelessAlarm::kChannels : DaxoCallHelpAlarm::kChannels;
        std::uint32_t handle = Word(record, handleAt);
        if (wireless)
        {
            if (enable)
            {
                record[enableAt] = 1;
                handle |= EventPage::kHandleUpload;
            }
            else if (Enabled(record[enableAt], handle))
            {
                record[enableAt] = 0;
            }
            if (name != EventPage::StoredName(record + DaxoWirelessAlarm::kName))
            {
                EventPage::StoreName(name, record + DaxoWirelessAlarm::kName);
            }
        }
        else if (enable)
        {
            // The call for help keeps its enable byte: only the upload bit follows the box.
            handle |= EventPage::kHandleUpload;
        }
        else if (Enabled(record[enableAt], handle))
        {
            handle &= ~EventPage::kHandleUpload;
        }
        std::uint8_t* outputs = record + outputsAt;
        for (std::size_t index = 0; index < DaxoWirelessAlarm::kOutputBytes; ++index)
        {
            // One byte for each output, at the output's own index: output 2 sets byte 2. The map
            // must have at least kOutputBytes entries, since the index is not checked here.
            outputs[index] = outputMap[index] ? 1 : 0;
        }
        const bool outputsDiffer = std::memcmp(outputs, saved + outputsAt, DaxoWirelessAlarm::kOutputBytes) != 0;
        if (DecideOutputLink(handle, Word(saved, handleAt), anyOutput, outputsDiffer))
        {
            std::memcpy(outputs, saved + outputsAt, DaxoWirelessAlarm::kOutputBytes);
        }
        SetWord(record, handleAt, handle);
        for (std::size_t index = 0; index < DaxoWirelessAlarm::kChannelBytes; ++index)
        {
            record[channelsAt + index] = channelMap[index] ? 1 : 0;
        }
    }

    const CCheckTableWidgetEx* actions = m_ui.m_pTableWidget_AlarmIn_Other;
    m_struTriggerAction.TriggerAlarmSound = RowChecked(actions, 0);
    m_struTriggerAction.TriggerSendEmail = RowChecked(actions, 1);
    m_struTriggerAction.TriggerEMap = RowChecked(actions, 2);
    // The id held so far is passed in along with the box, so the helper has it at hand when it
    // decides what the box stands for.
    m_struTriggerAction.TriggerCameraID =
        EventPage::ShownLinkedCamera(m_ui.m_pComboBox_AlarmIn_TriggerCamera, m_struTriggerAction.TriggerCameraID);
    // The two rows are not in the table for such a device, so the saved choices are carried over
    // instead of being read from rows that are missing.
    if (IsTransDevice())
    {
        m_struTriggerAction.TriggerVideo = m_struTriggerActionSaved.TriggerVideo;
        m_struTriggerAction.TriggerTVWall = m_struTriggerActionSaved.TriggerTVWall;
    }
    else
    {
        m_struTriggerAction.TriggerVideo = RowChecked(actions, kAutoPreviewRow);
        // The monitor wall row exists only in a full table. With fewer rows the value stays as it
        // was read.
        if (actions->rowCount() == kAllRows)
        {
            m_struTriggerAction.TriggerTVWall = RowChecked(actions, kMonitorWallRow);
        }
    }
    const QComboBox* sound = m_ui.m_pComboxAlarmInputSound;
    // An empty selection is stored as kNone, which the form reads back as no sound.
    m_struTriggerAction.TriggerSoundID = sound->currentIndex() >= 0 ? sound->currentData().toUInt() : kNone;
}

// Not a plain question: it first collects the form into the working records and the trigger
// action. Copy targets still waiting count as a change too, even if no field was edited.
bool CAlarmInEventConfig::IsChanged()
{
    // A record that was not read is never written: the form's zeroes, collected, are no edit of the operator's.
    if (m_nAlarmInID == -1 || m_pAlarmInput == nullptr || m_nAlarmInNo == -1 || !OwnRecordRead())
    {
        return false;
    }
    GetConfigParameters();
    const Records& records = *m_pRecords;
    bool recordChanged = false;
    if (IsDeviceInput(m_nAlarmInType))
    {
        recordChanged = !Same(records.struAlarmInCfg, records.struAlarmInCfgSaved);
    }
    else if (m_nAlarmInType == kWireless)
    {
        recordChanged = !Same(records.struWirelessAlarm, records.struWirelessAlarmSaved);
    }
    else if (m_nAlarmInType == kCallHelp)
    {
        recordChanged = !Same(records.struCallHelpAlarm, records.struCallHelpAlarmSaved);
    }
    return recordChanged || !m_vecCopyAlarmInIDs.empty() || !Same(records.struHoliday, records.struHolidaySaved) ||
           !EventPage::SameTriggerAction(m_struTriggerAction, m_struTriggerActionSaved);
}

bool CAlarmInEventConfig::CheckInputValid() const
{
    return true;
}

// Redraws the form from the records already held, without reading the device again. Edits not yet
// collected are replaced. If any condition fails, the form is left as it stands.
void CAlarmInEventConfig::Update()
{
    if (m_nAlarmInID != -1 && m_pAlarmInput != nullptr && m_nLoginID != -1 && m_eventAbility->bValid &&
        m_pAlarmInput->IsOnline() && OwnRecordRead())
    {
        SetConfigable(HasPermission());
        ShowAlarmInEventCfg();
    }
}

// Empties the form and the pending copy targets, but not the records or the id. The action rows
// are unchecked rather than removed, because later inputs use them again.
void CAlarmInEventConfig::Clear()
{
    m_ui.m_pComboBox_AlarmIn_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pLabelTitle_AlarmIn->clear();
    m_ui.m_pcheckBox_AlarmIn->setChecked(false);
    m_ui.m_pEdit_AlarmIn_Name->clear();
    m_ui.m_pRadioButtonNO->setChecked(true);
    m_ui.m_pCheckLinkPTZ->setChecked(false);
    m_ui.m_pcomboBox_AlarmInSchedule->clear();
    m_ui.m_pTableWidget_AlarmIn_Alarmout->setRowCount(0);
    m_ui.m_pTableWidget_AlarmIn_Record->setRowCount(0);
    CCheckTableWidgetEx* actions = m_ui.m_pTableWidget_AlarmIn_Other;
    for (int row = 0; row < actions->rowCount(); ++row)
    {
        SetRowChecked(actions, row, false);
    }
    // Targets chosen for one input must not be carried to the next, where they would count as a
    // change.
    m_vecCopyAlarmInIDs.clear();
}

// Puts the saved data back before drawing, since ShowAlarmInEventCfg draws from the working
// records.
void CAlarmInEventConfig::Restore()
{
    m_pRecords->Back();
    m_struTriggerAction = m_struTriggerActionSaved;
    m_vecCopyAlarmInIDs.clear();
    ShowAlarmInEventCfg();
}

// Locks or unlocks the page for the input shown. The flag holds only while the handler below runs
// and is true again afterwards, so a later change of the enable box by code can unlock the frame.
// A lock therefore has to follow the drawing.
void CAlarmInEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pBtnAlarmInSave->setEnabled(configable);
    m_ui.m_pBtnCopyto_AlarmIn->setEnabled(configable);
    m_ui.m_pcheckBox_AlarmIn->setEnabled(configable);
    OnAlarmInCheckStateChanged();
    m_bConfigable = true;
}

// The controls are usable when the page is not being locked, the box is checked and the operator
// has the right. All nested children are switched, not just the direct ones.
void CAlarmInEventConfig::OnAlarmInCheckStateChanged()
{
    CPublicClientController* facade = Facade();
    const bool enabled = m_bConfigable && m_ui.m_pcheckBox_AlarmIn->isChecked() && facade != nullptr &&
                         facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_SILENT);
    for (QWidget* child : m_ui.m_pFrameContainer_AlarmIn->findChildren<QWidget*>())
    {
        // The sound box and the widgets inside it are left out, so the sound list keeps its state
        // whatever the enable box says.
        if (child != m_ui.m_pComboxAlarmInputSound && !m_ui.m_pComboxAlarmInputSound->isAncestorOf(child))
        {
            child->setEnabled(enabled);
        }
    }
}

// Fills the list again and passes the linked sound's id, so the selection can be found in the new
// list.
void CAlarmInEventConfig::OnAlarmSoundChanged()
{
    EventPage::FillSoundList(m_ui.m_pComboxAlarmInputSound, tr("Alarm Input Sound"), kAlarmInputSound,
                             m_struTriggerAction.TriggerSoundID);
}

void CAlarmInEventConfig::SetArmSchedule()
{
    if (!IsDeviceInput(m_nAlarmInType))
    {
        return;
    }
    OxelGUIToolkit::WeekSchedule week =
        EventPage::ScheduleFromRecord(m_pRecords->struAlarmInCfg.byData + DaxoAlarmIn::kSchedule);
    // The holidays are added before the week is shown, so that the box is matched against the
    // whole schedule. GetConfigParameters splits the two again.
    if (m_bHolidayEnabled)
    {
        EventPage::HolidayToWeek(m_pRecords->struHoliday, week);
    }
    EventPage::ShowArmWeek(m_ui.m_pcomboBox_AlarmInSchedule, m_nScheduleType, week, SegmentsPerDay());
}

void CAlarmInEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_AlarmInSchedule, m_nScheduleType);
}

// Opens the template dialog at the entry chosen in the box. It is reached from the button and, by
// a direct call, from the choice of the custom entry; in the second case sender() is still the
// combo box, which tells the two apart.
void CAlarmInEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_AlarmInSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_AlarmIn)
    {
        // From the button a custom schedule is no template to open at, so the dialog gets 0
        // instead.
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(m_nScheduleType, chosen, m_bHolidayEnabled, SegmentsPerDay());
}

void CAlarmInEventConfig::OnScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_ui.m_pcomboBox_AlarmInSchedule->itemData(iIndex).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

// The names are refreshed whatever schedule type the signal carries.
void CAlarmInEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*enumScheduleType*/)
{
    UpdateTemplateName();
}

// Turns either form of record into one flag per output and lets the table be filled from those.
// The link bit is handed over separately, because a record can go on naming outputs while its link
// is off.
void CAlarmInEventConfig::SetTriggerAlarmOut()
{
    const Records& records = *m_pRecords;
    std::vector<bool> linked(std::size_t(EventPage::kOutputFlags), false);
    bool checkRows = false;
    if (IsDeviceInput(m_nAlarmInType))
    {
        const std::uint8_t* record = records.struAlarmInCfg.byData;
        checkRows = (Word(record, DaxoAlarmIn::kHandleType) & EventPage::kHandleAlarmOut) != 0;
        for (int entry = 0; entry < DaxoAlarmIn::kOutputEntries; ++entry)
        {
            const std::uint32_t output = Word(record, DaxoAlarmIn::kOutputs + std::size_t(entry) * 4);
            // The first free entry ends the list. Entries 0, 2, free set flags 0 and 2, and
            // whatever follows is not looked at.
            if (output == EventPage::kFreeEntry)
            {
                break;
            }
            // A number beyond the flags is skipped without ending the list.
            if (output < linked.size())
            {
                linked[output] = true;
            }
        }
    }
    else if (m_nAlarmInType == kWireless || m_nAlarmInType == kCallHelp)
    {
        const bool wireless = m_nAlarmInType == kWireless;
        const std::uint8_t* record = wireless ? records.struWirelessAlarm.byData : records.struCallHelpAlarm.byData;
        checkRows = (Word(record, wireless ? DaxoWirelessAlarm::kHandleType : DaxoCallHelpAlarm::kHandleType) &
                     EventPage::kHandleAlarmOut) != 0;
        const std::uint8_t* map = record + (wireless ? DaxoWirelessAlarm::kOutputs : DaxoCallHelpAlarm::kOutputs);
        for (std::size_t index = 0; index < DaxoWirelessAlarm::kOutputBytes; ++index)
        {
            // The index is not checked here, so kOutputFlags must not be smaller than
            // kOutputBytes.
            linked[index] = map[index] != 0;
        }
    }
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidget_AlarmIn_Alarmout, m_device.Linkage(), linked, checkRows);
}

void CAlarmInEventConfig::SetTriggerChanRecord()
{
    bool channels[kChannelMapEntries] = {};
    // The parameter is a reference to an array of exactly 512, so this compiles only while
    // kChannelEntries is 512.
    GetTriggerRecordChannel(channels);
    std::vector<bool> linked(std::size_t(EventPage::kChannelFlags), false);
    for (int channel = 0; channel < kChannelMapEntries && channel < int(linked.size()); ++channel)
    {
        linked[std::size_t(channel)] = channels[channel];
    }
    EventPage::FillRecordTable(m_ui.m_pTableWidget_AlarmIn_Record, m_device.Linkage(), linked);
}

// Gives one flag per channel, counted from 0, from either form of record. Flags not named in the
// record are false.
void CAlarmInEventConfig::GetTriggerRecordChannel(bool (&channels)[512]) const
{
    std::fill(std::begin(channels), std::end(channels), false);
    const Records& records = *m_pRecords;
    if (IsDeviceInput(m_nAlarmInType))
    {
        for (int entry = 0; entry < DaxoAlarmIn::kChannelEntries; ++entry)
        {
            const std::uint32_t channel =
                Word(records.struAlarmInCfg.byData, DaxoAlarmIn::kChannels + std::size_t(entry) * 4);
            // Channel numbers start at 1, so 0 ends the list just as a free entry does.
            if (channel == 0 || channel == EventPage::kFreeEntry)
            {
                break;
            }
            // Channel 1 sets flag 0 and channel 512 sets flag 511; a larger number is passed over
            // and the reading goes on.
            if (channel <= 512)
            {
                channels[channel - 1] = true;
            }
        }
    }
    else if (m_nAlarmInType == kWireless || m_nAlarmInType == kCallHelp)
    {
        const bool wireless = m_nAlarmInType == kWireless;
        const std::uint8_t* map = (wireless ? records.struWirelessAlarm.byData : records.struCallHelpAlarm.byData) +
                                  (wireless ? DaxoWirelessAlarm::kChannels : DaxoCallHelpAlarm::kChannels);
        for (std::size_t channel = 0; channel < DaxoWirelessAlarm::kChannelBytes; ++channel)
        {
            channels[channel] = map[channel] != 0;
        }
    }
}

void CAlarmInEventConfig::SetOtherLinkage()
{
    QTableWidget* actions = m_ui.m_pTableWidget_AlarmIn_Other;
    // The order is that of the table's rows and must match the row numbers read in
    // GetConfigParameters.
    const bool checks[kAllRows] = {m_struTriggerAction.TriggerAlarmSound, m_struTriggerAction.TriggerSendEmail,
                                   m_struTriggerAction.TriggerEMap, m_struTriggerAction.TriggerVideo,
                                   m_struTriggerAction.TriggerTVWall};
    // Runs over all five rows even when the table has three, so SetRowChecked has to cope with a
    // row that is not there. ShowAlarmInEventCfg sets the state of rows it adds later.
    for (int row = 0; row < kAllRows; ++row)
    {
        SetRowChecked(actions, row, checks[row]);
    }
    EventPage::SelectSound(m_ui.m_pComboxAlarmInputSound, m_struTriggerAction.TriggerSoundID);
}

// Judged by the device type read last, so it is right only after the device-level data has been
// read. Without the ability manager the answer is false and the full set of rows is shown.
bool CAlarmInEventConfig::IsTransDevice() const
{
    const auto type = static_cast<unsigned short>(m_device.struDevice.DevType());
    gnt::CDeviceAbilityMgr* abilities = Tamber::CSingleton<gnt::CDeviceAbilityMgr>::Instance();
    return abilities != nullptr &&
           (abilities->IsDecoderDevice(type) || abilities->IsMatrixDecDev(type) || abilities->IsTranscoderDevice(type));
}

// The camera list carries an extra row for clearing, and the helper deals with a press on it.
void CAlarmInEventConfig::OnComboBoxTriggerCameraPressed(QModelIndex miIndex)
{
    EventPage::TakeClearRow(m_ui.m_pComboBox_AlarmIn_TriggerCamera, miIndex);
}

void CAlarmInEventConfig::OnLinkPTZCheckStateChanged()
{
    CPublicClientController* facade = Facade();
    const bool enabled = m_bConfigable && m_ui.m_pCheckLinkPTZ->isChecked() && facade != nullptr &&
                         facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_SILENT);
    for (QWidget* child : m_ui.m_pWidgetPTZLink->findChildren<QWidget*>())
    {
        // The box itself is left out, otherwise unchecking it would disable it and it could not be
        // checked again.
        if (child != m_ui.m_pCheckLinkPTZ)
        {
            child->setEnabled(enabled);
        }
    }
    // The loop has just enabled all three number fields, so this narrows them to the one whose
    // button is checked. It must come after the loop.
    if (enabled)
    {
        m_ui.m_pspinBox_Preset->setEnabled(m_ui.m_pRadioBtn_Preset->isChecked());
        m_ui.m_pspinBox_Patrol->setEnabled(m_ui.m_pRadioBtn_Patrol->isChecked());
        m_ui.m_pspinBox_Pattern->setEnabled(m_ui.m_pRadioBtn_Pattern->isChecked());
    }
}

void CAlarmInEventConfig::OnPTZCameraChanged(int /*iIndex*/) {}

// Keeps at most one of the three choices on and enables only its number field. The button is told
// by sender(), so a direct call from outside a slot changes nothing.
void CAlarmInEventConfig::OnRadioClicked()
{
    QAbstractButton* radios[] = {m_ui.m_pRadioBtn_Preset, m_ui.m_pRadioBtn_Patrol, m_ui.m_pRadioBtn_Pattern};
    QWidget* spins[] = {m_ui.m_pspinBox_Preset, m_ui.m_pspinBox_Patrol, m_ui.m_pspinBox_Pattern};
    for (int clicked = 0; clicked < 3; ++clicked)
    {
        if (sender() != radios[clicked])
        {
            continue;
        }
        // A button that was switched off takes only its own number field with it; the other pairs
        // stay as they are.
        if (!radios[clicked]->isChecked())
        {
            spins[clicked]->setEnabled(false);
            return;
        }
        for (int other = 0; other < 3; ++other)
        {
            if (other != clicked)
            {
                radios[other]->setChecked(false);
                spins[other]->setEnabled(false);
            }
        }
        spins[clicked]->setEnabled(true);
    }
}
