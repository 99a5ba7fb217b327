#pragma once
// The keys of the lock windows: Escape does nothing, Return, Enter and Select try to unlock.

#include <QtGui/QKeyEvent>

namespace LockKeys
{
// True when the key was the lock windows' own; the caller then leaves it at that.
template <class Unlock> bool Handle(QKeyEvent* event, Unlock unlock)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        event->accept();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        unlock();
        return true;
    default:
        return false;
    }
}
} // namespace LockKeys
