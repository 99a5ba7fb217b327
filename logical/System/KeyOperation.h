#pragma once

namespace tessel
{
namespace KeyOperation
{
// What a key does; stored in tables Keyboard, Joystick and USBKeyboard, so the numbers are fixed.
enum Type : int
{
    OPERATION_NONE = 0,
    OPERATION_SNAPSHOT = 1,
    OPERATION_PTZ_FASTER = 2,
    OPERATION_PTZ_SLOWER = 3,
    OPERATION_FOCUS_NEAR = 4,
    OPERATION_FOCUS_FAR = 5,
    OPERATION_ZOOM_IN = 6,
    OPERATION_ZOOM_OUT = 7,
    OPERATION_IRIS_OPEN = 8,
    OPERATION_IRIS_CLOSE = 9,
    OPERATION_LIGHT_ON = 10,
    OPERATION_WIPER_ON = 11,
    OPERATION_AUTO_PAN = 12,
    OPERATION_SWITCH_PTZ_CONTROL = 13,
    OPERATION_PTZ_UP = 14,
    OPERATION_PTZ_UPPER_RIGHT = 15,
    OPERATION_PTZ_RIGHT = 16,
    OPERATION_PTZ_LOWER_RIGHT = 17,
    OPERATION_PTZ_DOWN = 18,
    OPERATION_PTZ_LOWER_LEFT = 19,
    OPERATION_PTZ_LEFT = 20,
    OPERATION_PTZ_UPPER_LEFT = 21,
    OPERATION_ONE_TOUCH_FOCUS = 22,
    OPERATION_LENS_INIT = 23,
    OPERATION_RECORD = 24,
    OPERATION_PREVIOUS = 25,
    OPERATION_NEXT = 26,
    OPERATION_PRESET_1 = 101, // presets 1 to 16: 101 to 116
    OPERATION_PRESET_16 = 116,
    OPERATION_PRESET_ENTERED = 117, // the preset whose number is entered
    OPERATION_PATROL_1 = 501,       // patrols 1 to 4: 501 to 504
    OPERATION_PATROL_4 = 504,
    OPERATION_PATTERN = 601,
};
} // namespace KeyOperation
} // namespace tessel
