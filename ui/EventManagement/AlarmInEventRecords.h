#pragma once
// The alarm input page's device records, each as edited and as read or last saved.

#include "ui/EventManagement/AlarmInEventConfig.h"

#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/DaxoConfig.h>

#include <cstring>

struct CAlarmInEventConfig::Records
{
    tagDAXO_ALARMINCFG_V40 struAlarmInCfg;
    tagDAXO_ALARMINCFG_V40 struAlarmInCfgSaved;
    tagDAXO_IPALARMINCFG_V40 struIPAlarmInCfg;
    tagDAXO_HOLIDAY_HANDLE struHoliday;
    tagDAXO_HOLIDAY_HANDLE struHolidaySaved;
    tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG struWirelessAlarm;
    tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG struWirelessAlarmSaved;
    tagDAXO_IPC_CALLHELP_ALARMCFG struCallHelpAlarm;
    tagDAXO_IPC_CALLHELP_ALARMCFG struCallHelpAlarmSaved;

    void Keep()
    {
        struAlarmInCfgSaved = struAlarmInCfg;
        struHolidaySaved = struHoliday;
        struWirelessAlarmSaved = struWirelessAlarm;
        struCallHelpAlarmSaved = struCallHelpAlarm;
    }
    void Back()
    {
        struAlarmInCfg = struAlarmInCfgSaved;
        struHoliday = struHolidaySaved;
        struWirelessAlarm = struWirelessAlarmSaved;
        struCallHelpAlarm = struCallHelpAlarmSaved;
    }
};

namespace AlarmInRecords
{
// Wireless record of that number, searched in every wireless entry: a later match replaces an earlier one.
inline bool FindWireless(const tagDAXO_IPC_AUX_ALARMCFG& alarms, int number,
                         tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG& record)
{
    bool found = false;
    for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
    {
        if (alarms.Type(entry) != tagDAXO_IPC_AUX_ALARMCFG::kWireless)
        {
            continue;
        }
        for (int index = 0; index < DaxoWirelessAlarm::kPerEntry; ++index)
        {
            const std::uint8_t* each = alarms.Payload(entry) + std::size_t(index) * sizeof(record);
            if (each[DaxoWirelessAlarm::kNumber] == number)
            {
                std::memcpy(&record, each, sizeof(record));
                found = true;
                break;
            }
        }
    }
    return found;
}

inline bool FindCallHelp(const tagDAXO_IPC_AUX_ALARMCFG& alarms, tagDAXO_IPC_CALLHELP_ALARMCFG& record)
{
    for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
    {
        if (alarms.Type(entry) == tagDAXO_IPC_AUX_ALARMCFG::kCallHelp)
        {
            std::memcpy(&record, alarms.Payload(entry), sizeof(record));
            return true;
        }
    }
    return false;
}

} // namespace AlarmInRecords
