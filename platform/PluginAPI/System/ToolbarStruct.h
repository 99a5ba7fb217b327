#pragma once

namespace tessel
{
// The play window's tool bar: places 0 to 7 in live view, 8 to 11 in playback, left to right.
struct ToolbarStruct
{
    // Stored in table Toolbar: the numbers are fixed.
    enum ButtonType : int
    {
        BUTTON_STOP_PREVIEW = 0,
        BUTTON_SNAPSHOT = 1,
        BUTTON_RECORD = 2,
        BUTTON_PTZ_CONTROL = 3,
        BUTTON_TWO_WAY_AUDIO = 4,
        BUTTON_DIGITAL_ZOOM = 5,
        BUTTON_INSTANT_PLAYBACK = 6,
        BUTTON_REMOTE_CONFIG = 7,
        BUTTON_PLAYBACK_SNAPSHOT = 8,
        BUTTON_PLAYBACK_CLIP = 9,
        BUTTON_PLAYBACK_DIGITAL_ZOOM = 10,
        BUTTON_PLAYBACK_DOWNLOAD = 11,
    };

    static constexpr int PLACE_COUNT = 12;

    // Place i holds type i; live view shows snapshot, record and instant playback, playback snapshot and clip.
    static const ToolbarStruct& Default()
    {
        static const ToolbarStruct defaults = {
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            {false, true, true, false, false, false, true, false, true, true, false, false},
        };
        return defaults;
    }

    int iButtons[PLACE_COUNT];
    bool bVisible[PLACE_COUNT];
};

inline bool operator==(const ToolbarStruct& left, const ToolbarStruct& right)
{
    for (int place = 0; place < ToolbarStruct::PLACE_COUNT; ++place)
    {
        if (left.iButtons[place] != right.iButtons[place] || left.bVisible[place] != right.bVisible[place])
        {
            return false;
        }
    }
    return true;
}
inline bool operator!=(const ToolbarStruct& left, const ToolbarStruct& right)
{
    return !(left == right);
}
} // namespace tessel
