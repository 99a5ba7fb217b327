#pragma once
// A window that comes up by itself over the operator's work (a door request, a help call, an alarm) must not act on
// a click or key that was aimed at what was there before it. It comes up without taking the keyboard focus from
// the client's window in use, and for a moment after each show its widgets take no click and no key. GUI thread
// only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

class QWidget;

namespace Tessel
{
class CPopupGuard : public QObject
{
    Q_OBJECT

public:
    // Long enough for a click or a typed key already on its way, short enough not to hold up the operator.
    static constexpr int kGuardMs = 1000;

    // Guards the widget and what it holds from each of its shows on; a child of the widget.
    explicit CPopupGuard(QWidget& guarded);
    ~CPopupGuard() override;

    // Takes no input from now on, for the guard's moment; also done at each show. A button held down by a press
    // from before is let go, so that its release clicks nothing.
    void Arm();
    bool IsArmed() const { return m_timer.isActive(); }

    // Whether another window of the client has the keyboard focus.
    static bool AnotherWindowInUse(const QWidget& window);
    // The window's next show leaves the keyboard focus with the client's window in use, when there is one.
    static void KeepFocusAtShow(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Disarm();

    QWidget& m_guarded;
    QTimer m_timer;
    // The window in use when the guarded window came up without activating: a window manager that activates it
    // all the same (as one does for a window over the focused one) gives the keyboard back to it.
    QPointer<QWidget> m_pInUse;
};
} // namespace Tessel
