/*
 * Drives one settings page for a smart detection rule of a camera: it reads the rule from the
 * device, shows it, collects edits and writes them back, with the rule kind choosing the commands,
 * capability and widgets. Eight kinds use separate rule, region, schedule and linkage records;
 * line crossing and intrusion use channel-group records translated into the same working records.
 * Load fills working and "read" copies, the slots edit the working ones, and IsChanged, which
 * first collects the page, compares the two. OnBtnSave then writes, and moves the read copies
 * forward on success. Device calls run inside wait dialogs, so results come back through members
 * and flags.
 */
#include "ui/EventManagement/RuleEventConfig.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "playwindow/ui/PTZ/PTZControlDialog.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/EventAbility.h>
#include <Cravel/EventTriggerCap.h>
#include <Cravel/PTZAbility.h>
#include <Cravel/RegionBaggageCap.h>
#include <Cravel/RegionEntranceCap.h>
#include <Cravel/RegionExitingCap.h>
#include <Cravel/RegionGroupCap.h>
#include <Cravel/RegionLoiteringCap.h>
#include <Cravel/RegionParkingCap.h>
#include <Cravel/RegionRapidCap.h>
#include <Cravel/RegionUnBaggageCap.h>
#include <Cravel/ScheduleCap.h>
#include <Cravel/SmartCap.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIntValidator>
#include <QtGui/QWindow>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstring>

namespace
{
// Size of the local half of AlarmOutSettings, which ReadDeviceLinkage fills. The array is handed
// over as a bare pointer, so this number has to match what that call writes.
constexpr int kLocalOutputRecords = 96;
constexpr int kCameraIDRole = 676;
constexpr int kEventConfigRight = 408;
constexpr int kLiveViewRight = 1;
constexpr int kPtzRight = 2;
// Serves two limits that happen to be equal: the editor holds four areas, and four points per
// area. Loops over points and loops over regions both use it, so a change for one purpose changes
// the other as well.
constexpr int kDrawnRegions = 4;
constexpr int kRuleStream = 100;
// Index of the byte in the video output record that SetArmRegion tests: 0 there selects PAL, any
// other value the other format.
constexpr int kVideoStandardByte = 14;
// Beyond this maximum the time threshold lives in the 16-bit field.
constexpr int kShortThresholdMaximum = 10;

// The result can be null, and the callers in this code test it before use.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// Fills the raw bytes of the object, so Record has to be plain data: a type with a constructor, a
// string or a vector would be corrupted. The cast to void* says that this is meant.
template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

// Builds the request for both directions: a read hands the record over as the output buffer, a
// write as the input buffer, and the other buffer stays as the request was constructed. The
// request keeps the bare pointers, so condition and record have to outlive the call it is used in.
tagDAXO_STD_CONFIG Request(void* condition, unsigned int condSize, void* record, unsigned int size, bool read)
{
    tagDAXO_STD_CONFIG request;
    request.lpCondBuffer = condition;
    request.dwCondSize = condSize;
    if (read)
    {
        request.lpOutBuffer = record;
        request.dwOutSize = size;
    }
    else
    {
        request.lpInBuffer = record;
        request.dwInSize = size;
    }
    return request;
}

tagDAXO_RULE_REGION_COND RegionCondition(int channel, int region)
{
    tagDAXO_RULE_REGION_COND condition;
    condition.dwChannel = std::uint32_t(channel);
    // Devices count regions from 1, the page from 0: the first region, index 0, is asked for as ID
    // 1.
    condition.dwRegionID = std::uint32_t(region + 1);
    return condition;
}

// A count from the device never goes past the record's region slots, so loops bounded by this
// function can index struRegion directly. A negative count becomes 0, which leaves the region list
// empty.
int RegionCount(const Cravel::RegionCap& cap)
{
    return std::clamp(cap.iRegionCount, 0, int(DAXO_RULE_REGIONS));
}

// A device region as the area editor takes it: its first four points, and its count cut to four unless the
// rule hands the editor the device's own count.
tagOXEL_POLYGON_EX EditorPolygon(const tagDAXO_RULE_REGION& region, bool fullCount)
{
    tagOXEL_POLYGON_EX polygon;
    const std::uint32_t count = std::min<std::uint32_t>(region.dwPointNum, DAXO_RULE_POINTS);
    // With a record count of 6, fullCount hands the editor 6, otherwise 4; a count of 3 stays 3
    // either way. The points copied below are the first four in both cases.
    polygon.dwPointNum = fullCount ? count : std::min<std::uint32_t>(count, kDrawnRegions);
    for (int point = 0; point < kDrawnRegions; ++point)
    {
        polygon.struPos[point].fX = region.struPos[point].fX;
        polygon.struPos[point].fY = region.struPos[point].fY;
    }
    return polygon;
}

// The exact float comparison is meant: the second polygon is a copy of what was handed to the
// editor, so an area left alone compares equal and any moved corner does not. All four slots are
// compared, whatever the point count says.
bool SamePolygon(const tagOXEL_POLYGON_EX& first, const tagOXEL_POLYGON_EX& second)
{
    if (first.dwPointNum != second.dwPointNum)
    {
        return false;
    }
    for (int point = 0; point < kDrawnRegions; ++point)
    {
        if (first.struPos[point].fX != second.struPos[point].fX || first.struPos[point].fY != second.struPos[point].fY)
        {
            return false;
        }
    }
    return true;
}

// One entry point for the capability classes of the eight rules with separate records: the
// matching static query fills its own type, and what they share is returned as a RegionCap. The
// query's result is not passed on, so callers judge support by the fields of the returned value.
template <class Cap>
Cravel::RegionCap QueryRegionCap(bool (*query)(Cap&, unsigned int, int, unsigned int), unsigned int code, int loginID,
                                 unsigned int channel)
{
    Cap cap{std::string()};
    query(cap, code, loginID, channel);
    return cap;
}

// Region data of a combo item, kept inside the record's slots.
int RegionOfItem(const QComboBox* combo, int index)
{
    // An index of -1 or one past the end has no item data, and toInt then gives 0, so the first
    // region is used. Callers for which "nothing chosen" matters have to test the index
    // themselves.
    return std::clamp(combo->itemData(index).toInt(), 0, int(DAXO_RULE_REGIONS) - 1);
}
} // namespace

namespace
{
// The working rule record holds the areas of a channel-group rule: an intrusion region's duration in the 16-bit
// threshold and its rate in the first kept byte; a line's two points as the first two and its direction in the
// first kept byte. The dual-VCA flag goes into the byte after enable.
constexpr int kAreaExtraByte = 0;
// A line takes up a region slot as a two-point area: point 0 is its start and point 1 its end.
constexpr int kLinePoints = 2;

// Fills the first DAXO_VCA_AREAS region slots of the working rule; slots after them, and region
// fields not assigned here, keep their value. AreasToGroup is the exact inverse, so a field added
// to one has to be added to the other, or an unedited rule would compare as changed.
void AreasFromGroup(const tagDAXO_VCA_FIELD_RECORD& group, tagDAXO_RULE_CFG& rule)
{
    for (unsigned int area = 0; area < DAXO_VCA_AREAS; ++area)
    {
        const tagDAXO_VCA_FIELD_REGION& from = group.struRegion[area];
        tagDAXO_RULE_REGION& to = rule.struRegion[area];
        to.dwPointNum = from.struRegion.dwPointNum;
        for (unsigned int point = 0; point < DAXO_RULE_POINTS; ++point)
        {
            to.struPos[point] = {from.struRegion.struPos[point].fX, from.struRegion.struPos[point].fY};
        }
        to.bySensitivity = from.bySensitivity;
        to.wTimeThreshold = from.wDuration;
        to.byRes[kAreaExtraByte] = from.byRate;
    }
}

// Writes over an existing group record and touches its areas only. The rate comes back out of the
// spare byte where AreasFromGroup put it, and the duration out of the 16-bit threshold.
void AreasToGroup(const tagDAXO_RULE_CFG& rule, tagDAXO_VCA_FIELD_RECORD& group)
{
    for (unsigned int area = 0; area < DAXO_VCA_AREAS; ++area)
    {
        const tagDAXO_RULE_REGION& from = rule.struRegion[area];
        tagDAXO_VCA_FIELD_REGION& to = group.struRegion[area];
        to.struRegion.dwPointNum = from.dwPointNum;
        for (unsigned int point = 0; point < DAXO_RULE_POINTS; ++point)
        {
            to.struRegion.struPos[point] = {from.struPos[point].fX, from.struPos[point].fY};
        }
        to.bySensitivity = from.bySensitivity;
        to.wDuration = from.wTimeThreshold;
        to.byRate = from.byRes[kAreaExtraByte];
    }
}

void AreasFromGroup(const tagDAXO_VCA_PLANE_RECORD& group, tagDAXO_RULE_CFG& rule)
{
    for (unsigned int area = 0; area < DAXO_VCA_AREAS; ++area)
    {
        const tagDAXO_VCA_PLANE_LINE& from = group.struLine[area];
        tagDAXO_RULE_REGION& to = rule.struRegion[area];
        to.dwPointNum = kLinePoints;
        to.struPos[0] = {from.struStart.fX, from.struStart.fY};
        to.struPos[1] = {from.struEnd.fX, from.struEnd.fY};
        to.bySensitivity = from.bySensitivity;
        // The direction shrinks from 32 bits to one byte. Capping at 255 keeps a large value from
        // wrapping into a valid one: 256 would otherwise turn into 0, which the direction list
        // offers as "A<->B".
        to.byRes[kAreaExtraByte] = std::uint8_t(std::min<std::uint32_t>(from.dwCrossDirection, 0xFF));
    }
}

// The point count is not carried over, since a line record has no field for it here. Only the
// first two points of a region slot are looked at.
void AreasToGroup(const tagDAXO_RULE_CFG& rule, tagDAXO_VCA_PLANE_RECORD& group)
{
    for (unsigned int area = 0; area < DAXO_VCA_AREAS; ++area)
    {
        const tagDAXO_RULE_REGION& from = rule.struRegion[area];
        tagDAXO_VCA_PLANE_LINE& to = group.struLine[area];
        to.struStart = {from.struPos[0].fX, from.struPos[0].fY};
        to.struEnd = {from.struPos[1].fX, from.struPos[1].fY};
        to.bySensitivity = from.bySensitivity;
        to.dwCrossDirection = from.byRes[kAreaExtraByte];
    }
}

// Loads the three working records from one group record, so that the rest of the page need not
// know which family the rule belongs to. The lists of linked outputs and channels are not
// translated: they stay in the group records, and ShowGroupLinkage shows them from there.
template <class Record>
void FromGroup(const Record& group, tagDAXO_RULE_CFG& rule, tagDAXO_RULE_SCHEDULE& schedule, tagDAXO_RULE_LINKAGE& link)
{
    rule.byEnable = group.byEnable;
    rule.byRes1[0] = group.byDualVCA;
    AreasFromGroup(group, rule);
    std::memcpy(schedule.struAlarmSched, group.struAlarmSched, sizeof(schedule.struAlarmSched));
    link.dwHandleType = group.dwHandleType;
}

// Lays the page's values over a group record that already holds something. Fields not named here
// keep what the device sent, which is why BuiltGroups starts from the record as read and not from
// an empty one.
template <class Record>
void ToGroup(const tagDAXO_RULE_CFG& rule, const tagDAXO_RULE_SCHEDULE& schedule, const tagDAXO_RULE_LINKAGE& link,
             Record& group)
{
    group.byEnable = rule.byEnable;
    group.byDualVCA = rule.byRes1[0];
    AreasToGroup(rule, group);
    std::memcpy(group.struAlarmSched, schedule.struAlarmSched, sizeof(group.struAlarmSched));
    group.dwHandleType = link.dwHandleType;
}

// The four GroupRead and GroupWrite overloads differ by record type, so the generic lambdas below
// pick the right device call from the record they hold. The cast needs the local record to have
// the byte layout of the SDK type. Callers take 0 as a successful read.
int GroupRead(Tessel::CStreamCfgBusiness& config, int login, tagDAXO_CHANNEL_GROUP* condition,
              tagDAXO_VCA_FIELD_RECORD* record)
{
    return config.GetEnterRegionAlarm(login, condition, reinterpret_cast<tagDAXO_VCA_FIELDDETECION*>(record), 1);
}

int GroupRead(Tessel::CStreamCfgBusiness& config, int login, tagDAXO_CHANNEL_GROUP* condition,
              tagDAXO_VCA_PLANE_RECORD* record)
{
    return config.GetTraversePlaneAlarm(login, condition, reinterpret_cast<tagDAXO_VCA_TRAVERSE_PLANEPARAM*>(record),
                                        1);
}

// Counterpart of GroupRead for one group record. CopyGroupRule takes a result of 0 or more as
// success, unlike the reads, where only 0 counts.
int GroupWrite(Tessel::CStreamCfgBusiness& config, int login, tagDAXO_CHANNEL_GROUP* condition,
               tagDAXO_VCA_FIELD_RECORD* record)
{
    return config.SetEnterRegionAlarm(login, condition, reinterpret_cast<tagDAXO_VCA_FIELDDETECION*>(record), 1);
}

int GroupWrite(Tessel::CStreamCfgBusiness& config, int login, tagDAXO_CHANNEL_GROUP* condition,
               tagDAXO_VCA_PLANE_RECORD* record)
{
    return config.SetTraversePlaneAlarm(login, condition, reinterpret_cast<tagDAXO_VCA_TRAVERSE_PLANEPARAM*>(record),
                                        1);
}

// Copies areas between two group records of one type without passing through the working rule, so
// fields the working rule does not carry travel along too.
void CopyAreas(const tagDAXO_VCA_FIELD_RECORD& from, tagDAXO_VCA_FIELD_RECORD& to)
{
    std::copy(std::begin(from.struRegion), std::end(from.struRegion), std::begin(to.struRegion));
}

void CopyAreas(const tagDAXO_VCA_PLANE_RECORD& from, tagDAXO_VCA_PLANE_RECORD& to)
{
    std::copy(std::begin(from.struLine), std::end(from.struLine), std::begin(to.struLine));
}

// Zeroing alone is not enough for the lists of linked outputs and channels, so they are cleared by
// their own function afterwards. The order matters: the memset would undo the clearing.
template <class Record> Record EmptyGroupRecord()
{
    Record record;
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
    EventPage::ClearLinkedLists(record);
    return record;
}

// A line of the working record (two points and the direction byte) as the area editor takes it.
tagOXEL_LINE_EX EditorLine(const tagDAXO_RULE_REGION& region)
{
    tagOXEL_LINE_EX line;
    line.struStart.fX = region.struPos[0].fX;
    line.struStart.fY = region.struPos[0].fY;
    line.struEnd.fX = region.struPos[1].fX;
    line.struEnd.fY = region.struPos[1].fY;
    line.iDirect = region.byRes[kAreaExtraByte];
    return line;
}

// The draw mode the area editor takes for a line keyword of the capability.
int LineDrawMode(const std::string& keyword)
{
    // Any keyword other than "vectorMode", an empty one included, gives mode 2.
    return keyword == "vectorMode" ? 1 : 2;
}
} // namespace

