#pragma once
// The intelligent-alarm information of a channel record. The UI data controller carries the record in its alarm
// events, so it is defined with it; the logic layer keeps its own names for it and its colours.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <Vistrel/IntelAlarmInfoStruct.h>

namespace tessel
{
using E_IAPD_COLOR = Vistrel::E_IAPD_COLOR;
using Vistrel::IAPD_COLOR_BLACK;
using Vistrel::IAPD_COLOR_BLUE;
using Vistrel::IAPD_COLOR_BROWN;
using Vistrel::IAPD_COLOR_CYAN;
using Vistrel::IAPD_COLOR_DARK_BLUE;
using Vistrel::IAPD_COLOR_DARK_GREY;
using Vistrel::IAPD_COLOR_GREEN;
using Vistrel::IAPD_COLOR_GREY;
using Vistrel::IAPD_COLOR_ORANGE;
using Vistrel::IAPD_COLOR_PINK;
using Vistrel::IAPD_COLOR_PURPLE;
using Vistrel::IAPD_COLOR_RED;
using Vistrel::IAPD_COLOR_SILVER;
using Vistrel::IAPD_COLOR_UNKNOWN;
using Vistrel::IAPD_COLOR_VIOLET;
using Vistrel::IAPD_COLOR_WHITE;
using Vistrel::IAPD_COLOR_YELLOW;

// The kind of target an attribute panel shows.
enum INTEL_ALARM_OBJECT_TYPE : int
{
    INTEL_OBJECT_HUMAN = 1,
    INTEL_OBJECT_FACE = 2,
    INTEL_OBJECT_VEHICLE = 3,
    INTEL_OBJECT_BICYCLE = 4,
    INTEL_OBJECT_TRICYCLE = 5,
};

using IntelAlarmInfoStruct = Vistrel::IntelAlarmInfoStruct;
} // namespace tessel
