#pragma once
// Record builders and the production steps that the alarm factories share.

#include <PluginAPI/Alarm/AlarmDefine.h>

#include <vector>

namespace tessel
{
class IAlarm;

namespace AlarmFactoryHelper
{
// Appends a device-level record (no object, no disk) for the device of that login. False, nothing
// appended, when the device is not known.
bool CreateSimpleAlarm(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type);
// Appends a device-information record for an offline device: only encoding, decoding, storage, cascading
// and transcoding devices get one. False, nothing appended, otherwise or when the device is not known.
bool CreateDeviceOfflineAlarm(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type);

// Appends a new record; when the list cannot grow the record is deleted and std::bad_alloc goes on.
void AppendAlarm(std::vector<IAlarm*>& out, IAlarm* alarm);

// Pushes each record to the alarm centre in list order and empties the list. When a push fails, the records
// before it are the centre's and are no longer in the list; that one and the rest stay in it.
void PushAlarms(std::vector<IAlarm*>& alarms);
} // namespace AlarmFactoryHelper

// Deletes, at the end of a production, the records of the list that were not pushed: a production cut
// short (a record pool that cannot grow) discards what it made.
class CAlarmListGuard
{
public:
    explicit CAlarmListGuard(std::vector<IAlarm*>& alarms) : m_alarms(alarms) {}
    CAlarmListGuard(const CAlarmListGuard&) = delete;
    CAlarmListGuard& operator=(const CAlarmListGuard&) = delete;
    ~CAlarmListGuard();

private:
    std::vector<IAlarm*>& m_alarms;
};
} // namespace tessel
