#pragma once
// The video-wall process reports an access-control alarm.

#include "logical/ProcessComm/ACSAlarmInfo.h"
#include "logical/ProcessComm/RequestBase.h"

namespace Tessel
{
class CRequestACSAlarmMessageCallBack : public CRequestBase
{
public:
    // Reads the "AlarmInfo" element that follows "event", when there is one.
    explicit CRequestACSAlarmMessageCallBack(CMarkupSTL& xml);
    int GetMessageType() const override { return ACS_ALARM; }
    const ACSAlarmInfo& GetAlarmInfo() const { return m_alarmInfo; }

private:
    ACSAlarmInfo m_alarmInfo;
};
} // namespace Tessel
