#pragma once

namespace tessel
{
// The PC keyboard's bindings: at each index the key and its operation (a KeyOperation::Type, 0 for none).
struct KeyboardStruct
{
    enum KeyType : int
    {
        KEY_UP = 0,
        KEY_RIGHT = 1,
        KEY_DOWN = 2,
        KEY_LEFT = 3,
        KEY_CTRL_PRINT_SCREEN = 4,
        KEY_CTRL_1 = 5, // Ctrl + 1 to Ctrl + 9: 5 to 13
        KEY_CTRL_9 = 13,
        KEY_CTRL_0 = 14,
        KEY_CTRL_MINUS = 15,
        KEY_CTRL_PLUS = 16,
        KEY_CTRL_HOME = 17,
        KEY_CTRL_END = 18,
        KEY_CTRL_PAGE_UP = 19,
        KEY_CTRL_PAGE_DOWN = 20,
    };

    static constexpr int KEY_COUNT = 21;
    static constexpr int FIRST_REBINDABLE_KEY = KEY_CTRL_PRINT_SCREEN; // the arrow keys always move the camera

    // The built-in bindings.
    static const KeyboardStruct& Default();

    int iKeyType[KEY_COUNT];
    int iOperationType[KEY_COUNT];
};
} // namespace tessel
