#pragma once
// Events uploaded by video intercom devices (command 0x1132): unlocks, with the way the door was unlocked
// and maybe a picture, and read receipts.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoVideoIntercom.h>

#include <string>

namespace tessel
{
class CVideoIntercomUploadAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawVideoIntercomUploadAlarm : CRawAlarmRecord<tagDAXO_VIDEO_INTERCOM_EVENT>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the picture stored at reception
    };
    using CVideoIntercomUploadAlarmTask = CRawAlarmTask<RawVideoIntercomUploadAlarm>;

    // Stores the event's picture during the call: the library's buffer dies with it.
    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    // The stored picture passes to the record made, or goes back to the store.
    void ProduceEIT(const RawVideoIntercomUploadAlarm& raw);
};

namespace details
{
// A read receipt's text; an unlock's way, "_" and source; empty for other events.
std::string GetEventInfo(const tagDAXO_VIDEO_INTERCOM_EVENT& event);
} // namespace details
} // namespace tessel
