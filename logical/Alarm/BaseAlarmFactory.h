#pragma once
// Base of the alarm factories. A factory holds no state: reception, on the device library's thread, copies
// what the alarm needs into a pooled task and posts it to the alarm work thread; production, there, looks
// the device up, builds the records and pushes them to the alarm centre.

struct DAXO_ALARMER;

namespace tessel
{
class CBaseAlarmFactory
{
public:
    CBaseAlarmFactory() = default;
    CBaseAlarmFactory(const CBaseAlarmFactory&) = delete;
    CBaseAlarmFactory& operator=(const CBaseAlarmFactory&) = delete;
    virtual ~CBaseAlarmFactory() = default;

    // The pointers are valid only during the call; nothing is reported to the caller.
    virtual void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) = 0;
};
} // namespace tessel