// What sets one rule kind apart from another: commands, stack page, event kind, texts and schedule
// type. The page keeps a reference to its row for its whole life, so the rows have to be static
// data.
struct CRuleEventConfig::Values
{
    const char* context;
    unsigned int baseCommand;
    int page;
    int eventKind;
    int scheduleCode;
    const char* lockWord;
    CScheduleDbMgr::ScheduleType scheduleType;
    CEventParamCopy::Event_Type copyKind;
    const char* title;
    std::uint32_t linkageSize;
};

// The local alarm-output records and the IP alarm-output list, read in one call.
struct CRuleEventConfig::AlarmOutSettings
{
    DAXO_ALARMOUTCFG_V30 struLocal[kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

namespace
{
// Rows are found by position: ValuesOf uses the Rule value as the index, so the order here has to
// follow the enumeration, and a new kind needs its row at the matching place. In the last two rows
// the base command and the schedule code are not used for requests, as the channel-group paths
// return before those are built.
const CRuleEventConfig::Values kValues[] = {
    {"CEntranceEventConfig", DAXO_RULE_REGION_ENTRANCE, 9, 106, Cravel::kRuleRegionEntrance, "regionEntrance",
     CScheduleDbMgr::RegionEntranceSchedule, CEventParamCopy::Event_RegionEntrance,
     QT_TRANSLATE_NOOP("CEntranceEventConfig", "Region Entrance Detection Configuration"),
     sizeof(tagDAXO_RULE_LINKAGE)},
    {"CExitingEventConfig", DAXO_RULE_REGION_EXITING, 10, 107, Cravel::kRuleRegionExiting, "regionExiting",
     CScheduleDbMgr::RegionExitingSchedule, CEventParamCopy::Event_RegionExiting,
     QT_TRANSLATE_NOOP("CExitingEventConfig", "Region Exiting Detection Configuration"), 0},
    {"CGroupEventConfig", DAXO_RULE_PEOPLE_GATHERING, 13, 109, Cravel::kRulePeopleGathering, "peopleGathering",
     CScheduleDbMgr::PeopleGatheringSchedule, CEventParamCopy::Event_PeopleGathering,
     QT_TRANSLATE_NOOP("CGroupEventConfig", "People Gathering Detection Configuration"), 0},
    {"CBaggageEventConfig", DAXO_RULE_OBJECT_REMOVAL, 15, 113, Cravel::kRuleObjectRemoval, "objectRemoval",
     CScheduleDbMgr::ObjectRemovalSchedule, CEventParamCopy::Event_ObjectRemoval,
     QT_TRANSLATE_NOOP("CBaggageEventConfig", "Object Removal Detection Configuration"), 0},
    {"CLoiteringEventConfig", DAXO_RULE_LOITERING, 11, 108, Cravel::kRuleLoitering, "loitering",
     CScheduleDbMgr::LoiteringSchedule, CEventParamCopy::Event_Intrusion,
     QT_TRANSLATE_NOOP("CLoiteringEventConfig", "Loitering Detection Configuration"), 0},
    {"CRapidEventConfig", DAXO_RULE_FAST_MOVING, 12, 110, Cravel::kRuleFastMoving, "fastMoving",
     CScheduleDbMgr::FastMovingSchedule, CEventParamCopy::Event_FastMoving,
     QT_TRANSLATE_NOOP("CRapidEventConfig", "Fast Moving Detection Configuration"), 0},
    {"CParkingEventConfig", DAXO_RULE_PARKING, 14, 111, Cravel::kRuleParking, "parking",
     CScheduleDbMgr::ParkingSchedule, CEventParamCopy::Event_Parking,
     QT_TRANSLATE_NOOP("CParkingEventConfig", "Parking Detection Configuration"), 0},
    {"CUnBaggageEventConfig", DAXO_RULE_UNATTENDED_BAGGAGE, 16, 112, Cravel::kRuleUnattendedBaggage,
     "unattendedBaggage", CScheduleDbMgr::UnattendedBaggageSchedule, CEventParamCopy::Event_UnattendedBaggage,
     QT_TRANSLATE_NOOP("CUnBaggageEventConfig", "Unattended Baggage Detection Configuration"), 0},
    {"CTraverseEventConfig", DAXO_GET_TRAVERSE_PLANE_DETECTION, 7, 100, 0, "traversingVirtualPlane",
     CScheduleDbMgr::LineCrossingSchedule, CEventParamCopy::Event_LineCrossing,
     QT_TRANSLATE_NOOP("CTraverseEventConfig", "Traverse Plane Event Configuration"), 0},
    {"CIntrusionEventConfig", DAXO_GET_FIELD_DETECTION, 8, 101, 0, "fieldDetection", CScheduleDbMgr::IntrusionSchedule,
     CEventParamCopy::Event_Intrusion, QT_TRANSLATE_NOOP("CIntrusionEventConfig", "Intrusion Event Configuration"), 0},
};

const CRuleEventConfig::Values* ValuesOf(CRuleEventConfig::Rule rule)
{
    // No range check: the rule has to be one of the kinds the table has a row for.
    return &kValues[int(rule)];
}
} // namespace

CRuleEventConfig::CRuleEventConfig(Ui::CEventManagement& form, QWidget* frame, Rule rule, const Widgets& widgets,
                                   LockTimeCallBack callBack)
    : CCameraEventPage(form, frame), m_w(widgets), m_eRule(rule), m_values(*ValuesOf(rule)), m_pLockCallBack(callBack),
      m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pRule(std::make_unique<tagDAXO_RULE_CFG>()),
      m_pRuleRead(std::make_unique<tagDAXO_RULE_CFG>()), m_pSchedule(std::make_unique<tagDAXO_RULE_SCHEDULE>()),
      m_pScheduleRead(std::make_unique<tagDAXO_RULE_SCHEDULE>()), m_pLinkage(std::make_unique<tagDAXO_RULE_LINKAGE>()),
      m_pLinkageRead(std::make_unique<tagDAXO_RULE_LINKAGE>()), m_pAlarmOut(std::make_unique<AlarmOutSettings>()),
      m_pVideoOut(std::make_unique<DAXO_VIDEOOUT_V30>()),
      m_pSmartCap(std::make_unique<Cravel::SmartCap>(std::string())),
      m_pScheduleCap(std::make_unique<Cravel::ScheduleCap>(std::string())),
      m_pTriggerCap(std::make_unique<Cravel::EventTriggerCap>(std::string())),
      m_pPTZAbility(std::make_unique<Cravel::PTZAbility>(std::string())),
      m_pEventAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    // The records are cleared before the first load, so that Clear, Restore or a collected page
    // work on defined bytes. The read copies are then set equal to the working ones, which makes a
    // page that was never loaded compare as unchanged.
    Zero(m_struDeviceCfg);
    Zero(*m_pAlarmOut);
    Zero(*m_pVideoOut);
    ClearRecords();
    *m_pRuleRead = *m_pRule;
    *m_pScheduleRead = *m_pSchedule;
    *m_pLinkageRead = *m_pLinkage;

    // Each page watches the model's removals with its own slot.
    m_pCameraModel = FacadeCameraModel();
    // The combo gets a wrapper model, which adds a clearing item in front of or behind the shared
    // camera model without altering that model for its other users.
    m_pTriggerCameraModel = new CCombinationModelWithClearItem(this);
    if (m_pCameraModel != nullptr)
    {
        m_pTriggerCameraModel->AddModel(m_pCameraModel);
    }
    m_w.pTriggerCamera->SetLocationModel(m_pTriggerCameraModel);
    m_w.pTriggerCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);

    m_pLiveViewPlugin = std::make_unique<CEventLiveViewControllerPlugin>();
    // The play window holds a bare pointer to the plug-in, so the plug-in has to be created first
    // and, in the destructor, outlive the window.
    m_pPlayWindow = new CEventPlayWindow(m_pLiveViewPlugin.get(), this);
    // The form may give the frame a layout already; a second one would not be installed.
    QLayout* layout = m_w.pPreview->layout();
    if (layout == nullptr)
    {
        layout = new QGridLayout(m_w.pPreview);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPlayWindow);

    m_w.pAlarmOut->SetHeaderLabel(0, Text("Alarm Output Linkage"));
    m_w.pRecord->SetHeaderLabel(0, Text("Channel Record Linkage"));
    m_w.pOther->SetHeaderLabel(0, Text("Client Action Linkage"));
    m_w.pLockPtz->setText(Text("Lock"));
    if (m_w.pDirection != nullptr)
    {
        // Filling the list changes its current index. Without the blocker that would count as a
        // choice by the operator, and OnSelectLineDirect would store a direction in the working
        // rule. The item data 0, 1 and 2 are the values of the direction byte, so the rows may be
        // reordered but not renumbered.
        const QSignalBlocker blocker(m_w.pDirection);
        m_w.pDirection->clear();
        m_w.pDirection->addItem(Text("A<->B"), 0);
        m_w.pDirection->addItem(Text("A->B"), 1);
        m_w.pDirection->addItem(Text("B->A"), 2);
    }
    // Comes last, as it walks the widgets and reads the capability set up above. The page stays
    // disabled until a Load succeeds.
    SetConfigable(false);
    m_w.pDeleteAll->hide();
}

