#pragma once
// Satellite positions of mobile devices (command 0x1202): one device-information alarm per report whose
// details state its time, position, speed and direction.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoDeviceEvent.h>

#include <string>

namespace tessel
{
class CGPSAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawGPSAlarm : CRawAlarmRecord<tagDAXO_GPSALARMINFO>
    {
    };
    using CGPSAlarmTask = CRawAlarmTask<RawGPSAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawGPSAlarm& raw);
};

namespace details
{
// Degrees, minutes and seconds of an angle given in hundredths of a second of arc: 120°30'15.5''.
std::string ConvertLongitude(unsigned int hundredthsOfSecond);
// The details text of one report.
std::string GetAlarmInfo(const tagDAXO_GPSALARMINFO& record);
} // namespace details
} // namespace tessel
