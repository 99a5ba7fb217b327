#pragma once
// Health reports of a channel's storage (command 0x4015): one storage record per report.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoStorageAlarm.h>

#include <string>

namespace tessel
{
namespace Storagedetails
{
// "Status:<word>,Bad Sector Number:<n>,Abnormal Power Failure Times:<n>" in the interface language; a
// status outside 0 to 3 reads as unknown.
std::string GetAlarmDetails(int status, int badSectors, int powerFailures);
} // namespace Storagedetails

class CAlarmStorageDetectionFactory : public CBaseAlarmFactory
{
public:
    using RawStorgaeAlarm = CRawAlarmRecord<DAXO_STORAGE_DETECTION_ALARM>;
    using CStorageAlarmTask = CRawAlarmTask<RawStorgaeAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawStorgaeAlarm& raw);
};
} // namespace tessel