CRuleEventConfig::~CRuleEventConfig()
{
    // The lock-time session passes this object to its callback, so it is ended before anything is
    // torn down; a report arriving later would reach a page that is half destroyed.
    EndLockSession();
    // The play window holds the plug-in: it goes first.
    delete m_pPlayWindow;
    m_pPlayWindow = nullptr;
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

// The context is the one of the rule's row, not of this class, so the same source text can be
// translated differently for each rule kind.
QString CRuleEventConfig::Text(const char* source) const
{
    return QCoreApplication::translate(m_values.context, source);
}

// Brings the working records to "nothing set". The two lists are filled with the free-entry mark
// because zero does not mean empty in them: output numbers are stored as they are, so a 0 can name
// a real output.
void CRuleEventConfig::ClearRecords()
{
    Zero(*m_pRule);
    Zero(*m_pSchedule);
    Zero(*m_pLinkage);
    m_pLinkage->dwSize = m_values.linkageSize;
    std::fill(m_pLinkage->dwRelAlarmOut, m_pLinkage->dwRelAlarmOut + EventPage::kChannelFlags, EventPage::kFreeEntry);
    std::fill(std::begin(m_pLinkage->dwRelRecordChan), std::end(m_pLinkage->dwRelRecordChan), EventPage::kFreeEntry);
}

// For the eight rules with separate records the smart capability answers; line crossing and
// intrusion have their answer copied into the region capability by ReadGroupRules. Both are filled
// during a load, so before the first one the result says nothing about a device.
bool CRuleEventConfig::RuleSupported() const
{
    switch (m_eRule)
    {
    case Rule::Entrance:
        return m_pSmartCap->bRegionEntrance;
    case Rule::Exiting:
        return m_pSmartCap->bRegionExiting;
    case Rule::Group:
        return m_pSmartCap->bPeopleGathering;
    case Rule::Baggage:
        return m_pSmartCap->bObjectRemoval;
    case Rule::Loitering:
        return m_pSmartCap->bLoitering;
    case Rule::Rapid:
        return m_pSmartCap->bFastMoving;
    case Rule::Parking:
        return m_pSmartCap->bParking;
    case Rule::UnBaggage:
        return m_pSmartCap->bUnattendedBaggage;
    case Rule::Traverse:
    case Rule::Intrusion:
        return m_struRegionCap.bSupport;
    }
    return false;
}

// A missing region capability refuses in all cases. The rule's own support flag is otherwise asked
// only when there is a login, except for region exiting, which needs its flag even without one.
bool CRuleEventConfig::LoadRefused() const
{
    if (!m_struRegionCap.bSupport)
    {
        return true;
    }
    if (m_eRule == Rule::Exiting)
    {
        return (m_nLoginID != -1 && !m_pSmartCap->bSupport) || !m_pSmartCap->bRegionExiting;
    }
    return m_nLoginID != -1 && !RuleSupported();
}

bool CRuleEventConfig::LaterRule() const
{
    return m_eRule == Rule::Loitering || m_eRule == Rule::Rapid || m_eRule == Rule::Parking ||
           m_eRule == Rule::UnBaggage;
}

// The rules whose areas are handed to the editor with the device's own point count; for the others
// EditorPolygon cuts it to four.
bool CRuleEventConfig::KeepsPointCount() const
{
    return LaterRule() || m_eRule == Rule::Intrusion;
}

bool CRuleEventConfig::GroupRule() const
{
    return m_eRule == Rule::Traverse || m_eRule == Rule::Intrusion;
}

const Cravel::EventCap& CRuleEventConfig::GroupCap() const
{
    // The reference points into the ability object that ReadGroupRules replaces on each read, so
    // it must not be kept across a load. Any rule but intrusion gets the line-crossing capability,
    // so callers test GroupRule first.
    return m_eRule == Rule::Intrusion ? m_pEventAbility->stIntrusion : m_pEventAbility->stLineCrossing;
}

// Eight segments are the upper bound in both branches. A group rule whose capability names no
// number gets all 8; 4 stays 4 and 12 becomes 8. The other rules have no such fallback: a count of
// 0 stays 0.
int CRuleEventConfig::SegmentsPerDay() const
{
    if (GroupRule())
    {
        return m_iGroupSegments > 0 ? std::min(m_iGroupSegments, 8) : 8;
    }
    return std::min(m_pScheduleCap->GetSegmentsPerDay(), 8);
}

// A rule kept per region is first read under region ID 1, a rule kept as a whole under ID 0.
// ReadGroupAreas fetches the other regions under their own IDs afterwards.
std::uint8_t CRuleEventConfig::GroupReadID() const
{
    return m_bPerRegion ? 1 : 0;
}

// These two rules keep their time threshold in either the byte or the 16-bit field, depending on
// the capability's maximum; OnTimeThresholdChanged makes that choice. The rules of
// HasShortDuration use the byte field alone.
bool CRuleEventConfig::HasLongThreshold() const
{
    return m_eRule == Rule::Baggage || m_eRule == Rule::UnBaggage;
}

bool CRuleEventConfig::HasShortDuration() const
{
    return m_eRule == Rule::Loitering || m_eRule == Rule::Parking;
}

bool CRuleEventConfig::SensitivityFollowsCapability() const
{
    return m_eRule == Rule::Entrance || m_eRule == Rule::Exiting || m_eRule == Rule::Loitering ||
           m_eRule == Rule::Rapid;
}

// Returns a reference into the working rule, so assigning to the result is the edit. People
// gathering has no slider and keeps the value of its duration edit in this same byte. The clamp
// makes an unset region of -1 mean the first one.
std::uint8_t& CRuleEventConfig::RegionValue(int region)
{
    return m_pRule->struRegion[std::clamp(region, 0, int(DAXO_RULE_REGIONS) - 1)].bySensitivity;
}

// A capability without a threshold range gives 0, which is below kShortThresholdMaximum, so such a
// device is handled in the byte form.
int CRuleEventConfig::TimeThresholdMaximum() const
{
    return m_struRegionCap.stTimeThreshold.bSupport ? m_struRegionCap.stTimeThreshold.iMax : 0;
}

bool CRuleEventConfig::ReadRecord(int loginID, unsigned int command, void* condition, unsigned int condSize,
                                  void* record, unsigned int size, bool direct)
{
    tagDAXO_STD_CONFIG request = Request(condition, condSize, record, size, true);
    // The two routes report success differently: the SDK call gives a truth value, the business
    // object a number that is negative on failure. Testing one by the other's rule would turn
    // failures into successes.
    if (direct)
    {
        return DAXO_GetSTDConfig(loginID, command, &request);
    }
    return m_pStreamCfg->GetDeviceConfig(loginID, command, &request) >= 0;
}

bool CRuleEventConfig::WriteRecord(int loginID, unsigned int command, void* condition, unsigned int condSize,
                                   void* record, unsigned int size)
{
    tagDAXO_STD_CONFIG request = Request(condition, condSize, record, size, false);
    return m_pStreamCfg->SetDeviceConfig(loginID, command, &request) >= 0;
}

// Asks silently, because this also runs during loads and preview changes, where a message would
// appear without the operator having done anything.
bool CRuleEventConfig::MayLockPtz() const
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_SILENT);
}

// Byte 4 of the record carries the state, 1 for locked and 0 for unlocked; the rest is sent as
// zeros. SupportPtzLock avoids this for a device whose record it has just read, and sends that
// record back instead. This blocks on the device, so callers run it in a wait dialog.
bool CRuleEventConfig::SendLock(int loginID, int channel, bool lock)
{
    tagDAXO_PTZ_LOCKCFG record;
    Zero(record);
    record.byData[4] = lock ? 1 : 0;
    return m_pStreamCfg->SetPtzLockInfo(loginID, channel, &record) >= 0;
}

// The device reports the remaining lock time through the callback until the session is stopped.
// This page travels along as the user pointer, so the handle has to reach m_lLockHandle and be
// ended by EndLockSession before the page goes. A negative result means no session.
long CRuleEventConfig::OpenLockSession(int loginID, int channel)
{
    tagDAXO_PTZ_LOCKTIME_COND condition;
    condition.dwChannel = std::uint32_t(channel);
    return DAXO_StartRemoteConfig(loginID, DAXO_GET_PTZLOCK_TIME, &condition, sizeof(condition), m_pLockCallBack,
                                  static_cast<CRuleEventConfig*>(this));
}

void CRuleEventConfig::EndLockSession()
{
    // Setting the handle to -1 makes a second call harmless, so callers end the session without
    // asking whether one is open. A handle of 0 is valid and is stopped as well.
    if (m_lLockHandle >= 0)
    {
        DAXO_StopRemoteConfig(m_lLockHandle);
        m_lLockHandle = -1;
    }
}

// Runs as the SDK's callback and touches no widget: it turns the report into a signal. A status
// report is passed on as 0, the value OnLockTimeChanged takes as the end of the lock.
void CRuleEventConfig::LockTimeReport(unsigned int type, void* buffer, unsigned int length, void* user)
{
    auto* page = static_cast<CRuleEventConfig*>(user);
    if (page == nullptr)
    {
        return;
    }
    if (type == DAXO_CALLBACK_TYPE_STATUS)
    {
        page->EmitLockTimeChangedSignal(0);
    }
    // A report shorter than its time field is not read.
    else if (type == DAXO_CALLBACK_TYPE_DATA && buffer != nullptr && length >= sizeof(tagDAXO_PTZ_LOCKTIME))
    {
        // Copied byte by byte, since the buffer is an untyped block that need not be aligned for a
        // 32-bit read.
        std::int32_t remaining = 0;
        std::memcpy(&remaining, static_cast<const unsigned char*>(buffer) + offsetof(tagDAXO_PTZ_LOCKTIME, iRemainTime),
                    sizeof(remaining));
        page->EmitLockTimeChangedSignal(remaining);
    }
}

bool CRuleEventConfig::Load(unsigned int cameraID)
{
    if (m_pStreamCfg == nullptr)
    {
        return false;
    }
    // The camera loaded so far is unlocked before the next one is read.
    EndLockSession();
    // Login and channel of the camera shown so far are saved before BeginLoad, because the unlock
    // must still reach that camera once the members describe the next one. The value -1 in either
    // means that there is nothing to unlock.
    const int previousLogin = m_nLoginID;
    const int previousChannel = m_nChannel;
    const bool unlockPrevious = previousLogin != -1 && previousChannel != -1 && MayLockPtz();
    m_bPtzLocked = false;
    if (!BeginLoad(cameraID))
    {
        // Even when the new camera cannot be loaded, the old one is unlocked: the page has already
        // given up its lock state, and no later call would do it.
        if (unlockPrevious)
        {
            EventPage::RunWithWaitDialog(m_pParent, [=] { SendLock(previousLogin, previousChannel, false); });
        }
        return false;
    }
    m_strName = QString::fromStdString(m_pCurCamera->GetCameraName());
    const int channel = m_pCurCamera->GetChannelNo();
    m_nDeviceLoginID = m_pCurCamera->GetUserID();
    // The login is started here and collected later by the read, so the wait happens inside the
    // dialog and not on a frozen page. A camera without a channel is not worth a login, as the
    // load ends below anyway.
    if (channel != -1 && m_nDeviceLoginID == -1)
    {
        StartLogin(m_pCurCamera);
    }
    m_bRecordUnreadable = false;
    m_bShowReadError = false;
    EventPage::RunWithWaitDialog(m_pParent,
                                 [=]
                                 {
                                     if (unlockPrevious)
                                     {
                                         SendLock(previousLogin, previousChannel, false);
                                     }
                                     m_nChannel = channel;
                                     if (channel != -1)
                                     {
                                         GetRemoteParameters();
                                     }
                                 });
    if (m_nChannel == -1)
    {
        return false;
    }
    // The read only leaves a flag and an error code behind; the message is shown here, after the
    // wait dialog has closed.
    if (m_bShowReadError)
    {
        CPublicClientController* facade = Facade();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            facade != nullptr ? facade->GetErrorInfoByCode(1, int(m_uiReadError)) : QString(), QString(), QString(),
            this);
    }
    // Both trigger copies are reset first, so a camera without a stored linkage of this event kind
    // does not inherit the one of the camera before. The read copies of the device records are
    // taken here, before the page is shown, as showing may already write into the working ones.
    m_struTrigger = tessel::TriggerActionStruct();
    m_struTriggerRead = tessel::TriggerActionStruct();
    *m_pRuleRead = *m_pRule;
    *m_pScheduleRead = *m_pSchedule;
    *m_pLinkageRead = *m_pLinkage;

    // Looked up again after the wait dialog, since the camera may have left the model meanwhile;
    // the null test below covers that case.
    m_pCurCamera = CurrentCamera();
    SetConfigable(true);
    // A record that could not be read is never shown as the device's, nor written back.
    if (LoadRefused() || (m_nLoginID != -1 && m_bRecordUnreadable))
    {
        SetConfigable(false);
        return false;
    }
    if (m_pCurCamera != nullptr && m_pCurCamera->GetEvent(m_struTrigger, tessel::Event::EventType(m_values.eventKind)))
    {
        m_struTriggerRead = m_struTrigger;
    }
    ShowIntrusionEventCfg();
    return true;
}

// Not a pure question: it first collects the page into the working records, so OnBtnSave relies on
// it having run before the linkage is checked and the save starts. A record that could not be read
// is never reported as changed, which keeps it from being written.
bool CRuleEventConfig::IsChanged()
{
    if (m_uiCameraID == kNoCamera || m_nLoginID == -1 || !RuleSupported() || !m_struRegionCap.bSupport ||
        m_nChannel == -1 || m_bRecordUnreadable)
    {
        return false;
    }
    GetConfigParameters();
    if (GroupRule())
    {
        // The group records built from the page already contain areas, schedule and linked lists,
        // so the separate rule, schedule and linkage records need no comparison here.
        return !SameGroupRules() || CopiesOrLinkageChanged();
    }
    bool ruleChanged = std::memcmp(m_pRule.get(), m_pRuleRead.get(), sizeof(tagDAXO_RULE_CFG)) != 0;
    if (HasLongThreshold() && ruleChanged)
    {
        // The form flag follows the capability; setting it alone is no edit.
        tagDAXO_RULE_CFG working = *m_pRule;
        // Showing a threshold sets the flag in the working copy when the maximum is above 10, even
        // if the device sent 0. With the flag zeroed in copies of both records, a page that was
        // just opened compares as unchanged, while a changed threshold is still found.
        tagDAXO_RULE_CFG read = *m_pRuleRead;
        for (unsigned int region = 0; region < DAXO_RULE_REGIONS; ++region)
        {
            working.struRegion[region].byLongForm = 0;
            read.struRegion[region].byLongForm = 0;
        }
        ruleChanged = std::memcmp(&working, &read, sizeof(working)) != 0;
    }
    return ruleChanged || !m_vecCopyCameraIDs.empty() ||
           !EventPage::SameTriggerAction(m_struTrigger, m_struTriggerRead) ||
           std::memcmp(m_pSchedule.get(), m_pScheduleRead.get(), sizeof(tagDAXO_RULE_SCHEDULE)) != 0 ||
           std::memcmp(m_pLinkage.get(), m_pLinkageRead.get(), sizeof(tagDAXO_RULE_LINKAGE)) != 0;
}

