#pragma once
// Device face rectangles (fractions of a picture) in pixels. The fractions come from the device: one that is
// not finite gives no rectangle, and products beyond int are clamped so no conversion is undefined.

#include <QtCore/QRectF>

#include <cmath>
#include <limits>

namespace Tessel
{
// A product of a fraction and a size, clamped to the range of int.
inline float ClampedPixels(float fraction, float size)
{
    const double product = static_cast<double>(fraction) * static_cast<double>(size);
    const double most = static_cast<double>(std::numeric_limits<int>::max());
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
