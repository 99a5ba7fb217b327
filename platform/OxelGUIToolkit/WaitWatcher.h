#pragma once
// Runs a member function of an object on the global thread pool behind a modal CChaseDialog, and returns once
// the function has finished. Reached through OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>;
// GUI thread only. The function runs while the dialog's event loop delivers the GUI thread's events, so it
// must not touch widgets; queued signals it emits are handled meanwhile.

#include <QtCore/QString>

#include <functional>
#include <type_traits>
#include <utility>

class QObject;
class QWidget;

namespace OxelGUIToolkit
{
class CWaitWatcher
{
public:
    CWaitWatcher() = default;

    template <class T, class R>
    void Run(T* object, R (T::*member)(), QWidget* parent, const QString& animation, const QString& text)
    {
        RunAndWait([object, member] { (object->*member)(); }, nullptr, nullptr, parent, animation, text);
    }

    // With the function's one argument, copied for the worker.
    template <class T, class R, class A, class V>
    void Run(T* object, R (T::*member)(A), V&& argument, QWidget* parent, const QString& animation, const QString& text)
    {
        RunAndWait([object, member, value = std::decay_t<A>(std::forward<V>(argument))] { (object->*member)(value); },
                   nullptr, nullptr, parent, animation, text);
    }

    // With a cancel button whose clicked() calls `cancelSlot` (a SLOT() string) of the object; the dialog stays
    // until the function has returned, so the slot should make it return early.
    template <class T, class R>
    void Run(T* object, R (T::*member)(), const char* cancelSlot, QWidget* parent, const QString& animation,
             const QString& text)
    {
        RunAndWait([object, member] { (object->*member)(); }, object, cancelSlot, parent, animation, text);
    }

private:
    void RunAndWait(std::function<void()> work, QObject* cancelReceiver, const char* cancelSlot, QWidget* parent,
                    const QString& animation, const QString& text);
};
} // namespace OxelGUIToolkit