bool CRuleEventConfig::Save()
{
    // The copy targets still there are written by the device copy (intrusion, line crossing) and get their
    // operation log entry after the save.
    return SaveCamera(m_values.eventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CRuleEventConfig::CheckInputValid() const
{
    // The checks on the edits need the rule kind and move the focus, so OnBtnSave runs them
    // through DurationAccepted.
    return true;
}

// Refreshes the page from the working records without reading the device again, so edits already
// stored there stay visible.
void CRuleEventConfig::Update()
{
    if (m_uiCameraID == kNoCamera || m_nLoginID == -1 || !RuleSupported())
    {
        return;
    }
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr || !camera->IsOnline() || camera->GetChannelType() == 2)
    {
        return;
    }
    SetConfigable(HasPermission());
    ShowIntrusionEventCfg();
}

void CRuleEventConfig::Clear()
{
    m_w.pEnable->setChecked(false);
    m_w.pTriggerCamera->ClearCurrentIndex();
    m_w.pAlarmOut->setRowCount(0);
    m_w.pRecord->setRowCount(0);
    m_w.pOther->ClearCheckState();
    m_w.pSchedule->clear();
    {
        // The blockers in this function keep emptying a widget from being taken for input: the
        // edit slots write straight into the working rule, and a cleared field would be stored
        // there as 0.
        const QSignalBlocker blocker(m_w.pRegionID);
        m_w.pRegionID->clear();
    }
    if (m_w.pSensitivity != nullptr)
    {
        const QSignalBlocker blocker(m_w.pSensitivity);
        m_w.pSensitivity->setValue(0);
        m_w.pSensitivityEdit->clear();
    }
    if (m_w.pDuration != nullptr)
    {
        const QSignalBlocker blocker(m_w.pDuration);
        m_w.pDuration->clear();
    }
    if (m_w.pRate != nullptr)
    {
        const QSignalBlocker blocker(m_w.pRate);
        m_w.pRate->clear();
    }
    if (m_pPlayWindow->IsLiveViewWorking() && m_uiCameraID != kNoCamera)
    {
        m_pPlayWindow->StopLiveView();
    }
    m_pPlayWindow->SetOperateType(-1);
    // Without areas shown there is nothing to compare the editor's content with, so the list is
    // dropped along with the preview.
    m_shownPolygons.clear();
    m_vecCopyCameraIDs.clear();
}

// Goes back to the values of the last load or successful save, then redraws the page from them.
// The group records have to go back along with the working ones, or IsChanged would compare the
// old edits.
void CRuleEventConfig::Restore()
{
    *m_pRule = *m_pRuleRead;
    *m_pSchedule = *m_pScheduleRead;
    *m_pLinkage = *m_pLinkageRead;
    m_vecFieldGroups = m_vecFieldGroupsRead;
    m_vecPlaneGroups = m_vecPlaneGroupsRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowIntrusionEventCfg();
}

void CRuleEventConfig::StopPreview()
{
    if (m_pPlayWindow != nullptr && m_uiCameraID != kNoCamera)
    {
        m_pPlayWindow->StopLiveView();
    }
}

void CRuleEventConfig::RestorePreview()
{
    if (CurrentCamera() == nullptr || m_pPlayWindow == nullptr)
    {
        return;
    }
    // The preview is started again first, then a lock still held by this page is given up and
    // taken anew. Clearing m_bPtzLocked before OnLockPtz makes that call lock; left true, it would
    // unlock instead.
    SetArmRegion();
    EndLockSession();
    if (MayLockPtz())
    {
        const int login = m_nLoginID;
        const int channel = m_nChannel;
        EventPage::RunWithWaitDialog(m_pParent, [=] { SendLock(login, channel, false); });
    }
    m_bPtzLocked = false;
    OnLockPtz();
}

void CRuleEventConfig::SetConfigable(bool configable)
{
    // The flag is set before the call below, which reads it to decide about the widgets in the
    // container. The lock button is left out of that walk and so gets its state here.
    m_bConfigable = configable;
    m_w.pEnable->setEnabled(configable);
    OnIntrusionCheckStateChanged();
    m_w.pLockPtz->setEnabled(configable);
    m_bConfigable = true;
}

void CRuleEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_w.pSound, m_struTrigger.TriggerSoundID);
}

void CRuleEventConfig::OnBtnSave()
{
    // The rule pages share one form, so a press of Save is acted on only by the page whose index
    // is on top of the stack.
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != m_values.page || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    if (!DurationAccepted())
    {
        return;
    }
    const QString title = Text(m_values.title);
    const bool enabled = m_w.pEnable->isChecked();
    const bool fiveRows = m_w.pOther->rowCount() == 5;
    // IsChanged collects the page as it answers, so IsLinkageCamera then sees the trigger action
    // as it stands on screen. With nothing to write, a disabled rule or a complete linkage is
    // still reported as a finished save.
    if (CurrentCamera() == nullptr || !IsChanged())
    {
        if (!enabled || IsLinkageCamera(m_struTrigger, fiveRows))
        {
            EventPage::ReportSave(title, EventPage::CFailedCameras(), m_pParent);
        }
        return;
    }
    if (enabled && !IsLinkageCamera(m_struTrigger, fiveRows))
    {
        return;
    }
    // Failures are collected per save. Left over from an earlier one, they would keep the read
    // copies from moving forward and show up again in the report.
    m_failed.Clear();
    m_lstErrorItems.clear();
    const unsigned int cameraID = m_uiCameraID;
    Save();
    EventPage::ReportSave(title, m_failed, this);
    // The read copies follow only if this camera was written. After a failure the difference
    // stays, so IsChanged is still true and Save can be pressed again. A failed copy target does
    // not hold this up, as the test is for the loaded camera's ID.
    if (!m_failed.Contains(cameraID))
    {
        *m_pRuleRead = *m_pRule;
        *m_pScheduleRead = *m_pSchedule;
        *m_pLinkageRead = *m_pLinkage;
        m_vecFieldGroupsRead = m_vecFieldGroups;
        m_vecPlaneGroupsRead = m_vecPlaneGroups;
        m_struTriggerRead = m_struTrigger;
    }
    // The log covers the loaded camera and the copy targets still present at the save, and the
    // failures decide what is logged for each; the lists may therefore be emptied only after this
    // call.
    std::vector<unsigned int> logged{cameraID};
    logged.insert(logged.end(), m_vecCopyTargetIDs.begin(), m_vecCopyTargetIDs.end());
    EventPage::WriteEventConfigLogs(logged, m_failed, m_pCameraModel);
    m_vecCopyTargetIDs.clear();
    m_vecCopyCameraIDs.clear();
    m_lstCopyParams.clear();
}

bool CRuleEventConfig::DurationAccepted() const
{
    // Intrusion asks for its duration first, then its rate; loitering for its duration.
    std::vector<QLineEdit*> required;
    if (m_eRule == Rule::Intrusion)
    {
        required = {m_w.pDuration, m_w.pRate};
    }
    else if (m_eRule == Rule::Loitering)
    {
        required = {m_w.pDuration};
    }
    for (QLineEdit* edit : required)
    {
        // A hidden edit is not asked for: a device without a rate range has its rate edit hidden,
        // and an empty one there must not block the save.
        if (edit->isVisible() && edit->text().isEmpty())
        {
            edit->setFocus();
            OxelGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), edit->toolTip(), edit);
            return false;
        }
    }
    if (m_eRule == Rule::Parking)
    {
        bool number = false;
        const int value = m_w.pDuration->text().toInt(&number);
        const Cravel::ValueRange& threshold = m_struRegionCap.stTimeThreshold;
        // Text that is no number counts as 0. With a minimum of 5 an empty edit is refused, with a
        // minimum of 0 it passes.
        if (std::uint32_t(number ? value : 0) < std::uint32_t(threshold.iMin))
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                Text("Trigger Time Threshold not correct."), m_pParent, false, false, false);
            return false;
        }
    }
    return true;
}

void CRuleEventConfig::OnCopyto()
{
    // Region entrance, intrusion and line crossing leave other makers' cameras out of the tree.
    ChooseCopies(m_values.page, m_values.copyKind, true, m_eRule == Rule::Entrance || GroupRule());
}

// Runs as the body of Load's wait dialog and so reports through members: m_bRecordUnreadable
// blocks showing and saving, m_bShowReadError and m_uiReadError give Load its message. Device-wide
// data comes first, then the capabilities, then the records, whose number of regions depends on
// the capability.
void CRuleEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        // The first IP group's refusal is the one device-level failure the operator is told.
        if (!EventPage::ReadDeviceLinkage(*m_pDeviceCfg, m_nLoginID, m_struDeviceCfg, m_vecIPParaCfg,
                                          m_pAlarmOut->struLocal, &m_pAlarmOut->struIP, m_uiReadError))
        {
            m_bShowReadError = true;
        }
        Zero(*m_pVideoOut);
        m_pDeviceCfg->GetVideoOutInfo(m_nLoginID, m_pVideoOut.get());
    }

    if (GroupRule())
    {
        ReadGroupRules();
        return;
    }
    const auto channel = unsigned(m_nChannel);
    unsigned int code = 0;
    // Each capability object is replaced by a fresh one before its query, so a query that fills
    // nothing cannot leave the previous camera's abilities in place.
    m_pSmartCap = std::make_unique<Cravel::SmartCap>(std::string());
    Cravel::SmartCap::GetSmartCapAbility(*m_pSmartCap, code, m_nLoginID, channel);
    m_pTriggerCap = std::make_unique<Cravel::EventTriggerCap>(std::string());
    Cravel::EventTriggerCap::GetEventTriggerCapAbility(*m_pTriggerCap, code, m_nLoginID, channel);
    m_pScheduleCap = std::make_unique<Cravel::ScheduleCap>(std::string());
    Cravel::ScheduleCap::GetScheduleCapAbility(*m_pScheduleCap, m_values.scheduleCode, code, m_nLoginID, channel);
    switch (m_eRule)
    {
    case Rule::Entrance:
        m_struRegionCap =
            QueryRegionCap(&Cravel::RegionEntranceCap::GetRegionEntranceAbility, code, m_nLoginID, channel);
        break;
    case Rule::Exiting:
        m_struRegionCap = QueryRegionCap(&Cravel::RegionExitingCap::GetRegionExitingAbility, code, m_nLoginID, channel);
        break;
    case Rule::Group:
        m_struRegionCap = QueryRegionCap(&Cravel::RegionGroupCap::GetRegionGroupAbility, code, m_nLoginID, channel);
        break;
    case Rule::Baggage:
        m_struRegionCap = QueryRegionCap(&Cravel::RegionBaggageCap::GetRegionBaggageAbility, code, m_nLoginID, channel);
        break;
    case Rule::Loitering:
        m_struRegionCap =
            QueryRegionCap(&Cravel::RegionLoiteringCap::GetRegionLoiteringAbility, code, m_nLoginID, channel);
        break;
    case Rule::Rapid:
        m_struRegionCap = QueryRegionCap(&Cravel::RegionRapidCap::GetRegionRapidAbility, code, m_nLoginID, channel);
        break;
    case Rule::Parking:
        m_struRegionCap = QueryRegionCap(&Cravel::RegionParkingCap::GetRegionParkingAbility, code, m_nLoginID, channel);
        break;
    case Rule::UnBaggage:
        m_struRegionCap =
            QueryRegionCap(&Cravel::RegionUnBaggageCap::GetRegionUnBaggageAbility, code, m_nLoginID, channel);
        break;
    case Rule::Traverse:
    case Rule::Intrusion:
        break;
    }
    m_pPTZAbility = std::make_unique<Cravel::PTZAbility>(std::string());
    Cravel::PTZAbility::GetPTZAbility(*m_pPTZAbility, code, m_nLoginID, m_nChannel);

    // Nothing of the camera shown before survives a read.
    ClearRecords();
    if (m_nLoginID == -1)
    {
        return;
    }
    const unsigned int base = m_values.baseCommand;
    // Any of the records failing makes the whole rule unreadable, because a save writes all of
    // them and would send the cleared rest to the device. The error code is taken at once, before
    // another SDK call replaces it.
    auto failed = [this]
    {
        m_bRecordUnreadable = true;
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
    };
    std::uint32_t condition = channel;
    if (!ReadRecord(m_nLoginID, base + DAXO_RULE_RECORD, &condition, sizeof(condition), m_pRule.get(),
                    sizeof(tagDAXO_RULE_CFG), false))
    {
        failed();
        return;
    }
    // The regions are read after the rule record, never before: that record contains the region
    // slots too and would overwrite them. Each region then lands in its own slot, region 0 being
    // asked for under ID 1.
    for (int region = 0; region < RegionCount(m_struRegionCap); ++region)
    {
        tagDAXO_RULE_REGION_COND regionCondition = RegionCondition(m_nChannel, region);
        if (!ReadRecord(m_nLoginID, base + DAXO_RULE_REGION, &regionCondition, sizeof(regionCondition),
                        &m_pRule->struRegion[region], sizeof(tagDAXO_RULE_REGION), false))
        {
            failed();
            return;
        }
    }
    // Object removal reads its schedule and linkage straight through the SDK, the other rules
    // through the business object; ReadRecord evens out the two kinds of result.
    const bool direct = m_eRule == Rule::Baggage;
    if (!ReadRecord(m_nLoginID, base + DAXO_RULE_SCHEDULE, &condition, sizeof(condition), m_pSchedule.get(),
                    sizeof(tagDAXO_RULE_SCHEDULE), direct))
    {
        failed();
        return;
    }
    if (!ReadRecord(m_nLoginID, base + DAXO_RULE_LINKAGE, &condition, sizeof(condition), m_pLinkage.get(),
                    sizeof(tagDAXO_RULE_LINKAGE), direct))
    {
        failed();
    }
}

