#include "logical/Alarm/MatrixAlarmResultFactory.h"

#include "logical/Alarm/AlarmFactoryHelper.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/MatrixAlarmFactoryHelper.h"

#include <vector>

namespace tessel
{
namespace
{
enum MatrixEvent : unsigned char
{
    MATRIX_PULL_OUT_SUB_BOARD = 0,
    MATRIX_INSERT_SUB_BOARD = 1,
    MATRIX_OVER_TEMPERATURE_MAX = 2,
    MATRIX_OVER_TEMPERATURE_MIN = 3,
    MATRIX_FAN_EXCEPTION = 4,
    MATRIX_SUB_SYSTEM_EXCEPTION = 5,
    MATRIX_ILLEGAL_ACCESS = 6,
    MATRIX_FRONT_PANEL_EXCEPTION = 8
};
} // namespace

void CMatrixAlarmResultFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawMatrixAlarm>("CMatrixAlarmResultFactory", this, command, alarmer, info, length,
                                                RecordLength::Exactly);
}

void CMatrixAlarmResultFactory::ProduceEIT(const RawMatrixAlarm& raw)
{
    using namespace MatrixAlarmFactoryHelper;
    const tagDAXO_MATRIX_ALARM& record = raw.struRecord;
    const int loginID = raw.GetLoginID();
    const Alarm::AlarmType type = details::AlarmCode(300 + record.byEventKind);
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    switch (record.byEventKind)
    {
    case MATRIX_PULL_OUT_SUB_BOARD:
    case MATRIX_INSERT_SUB_BOARD:
        CreateSubBoardAlarm(alarms, loginID, type, record.byBoardNo);
        break;
    case MATRIX_OVER_TEMPERATURE_MAX:
    case MATRIX_OVER_TEMPERATURE_MIN:
        CreateTempratureAlarm(alarms, loginID, type, record.byMainBoard != 0, record.byBoardNo, record.iTemperature);
        break;
    case MATRIX_FAN_EXCEPTION:
        for (unsigned int fan = 0; fan < sizeof(record.byFanException); ++fan)
        {
            if (record.byFanException[fan] != 0)
            {
                CreateFanAlarm(alarms, loginID, type, fan + 1);
            }
        }
        break;
    case MATRIX_SUB_SYSTEM_EXCEPTION:
        for (unsigned char subSystemNo : record.bySubSystemNo)
        {
            if (subSystemNo != 0)
            {
                CreateSubSystemAlarm(alarms, loginID, type, subSystemNo, record.byBoardNo);
            }
        }
        break;
    case MATRIX_ILLEGAL_ACCESS:
    case MATRIX_FRONT_PANEL_EXCEPTION:
        CreateOtherAlarm(alarms, loginID, type);
        break;
    default:
        break;
    }
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace tessel
