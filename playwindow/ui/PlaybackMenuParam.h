#pragma once
// A playback command as the playback menu, the tool bar, the controller and the display windows pass it on.

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>

namespace OxelPlayWindow
{
struct PlaybackMenuParam
{
    enum PlaybackActionType : unsigned int
    {
        ActionNone = 0,
        ActionReversePlay = 1,
        ActionSequencePlay = 2,
        ActionPause = 3,
        ActionStop = 4,
        ActionFast = 5,
        ActionSlow = 6,
        ActionReverseFrame = 7,
        ActionForwardFrame = 8,
        ActionDigitalZoom = 9,
        ActionTagControl = 10,
        ActionQuickAddTag = 11,
        ActionCustomAddTag = 12,
        ActionEditTag = 13,
        ActionConvertPlay = 14,
        ActionTemperatureDisplay = 15,
        ActionPrecisePosition = 16,
        ActionSnapshot = 17,
        ActionOtherSnapshot = 18,
        ActionPrintSnapshot = 19,
        ActionEmailSnapshot = 20,
        ActionCustomSnapshot = 21,
        ActionRecord = 22,
        ActionDownload = 23,
        ActionSound = 24,
        ActionSwitchChannel = 25,
        ActionFishEyeExpansion = 26,
        ActionKestrovaExpand = 27,
        ActionPreview = 28,
    };

    PlaybackActionType actionType = ActionNone;
    QDateTime dateTime; // precise positioning (16) only
    int resolution = 0; // converted playback (14) only, as the three below
    int bitrate = 0;
    int frameRate = 0;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::PlaybackMenuParam)