void CRuleEventConfig::ReadGroupRules()
{
    m_pEventAbility = std::make_unique<Cravel::EventAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int code = 0;
        Cravel::EventAbility::GetEventAbility(*m_pEventAbility, code, m_nLoginID, unsigned(m_nChannel));
        m_pPTZAbility = std::make_unique<Cravel::PTZAbility>(std::string());
        Cravel::PTZAbility::GetPTZAbility(*m_pPTZAbility, code, m_nLoginID, m_nChannel);
    }
    const Cravel::EventCap& cap = GroupCap();
    // The event capability is translated into the region capability the other rules use, so that
    // filling the region list, the slider and the validators needs no second version. The count is
    // cut to DAXO_VCA_AREAS, the number of areas a group record holds.
    m_struRegionCap = Cravel::RegionCap();
    m_struRegionCap.bSupport = cap.bSupport;
    m_struRegionCap.stValue = cap.stSensitivity;
    m_struRegionCap.stTimeThreshold = cap.stDuration;
    m_struRegionCap.iRegionCount = std::clamp(cap.iRegionCount, 0, int(DAXO_VCA_AREAS));
    m_struRegionCap.bPTZ = cap.bPerRegion;
    m_bPerRegion = cap.bPerRegion;
    m_iGroupSegments = cap.iSegmentsPerDay;
    m_iAreaReads = cap.iAreaReadCount;
    // A rate range of 0 to 0 stands for "no rate"; ShowIntrusionEventCfg hides the rate widgets on
    // it.
    m_iRateMin = cap.stRate.bSupport ? cap.stRate.iMin : 0;
    m_iRateMax = cap.stRate.bSupport ? cap.stRate.iMax : 0;
    m_iDrawMode = LineDrawMode(cap.strDrawMode);

    ClearRecords();
    m_vecFieldGroups.clear();
    m_vecPlaneGroups.clear();
    if (m_nLoginID == -1)
    {
        m_vecFieldGroupsRead.clear();
        m_vecPlaneGroupsRead.clear();
        return;
    }
    // Taken from the capability just read, so m_bPerRegion has to be set above this line.
    const std::uint8_t id = GroupReadID();
    const int localOutputs = m_struDeviceCfg.AlarmOutNum();
    // Reads the groups of one record family. The first record decides through GroupCount how many
    // groups there are. The read copies are set even after a failure, so the two lists never
    // describe different cameras; the unreadable flag is what stops the page then.
    auto readFamily = [&](auto& groups, auto& groupsRead)
    {
        using Record = typename std::decay_t<decltype(groups)>::value_type;
        const auto read = [&](tagDAXO_CHANNEL_GROUP* condition, Record* record)
        {
            DAXO_SetGroupConditionID(*condition, id);
            return GroupRead(*m_pStreamCfg, m_nLoginID, condition, record);
        };
        const auto groupsOf = [&](const Record& first) { return EventPage::GroupCount(first, localOutputs); };
        if (!EventPage::ReadGroupRecords(m_nChannel, EmptyGroupRecord<Record>(), read, groupsOf, groups, m_uiReadError))
        {
            m_bRecordUnreadable = true;
            m_bShowReadError = true;
        }
        groupsRead = groups;
        if (!groups.empty())
        {
            // Only the first group feeds the working records, as enable, areas and schedule are
            // taken from there. Further groups matter for their lists of linked outputs and
            // channels.
            FromGroup(groups.front(), *m_pRule, *m_pSchedule, *m_pLinkage);
        }
    };
    if (m_eRule == Rule::Intrusion)
    {
        readFamily(m_vecFieldGroups, m_vecFieldGroupsRead);
    }
    else
    {
        readFamily(m_vecPlaneGroups, m_vecPlaneGroupsRead);
    }
}

// Builds the groups to be written: the page's values over the first record as read, then the
// ticked rows of the two tables spread over as many groups as they need. The unaltered first
// record goes along for comparison. The working records must be up to date, so GetConfigParameters
// calls this after collecting everything else.
template <class Record> std::vector<Record> CRuleEventConfig::BuiltGroups(const std::vector<Record>& read)
{
    Record working = read.empty() ? EmptyGroupRecord<Record>() : read.front();
    ToGroup(*m_pRule, *m_pSchedule, *m_pLinkage, working);
    const Record first = read.empty() ? working : read.front();
    std::vector<Record> built =
        EventPage::BuildGroupRecords(working, first, read, m_struDeviceCfg.AlarmOutNum(), m_w.pAlarmOut, m_w.pRecord);
    // The handle type is taken back from the built record, since ShowGroupLinkage later shows the
    // outputs by the value in the linkage record.
    m_pLinkage->dwHandleType = working.dwHandleType;
    return built;
}

bool CRuleEventConfig::WriteGroupRules(const ParameterStruct& target)
{
    // A rule kept per region is written under the chosen region's ID.
    const std::uint8_t id = m_bPerRegion ? std::uint8_t(std::clamp(m_nCurRegion, 0, int(DAXO_VCA_AREAS) - 1) + 1) : 0;
    auto writeFamily = [&](const auto& groups)
    {
        using Record = typename std::decay_t<decltype(groups)>::value_type;
        const auto write = [&](tagDAXO_CHANNEL_GROUP* condition, Record* record)
        {
            DAXO_SetGroupConditionID(*condition, id);
            return GroupWrite(*m_pStreamCfg, target.nLoginID, condition, record);
        };
        return EventPage::WriteGroupRecords(target.nNo, groups, write);
    };
    return m_eRule == Rule::Intrusion ? writeFamily(m_vecFieldGroups) : writeFamily(m_vecPlaneGroups);
}

bool CRuleEventConfig::SameGroupRules()
{
    if (m_eRule == Rule::Intrusion)
    {
        // The sizes are compared first: ticking an output or a channel can change the number of
        // groups, and the element comparison is meant for lists of equal length.
        return m_vecFieldGroups.size() == m_vecFieldGroupsRead.size() &&
               EventPage::SameGroupRecords(m_vecFieldGroups, m_vecFieldGroupsRead);
    }
    return m_vecPlaneGroups.size() == m_vecPlaneGroupsRead.size() &&
           EventPage::SameGroupRecords(m_vecPlaneGroups, m_vecPlaneGroupsRead);
}

// Reads group 0 of the target, replaces the parts chosen for copying and writes it back, so the
// target keeps its own linkage and any part not chosen. Items 0, 1 and 2 stand for enable,
// schedule and areas. Without a source group nothing is written and the target counts as failed.
bool CRuleEventConfig::CopyGroupRule(const ParameterStruct& target)
{
    auto copyFamily = [&](const auto& groups)
    {
        using Record = typename std::decay_t<decltype(groups)>::value_type;
        if (groups.empty())
        {
            return false;
        }
        const Record& source = groups.front();
        tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, 0);
        auto record = std::make_unique<Record>();
        std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
        // A target whose record could not be read is not written.
        if (GroupRead(*m_pStreamCfg, target.nLoginID, &condition, record.get()) != 0)
        {
            return false;
        }
        if (m_bCopyItems[0])
        {
            record->byEnable = source.byEnable;
            if (record->byEnable != 0)
            {
                // The page shows a rule as enabled only if both the enable byte and the upload bit
                // are set, so copying "enabled" has to bring the bit along. Copying "disabled"
                // leaves the target's bits alone.
                record->dwHandleType |= EventPage::kHandleUpload;
            }
        }
        if (m_bCopyItems[1])
        {
            std::memcpy(record->struAlarmSched, source.struAlarmSched, sizeof(record->struAlarmSched));
        }
        if (m_bCopyItems[2])
        {
            CopyAreas(source, *record);
        }
        return GroupWrite(*m_pStreamCfg, target.nLoginID, &condition, record.get()) >= 0;
    };
    return m_eRule == Rule::Intrusion ? copyFamily(m_vecFieldGroups) : copyFamily(m_vecPlaneGroups);
}

void CRuleEventConfig::ShowGroupLinkage()
{
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pLocalOutputs = m_pAlarmOut->struLocal;
    device.pIPOutputs = &m_pAlarmOut->struIP;
    device.pIPGroups = &m_vecIPParaCfg;
    m_w.pAlarmOut->setRowCount(0);
    m_w.pRecord->setRowCount(0);
    m_w.pRecord->show();
    auto showFamily = [&](const auto& groups)
    {
        if (groups.empty())
        {
            return;
        }
        // A copy, so the handle type from the page can be laid over it without changing the stored
        // group, which is still compared with the read one.
        auto first = groups.front();
        first.dwHandleType = m_pLinkage->dwHandleType;
        EventPage::ShowAlarmOutputs(m_w.pAlarmOut, device, first, groups);
        EventPage::ShowRecordChannels(m_w.pRecord, device, groups);
    };
    if (m_eRule == Rule::Intrusion)
    {
        showFamily(m_vecFieldGroups);
    }
    else
    {
        showFamily(m_vecPlaneGroups);
    }
}

void CRuleEventConfig::ReadGroupAreas(int first, int count, bool keepEdited)
{
    // Also protects the vector sizes below: a negative count turned into size_t would ask for a
    // huge allocation.
    if (count <= 0)
    {
        return;
    }
    // A rule kept per region holds each region under its own ID: the regions are read again from there.
    auto readFamily = [&](auto& groups, auto& groupsRead)
    {
        using Record = typename std::decay_t<decltype(groups)>::value_type;
        std::vector<Record> scratch(std::size_t(count), EmptyGroupRecord<Record>());
        std::vector<bool> read(std::size_t(count), false);
        const int login = m_nLoginID;
        const int channel = m_nChannel;
        EventPage::RunWithWaitDialog(m_pParent,
                                     [&]
                                     {
                                         for (int index = 0; index < count; ++index)
                                         {
                                             tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(channel, 0);
                                             // Region IDs start at 1: with first 0 and count 4 the
                                             // loop asks for IDs 1 to 4. Each result goes into a
                                             // scratch record, so a failed read cannot damage the
                                             // working rule.
                                             DAXO_SetGroupConditionID(condition, std::uint8_t(first + index + 1));
                                             read[std::size_t(index)] = GroupRead(*m_pStreamCfg, login, &condition,
                                                                                  &scratch[std::size_t(index)]) == 0;
                                         }
                                     });
        for (int index = 0; index < count; ++index)
        {
            if (!read[std::size_t(index)])
            {
                // What the page shows stays, but nothing of it is written until a clean load.
                m_bRecordUnreadable = true;
                continue;
            }
            const int region = first + index;
            // A region whose working slot differs from its read slot holds an unsaved edit. With
            // keepEdited both slots are left as they are, so the edit survives a restart of the
            // preview and still counts as a change.
            if (keepEdited && std::memcmp(&m_pRule->struRegion[region], &m_pRuleRead->struRegion[region],
                                          sizeof(tagDAXO_RULE_REGION)) != 0)
            {
                continue;
            }
            // FromGroup fills whole records, but only one region of the answer is wanted. Working
            // on copies lets everything else, such as enable, schedule and handle type, be thrown
            // away.
            tagDAXO_RULE_CFG areas = *m_pRule;
            tagDAXO_RULE_SCHEDULE schedule = *m_pSchedule;
            tagDAXO_RULE_LINKAGE linkage = *m_pLinkage;
            FromGroup(scratch[std::size_t(index)], areas, schedule, linkage);
            m_pRule->struRegion[region] = areas.struRegion[region];
            m_pRuleRead->struRegion[region] = areas.struRegion[region];
            // The fresh region is patched into every group of both lists. If only the working rule
            // got it, the next BuiltGroups would differ from the read groups and the page would
            // ask to be saved without an edit. The other areas of each group pass through
            // unchanged.
            for (auto* list : {&groups, &groupsRead})
            {
                for (Record& group : *list)
                {
                    tagDAXO_RULE_CFG patched = *m_pRule;
                    AreasFromGroup(group, patched);
                    patched.struRegion[region] = areas.struRegion[region];
                    AreasToGroup(patched, group);
                }
            }
        }
    };
    if (m_eRule == Rule::Intrusion)
    {
        readFamily(m_vecFieldGroups, m_vecFieldGroupsRead);
    }
    else
    {
        readFamily(m_vecPlaneGroups, m_vecPlaneGroupsRead);
    }
}

// Called when another region is chosen. The region is taken from the device again, an unsaved edit
// of it included, and the editor is brought in line if it can show the region at all: it holds
// four, so index 4 and above end here.
void CRuleEventConfig::ReadGroupArea(int region)
{
    ReadGroupAreas(region, 1, false);
    if (!m_pPlayWindow->IsLiveViewWorking() || region >= kDrawnRegions)
    {
        return;
    }
    if (m_eRule == Rule::Traverse)
    {
        // Only the chosen line is the device's again: the others keep what the operator drew.
        QVector<tagOXEL_LINE_EX> lines;
        m_pPlayWindow->GetPlaneArea(lines);
        if (region < lines.size())
        {
            lines[region] = EditorLine(m_pRule->struRegion[region]);
            m_pPlayWindow->SetPlaneArea(lines);
            // The comparison copy moves along with the editor, so TakeLines does not mistake the
            // line just set for one the operator drew.
            if (region < m_shownLines.size())
            {
                m_shownLines[region] = lines[region];
            }
        }
        return;
    }
    QVector<tagOXEL_POLYGON_EX> polygons;
    m_pPlayWindow->GetPolygonArea(polygons);
    if (region < polygons.size())
    {
        polygons[region] = EditorPolygon(m_pRule->struRegion[region], KeepsPointCount());
        m_pPlayWindow->SetPolygonArea(polygons);
        if (region < m_shownPolygons.size())
        {
            m_shownPolygons[region] = polygons[region];
        }
    }
}

void CRuleEventConfig::ShowLines()
{
    QVector<tagOXEL_LINE_EX> lines(kDrawnRegions);
    for (int index = 0; index < kDrawnRegions; ++index)
    {
        lines[index] = EditorLine(m_pRule->struRegion[index]);
    }
    // The same lines are kept as the comparison copy. TakeLines stores a line only if it differs
    // from this, so the two assignments belong together.
    m_pPlayWindow->SetPlaneArea(lines);
    m_shownLines = lines;
}

