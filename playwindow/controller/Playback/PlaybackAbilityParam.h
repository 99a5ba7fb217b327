#pragma once

#include <Cravel/VideoResolutionEntryOfPlayConvert.h>

#include <QVector>

namespace OxelPlayWindow
{
// One camera's record abilities, saved with a playback status and set back from it.
struct PlaybackAbilityParam
{
    bool supportReverse = false;
    bool supportLabel = false;
    bool supportDynamic = false;
    bool supportPlayConvert = false;
    bool supportTraversePlane = false;
    bool supportIntrusion = false;
    bool fishEyeAbility = false;
    int placeType = -1; // fish-eye mount 1 to 3, -1 when none was read
    bool supportATMCard = false;
    bool supportATMCond = false;
    QVector<Cravel::VideoResolutionEntryOfPlayConvert> convertAbility;
    bool supportPosPlayback = false;
};
} // namespace OxelPlayWindow
