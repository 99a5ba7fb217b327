#pragma once
// Code families of the local logs, stored as plain 32-bit integers in the Local database.

#include <cstdint>

namespace tessel
{
namespace LocalLog
{
// The kind of the element a log row names (camera, alarm input, user and the like).
enum ElementType : std::int32_t
{
    ELEMENT_NONE = -1,
    ELEMENT_CAMERA = 0,
    ELEMENT_ALARM_INPUT = 1,
    ELEMENT_SUB_BOARD = 20,
    ELEMENT_FAN = 21,
    ELEMENT_SUB_SYSTEM = 22,
    ELEMENT_OPTICAL = 23,
    ELEMENT_ZONE = 40,
    ELEMENT_ACS_DEVICE = 50,
    ELEMENT_ACS_DOOR = 51,
    ELEMENT_ACS_ALARM_INPUT = 52,
    ELEMENT_ACS_CARD_READER = 53,
    ELEMENT_ACS_REGION_INPUT = 54,
    ELEMENT_CALVOR_PANEL = 55,
    ELEMENT_CALVOR_PANEL_ZONE = 56
};
} // namespace LocalLog
} // namespace tessel