void CRuleEventConfig::TakeLines()
{
    QVector<tagOXEL_LINE_EX> lines;
    m_pPlayWindow->GetPlaneArea(lines);
    for (int index = 0; index < std::min(lines.size(), kDrawnRegions); ++index)
    {
        const tagOXEL_LINE_EX& line = lines[index];
        // A line left as it was shown is skipped, which keeps the device's own values, such as a
        // direction byte above 2 that the clamp below would change.
        if (index < m_shownLines.size() && std::memcmp(&line, &m_shownLines[index], sizeof(line)) == 0)
        {
            continue;
        }
        tagDAXO_RULE_REGION& region = m_pRule->struRegion[index];
        region.struPos[0] = {line.struStart.fX, line.struStart.fY};
        region.struPos[1] = {line.struEnd.fX, line.struEnd.fY};
        region.byRes[kAreaExtraByte] = std::uint8_t(std::clamp(line.iDirect, 0, 2));
    }
}

void CRuleEventConfig::OnSelectLineDirect(int iIndex)
{
    if (m_w.pDirection == nullptr || iIndex < 0)
    {
        return;
    }
    const int direction = m_w.pDirection->itemData(iIndex).toInt();
    const int region =
        m_w.pRegionID->currentIndex() >= 0 ? RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex()) : 0;
    // Stored in the working rule at once, so the choice also counts for a region the editor cannot
    // show and while no preview is running.
    m_pRule->struRegion[region].byRes[kAreaExtraByte] = std::uint8_t(direction);
    // The arrow is redrawn at once.
    if (m_pPlayWindow->IsLiveViewWorking() && region < kDrawnRegions)
    {
        m_pPlayWindow->SetOperateID(region);
        m_pPlayWindow->SetPlaneDirect(direction);
    }
}

void CRuleEventConfig::SaveRemoteParameters()
{
    if (GroupRule())
    {
        // The device copy runs after the loaded camera's write.
        CCameraEventPage::SaveRemoteParameters();
        return;
    }
    int login = m_nLoginID;
    if (m_bWaitLogin)
    {
        // Collects the login that Load started if no read has done so; the flag is cleared because
        // a login can be collected once. A result of -1 is handled below as a failed camera.
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
    }
    if (login == -1 || m_bRecordUnreadable)
    {
        m_failed.Add(m_uiCameraID, m_strName);
        return;
    }
    // The write takes its login from the parameter block, not from m_nLoginID, so the login just
    // collected has to be put there first.
    m_struParameter.nLoginID = login;
    if (!SaveDVRRemoteParameters(m_struParameter))
    {
        m_failed.Add(m_uiCameraID, m_strName);
    }
}

bool CRuleEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    if (GroupRule())
    {
        return WriteGroupRules(target);
    }
    const unsigned int base = m_values.baseCommand;
    std::uint32_t condition = std::uint32_t(m_nChannel);
    // Every write command is its read command plus 1. The records go out one by one and the first
    // failure ends the sequence; those already written stay on the device, and the camera is
    // reported as failed.
    if (!WriteRecord(target.nLoginID, base + DAXO_RULE_RECORD + 1, &condition, sizeof(condition), m_pRule.get(),
                     sizeof(tagDAXO_RULE_CFG)))
    {
        return false;
    }
    const int region = std::clamp(m_nCurRegion, 0, int(DAXO_RULE_REGIONS) - 1);
    tagDAXO_RULE_REGION_COND regionCondition = RegionCondition(m_nChannel, region);
    if (!WriteRecord(target.nLoginID, base + DAXO_RULE_REGION + 1, &regionCondition, sizeof(regionCondition),
                     &m_pRule->struRegion[region], sizeof(tagDAXO_RULE_REGION)))
    {
        return false;
    }
    if (!WriteRecord(target.nLoginID, base + DAXO_RULE_LINKAGE + 1, &condition, sizeof(condition), m_pLinkage.get(),
                     sizeof(tagDAXO_RULE_LINKAGE)))
    {
        return false;
    }
    // The size field is set just before sending, since the record may come from ClearRecords,
    // which leaves it 0.
    m_pSchedule->dwSize = sizeof(tagDAXO_RULE_SCHEDULE);
    return WriteRecord(target.nLoginID, base + DAXO_RULE_SCHEDULE + 1, &condition, sizeof(condition), m_pSchedule.get(),
                       sizeof(tagDAXO_RULE_SCHEDULE));
}

// Brings the working records up to what the page shows; IsChanged calls it first. Sliders, edits,
// drawn areas, schedule and tables are taken in turn, and the group records are built last from
// the result. Controls of a disabled rule are skipped, so switching a rule off does not alter its
// sensitivity.
void CRuleEventConfig::GetConfigParameters()
{
    EventPage::TakeEnableBox(m_w.pEnable->isChecked(), m_pRule->byEnable, m_pLinkage->dwHandleType,
                             m_pRuleRead->byEnable, m_pLinkageRead->dwHandleType);
    if (m_w.pSensitivity != nullptr && m_w.pEnable->isChecked() && m_struRegionCap.stValue.bSupport &&
        m_w.pRegionID->currentIndex() >= 0)
    {
        std::uint8_t& sensitivity = RegionValue(RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex()));
        // Passes the slider together with the position and byte noted when the region was shown,
        // so a byte the slider cannot represent need not be lost merely because the page was
        // collected.
        sensitivity = EventPage::TakeSensitivity(m_w.pSensitivity->value(), m_iShownSensitivity, m_byShownSensitivity);
    }
    if (m_eRule == Rule::Intrusion && m_w.pEnable->isChecked() && m_w.pRegionID->currentIndex() >= 0)
    {
        // What the edits show is taken whether or not their editing has finished.
        tagDAXO_RULE_REGION& region = m_pRule->struRegion[RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex())];
        region.wTimeThreshold = std::uint16_t(m_w.pDuration->text().toInt());
        region.byRes[kAreaExtraByte] = std::uint8_t(m_w.pRate->text().toUInt());
    }
    // The capability decides, not whether the box is on screen: a page collected while hidden keeps the choice.
    if (GroupRule() && GroupCap().bDualVCA)
    {
        m_pRule->byRes1[0] = m_w.pDualVCA->isChecked() ? 1 : 0;
    }
    if (m_eRule == Rule::Traverse && m_pPlayWindow->IsLiveViewWorking())
    {
        TakeLines();
    }
    else if (m_pPlayWindow->IsLiveViewWorking())
    {
        QVector<tagOXEL_POLYGON_EX> polygons;
        m_pPlayWindow->GetPolygonArea(polygons);
        for (int index = 0; index < std::min(polygons.size(), kDrawnRegions); ++index)
        {
            // The editor holds four points: a region the operator did not redraw keeps the device's points.
            if (index < m_shownPolygons.size() && SamePolygon(polygons[index], m_shownPolygons[index]))
            {
                continue;
            }
            // A redrawn region is rebuilt from nothing: all points are zeroed before the editor's
            // four are stored. A region that had six points would otherwise keep the old fifth and
            // sixth behind a count of four.
            tagDAXO_RULE_REGION& region = m_pRule->struRegion[index];
            region.dwPointNum = std::min<std::uint32_t>(polygons[index].dwPointNum, kDrawnRegions);
            std::fill(std::begin(region.struPos), std::end(region.struPos), tagDAXO_RULE_POINT{0.0f, 0.0f});
            for (int point = 0; point < kDrawnRegions; ++point)
            {
                region.struPos[point].fX = polygons[index].struPos[point].fX;
                region.struPos[point].fY = polygons[index].struPos[point].fY;
            }
        }
    }
    EventPage::ReadArmSchedule(m_w.pSchedule, m_values.scheduleType, m_bHoliday, m_pSchedule->struAlarmSched);
    // Comes after areas and schedule, because BuiltGroups copies them out of the working records.
    // The linkage lists below belong to the other rules; here the tables are read during the
    // build.
    if (GroupRule())
    {
        if (m_eRule == Rule::Intrusion)
        {
            m_vecFieldGroups = BuiltGroups(m_vecFieldGroupsRead);
        }
        else
        {
            m_vecPlaneGroups = BuiltGroups(m_vecPlaneGroupsRead);
        }
        EventPage::ReadClientActions(m_w.pOther, m_w.pSound, m_w.pTriggerCamera, m_struTrigger);
        return;
    }

    std::fill(std::begin(m_pLinkage->dwRelAlarmOut), std::end(m_pLinkage->dwRelAlarmOut), EventPage::kFreeEntry);
    const std::vector<std::uint32_t> outputs = EventPage::CheckedRowData(m_w.pAlarmOut);
    std::copy_n(outputs.begin(), std::min<std::size_t>(outputs.size(), DAXO_RULE_ALARMOUTS), m_pLinkage->dwRelAlarmOut);
    // Against the record as read, so that a tick undone is no change: a bit read set stays set with nothing
    // ticked; without it, a tick sets it and no tick keeps the bit and the list as read.
    if ((m_pLinkageRead->dwHandleType & EventPage::kHandleAlarmOut) != 0 || !outputs.empty())
    {
        m_pLinkage->dwHandleType |= EventPage::kHandleAlarmOut;
    }
    else
    {
        m_pLinkage->dwHandleType &= ~EventPage::kHandleAlarmOut;
        std::copy(std::begin(m_pLinkageRead->dwRelAlarmOut), std::end(m_pLinkageRead->dwRelAlarmOut),
                  m_pLinkage->dwRelAlarmOut);
    }
    std::fill(std::begin(m_pLinkage->dwRelRecordChan), std::end(m_pLinkage->dwRelRecordChan), EventPage::kFreeEntry);
    const std::vector<std::uint32_t> channels = EventPage::CheckedRowData(m_w.pRecord);
    for (std::size_t index = 0; index < std::min<std::size_t>(channels.size(), DAXO_RULE_RECORDCHANS); ++index)
    {
        // Recording channels are stored counting from 1: the row for channel 0 is written as 1.
        // SetTriggerChanRecord passes the same offset of 1 when it marks the rows, while outputs
        // use 0 in both places.
        m_pLinkage->dwRelRecordChan[index] = channels[index] + 1;
    }
    EventPage::ReadClientActions(m_w.pOther, m_w.pSound, m_w.pTriggerCamera, m_struTrigger);
}

void CRuleEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyCameraIDs, m_values.eventKind, m_struTrigger, m_bCopyItems[4],
                                 m_bCopyItems[5], m_pCameraModel, m_failed);
}

// Only intrusion and line crossing copy device settings: Enable, Arm Schedule and Arm Regions into each target's
// group 0.
void CRuleEventConfig::CopyRemoteParameters()
{
    if (GroupRule())
    {
        // Runs through the camera targets one at a time; CopyGroupRule's false marks that target
        // as failed and the others still get their copy.
        CopyToEachTarget([this](const ParameterStruct& target) { return CopyGroupRule(target); });
    }
}

