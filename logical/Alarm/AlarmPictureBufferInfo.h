#pragma once
// A picture held by pointer for an alarm window. The picture buffers complete it.

#include <cstdint>

namespace tessel
{
struct AlarmPictureRect
{
    float fX = 0.0F;
    float fY = 0.0F;
    float fWidth = 0.0F;
    float fHeight = 0.0F;
};

struct AlarmPictureBufferInfo
{
    unsigned int uiPicID = 0xFFFFFFFF;
    AlarmPictureRect struRect;
};
} // namespace tessel
