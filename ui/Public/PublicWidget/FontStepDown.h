#pragma once
// A text that does not fit its room gets a smaller font, half a point at a time, down to 7 points.

#include <QtGui/QFont>

#include <algorithm>

namespace Tessel
{
enum class LastFontStep
{
    Whole,   // the last step takes its whole half point, so the font may end just below 7 points
    Clamped, // the last step stops at 7 points
};

// Steps font down from points while fits(font) is false and points is above 7; returns the points it ends at.
// A font of 7 points or less is left as it is.
template <class Fits> qreal StepFontDown(QFont& font, qreal points, LastFontStep last, Fits&& fits)
{
    constexpr qreal kSmallest = 7.0;
    constexpr qreal kStep = 0.5;
    while (points > kSmallest && !fits(static_cast<const QFont&>(font)))
    {
        points = last == LastFontStep::Clamped ? std::max(kSmallest, points - kStep) : points - kStep;
        font.setPointSizeF(points);
    }
    return points;
}
} // namespace Tessel