// Shows the whole page from the working records, after a load, a restore or an update. Ranges and
// validators are set before values, so a value is not cut by the range of the previous camera.
// Areas, schedule and tables follow, and the first region's values are filled in at the very end.
void CRuleEventConfig::ShowIntrusionEventCfg()
{
    // Both the enable byte and the upload bit are needed for a tick. A rule enabled on the device
    // without the upload bit is shown as off.
    m_w.pEnable->setChecked(m_pRule->byEnable != 0 && (m_pLinkage->dwHandleType & EventPage::kHandleUpload) != 0);
    // The device's dual-VCA state is kept on the box, which is never offered.
    if (GroupRule() && GroupCap().bDualVCA)
    {
        m_w.pDualVCA->setChecked(m_pRule->byRes1[0] != 0);
    }
    m_w.pDualVCA->hide();
    {
        // Refilling the list would report index changes and, for a rule kept per region, trigger
        // device reads halfway through. The call to OnRegionIDChanged at the end stands in for the
        // blocked signals.
        const QSignalBlocker blocker(m_w.pRegionID);
        m_w.pRegionID->clear();
        for (int region = 0; region < RegionCount(m_struRegionCap); ++region)
        {
            m_w.pRegionID->addItem(QString::number(region + 1), region);
        }
        m_w.pRegionID->setCurrentIndex(m_w.pRegionID->count() > 0 ? 0 : -1);
    }
    const int shown = m_w.pRegionID->count() > 0 ? RegionOfItem(m_w.pRegionID, 0) : 0;

    const Cravel::ValueRange& value = m_struRegionCap.stValue;
    if (m_eRule == Rule::Group)
    {
        const int minimum = value.bSupport ? value.iMin : 0;
        const int maximum = value.bSupport ? value.iMax : 0;
        // The validators belong to the page, which would collect one more with each display until
        // it is destroyed; so the previous one is deleted here and in the branches below.
        delete m_pDurationValidator;
        m_pDurationValidator = new OxelGUIToolkit::CIntValidator(minimum, maximum, this);
        m_w.pDuration->setValidator(m_pDurationValidator);
        m_w.pDuration->setToolTip(QStringLiteral("%1-%2").arg(minimum).arg(maximum));
        m_w.pDuration->setText(QString::number(RegionValue(0)));
    }
    else
    {
        int minimum = 0;
        int maximum = 0;
        if (RuleSupported())
        {
            minimum = value.iMin;
            maximum = value.iMax;
            if (SensitivityFollowsCapability())
            {
                // Shown by the capability; enabled as the rest of the rule's settings.
                const bool editable = m_w.pEnable->isEnabled() && m_w.pEnable->isChecked();
                for (QWidget* widget :
                     std::initializer_list<QWidget*>{m_w.pSensitivityLabel, m_w.pSensitivity, m_w.pSensitivityEdit})
                {
                    widget->setEnabled(value.bSupport && editable);
                    widget->setVisible(value.bSupport);
                }
            }
        }
        {
            // The new range can move the slider by itself, for example from 80 to 50 when the
            // maximum drops to 50. Unblocked, OnSliderValueChanged would store that 50 in the
            // record of the camera just loaded.
            const QSignalBlocker blocker(m_w.pSensitivity);
            m_w.pSensitivity->setRange(minimum, maximum);
            m_w.pSensitivity->setValue(RegionValue(shown));
        }
        delete m_pSensitivityValidator;
        m_pSensitivityValidator = new OxelGUIToolkit::CIntValidator(minimum, maximum, this);
        m_w.pSensitivityEdit->setValidator(m_pSensitivityValidator);
        m_w.pSensitivityEdit->setText(QString::number(RegionValue(shown)));
    }
    if (HasShortDuration())
    {
        const Cravel::ValueRange& threshold = m_struRegionCap.stTimeThreshold;
        const int minimum = threshold.bSupport ? threshold.iMin : 0;
        const int maximum = threshold.bSupport ? threshold.iMax : 0;
        delete m_pDurationValidator;
        m_pDurationValidator = new OxelGUIToolkit::CIntValidator(minimum, maximum, this);
        m_w.pDuration->setValidator(m_pDurationValidator);
        m_w.pDuration->setToolTip(QStringLiteral("%1-%2").arg(minimum).arg(maximum));
        const QSignalBlocker blocker(m_w.pDuration);
        m_w.pDuration->setText(QString::number(m_pRule->struRegion[0].byTimeThreshold));
    }
    if (m_eRule == Rule::Intrusion)
    {
        const Cravel::ValueRange& duration = m_struRegionCap.stTimeThreshold;
        const int minimum = duration.bSupport ? duration.iMin : 0;
        const int maximum = duration.bSupport ? duration.iMax : 0;
        delete m_pDurationValidator;
        m_pDurationValidator = new OxelGUIToolkit::CIntValidator(minimum, maximum, this);
        m_w.pDuration->setValidator(m_pDurationValidator);
        m_w.pDuration->setToolTip(QStringLiteral("%1-%2").arg(minimum).arg(maximum));
        // A rule without a rate range shows no rate.
        const bool rated = m_iRateMin != 0 || m_iRateMax != 0;
        for (QWidget* widget : std::initializer_list<QWidget*>{m_ui.m_plabelRPercent, m_w.pRate, m_ui.m_plabelRPcent})
        {
            widget->setVisible(rated);
        }
        const QValidator* previous = m_w.pRate->validator();
        m_w.pRate->setValidator(new OxelGUIToolkit::CIntValidator(m_iRateMin, m_iRateMax, this));
        delete previous;
        m_w.pRate->setToolTip(QStringLiteral("%1-%2").arg(m_iRateMin).arg(m_iRateMax));
    }
    if (HasLongThreshold())
    {
        // The text set below goes into the region it shows.
        m_nCurRegion = shown;
        const Cravel::ValueRange& threshold = m_struRegionCap.stTimeThreshold;
        const int minimum = threshold.bSupport ? threshold.iMin : 0;
        const int maximum = threshold.bSupport ? threshold.iMax : 0;
        delete m_pDurationValidator;
        m_pDurationValidator = new QIntValidator(minimum, maximum, this);
        m_w.pDuration->setValidator(m_pDurationValidator);
        m_w.pDuration->setToolTip(QStringLiteral("%1-%2").arg(unsigned(minimum)).arg(unsigned(maximum)));
        ShowTimeThreshold(shown, maximum);
    }

    if (m_struRegionCap.bPTZ)
    {
        if (m_pPTZDialog == nullptr)
        {
            // Created at the first need and kept afterwards; the page owns it. OnShowPTZWnd
            // returns while there is none.
            m_pPTZDialog = new CPTZControlDialog(this);
        }
        m_w.pPTZ->show();
    }
    else
    {
        m_w.pPTZ->hide();
    }
    m_w.pTriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_w.pTriggerCamera, m_struTrigger.TriggerCameraID);
    SupportPtzLock();
    SetArmSchedule();
    SetArmRegion();
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
    // Last on purpose: SetArmRegion has handed the editor its areas by now, and this call selects
    // the first of them and fills in the region's own values.
    OnRegionIDChanged(0);
}

void CRuleEventConfig::SupportPtzLock()
{
    const std::vector<std::string>& words = m_pPTZAbility->stPTZLock.vecRuleWords;
    // The lock is offered if the capability is valid, supports locking and names this rule's
    // keyword. A device that locks for other rules only has the button hidden.
    const bool lockable = m_pPTZAbility->bValid && m_pPTZAbility->stPTZLock.bSupport &&
                          std::find(words.begin(), words.end(), std::string(m_values.lockWord)) != words.end();
    if (!lockable)
    {
        m_w.pLockPtz->hide();
        return;
    }
    if (m_pStreamCfg == nullptr)
    {
        m_w.pLockPtz->show();
        return;
    }
    if (!MayLockPtz())
    {
        // Without the right nothing is sent; the button stays for the operator to be told.
        m_w.pLockPtz->show();
        return;
    }
    const int login = m_nLoginID;
    const int channel = m_nChannel;
    long handle = -1;
    bool held = false;
    // People gathering and the four later rules lock first, then end an old session and open a new
    // one. The other rules end the old session first and do the rest within a single wait dialog.
    if (m_eRule == Rule::Group || LaterRule())
    {
        EventPage::RunWithWaitDialog(m_pParent, [&] { SendLock(login, channel, true); });
        EndLockSession();
        EventPage::RunWithWaitDialog(m_pParent, [&] { handle = OpenLockSession(login, channel); });
    }
    else
    {
        EndLockSession();
        // Intrusion and line crossing read the lock first and leave a lock the device already holds; a lock that
        // cannot be read is not offered.
        const bool readFirst = GroupRule();
        bool unreadable = false;
        EventPage::RunWithWaitDialog(m_pParent,
                                     [&]
                                     {
                                         if (readFirst)
                                         {
                                             tagDAXO_PTZ_LOCKCFG record;
                                             Zero(record);
                                             if (m_pStreamCfg->GetPtzLockInfo(login, channel, &record) < 0)
                                             {
                                                 unreadable = true;
                                                 return;
                                             }
                                             // If the device is already locked, nothing is sent
                                             // and m_bPtzLocked is left alone, so this page does
                                             // not count a lock as its own that it did not set.
                                             held = record.byData[4] != 0;
                                             if (!held)
                                             {
                                                 // The record's other fields go back as the device gave them.
                                                 record.byData[4] = 1;
                                                 m_pStreamCfg->SetPtzLockInfo(login, channel, &record);
                                             }
                                         }
                                         else
                                         {
                                             SendLock(login, channel, true);
                                         }
                                         handle = OpenLockSession(login, channel);
                                     });
        if (unreadable)
        {
            m_w.pLockPtz->hide();
            return;
        }
    }
    // A lock the device already held becomes the page's when the device reports its time.
    if (!held)
    {
        m_bPtzLocked = true;
    }
    // Stored even if negative, which EndLockSession and OnLockTimeChanged take as "no session".
    // The button is shown only if the device reports its lock time.
    m_lLockHandle = handle;
    if (handle >= 0)
    {
        m_w.pLockPtz->show();
    }
}

// One button for both directions, with m_bPtzLocked deciding. The state and the text change only
// after the device has accepted the command, so a refused unlock leaves the button offering it
// again.
void CRuleEventConfig::OnLockPtz()
{
    if (m_pStreamCfg == nullptr || !MayLockPtz())
    {
        return;
    }
    const int login = m_nLoginID;
    const int channel = m_nChannel;
    bool done = false;
    if (m_bPtzLocked)
    {
        EventPage::RunWithWaitDialog(m_pParent, [&] { done = SendLock(login, channel, false); });
        if (done)
        {
            EndLockSession();
            m_bPtzLocked = false;
            m_w.pLockPtz->setText(Text("Lock"));
        }
        return;
    }
    EventPage::RunWithWaitDialog(m_pParent, [&] { done = SendLock(login, channel, true); });
    if (!done)
    {
        return;
    }
    // One lock-time session at a time: one still open is ended first, or its reports would outlive the page.
    EndLockSession();
    long handle = -1;
    EventPage::RunWithWaitDialog(m_pParent, [&] { handle = OpenLockSession(login, channel); });
    m_lLockHandle = handle;
    if (handle >= 0)
    {
        m_bPtzLocked = true;
    }
}

// A positive number is the remaining time and goes into the button, for example "Unlock(30)"; it
// also marks the page as locked, which covers a lock found on the device. Zero means that the lock
// has run out. Negative values are ignored.
void CRuleEventConfig::OnLockTimeChanged(int iTime)
{
    if (iTime < 0)
    {
        return;
    }
    if (iTime > 0)
    {
        m_w.pLockPtz->setText(Text("Unlock(%1)").arg(iTime));
        m_bPtzLocked = true;
        return;
    }
    m_w.pLockPtz->setText(Text("Lock"));
    // The lock expired on the device, so no unlock is sent; the session that reported it is
    // closed, and the next press locks again.
    if (m_lLockHandle >= 0)
    {
        EndLockSession();
        m_bPtzLocked = false;
    }
}

void CRuleEventConfig::OnRegionIDChanged(int iIndex)
{
    const int region = RegionOfItem(m_w.pRegionID, iIndex);
    // Set before any text below: the duration edit's slot stores into the region held here, so
    // with the old index the new region's value would overwrite the old one's.
    m_nCurRegion = region;
    // A rule kept per region is read again before its values are shown, as the lines below display
    // the working rule. With the index at -1 no region is chosen and nothing is read.
    if (GroupRule() && m_bPerRegion && m_nLoginID != -1 && iIndex >= 0)
    {
        ReadGroupArea(region);
    }
    const bool drawn = region < kDrawnRegions;
    if (m_eRule == Rule::Loitering && drawn)
    {
        m_pPlayWindow->SetOperateID(region);
    }
    if (m_eRule == Rule::Group)
    {
        m_w.pDuration->setText(QString::number(RegionValue(region)));
    }
    else
    {
        // Slider and edit are filled from the record, and neither may write back: each has a slot
        // that stores into the region and updates the other.
        const QSignalBlocker blocker(m_w.pSensitivity);
        m_w.pSensitivity->setValue(RegionValue(region));
        m_w.pSensitivityEdit->setText(QString::number(RegionValue(region)));
        // Position and byte are noted as a pair, because a slider limits what it is given: a byte
        // of 120 on a range of 0 to 100 shows as 100. GetConfigParameters hands both to
        // TakeSensitivity along with the current position.
        m_iShownSensitivity = m_w.pSensitivity->value();
        m_byShownSensitivity = RegionValue(region);
    }
    if (HasShortDuration())
    {
        const QSignalBlocker blocker(m_w.pDuration);
        m_w.pDuration->setText(QString::number(m_pRule->struRegion[region].byTimeThreshold));
    }
    if (HasLongThreshold())
    {
        ShowTimeThreshold(region, TimeThresholdMaximum());
    }
    if (m_eRule == Rule::Intrusion)
    {
        const QSignalBlocker durationBlocker(m_w.pDuration);
        const QSignalBlocker rateBlocker(m_w.pRate);
        // Unblocked, setting the duration would pass through the edit's slot, and the rate
        // likewise; both would write into a region while it is still being shown.
        m_w.pDuration->setText(QString::number(m_pRule->struRegion[region].wTimeThreshold));
        m_w.pRate->setText(QString::number(m_pRule->struRegion[region].byRes[kAreaExtraByte]));
    }
    if (m_eRule == Rule::Traverse)
    {
        const QSignalBlocker blocker(m_w.pDirection);
        // A direction the list does not hold shows none.
        m_w.pDirection->setCurrentIndex(
            m_w.pDirection->findData(int(m_pRule->struRegion[region].byRes[kAreaExtraByte])));
    }
    if (GroupRule())
    {
        // The areas of a channel-group rule come with its record.
        if (drawn)
        {
            m_pPlayWindow->SetOperateID(region);
            RedrawAreas();
            OfferDrawing();
        }
        return;
    }
    if (m_struRegionCap.bPTZ && m_nLoginID != -1)
    {
        bool named = false;
        const int login = m_nLoginID;
        EventPage::RunWithWaitDialog(m_pParent,
                                     [&]
                                     {
                                         tagDAXO_RULE_REGION_COND condition = RegionCondition(m_nChannel, region);
                                         tagDAXO_RULE_REGION scratch;
                                         Zero(scratch);
                                         // Read into a scratch record whose content is not used:
                                         // only success counts here. A region the device does not
                                         // answer for is not selected in the editor, and edits in
                                         // the working rule are not overwritten.
                                         named = ReadRecord(login, m_values.baseCommand + DAXO_RULE_REGION, &condition,
                                                            sizeof(condition), &scratch, sizeof(scratch), false);
                                     });
        if (!named)
        {
            return;
        }
    }
    // The editor holds four areas; the others are kept and saved, not drawn.
    if (!drawn)
    {
        return;
    }
    m_pPlayWindow->SetOperateID(region);
    RedrawAreas();
    OfferDrawing();
}

void CRuleEventConfig::RedrawAreas()
{
    // The editor draws the area at its operate ID once it is handed its areas again.
    if (m_eRule == Rule::Traverse)
    {
        QVector<tagOXEL_LINE_EX> lines;
        m_pPlayWindow->GetPlaneArea(lines);
        m_pPlayWindow->SetPlaneArea(lines);
        return;
    }
    QVector<tagOXEL_POLYGON_EX> polygons;
    m_pPlayWindow->GetPolygonArea(polygons);
    m_pPlayWindow->SetPolygonArea(polygons);
}

// Starts drawing on the picture right away if the frame has its draw button hidden. With the
// button shown, the operator chooses when to draw.
void CRuleEventConfig::OfferDrawing()
{
    // A frame that hides the editing buttons leaves the clicks on the picture as the only way to draw.
    if (m_w.pDraw->isHidden() && m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->SetOperateType(0);
    }
}

