#pragma once
// Where the X server has a window, whatever the toolkit heard. Under a window manager on a loaded machine the
// toolkit now and then never hears where the manager placed a window, and every point it maps to the screen
// is then off by that move.

#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <chrono>

namespace tessel::test
{
// The window's top left on the screen as the X server has it; the toolkit's idea when it cannot be asked.
inline QPoint ServerPlace(const QWidget& window)
{
    QProcess geometry;
    geometry.start("xdotool", {"getwindowgeometry", QString::number(window.winId())});
    geometry.waitForFinished(10000);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+))"))
                                              .match(QString::fromLatin1(geometry.readAll()));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt())
                            : window.mapToGlobal(QPoint(0, 0));
}

// Moving a window to where it stands tells the toolkit its place; true once both agree.
inline bool AgreeOnThePlace(QWidget& window)
{
    if (WaitFor([&] { return window.mapToGlobal(QPoint(0, 0)) == ServerPlace(window); }, std::chrono::seconds(2)))
    {
        return true;
    }
    window.move(window.pos() + ServerPlace(window) - window.mapToGlobal(QPoint(0, 0)));
    return WaitFor([&] { return window.mapToGlobal(QPoint(0, 0)) == ServerPlace(window); });
}

// Under the test desktop's window manager (xvfb-run.sh --wm), every shown window of this process whose place
// the toolkit has wrong is moved to where it stands, so that points mapped to the screen meet the screenshot.
// Pop-ups and tool tips are placed by the toolkit itself and left alone.
inline void AgreeOnShownPlaces()
{
    if (!qEnvironmentVariableIsSet("TESSEL_WINDOW_MANAGER") ||
        qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    {
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
            window->windowFlags().testFlag(Qt::BypassWindowManagerHint) ||
            window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        {
            continue;
        }
        const QPoint server = ServerPlace(*window);
        const QPoint toolkit = window->mapToGlobal(QPoint(0, 0));
        if (server != toolkit)
        {
            window->move(window->pos() + server - toolkit);
        }
    }
}
} // namespace tessel::test
