#pragma once
// Device face rectangles (fractions of a picture) in pixels. The fractions come from the device: one that is
// not finite gives no rectangle, and huge products are clamped so no conversion or pixel sum is undefined.

#include <QtCore/QRectF>

#include <cmath>

namespace Tessel
{
// A product of a fraction and a size, clamped far outside any picture yet so that whole pixels of it, and an edge
// plus a size, still fit an int (int's own maximum, as a float, is 2^31, which no int holds).
inline float ClampedPixels(float fraction, float size)
{
    const double product = static_cast<double>(fraction) * static_cast<double>(size);
    constexpr double most = 1 << 24;
    return static_cast<float>(product > most ? most : (product < -most ? -most : product));
}

inline QRectF FaceRectPixels(float x, float y, float width, float height, float frameWidth, float frameHeight)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height))
    {
        return QRectF();
    }
    return QRectF(ClampedPixels(x, frameWidth), ClampedPixels(y, frameHeight), ClampedPixels(width, frameWidth),
                  ClampedPixels(height, frameHeight));
}
} // namespace Tessel