void CRuleEventConfig::ShowTimeThreshold(int region, int maximum)
{
    // One text only: every text change is stored into the region's form of the threshold, so showing the byte
    // form first would overwrite the 16-bit one.
    const tagDAXO_RULE_REGION& record = m_pRule->struRegion[region];
    m_w.pDuration->setText(
        QString::number(maximum > kShortThresholdMaximum ? record.wTimeThreshold : record.byTimeThreshold));
}

// Stores the threshold in the form the capability calls for. With a maximum of 300 it goes into
// the 16-bit field and the long-form flag becomes 1; with a maximum of 10 it goes into the byte
// field and the flag becomes 0. The field not used keeps its value. Text that is no number is
// stored as 0.
void CRuleEventConfig::OnTimeThresholdChanged()
{
    if (m_nCurRegion == -1)
    {
        return;
    }
    tagDAXO_RULE_REGION& region = m_pRule->struRegion[std::clamp(m_nCurRegion, 0, int(DAXO_RULE_REGIONS) - 1)];
    bool number = false;
    const int value = m_w.pDuration->text().toInt(&number);
    const int threshold = number ? value : 0;
    if (TimeThresholdMaximum() > kShortThresholdMaximum)
    {
        region.byLongForm = 1;
        region.wTimeThreshold = std::uint16_t(threshold);
    }
    else
    {
        region.byLongForm = 0;
        region.byTimeThreshold = std::uint8_t(threshold & 0xFF);
    }
}

// Restarts the preview and hands the working rule's areas to the editor. Without an online camera,
// the live view right or a running stream it returns early, and GetConfigParameters then keeps the
// stored areas, because it asks the editor only while live view works.
void CRuleEventConfig::SetArmRegion()
{
    tessel::ICamera* camera = CurrentCamera();
    if (m_uiCameraID == kNoCamera || camera == nullptr || !camera->IsOnline())
    {
        return;
    }
    // Drawing is stopped before the stream it lies on, and both before a new stream is started in
    // the same window.
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->StopDrawEventArea();
        m_pPlayWindow->StopLiveView();
    }
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckCameraOperRight(kLiveViewRight, m_uiCameraID, camera->GetCameraName(), this,
                                                           Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (!m_pPlayWindow->StartLiveView(m_uiCameraID, Pendra::CBasePreview::StreamType(kRuleStream)))
    {
        return;
    }
    const bool pal = m_pVideoOut->byData[kVideoStandardByte] == 0;
    m_pPlayWindow->SetVideoFormat(pal);
    // The height follows the video format, 288 lines for PAL and 240 otherwise, so that the areas
    // are drawn on a picture of the right shape.
    m_w.pPreview->setFixedHeight(pal ? 288 : 240);
    // A rule kept per region hands the editor each region as its own ID holds it.
    if (GroupRule() && m_bPerRegion && m_nLoginID != -1)
    {
        // A region the operator changed and has not saved keeps the change.
        ReadGroupAreas(0, std::clamp(m_iAreaReads, 0, int(DAXO_VCA_AREAS)), true);
    }
    // The area type first: the operate ID reaches the handler of the type set.
    m_pPlayWindow->SetEventAreaType(CEventAreaController::EventAreaType(m_eRule == Rule::Traverse ? 4 : 3));
    // The editor knows IDs 0 to 3. A chosen region with index 6 is therefore passed as 3, and an
    // empty list as 0.
    m_pPlayWindow->SetOperateID(std::clamp(m_w.pRegionID->currentData().toInt(), 0, kDrawnRegions - 1));
    if (m_eRule == Rule::Traverse)
    {
        m_pPlayWindow->SetDrawModeType(m_iDrawMode);
        ShowLines();
        m_pPlayWindow->StartDrawEventArea();
        OfferDrawing();
        return;
    }
    QVector<tagOXEL_POLYGON_EX> polygons(kDrawnRegions);
    for (int index = 0; index < kDrawnRegions; ++index)
    {
        polygons[index] = EditorPolygon(m_pRule->struRegion[index], KeepsPointCount());
    }
    m_pPlayWindow->SetPolygonArea(polygons);
    // Kept as the comparison copy for GetConfigParameters. A region that comes back from the
    // editor equal to it keeps all of the device's points, including those after the fourth that
    // the editor never saw.
    m_shownPolygons = polygons;
    m_pPlayWindow->StartDrawEventArea();
    OfferDrawing();
}

void CRuleEventConfig::OnBtnDrawClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->SetOperateType(0);
    }
}

void CRuleEventConfig::OnBtnSelectClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->SetOperateType(1);
    }
}

void CRuleEventConfig::OnBtnDeletOneClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->DeleteSinglePolygon();
    }
}

void CRuleEventConfig::OnBtnDeletAllClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->DeleteAllPolygon();
    }
}

// The editor's area ID is used as a list index, which fits because the list is filled in order
// with region 0 first. The change of index then brings up the region's values.
void CRuleEventConfig::OnSelectAreaID(int iID)
{
    m_w.pRegionID->setCurrentIndex(iID);
}

void CRuleEventConfig::OnSliderValueChanged(int iValue)
{
    if (m_w.pSensitivityEdit == nullptr)
    {
        return;
    }
    {
        // The edit is updated silently, or its slot would set the slider again. The value is
        // stored in the region right away, so changing to another region does not lose it.
        const QSignalBlocker blocker(m_w.pSensitivityEdit);
        m_w.pSensitivityEdit->setText(QString::number(iValue));
    }
    if (m_w.pRegionID->currentIndex() >= 0)
    {
        RegionValue(RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex())) = std::uint8_t(iValue);
    }
}

void CRuleEventConfig::OnSensitivityEditFinished(const QString& strText)
{
    if (m_w.pSensitivity == nullptr)
    {
        return;
    }
    // Text that is no number gives 0. The byte stored below is the typed value, not the slider's,
    // so it relies on the edit's validator to keep it within the range.
    const unsigned int value = strText.toUInt();
    {
        const QSignalBlocker blocker(m_w.pSensitivity);
        m_w.pSensitivity->setValue(int(value));
    }
    if (m_w.pRegionID->currentIndex() >= 0)
    {
        RegionValue(RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex())) = std::uint8_t(value);
        // The typed value is the one the slider now stands for.
        m_iShownSensitivity = m_w.pSensitivity->value();
        m_byShownSensitivity = std::uint8_t(value);
    }
}

// Stores the typed number at once, each rule in its own field: people gathering in the sensitivity
// byte, intrusion in the 16-bit threshold, loitering and parking in the threshold byte. Object
// removal and unattended baggage match none of these and are stored by OnTimeThresholdChanged.
void CRuleEventConfig::OnIntrusionDurChanged(const QString& strText)
{
    const int region =
        m_w.pRegionID->currentIndex() >= 0 ? RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex()) : 0;
    if (m_eRule == Rule::Group)
    {
        RegionValue(region) = std::uint8_t(strText.toInt());
    }
    else if (m_eRule == Rule::Intrusion)
    {
        m_pRule->struRegion[region].wTimeThreshold = std::uint16_t(strText.toInt());
    }
    else if (HasShortDuration())
    {
        // Cut to the byte the record keeps.
        m_pRule->struRegion[region].byTimeThreshold = std::uint8_t(strText.toInt());
    }
}

void CRuleEventConfig::OnIntrusionPercentChanged(const QString& strText)
{
    if (m_eRule != Rule::Intrusion)
    {
        return;
    }
    const int region =
        m_w.pRegionID->currentIndex() >= 0 ? RegionOfItem(m_w.pRegionID, m_w.pRegionID->currentIndex()) : 0;
    m_pRule->struRegion[region].byRes[kAreaExtraByte] = std::uint8_t(strText.toInt());
}

void CRuleEventConfig::OnShowPTZWnd()
{
    if (m_pPTZDialog == nullptr)
    {
        return;
    }
    tessel::ICamera* camera = CurrentCamera();
    CPublicClientController* facade = Facade();
    if (camera == nullptr || facade == nullptr ||
        !facade->CheckCameraOperRight(kPtzRight, m_uiCameraID, camera->GetCameraName(), this,
                                      Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    // The camera is set on each opening, as the dialog is kept and may still control the camera
    // chosen last time.
    m_pPTZDialog->m_pPtzControlWnd->SetCamera(m_pLiveViewPlugin->ConverIdToPointer(m_uiCameraID), std::string());
    m_pPTZDialog->m_pPtzControlWnd->SetEnableControl(true);
    m_pPTZDialog->setModal(false);
    // The page is a window of its own that is never shown; kept above it, the dialog could open behind the window
    // its button is in.
    if (QWindow* holder = m_w.pPTZ->window()->windowHandle())
    {
        // Asking for the window ID forces the native window into being. Before that windowHandle()
        // is null for a dialog that was never shown, and the next line would use a null pointer.
        m_pPTZDialog->winId();
        m_pPTZDialog->windowHandle()->setTransientParent(holder);
    }
    m_pPTZDialog->show();
}

// Enables the settings by three conditions together: the page is configurable, the rule is ticked
// and the operator has the right. The lock button and the sound box are left out, since their
// state does not follow the tick: SetConfigable sets the first and the client action table goes
// with the second.
void CRuleEventConfig::OnIntrusionCheckStateChanged()
{
    const bool enabled = m_bConfigable && m_w.pEnable->isChecked() && HasPermission();
    for (QWidget* child : m_w.pContainer->findChildren<QWidget*>())
    {
        if (child != m_w.pSound && !m_w.pSound->isAncestorOf(child) && child != m_w.pLockPtz)
        {
            child->setEnabled(enabled);
        }
    }
    // Without a sensitivity in the capability its controls stay disabled (the object removal page keeps them).
    if (SensitivityFollowsCapability())
    {
        for (QWidget* widget :
             std::initializer_list<QWidget*>{m_w.pSensitivityLabel, m_w.pSensitivity, m_w.pSensitivityEdit})
        {
            widget->setEnabled(enabled && m_struRegionCap.stValue.bSupport);
        }
    }
    m_w.pDualVCA->setEnabled(enabled);
}

void CRuleEventConfig::ForgetRemovedCamera()
{
    // The stream is stopped while the page still knows its camera; the base class then forgets it.
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->StopLiveView();
    }
    CCameraEventPage::ForgetRemovedCamera();
}

void CRuleEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    // Every removed row counts, and the cameras under a removed group.
    CCameraEventPage::OnRowsAboutToBeRemoved(miParent, iFirst, iLast);
}

void CRuleEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex)
{
    if (miIndex.data(257).toString() == QLatin1String("Clear"))
    {
        m_w.pTriggerCamera->ClearCurrentIndex();
        m_w.pTriggerCamera->HidePupup();
    }
}

// For the rules with separate records the output list is turned into one flag per output before
// the table is filled. Group rules show outputs and recording channels in one go, as both lie in
// the same group records.
void CRuleEventConfig::SetTriggerAlarmOut()
{
    if (GroupRule())
    {
        ShowGroupLinkage();
        return;
    }
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pLocalOutputs = m_pAlarmOut->struLocal;
    device.pIPOutputs = &m_pAlarmOut->struIP;
    device.pIPGroups = &m_vecIPParaCfg;
    std::vector<bool> linked(EventPage::kOutputFlags, false);
    EventPage::MarkListed(linked, m_pLinkage->dwRelAlarmOut, DAXO_RULE_ALARMOUTS, 0);
    m_w.pAlarmOut->setRowCount(0);
    EventPage::FillAlarmOutTable(m_w.pAlarmOut, device, linked,
                                 (m_pLinkage->dwHandleType & EventPage::kHandleAlarmOut) != 0);
}

void CRuleEventConfig::SetTriggerChanRecord()
{
    // The channel-group rules show their recording channels with their outputs.
    if (GroupRule())
    {
        return;
    }
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pIPGroups = &m_vecIPParaCfg;
    std::vector<bool> linked(EventPage::kChannelFlags, false);
    // The offset of 1 undoes the one added when the page is collected: an entry of 1 marks channel
    // 0.
    EventPage::MarkListed(linked, m_pLinkage->dwRelRecordChan, DAXO_RULE_RECORDCHANS, 1);
    m_w.pRecord->setRowCount(0);
    m_w.pRecord->show();
    EventPage::FillRecordTable(m_w.pRecord, device, linked);
}

void CRuleEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_w.pOther, m_w.pSound, m_struTrigger);
}

void CRuleEventConfig::SetArmSchedule()
{
    // The segment limit travels with the schedule, so that the display follows what the device can
    // store per day; OnEditTemplate passes the same limit to the template dialog.
    EventPage::ShowArmSchedule(m_w.pSchedule, m_values.scheduleType, m_pSchedule->struAlarmSched, SegmentsPerDay());
}

void CRuleEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_w.pSchedule, m_values.scheduleType);
}

void CRuleEventConfig::OnEditTemplate()
{
    int chosen = m_w.pSchedule->currentData().toInt();
    // The template button opens the list at its start if a custom schedule is chosen. Coming from
    // OnScheduleComboBoxIndexChanged, the sender is another widget, so the custom schedule itself
    // is opened for editing.
    if (chosen == EventPage::kCustomSchedule && sender() == m_w.pTemplate)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(m_values.scheduleType, chosen, m_bHoliday, SegmentsPerDay());
}

void CRuleEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    // Picking the custom entry is a request to edit it, so the dialog opens at once; picking a
    // stored template needs nothing here, because the schedule is read from the list when the page
    // is collected.
    if (m_w.pSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CRuleEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
