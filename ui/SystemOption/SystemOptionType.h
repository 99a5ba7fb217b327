#pragma once
// The pages of the system options dialog, by the order of its list.

namespace SystemOptionType
{
enum Type : int
{
    General = 0,
    PreviewAndPlayback = 1,
    Image = 2,
    File = 3,
    Toolbar = 4,
    KeyboardAndJoystick = 5,
    AlarmSound = 6,
    Email = 7,
    VideoIntercom = 8,
    AccessControl = 9,
};
} // namespace SystemOptionType
