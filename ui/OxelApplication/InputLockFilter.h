#pragma once
// The application-wide input decisions of the client: the polish applied to every event, the input held back
// while the client is locked, and the full-screen lock bar over the main video view.
//
// The application object forwards to it one to one:
// - notify: `if (filter.Notify(receiver, event)) return true;` and only then QApplication::notify, whose
//   exceptions it catches (false);
// - eventFilter: `return filter.EventFilter(watched, event);`
// - InitFullScreenLockWidget: under its scope timer, `filter.InitFullScreenLockWidget(this);`
// GUI thread only.

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QVector>

#include <functional>

class QEvent;
class QObject;
class QPoint;
class QScreen;
class QWidget;

namespace Tessel
{
class CFullScreenLockWidget;

class CInputLockFilter
{
public:
    // What the filters ask of the desktop. The defaults ask Qt; a test puts its own screens and keys here.
    struct Environment
    {
        std::function<bool()> hasDesktop;            // QApplication::desktop() exists
        std::function<bool()> isControlHeld;         // Control in QGuiApplication::queryKeyboardModifiers()
        std::function<int(const QPoint&)> screenAt;  // screen number of a global position
        std::function<int(const QWidget*)> screenOf; // screen number that holds a widget
        std::function<QRect(int)> screenGeometry;    // geometry of a screen number
    };
    static Environment DesktopEnvironment();
    // The desktop's number of a screen (its place in QGuiApplication::screens()); the primary one for null.
    static int ScreenNumber(const QScreen* screen);

    CInputLockFilter();
    explicit CInputLockFilter(Environment environment);
    // Deletes the lock bar only when no window owns it.
    ~CInputLockFilter();
    CInputLockFilter(const CInputLockFilter&) = delete;
    CInputLockFilter& operator=(const CInputLockFilter&) = delete;

    // The part of notify before Qt delivers the event: true when the event is consumed and must not be delivered.
    bool Notify(QObject* receiver, QEvent* event);
    // The application's eventFilter: true when the event is filtered out.
    bool EventFilter(QObject* watched, QEvent* event);
    // Creates the lock bar once, parented on the application's window, with its style sheet, hidden.
    void InitFullScreenLockWidget(QObject* application);

    CFullScreenLockWidget* GetFullScreenLockWidget() const;

    // The events of the main view, and of every scroll area's viewport, held back while locked.
    const QVector<int>& MainViewBlockedEvents() const { return m_mainViewBlockedEvents; }
    const QVector<int>& ScrollViewportBlockedEvents() const { return m_scrollViewportBlockedEvents; }

private:
    // True when the event is consumed by the polish itself.
    bool Polish(QObject* receiver, QEvent* event) const;
    bool HoldBackWhileLocked(QObject* receiver, QEvent* event) const;
    bool FilterForLockBar(QObject* watched, QEvent* event);
    void ShowLockBar(int screen) const;
    // The screen under the cursor when it is within the top strip of that screen; -1 otherwise.
    int TopEdgeScreen(const QPoint& globalPos) const;

    Environment m_environment;
    QPointer<CFullScreenLockWidget> m_pFullScreenLockWidget;
    QVector<int> m_mainViewBlockedEvents;
    QVector<int> m_scrollViewportBlockedEvents;
    bool m_bInEventFilter = false;
};
} // namespace Tessel
