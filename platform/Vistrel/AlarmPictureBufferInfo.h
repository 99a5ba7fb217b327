#pragma once
// A picture that an alarm record holds by pointer (the bytes are not the entry's), with the parts of it
// that the alarm windows show.

#include <cstdint>
#include <vector>

namespace Vistrel
{
// Fractions of the picture's width and height; (0, 0, 1, 1) is the whole picture.
struct AlarmPictureRect
{
    float fX = 0.0F;
    float fY = 0.0F;
    float fWidth = 0.0F;
    float fHeight = 0.0F;
};

struct AlarmPictureBufferInfo
{
    unsigned char* pPicData = nullptr;
    unsigned int uiPicLen = 0;
    std::vector<AlarmPictureRect> vecRects;
    std::int64_t llFlag = 0; // carried unchanged
};
} // namespace Vistrel
