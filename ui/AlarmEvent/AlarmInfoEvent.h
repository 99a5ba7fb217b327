#pragma once
// One listed alarm event, as the alarm listener resolved it for the alarm models. The listener keeps it while it
// emits it and the models only read it; records come from one process-wide pool, so a busy alarm road does not
// go to the heap for each of them.

#include "logical/Alarm/AlarmPool.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <ctime>
#include <string>
#include <vector>

namespace Vistrel
{
class CClientAlarmEventPool;
}

namespace Tessel
{
// The plain part of a record, which the alarm model copies out.
struct AlarmSummaryStruct
{
    int iObjectType = 0;
    // The camera ID for object types 1 and 18, the alarm-input ID for 3, else the object ID.
    int iObjectID = -1;
    std::string strObjectGUID;
    // The alarm centre's ID: the start, pulses and end of one alarm share it.
    unsigned int uiAlarmID = 0xFFFFFFFF;
    tessel::Alarm::AlarmType eAlarmType = static_cast<tessel::Alarm::AlarmType>(-1);
    std::string strDeviceGUID;
    std::string strReserved;
    int iDeviceCategory = -1;
    std::string strPluginID;
    QString strAlarmDetail;
    // The pulse's time for a pulse, else the alarm's.
    std::time_t tAlarmTime = 0;
    // Empty here: pictures are announced later.
    std::string strPictureUrl;
    int iPulseNo = -1;
    QString strLinkCameraName;
    int iPictureUrlType = 1;
};

class CAlarmInfoEvent : public QObject
{
    Q_OBJECT
    TESSEL_ALARM_POOL(CAlarmInfoEvent);

public:
    enum Action
    {
        ACTION_START = 0,
        ACTION_STOP = 1,
        ACTION_PULSE = 2,
    };

    // Copies what the pool object carries; the listener sets the names, CID code, fire-scan wait mode and
    // sub-channels right after.
    CAlarmInfoEvent(const Vistrel::CClientAlarmEventPool* pool, tessel::TriggerActionStruct triggerAction, int action);
    ~CAlarmInfoEvent() override;

    AlarmSummaryStruct m_stSummary;
    tessel::TriggerActionStruct m_stTriggerAction;
    QString m_strDeviceName;
    QString m_strObjectName;
    std::string m_strCIDCode;
    int m_iAction = ACTION_START;
    tessel::IntelAlarmInfoStruct m_stIntelAlarmInfo;
    int m_iFireScanWaitMode = -1;
    std::vector<std::string> m_vecSubChannelIDs;
};
} // namespace Tessel
