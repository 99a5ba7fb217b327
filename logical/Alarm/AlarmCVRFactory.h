#pragma once
// Component exceptions of storage servers (command 0x4005): one device-information record per exception,
// its text composed from the component path and the condition.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <DaxoSDK/DaxoStorageAlarm.h>

#include <functional>
#include <string>

namespace tessel
{
namespace details
{
// Writes the details text and the alarm type of a record; leaves both untouched for a record it does not
// recognise (no keyword, status 0, a keyword of no row, a raid status other than 3, 5 and 8).
void GetCVRAlarmInfoAndType(const tagDAXO_CVR_ALARM& record, std::string& info, Alarm::AlarmType& type);
// The translated name of a component keyword; empty for a keyword of no component.
std::string ConvertCVRAlarmString(const std::string& keyword);
// Appends a, then b, to out.
void ProduceCVRAlarmString(std::string& out, const std::string& a, const std::string& b);

// The production of both storage-server factories: the device of the login, the conversion into an empty
// text, one device-information record. A record the conversion gives no alarm type makes none (logged).
using CVRConversion = std::function<void(std::string& info, Alarm::AlarmType& type)>;
void ProduceCVRDeviceInfoAlarm(const char* factory, int command, int loginID, const CVRConversion& convert);
} // namespace details

class CAlarmCVRFactory : public CBaseAlarmFactory
{
public:
    using RawCVRAlarm = CRawAlarmRecord<tagDAXO_CVR_ALARM>;
    using CCVRAlarmTask = CRawAlarmTask<RawCVRAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawCVRAlarm& raw);
};
} // namespace tessel
