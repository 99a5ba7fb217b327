#pragma once
// Extended video quality diagnosis reports (command 0x1116, records of exactly 312 bytes): one diagnosis
// record naming the fault, with the report's picture.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

#include <string>

namespace tessel
{
namespace VQDdetails
{
// The fault's name for diagnosis types 1 to 11 (in the interface language); empty for any other type.
std::string GetAlarmDetails(int diagnosisType);
} // namespace VQDdetails

class CVQDExAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawVQDExAlarm : CRawAlarmRecord<DAXO_VQD_EX_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the picture kept at reception
    };
    using CVQDExAlarmTask = CRawAlarmTask<RawVQDExAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawVQDExAlarm& raw);
};
} // namespace tessel
