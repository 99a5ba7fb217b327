#pragma once
// A playback start request, in the library's field order.

#include <Rekmo/CameraRecord.h>

namespace Rekmo
{
struct PlaybackParam
{
    long lStartTime = -1; // seconds since 1970; -1: from the beginning of the files
    bool bSynchronized = false;
    bool bConverted = false;
    int iResolution = 0;
    int iBitRate = 0;
    int iFrameRate = 0;
    int iRotation = -1;
    bool bKestrovaPlayback = false;
    KestrovaPlayBackParam stKestrovaParam;
};
} // namespace Rekmo
