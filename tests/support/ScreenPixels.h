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
// The place is where it matched best.
inline PictureMatch PicturePlace(const QImage& image, const QRect& rect, const QString& picture, QSize size,
                                 int tolerance = 40)
{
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
    PictureMatch best;
    for (int oy = area.top(); oy + drawn.height() - 1 <= area.bottom(); ++oy)
    {
        for (int ox = area.left(); ox + drawn.width() - 1 <= area.right(); ++ox)
        {
            int matched = 0;
            for (const auto& [at, want] : wanted)
            {
                const QRgb got = image.pixel(ox + at.x(), oy + at.y());
                matched += std::abs(qRed(got) - qRed(want)) <= tolerance &&
                                   std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
                                   std::abs(qBlue(got) - qBlue(want)) <= tolerance
                               ? 1
                               : 0;
            }
            const double share = double(matched) / wanted.size();
            if (share > best.share)
            {
                best = {share, QRect(QPoint(ox, oy), drawn.size())};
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
