#pragma once
// Pixel counts over parts of a screenshot, for the real-window tests.

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <functional>

namespace tessel::test
{
// Pixels of rect (screen coordinates) that test accepts.
inline int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Accepts a colour within `tolerance` of `expected` in each of red, green and blue.
inline std::function<bool(QColor)> NearColour(QColor expected, int tolerance)
{
    return [=](QColor colour)
    {
        return std::abs(colour.red() - expected.red()) <= tolerance &&
               std::abs(colour.green() - expected.green()) <= tolerance &&
               std::abs(colour.blue() - expected.blue()) <= tolerance;
    };
}

inline QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace tessel::test
