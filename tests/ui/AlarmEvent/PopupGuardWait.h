#pragma once
// The windows that come up by themselves take no input for a moment after they show: a test that clicks or types
// into one on purpose waits for that moment to end first.

#include "ui/AlarmEvent/PopupGuard.h"

#include "tests/support/Wait.h"

#include <QtWidgets/QWidget>

namespace tessel::test
{
// Whether a guard of the widget or of one of its parents up to its window still holds its input.
inline bool Guarded(const QWidget& widget)
{
    for (const QWidget* w = &widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
    {
        for (const Tessel::CPopupGuard* guard :
             w->findChildren<Tessel::CPopupGuard*>(QString(), Qt::FindDirectChildrenOnly))
        {
            if (guard->IsArmed())
            {
                return true;
            }
        }
    }
    return false;
}

inline bool WaitForTheGuard(const QWidget& widget)
{
    return WaitFor([&widget] { return !Guarded(widget); });
}
} // namespace tessel::test
