#pragma once
// The keys of the lock windows: Escape does nothing, Return, Enter and Select try to unlock.

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>

#include <algorithm>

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

// A translation or font wider than the button's fixed width widens it instead of clipping its text.
inline void FitButtonText(QPushButton* button)
{
    button->setFixedWidth(std::max(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16));
}
} // namespace LockKeys
