#pragma once
// The part every picture result of the library begins with: the picture (in memory for the library's own
// protocol), the target on it and the recording around the capture.

#include <cstddef>
#include <ctime>

namespace Rekmo
{
class CPlaybackFile;

struct SubImageInfo
{
    char szPictureName[64] = {};       // local 8-bit encoding
    unsigned int dwPictureLen = 0;     // bytes at pPicture
    unsigned char byRes1[4] = {};      //
    unsigned char* pPicture = nullptr; // held by the library; null for results whose picture has a URL
    float fX = 0.0f;                   // target rectangle, fractions of the picture
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    std::time_t tCaptureTime = 0;         // seconds since 1970
    CPlaybackFile* pRecordFile = nullptr; // held by the library for the process's life
    int iChannelNo = 0;                   // the device channel
    unsigned char byRes2[4] = {};
};
static_assert(sizeof(SubImageInfo) == 120, "leading part of 120 bytes");
static_assert(offsetof(SubImageInfo, dwPictureLen) == 64, "picture length at byte 64");
static_assert(offsetof(SubImageInfo, pPicture) == 72, "picture at byte 72");
static_assert(offsetof(SubImageInfo, fX) == 80 && offsetof(SubImageInfo, fHeight) == 92, "target from byte 80");
static_assert(offsetof(SubImageInfo, pRecordFile) == 104, "recording at byte 104");
} // namespace Rekmo
