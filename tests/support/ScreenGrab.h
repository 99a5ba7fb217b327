#pragma once
// The whole screen as a real-window test sees it, once what it waits for has been painted.

#include "tests/support/Wait.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include <chrono>
#include <functional>

namespace tessel::test
{
// How often a waiting test grabs the whole screen: a grab moves megabytes from the X server, and grabbing without
// pause took more of the cores than the client being waited for.
constexpr std::chrono::milliseconds kGrabEvery(50);

// The screen once `shown` holds for it, or a null image when it does not within the limit.
inline QImage GrabScreenWhen(const std::function<bool(const QImage&)>& shown,
                             std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    QImage shot;
    const bool painted = WaitForEvery(
        kGrabEvery,
        [&]
        {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            return !shot.isNull() && shown(shot);
        },
        limit);
    return painted ? shot : QImage();
}
} // namespace tessel::test
