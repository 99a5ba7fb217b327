#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"

#include "logical/Alarm/AlarmCVRFactory.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"

#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>

namespace tessel
{
namespace
{
std::string TimeText(const tagDAXO_TIME_EX& time)
{
    return Tamber::TimeUtil::TimeT2StrDatetime(Tamber::TimeUtil::DVRTime2TimeTEx(time));
}

// "label:value " as the event texts list their items.
void AppendItem(std::string& text, const std::string& label, const std::string& value)
{
    text += label + ":" + value + " ";
}

void AppendEncoder(std::string& text, const char (&ip)[144], unsigned int channel, unsigned int encoderID,
                   const char (&encoderName)[32])
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    AppendItem(text, t.m_strIPAddress, BoundedTextToStdString(ip));
    AppendItem(text, t.m_strChannelNo, UIntToStdString(channel));
    AppendItem(text, t.m_strEncoderID, UIntToStdString(encoderID));
    AppendItem(text, t.m_strEncoderName, BoundedTextToStdString(encoderName));
}
} // namespace

namespace details
{
bool GetCVRDeviceAlarmInfoAndType(const tagDAXO_ALARMINFO_DEV_V40& record, std::string& info, Alarm::AlarmType& type)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    std::string text;
    std::int32_t code = 0;
    switch (record.dwAlarmType)
    {
    case 1:
        text = t.m_strSecondPrivateVolumeDamagedAlarm;
        code = 417;
        break;
    case 2:
        text = t.m_strCVRServerExitAlarm;
        code = 418;
        break;
    case 4:
        text = t.m_strSystemClockAbnormalAlarm;
        code = 419;
        break;
    case 5:
        text = t.m_strRecordingVolumeTooLowAlarm;
        code = 420;
        break;
    case 8:
    {
        const DAXO_CVR_VIDEO_LOSS_ALARM& loss = record.uStruAlarm.struVideoLoss;
        AppendItem(text, t.m_strPatrolInspectStartTime, TimeText(loss.struInspectStart));
        AppendItem(text, t.m_strPatrolInspectEndTime, TimeText(loss.struInspectEnd));
        AppendEncoder(text, loss.szEncoderIP, loss.dwChannel, loss.dwEncoderID, loss.szEncoderName);
        AppendItem(text, t.m_strVideoLossStartTime, TimeText(loss.struLossStart));
        AppendItem(text, t.m_strVideoLossEndTime, TimeText(loss.struLossEnd));
        AppendItem(text, t.m_strNumberOfLostVideo, UIntToStdString(loss.dwLostVideoCount));
        code = 421;
        break;
    }
    case 9:
    {
        const DAXO_CVR_MONITOR_ALARM& monitor = record.uStruAlarm.struMonitor;
        AppendEncoder(text, monitor.szEncoderIP, monitor.dwChannel, monitor.dwEncoderID, monitor.szEncoderName);
        if (monitor.byExceptionKind == 0)
        {
            text += t.m_strDataWritingInException;
        }
        else if (monitor.byExceptionKind == 1)
        {
            text += t.m_strNetworkReceivingException;
        }
        code = 422;
        break;
    }
    case 10:
    {
        const unsigned int level = record.uStruAlarm.struUsage.byLevel;
        text = level == 0 ? t.m_strNormal : t.m_strUsageAlarmLevel + ": " + UIntToStdString(level);
        code = 423;
        break;
    }
    case 11:
        text = t.m_strAlarmCVRAutoRepairException;
        code = 424;
        break;
    case 12:
    {
        const DAXO_CVR_RECORD_ALARM& recording = record.uStruAlarm.struRecord;
        const std::string* kinds[] = {&t.m_strFullHDD, &t.m_strHDDException, &t.m_strNoValidLun};
        if (recording.byExceptionKind < 3)
        {
            text = *kinds[recording.byExceptionKind];
        }
        text += " " + t.m_strVideoVolumeName + ":" + BoundedTextToStdString(recording.szVolumeName);
        text += " " + t.m_strVideoVolumeID + ":" + UIntToStdString(recording.dwVolumeID);
        code = 425;
        break;
    }
    default:
        return false;
    }
    info += text;
    type = static_cast<Alarm::AlarmType>(code);
    return true;
}
} // namespace details

void CAlarmCVRDeviceV40Factory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CAlarmCVRDeviceV40Task* task = TakeRecordTask<RawCVRDeviceAlarmV40>(
        "CAlarmCVRDeviceV40Factory", [this](const RawCVRDeviceAlarmV40& raw) { ProduceEIT(raw); }, command, alarmer,
        info, length);
    if (task == nullptr)
    {
        return;
    }
    RawCVRDeviceAlarmV40& raw = task->GetRaw();
    tagDAXO_ALARMINFO_DEV_V40& record = raw.struRecord;
    if (record.dwAlarmType == 5 && record.dwNumber != 0 && record.pNO != nullptr)
    {
        unsigned int count = record.dwNumber;
        if (count > kMaxNumbers)
        {
            TLOG_WARN("[AlarmFactory]", "CAlarmCVRDeviceV40Factory kept %u of %u listed numbers.", kMaxNumbers, count);
            count = kMaxNumbers;
        }
        raw.vecNumbers.assign(record.pNO, record.pNO + count);
    }
    record.pNO = nullptr; // dies with the callback
    PostAlarmTask(task);
}

void CAlarmCVRDeviceV40Factory::ProduceEIT(const RawCVRDeviceAlarmV40& raw)
{
    details::ProduceCVRDeviceInfoAlarm("CAlarmCVRDeviceV40Factory", raw.iCommand, raw.GetLoginID(),
                                       [&raw](std::string& info, Alarm::AlarmType& type)
                                       { details::GetCVRDeviceAlarmInfoAndType(raw.struRecord, info, type); });
}
} // namespace tessel
