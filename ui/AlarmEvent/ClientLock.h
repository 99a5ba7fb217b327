#pragma once
// The lock as the alarm windows that come up by themselves see it: while the client is locked nothing but the
// unlock acts, so their actions do nothing, and a window that comes up during the lock leaves the lock's window
// over it, where the operator unlocks. GUI thread only.

#include "ui/OxelApplication/OxelApplicationManager.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace Tessel
{
inline bool ClientLocked()
{
    return OxelGUIToolkit::CUiSingleton<COxelApplicationManager>::Instance()->GetLockState() == SoftWare::Locked;
}

// The modal window on top during the lock is the lock's own (its dialog, or the unlock window over it).
inline void KeepLockOnTop(const QWidget& shown)
{
    QWidget* lock = QApplication::activeModalWidget();
    if (ClientLocked() && lock != nullptr && lock != &shown && !shown.isAncestorOf(lock))
    {
        lock->raise();
        lock->activateWindow();
    }
}
} // namespace Tessel
