#pragma once
// Server-level events of storage servers (command 0x4009): one device-information record per event.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <DaxoSDK/DaxoStorageAlarm.h>

#include <string>
#include <vector>

namespace tessel
{
namespace details
{
// Appends the details text of the event to info and sets its alarm type; false, nothing written, for an
// event kind it does not know.
bool GetCVRDeviceAlarmInfoAndType(const tagDAXO_ALARMINFO_DEV_V40& record, std::string& info, Alarm::AlarmType& type);
} // namespace details

class CAlarmCVRDeviceV40Factory : public CBaseAlarmFactory
{
public:
    // Numbers a kind-5 event lists beyond this are not kept.
    static constexpr unsigned int kMaxNumbers = 1024;

    struct RawCVRDeviceAlarmV40 : CRawAlarmRecord<tagDAXO_ALARMINFO_DEV_V40>
    {
        std::vector<unsigned int> vecNumbers; // copied from the record's list, which dies with the callback
    };
    using CAlarmCVRDeviceV40Task = CRawAlarmTask<RawCVRDeviceAlarmV40>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawCVRDeviceAlarmV40& raw);
};
} // namespace tessel
