#pragma once
// Pixel counts over parts of a screenshot, for the real-window tests.

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tessel::test
{
// Pixels of rect (screen coordinates) that test accepts.
inline int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    // Screenshots are 32-bit: their lines are read directly, several times quicker than a look-up per pixel in an
    // unoptimised build.
    const bool opaque = image.format() == QImage::Format_RGB32;
    const bool direct = opaque || image.format() == QImage::Format_ARGB32;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        const QRgb* line = direct ? reinterpret_cast<const QRgb*>(image.constScanLine(y)) : nullptr;
        for (int x = area.left(); x <= area.right(); ++x)
        {
            const QColor colour = line == nullptr ? image.pixelColor(x, y)
                                  : opaque        ? QColor::fromRgb(line[x])
                                                  : QColor::fromRgba(line[x]);
            count += test(colour) ? 1 : 0;
        }
    }
    return count;
}

// Accepts a colour within `tolerance` of `expected` in each of red, green and blue.
// A yellow or red mark the demo draws on its pictures, found in a picture shown smaller, where its thin lines blend
// with the background: by its strong channels, as no demo background has a channel above 150 whatever its day's hue.
inline bool IsYellowMark(QColor c)
{
    return c.red() > 170 && c.green() > 170 && c.blue() < 100;
}

inline bool IsRedMark(QColor c)
{
    return c.red() > 170 && c.green() < 90 && c.blue() < 90;
}

inline std::function<bool(QColor)> NearColour(QColor expected, int tolerance)
{
    return [=](QColor colour)
    {
        return std::abs(colour.red() - expected.red()) <= tolerance &&
               std::abs(colour.green() - expected.green()) <= tolerance &&
               std::abs(colour.blue() - expected.blue()) <= tolerance;
    };
}

struct PictureMatch
{
    double share = 0.0;
    QRect place;  // where the picture matched best, in screenshot coordinates
};

// Share of the pixels of `picture` (drawn at `size`, as an icon draws it, over the commonest colour of rect)
// that rect of the screenshot shows within `tolerance`, at the best place inside rect. 0 when the picture
// has almost nothing drawn, so a blank or missing picture never matches.
// The place is where it matched best, the first in line order of the best. A place is given up once its misses
// leave it no chance to be the best, after a coarse pass has found a floor: a wide rect takes milliseconds, not
// seconds, under the sanitizers.
inline PictureMatch PicturePlace(const QImage& screen, const QRect& rect, const QString& picture, QSize size,
                                 int tolerance = 40)
{
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    const QImage drawn = QIcon(picture).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect area = rect.intersected(image.rect());
    std::map<QRgb, int> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            ++colours[image.pixel(x, y) | 0xff000000u];
        }
    }
    if (colours.empty())
    {
        return {};
    }
    const QRgb background =
        std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    std::vector<std::pair<QPoint, QRgb>> wanted;
    int distinct = 0;
    for (int y = 0; y < drawn.height(); ++y)
    {
        for (int x = 0; x < drawn.width(); ++x)
        {
            const QRgb pixel = drawn.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha < 64)
            {
                continue;
            }
            const auto blend = [&](int front, int back) { return (front * alpha + back * (255 - alpha)) / 255; };
            const QRgb shown = qRgb(blend(qRed(pixel), qRed(background)), blend(qGreen(pixel), qGreen(background)),
                                    blend(qBlue(pixel), qBlue(background)));
            // An edge pixel that looks like the background tells nothing about the picture.
            const bool likeBackground = std::abs(qRed(shown) - qRed(background)) +
                                            std::abs(qGreen(shown) - qGreen(background)) +
                                            std::abs(qBlue(shown) - qBlue(background)) <=
                                        tolerance;
            distinct += likeBackground ? 0 : 1;
            if (alpha == 255 || !likeBackground)
            {
                wanted.emplace_back(QPoint(x, y), shown);
            }
        }
    }
    if (distinct < 8)
    {
        return {};
    }
    const int count = static_cast<int>(wanted.size());
    const auto line = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    // The matches at a place, or -1 once its misses leave it fewer than `least`.
    const auto matches = [&](int ox, int oy, int least)
    {
        const int allowed = count - least;
        int misses = 0;
        for (const auto& [at, want] : wanted)
        {
            const QRgb got = line(oy + at.y())[ox + at.x()];
            const bool near = std::abs(qRed(got) - qRed(want)) <= tolerance &&
                              std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
                              std::abs(qBlue(got) - qBlue(want)) <= tolerance;
            if (!near && ++misses > allowed)
            {
                return -1;
            }
        }
        return count - misses;
    };
    const int lastX = area.right() - drawn.width() + 1;
    const int lastY = area.bottom() - drawn.height() + 1;
    // First a floor that some place reaches: every fourth place, then the neighbours of the best of those.
    int floor = 0;
    QPoint coarse(-1, -1);
    for (int oy = area.top(); oy <= lastY; oy += 4)
    {
        for (int ox = area.left(); ox <= lastX; ox += 4)
        {
            const int matched = matches(ox, oy, floor + 1);
            if (matched > floor)
            {
                floor = matched;
                coarse = QPoint(ox, oy);
            }
        }
    }
    for (int oy = std::max(area.top(), coarse.y() - 3); coarse.y() >= 0 && oy <= std::min(lastY, coarse.y() + 3);
         ++oy)
    {
        for (int ox = std::max(area.left(), coarse.x() - 3); ox <= std::min(lastX, coarse.x() + 3); ++ox)
        {
            floor = std::max(floor, matches(ox, oy, floor + 1));
        }
    }
    // Then, as PicturePlace, the first place in line order with the most matches: one below the floor is not it.
    PictureMatch best;
    int bestMatched = std::max(floor - 1, 0);
    for (int oy = area.top(); oy <= lastY; ++oy)
    {
        for (int ox = area.left(); ox <= lastX; ++ox)
        {
            const int matched = matches(ox, oy, bestMatched + 1);
            if (matched > bestMatched)
            {
                bestMatched = matched;
                best = {double(matched) / count, QRect(QPoint(ox, oy), drawn.size())};
            }
        }
    }
    return best;
}

// The share alone.
inline double PictureShare(const QImage& image, const QRect& rect, const QString& picture, QSize size,
                           int tolerance = 40)
{
    return PicturePlace(image, rect, picture, size, tolerance).share;
}

inline QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace tessel::test
