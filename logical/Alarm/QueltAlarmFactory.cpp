#include "logical/Alarm/QueltAlarmFactory.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/QueltAlarm.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iterator>
#include <new>

namespace tessel
{
namespace
{
const char* const kFactoryName = "CQueltAlarmFactory";
const char* const kLogCategory = "[Alarm]";

struct CloudAlarmCode
{
    int iCode;
    std::int32_t iAlarmType;
};

// The only valid cloud codes, ascending; the codes between them are not valid.
const CloudAlarmCode kCloudAlarmCodes[] = {
    {10000, 205017}, {10002, 205000}, {10011, 205001}, {10012, 205002}, {10013, 205003}, {10014, 205004},
    {10015, 205005}, {10020, 205006}, {10021, 205007}, {10022, 205008}, {10023, 205009}, {10024, 205010},
    {10025, 205011}, {10026, 205012}, {10027, 205013}, {10028, 205014}, {10029, 205015}, {10030, 205016},
};

const CloudAlarmCode* FindCloudCode(int code)
{
    const CloudAlarmCode* found =
        std::find_if(std::begin(kCloudAlarmCodes), std::end(kCloudAlarmCodes),
                     [code](const CloudAlarmCode& candidate) { return candidate.iCode == code; });
    return found == std::end(kCloudAlarmCodes) ? nullptr : found;
}

// Members of other kinds than text count as missing.
bool StringMember(const Json::Value& body, const char* name, std::string& value)
{
    const Json::Value& member = body[name];
    if (!member.isString())
    {
        return false;
    }
    value = member.asString();
    return true;
}

// Leading blanks, an optional sign, then the leading digits; 0 without digits, the nearest limit beyond
// the 32-bit range.
int LeadingNumber(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
} // namespace

namespace details
{
Alarm::AlarmType QueltAlarm2AlarmType(int code)
{
    const CloudAlarmCode* found = FindCloudCode(code);
    return static_cast<Alarm::AlarmType>(found == nullptr ? 205499 : found->iAlarmType);
}
} // namespace details

void CQueltAlarmFactory::ReceiveRawData(const std::string& first, const std::string& body, const std::string& third)
{
    CQueltAlarmTask* task =
        CQueltAlarmTask::Take(kFactoryName, 0, [this](const RawQueltAlarm& raw) { ProduceEIT(raw); });
    if (task == nullptr)
    {
        return;
    }
    RawQueltAlarm& raw = task->GetRaw();
    try
    {
        raw.strFirst = first;
        raw.strBody = body;
        raw.strThird = third;
    }
    catch (const std::bad_alloc&)
    {
        // The task's chunk goes back to its pool.
        delete task;
        details::LogAlarmTaskNoMemory(kFactoryName, 0);
        return;
    }
    PostAlarmTask(task);
}

void CQueltAlarmFactory::ProduceEIT(const RawQueltAlarm& raw)
{
    Json::Value body;
    Json::Reader reader;
    bool parsed = false;
    try
    {
        parsed = reader.parse(raw.strBody, body, true);
    }
    catch (const std::exception&)
    {
        // The reader throws past its nesting limit: such a body is refused like one that does not parse.
        parsed = false;
    }
    if (!parsed || body.isNull())
    {
        TLOG_ERROR(kLogCategory, "Parse failed! Error Message: [%s].", reader.getFormattedErrorMessages().c_str());
        TLOG_DEBUG(kLogCategory, "Invalid quelt alarm content : [ %s ].", raw.strBody.c_str());
        return;
    }
    if (!body.isObject())
    {
        TLOG_DEBUG(kLogCategory, "Invalid quelt alarm content : [ %s ].", raw.strBody.c_str());
        return;
    }

    std::string text;
    // A message without a readable time text carries no time: the time of its production stands in, rather
    // than the start of the epoch, which would sort the alarm before every other.
    std::time_t occurred = StringMember(body, "alarmTime", text) ? Tamber::TimeUtil::StrDatetime2TimeT(text) : 0;
    if (occurred <= 0)
    {
        occurred = std::time(nullptr);
    }
    const int code = StringMember(body, "alarmType", text) ? StdStringToInt(text) : -1;
    const CloudAlarmCode* cloudCode = FindCloudCode(code);
    if (cloudCode == nullptr)
    {
        TLOG_DEBUG(kLogCategory, "Invalid quelt alarm type : [ %d ].", code);
        return;
    }

    std::string serial;
    StringMember(body, "deviceSeril", serial);
    const int channelNo = StringMember(body, "channelID", text) ? LeadingNumber(text) : 0;
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    AbstractQueltStruct device;
    if (!devices->GetAbstractQueltStructBySN(device, serial))
    {
        TLOG_DEBUG(kLogCategory, "Faild to found device : [ %s ].", serial.c_str());
        return;
    }
    AbstractQueltChannelStruct channel;
    if (!devices->GetAbstractQueltChannelStruct(channel, device.uiDeviceID, serial,
                                                static_cast<unsigned int>(channelNo)))
    {
        TLOG_DEBUG(kLogCategory, "Faild to found strDeviceSN : [ %s ], idChannel : [ %d ].", serial.c_str(), channelNo);
        return;
    }
    std::string url;
    StringMember(body, "alarmPicUrl", url);
    auto* alarm =
        new CQueltAlarm(static_cast<Alarm::AlarmType>(cloudCode->iAlarmType), IAlarm::OBJECT_QUELT_CHANNEL,
                        static_cast<unsigned int>(channel.iChannelID), channel.strChannelName, device.uiDeviceID,
                        device.strDeviceName, occurred, device.strPluginID, std::string(), url);
    Tamber::CSingleton<CAlarmCenter>::Instance()->PushAlarm(static_cast<CBaseAlarm*>(alarm));
}
} // namespace tessel
