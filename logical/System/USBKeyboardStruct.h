#pragma once

namespace tessel
{
// The USB PTZ keyboard's bindings: at each index the key and its operation (a KeyOperation::Type, 0 for
// none).
struct USBKeyboardStruct
{
    enum KeyType : int
    {
        KEY_UP = 0, // the stick, in the joystick's order
        KEY_UPPER_RIGHT = 1,
        KEY_RIGHT = 2,
        KEY_LOWER_RIGHT = 3,
        KEY_DOWN = 4,
        KEY_LOWER_LEFT = 5,
        KEY_LEFT = 6,
        KEY_UPPER_LEFT = 7,
        KEY_CLOCKWISE = 8,
        KEY_ANTICLOCKWISE = 9,
        KEY_LEFT_BUTTON = 10,
        KEY_RIGHT_BUTTON = 11,
        KEY_F1 = 12,
        KEY_F2 = 13,
        KEY_F3 = 14,
    };

    static constexpr int KEY_COUNT = 15;
    static constexpr int FIRST_REBINDABLE_KEY = KEY_F1; // only the function keys may be rebound

    // The built-in bindings.
    static const USBKeyboardStruct& Default();

    int iKeyType[KEY_COUNT];
    int iOperationType[KEY_COUNT];
};
} // namespace tessel
