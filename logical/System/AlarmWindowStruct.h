#pragma once

namespace tessel
{
// Where and how the alarm pop-up was last shown, one row of table AlarmWindow.
struct AlarmWindowStruct
{
    int iPaneCount = 1; // 4 for the four-pane layout
    bool bShowCurrent = true;
    int iLeft = -1; // -1 while never saved
    int iTop = -1;
    int iWidth = 960;
    int iHeight = 620;
    int iScreen = 0; // beyond the last screen means the last screen
    bool bMaximized = false;
};
} // namespace tessel
