#pragma once
// Record of the notices and messages of Vistrel::CInformationMgr, for tests only; system code never includes
// this header. The modal messages (ShowLastErrorInfo, ShowMessageInfo) are toolkit dialogs: answer them
// through OxelGUIToolkit/Sim.h.

#include <PluginAPI/Alarm/ACSAlarmStruct.h>
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <Vistrel/AttendanceManager.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <ctime>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Vistrel
{
class CClientAlarmEventPool;
}

class CSystemStatusMonitor;
class CPublicClientController;

namespace VistrelSim
{
enum class NoticeKind
{
    Notice,         // ShowInformationAtScreenRightBottom
    NoticeAndEvent, // ShowInfoAtRightBottomANDAddEvent
    Event,          // ShowEventInformation
    LastError,      // ShowLastErrorInfo (title: the object name; text: the message; detail: the error text)
    Message,        // ShowMessageInfo (title, text)
    Snapshot,       // ShowSnapshotAtScreenRightBottom (text: the path)
};

struct Notice
{
    NoticeKind kind = NoticeKind::Notice;
    QString title;
    QString text;
    QString detail;
    // The widget the box or notice was parented to, for the calls that take one (only compared, never used).
    const void* parent = nullptr;
};

// Forgets what was recorded.
void Reset();
// Every call since the last Reset, in order; the newest 10,000 when there were more.
std::vector<Notice> Notices();
// How many notice windows are on screen now.
int NoticeWindowsOnScreen();

// The machine's load as the status monitor reports it from now on (per cent; not clamped): the monitor stops
// reading the system's counters until it is destroyed.
void SetSystemUsage(CSystemStatusMonitor& monitor, int net, int cpu, int mem);

// What CPublicClientController::AlarmTypeToEventType answers for the alarm type from now on: -2 no linkage, -1
// full linkage, else the event type whose linkage applies. It starts with the controller's own table
// (Vistrel/AlarmEventTypes.h). ClearAlarmEventTypes: every type answers -1; RestoreAlarmEventTypes: the own
// table again.
void SetAlarmEventType(int alarmType, int eventType);
void ClearAlarmEventTypes();
void RestoreAlarmEventTypes();

// A picture of an alarm event: its bytes, target rectangles and flag.
struct AlarmEventPicture
{
    QByteArray data;
    std::vector<tessel::AlarmPictureRect> vecRects;
    std::int64_t llFlag = 0;
};

// An alarm event as the controller publishes it, with every value chosen by the test.
struct AlarmEventValues
{
    enum Kind
    {
        Start,
        Pulse,
        End,
    };
    Kind kind = Start;
    unsigned int uiAlarmID = 0xFFFFFFFF;
    int iAlarmType = -1;
    // Empty: EmitAlarmEvent gives the facade's name of the type.
    QString strAlarmName;
    int iObjectType = 0;
    unsigned int uiObjectID = 0xFFFFFFFF;
    std::string strObjectGUID;
    unsigned int uiCameraID = 0xFFFFFFFF;
    unsigned int uiAlarmInputID = 0xFFFFFFFF;
    unsigned int uiRegionNo = 0xFFFFFFFF;
    std::string strCIDCode;
    std::string strACSObjectID;
    std::string strDeviceGUID;
    QString strDeviceName;
    tessel::Device::DeviceCategory eDeviceCategory = tessel::Device::ENCODE_DEVICE;
    std::string strPluginID;
    unsigned int uiLinkCameraID = 0xFFFFFFFF;
    QString strLinkCameraName;
    std::time_t tAlarmTime = 0;
    std::time_t tPulseTime = 0;
    unsigned int uiPulseNo = 0xFFFFFFFF;
    QString strAlarmDetail;
    tessel::IntelAlarmInfoStruct stIntelData;
    int iPictureUrlType = 1;
    int iFireScanWaitMode = -1;
    std::vector<std::string> vecSubChannelIDs;
    QString strObjectName;
    tessel::ACSAlarmStruct stACSData;
    std::vector<AlarmEventPicture> vecPictures;
};
std::unique_ptr<Vistrel::CClientAlarmEventPool> MakeAlarmEvent(const AlarmEventValues& values);
// Builds the event and emits it through the current facade's SignalClientAlarmEvent on the facade's (GUI) thread,
// the event living for that emission; false when there is no facade. Picture bytes must outlive a queued emission.
bool EmitAlarmEvent(const AlarmEventValues& values);

// What the facade answers about the device kinds it supports, instead of following its device managers.
struct SupportAnswers
{
    bool bAlarmHost = false;
    bool bAccessControl = false;
    bool bCalvor = false;
    std::list<tessel::Device::DeviceCategory> types;
    bool bChannelController = false;
    // 1 or 0 is what IsSupportTransportThirdPartyDevice answers; -1 leaves it to the device managers.
    int iTransport = -1;
};
// From now on every facade answers these; the controller announces SignalSupportDeviceTypeUpdated.
void SetSupportAnswers(CPublicClientController& controller, const SupportAnswers& answers);
// The answers follow the device managers again; announced like a change.
void ClearSupportAnswers(CPublicClientController& controller);

// ---- Control panel
// Whether the facade has a personnel manager and what it answers on attendance from now on; both true at start.
void SetPersonelManager(bool present, bool attendance);
// The card and person store of the access-control managers: cards (card key, person key, card number) and persons
// (person key, name). Empty at start.
void AddCard(const std::string& cardKey, const std::string& personKey, const std::string& cardNo);
void AddPerson(const std::string& personKey, const std::string& name);
// The demo site's cards: "10086" (Alice Chen), "10087" (Bob Li) and "20001" (Carol Wang), each with its holder;
// a card the store holds already is left as it is. A seed: no card or person observer is told.
void AddDemoCards();
// Whether the facade has a card manager from now on; true at start.
void SetCardManager(bool present);
// Changes of the store that the managers tell their observers of, from a thread of their own (joined before the
// call returns): kind 1 for AddCard too, 2 removed, 3 changed card number, 5 renamed person.
void RemoveCard(const std::string& cardKey);
void ChangeCardNo(const std::string& cardKey, const std::string& cardNo);
void RenamePerson(const std::string& personKey, const std::string& name);
// The facade's signals that only the UI data controller sends.
void RaiseACSSenceChanged(CPublicClientController& controller);
void RaiseClearPanel(CPublicClientController& controller);

// ---- Set-up guides
// Whether the facade has an attendance manager and an organisation manager; both true at start.
void SetAttendanceManager(bool present);
void SetOrgnizationExManager(bool present);
// What the attendance manager's add answers from now on (0 keeps the schedule); -1, the start, follows its limits.
void SetAttendanceAddAnswer(int answer);
// The schedules the attendance manager keeps, in the order it took them; a test may put one there itself.
std::vector<AttendanceScheduleStruct> AttendanceSchedules();
void AddAttendanceSchedule(const AttendanceScheduleStruct& schedule);
// The root organisation's name the organisation manager answers; empty at start (no organisation).
void SetRootOrgnization(const std::string& name);
// Everything of the set-up guides' managers back to the start.
void ResetGuides();
void RaiseAboutToUnintPlugin(CPublicClientController& controller);
} // namespace VistrelSim
