#pragma once

namespace tessel
{
// The USB joystick's bindings: at each index the key and its operation (a KeyOperation::Type, 0 for none).
struct JoystickStruct
{
    enum KeyType : int
    {
        KEY_UP = 0, // the stick
        KEY_UPPER_RIGHT = 1,
        KEY_RIGHT = 2,
        KEY_LOWER_RIGHT = 3,
        KEY_DOWN = 4,
        KEY_LOWER_LEFT = 5,
        KEY_LEFT = 6,
        KEY_UPPER_LEFT = 7,
        KEY_BUTTON_1 = 8, // buttons 1 to 15: 8 to 22
        KEY_BUTTON_15 = 22,
    };

    static constexpr int KEY_COUNT = 23;
    static constexpr int FIRST_REBINDABLE_KEY = KEY_BUTTON_1; // the stick always moves the camera

    // The built-in bindings.
    static const JoystickStruct& Default();

    int iKeyType[KEY_COUNT];
    int iOperationType[KEY_COUNT];
};
} // namespace tessel
