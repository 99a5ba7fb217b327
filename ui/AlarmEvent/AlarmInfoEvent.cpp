#include "ui/AlarmEvent/AlarmInfoEvent.h"

#include <Vistrel/ClientAlarmEventPool.h>

namespace Tessel
{
namespace
{
// Object types whose object is a camera (a channel and a cloud channel) or an alarm input.
constexpr int kObjectChannel = 1;
constexpr int kObjectQueltChannel = 18;
constexpr int kObjectAlarmInput = 3;
} // namespace

TESSEL_ALARM_POOL_DEFINE(CAlarmInfoEvent);

CAlarmInfoEvent::CAlarmInfoEvent(const Vistrel::CClientAlarmEventPool* pool, tessel::TriggerActionStruct triggerAction,
                                 int action)
    : m_stTriggerAction(triggerAction), m_iAction(action)
{
    if (pool == nullptr)
    {
        return;
    }
    AlarmSummaryStruct& s = m_stSummary;
    s.iObjectType = pool->GetObjectType();
    if (s.iObjectType == kObjectChannel || s.iObjectType == kObjectQueltChannel)
    {
        s.iObjectID = static_cast<int>(pool->GetCameraID());
    }
    else if (s.iObjectType == kObjectAlarmInput)
    {
        s.iObjectID = static_cast<int>(pool->GetAlarmInputID());
    }
    else
    {
        s.iObjectID = static_cast<int>(pool->GetObjectID());
    }
    s.strObjectGUID = pool->GetObjectGUID();
    s.uiAlarmID = pool->GetAlarmID();
    s.eAlarmType = static_cast<tessel::Alarm::AlarmType>(pool->GetAlarmType());
    s.strDeviceGUID = pool->GetAbstractDeviceGUID();
    s.iDeviceCategory = static_cast<int>(pool->GetDeviceCategory());
    s.strPluginID = pool->GetPluginID();
    s.strAlarmDetail = pool->GetAlarmDetail();
    s.tAlarmTime = pool->IsAlarmPulse() ? pool->GetAlarmPulseTime() : pool->GetAlarmTime();
    s.iPulseNo = static_cast<int>(pool->GetPulseNo());
    s.strLinkCameraName = pool->GetLinkCameraName();
    s.iPictureUrlType = pool->GetAlarmPictureUrlType();
    m_stIntelAlarmInfo = pool->GetIntelAlarmData();
}

CAlarmInfoEvent::~CAlarmInfoEvent() = default;
} // namespace Tessel
