#pragma once
// The real pointer of the X server, driven with xdotool, for real-window tests under a window manager: moves,
// clicks and drags at points of widgets wherever the window manager placed their windows.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Spawn.h"
#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <chrono>

namespace tessel::test::RealPointer
{
// Where the real pointer last moved over a widget, and where a drag last reached it, in its own coordinates.
class CPointerWatch : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
        {
            m_last = static_cast<QMouseEvent*>(event)->pos();
        }
        else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
        {
            m_lastDrag = static_cast<QDragMoveEvent*>(event)->pos();
        }
        return false;
    }
    QPoint m_last{-1, -1};
    QPoint m_lastDrag{-1, -1};
};

// Where the X server has the window, however the window manager placed it. `forked` asks through QProcess, whose
// fork holds the caller a while: the drag below needs that pace.
inline QPoint ServerPlace(const QWidget& window, bool forked = false)
{
    QByteArray answer;
    if (forked)
    {
        QProcess geometry;
        geometry.start("xdotool", {"getwindowgeometry", QString::number(window.winId())});
        geometry.waitForFinished(10000);
        answer = geometry.readAll();
    }
    else
    {
        answer = RunAndWait(QStringLiteral("xdotool"), {"getwindowgeometry", QString::number(window.winId())}).out;
    }
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+))"))
                                              .match(QString::fromLatin1(answer));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt())
                            : window.mapToGlobal(QPoint(0, 0));
}

// The window manager may place a window without the toolkit hearing of it, and a drag then reports its points
// as if the window stood elsewhere. Moving the window to where it stands tells the toolkit.
inline bool AgreeOnThePlace(QWidget& window)
{
    if (WaitFor([&] { return window.mapToGlobal(QPoint(0, 0)) == ServerPlace(window); }, std::chrono::seconds(2)))
    {
        return true;
    }
    window.move(window.pos() + ServerPlace(window) - window.mapToGlobal(QPoint(0, 0)));
    return WaitFor([&] { return window.mapToGlobal(QPoint(0, 0)) == ServerPlace(window); });
}

// A widget's point on the screen as the X server has it.
inline QString At(const QWidget& widget, const QPoint& point, bool forked = false)
{
    const QPoint inWindow = widget.mapTo(widget.window(), point);
    const QPoint origin = ServerPlace(*widget.window(), forked);
    return QString::number(origin.x() + inWindow.x()) + " " + QString::number(origin.y() + inWindow.y());
}

// xdotool spawned without copying this process (tests/support/Spawn.h): a fork of a client under the sanitizers
// copies its page tables, and a walk's clicks then took more of the cores than the client.
// `arguments` as a shell would split them, quotes and all.
inline void Xdotool(const QString& arguments)
{
    RunAndWait(QStringLiteral("xdotool"), QProcess::splitCommand(arguments));
}

inline void MoveThePointer(const QWidget& widget, const QPoint& point)
{
    Xdotool("mousemove " + At(widget, point));
}

// The drag's steps go through QProcess, whose fork holds the caller a while: with xdotool spawned at once the drag
// below failed to begin one time in two.
inline void ForkedXdotool(const QString& arguments)
{
    QProcess::execute("sh", {"-c", "xdotool " + arguments});
}

inline void ForkedMoveThePointer(const QWidget& widget, const QPoint& point)
{
    ForkedXdotool("mousemove " + At(widget, point, true));
}

// Presses on `from`, moves the pointer to `to` of the widget `target` in one stroke and lets go there once the
// drag has reached that point, with the real pointer; false when it did not reach it. Under a window manager the X drag
// now and then keeps the point where it began for good, whatever the pointer does later; a drag that begins with its
// stroke is where the operator lets go in either case. The drag runs an event loop of its own, so the steps come from a
// timer.
inline bool DragWithThePointer(const QWidget& source, const QPoint& from, QWidget& target, const QPoint& to)
{
    CPointerWatch watch;
    target.installEventFilter(&watch);
    const CScopeGuard unwatch([&] { target.removeEventFilter(&watch); });
    ForkedMoveThePointer(source, from);
    ForkedXdotool("mousedown 1");
    int step = 0;
    bool reached = false;
    bool released = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         ++step;
                         reached = (watch.m_lastDrag - to).manhattanLength() <= 2;
                         if (reached || step > 60)
                         {
                             ForkedXdotool("mouseup 1");
                             released = true;
                             timer.stop();
                             return;
                         }
                         ForkedMoveThePointer(target, to + QPoint(step % 2, 0));
                     });
    timer.start(150);
    const bool ended = WaitFor([&] { return released; }, std::chrono::seconds(40));
    QTest::qWait(200);
    return ended && reached;
}
} // namespace tessel::test::RealPointer
