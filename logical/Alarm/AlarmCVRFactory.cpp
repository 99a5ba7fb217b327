#include "logical/Alarm/AlarmCVRFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Log.h>

#include <initializer_list>
#include <utility>

namespace tessel
{
namespace
{
using Phrase = std::pair<unsigned int, const std::string*>;

// The phrase of the status, or `other` when no phrase names it.
const std::string& ByStatus(unsigned int status, std::initializer_list<Phrase> phrases, const std::string& other)
{
    for (const Phrase& phrase : phrases)
    {
        if (phrase.first == status)
        {
            return *phrase.second;
        }
    }
    return other;
}

bool IsNasProtocol(const std::string& keyword)
{
    for (const char* protocol : {"nfs", "DVR", "cifs", "ftp", "http", "rsync"})
    {
        if (keyword == protocol)
        {
            return true;
        }
    }
    return false;
}
} // namespace

namespace details
{
std::string ConvertCVRAlarmString(const std::string& keyword)
{
    using R = AlarmDetailsTranslation;
    static const std::pair<const char*, std::string R::*> kNames[] = {
        {"chassis", &R::m_strChassis},
        {"enclosure", &R::m_strEnclosure},
        {"power", &R::m_strPower},
        {"cpu", &R::m_strCPU},
        {"system", &R::m_strSystem},
        {"disk", &R::m_strDisk},
        {"IC", &R::m_strIC},
        {"memory", &R::m_strMemory},
        {"environment", &R::m_strEnvironment},
        {"board", &R::m_strBoard},
        {"fan", &R::m_strFan},
        {"temp", &R::m_strTemperature},
    };
    for (const auto& name : kNames)
    {
        if (keyword == name.first)
        {
            return g_struAlarmDetailsTranslation.*name.second;
        }
    }
    return std::string();
}

void ProduceCVRAlarmString(std::string& out, const std::string& a, const std::string& b)
{
    out += a;
    out += b;
}

void GetCVRAlarmInfoAndType(const tagDAXO_CVR_ALARM& record, std::string& info, Alarm::AlarmType& type)
{
    const std::string keywords[] = {
        BoundedTextToStdString(record.szLevel0Keyword), BoundedTextToStdString(record.szLevel1Keyword),
        BoundedTextToStdString(record.szLevel2Keyword), BoundedTextToStdString(record.szLevel3Keyword)};
    const std::string ids[] = {BoundedTextToStdString(record.szLevel0ID), BoundedTextToStdString(record.szLevel1ID),
                               BoundedTextToStdString(record.szLevel2ID), BoundedTextToStdString(record.szLevel3ID)};
    // The deepest level that names a component, whatever lies between.
    int depth = 3;
    while (depth >= 0 && keywords[depth].empty())
    {
        --depth;
    }
    const unsigned int status = record.byStatus;
    if (depth < 0 || status == 0)
    {
        return;
    }

    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    std::string text = t.m_strAlarmLevel + IntToStdString(record.byAlarmLevel) + " ";
    const auto appendPath = [&]
    {
        for (int level = 0; level <= depth; ++level)
        {
            ProduceCVRAlarmString(text, ConvertCVRAlarmString(keywords[level]), ids[level]);
        }
    };
    const std::string& keyword = keywords[depth];
    std::int32_t code = 0;
    if (keyword == "power")
    {
        appendPath();
        text += t.m_strIsAbnormal;
        code = 405;
    }
    else if (keyword == "temp")
    {
        appendPath();
        text += ByStatus(status, {{3, &t.m_strIsTooLow}, {2, &t.m_strIsTooHigh}, {1, &t.m_strIsLittleHigh}},
                         t.m_strException);
        code = 406;
    }
    else if (keyword == "fan")
    {
        appendPath();
        text += ByStatus(status, {{3, &t.m_strIsAbnormal2}, {2, &t.m_strLowSpeed}, {1, &t.m_strPowerConnectionBad}},
                         t.m_strException);
        code = 407;
    }
    else if (keyword == "disk")
    {
        text += ByStatus(status,
                         {{1, &t.m_strHDDLost}, {2, &t.m_strHDDWarning}, {3, &t.m_strHDDBad}, {4, &t.m_strHDDBroken}},
                         t.m_strException);
        text += t.m_strHDDLocation + ids[0];
        code = 404;
    }
    else if (keyword == "memory")
    {
        text += t.m_strInsufficientMemory;
        code = 408;
    }
    else if (keyword == "hda")
    {
        text += ByStatus(status, {{3, &t.m_strDOMIsFull}, {2, &t.m_strDOMIsAbnormal}}, t.m_strException);
        code = 409;
    }
    else if (keyword == "raid")
    {
        static const std::string kNone;
        const std::string& phrase = ByStatus(
            status, {{8, &t.m_strRaidIsDisable}, {5, &t.m_strRaidDemoted}, {3, &t.m_strRaidReconstructed}}, kNone);
        if (&phrase == &kNone)
        {
            return;
        }
        text += phrase + t.m_strRaidName + ids[0];
        code = 410;
    }
    else if (keywords[0] == "nas")
    {
        if (IsNasProtocol(keywords[1]))
        {
            text += keywords[1];
        }
        text += t.m_strProtocolIsAbnormal;
        code = 411;
    }
    else if (keyword == "iscsi")
    {
        text +=
            ByStatus(status, {{2, &t.m_strISCSIConfigInconsistent}, {1, &t.m_strISCSIIsAbnormal}}, t.m_strException);
        code = 412;
    }
    else if (keyword == "fc")
    {
        text += ByStatus(status, {{2, &t.m_strFCConfigInconsistent}, {1, &t.m_strFCIsAbnormal}}, t.m_strException);
        code = 413;
    }
    else if (keyword == "network")
    {
        text += ByStatus(status,
                         {{2, &t.m_strEthernetPortIsNotConnected},
                          {3, &t.m_strEthernetPortIsNotConnected},
                          {1, &t.m_strNetworkSpeedIsFast}},
                         t.m_strException);
        text += t.m_strNetworkPortName + ids[0];
        code = 414;
    }
    else if (keyword == "pv")
    {
        text += ByStatus(status, {{1, &t.m_strPhysicalVolumeLoss}}, t.m_strException);
        text += t.m_strPhysicalVolumeName + ids[0];
        code = 415;
    }
    else if (keyword == "storage")
    {
        text += ByStatus(status, {{255, &t.m_strStoragePoolLost}, {2, &t.m_strStoragePoolUnmounted}}, t.m_strException);
        code = 416;
    }
    else
    {
        return;
    }
    info = text;
    type = static_cast<Alarm::AlarmType>(code);
}

void ProduceCVRDeviceInfoAlarm(const char* factory, int command, int loginID, const CVRConversion& convert)
{
    AbstractNorvDeviceStruct device;
    if (!FindAlarmDevice(device, loginID))
    {
        return;
    }
    std::string info;
    Alarm::AlarmType type = Alarm::ALARM_TYPE_NONE;
    convert(info, type);
    if (type == Alarm::ALARM_TYPE_NONE)
    {
        TLOG_WARN("[AlarmFactory]", "%s made no alarm of an unrecognised record, command 0x%x.", factory, command);
        return;
    }
    PushOneAlarm(NewDeviceInfoAlarm(type, device, info));
}
} // namespace details

void CAlarmCVRFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawCVRAlarm>("CAlarmCVRFactory", this, command, alarmer, info, length);
}

void CAlarmCVRFactory::ProduceEIT(const RawCVRAlarm& raw)
{
    details::ProduceCVRDeviceInfoAlarm("CAlarmCVRFactory", raw.iCommand, raw.GetLoginID(),
                                       [&raw](std::string& info, Alarm::AlarmType& type)
                                       { details::GetCVRAlarmInfoAndType(raw.struRecord, info, type); });
}
} // namespace tessel
