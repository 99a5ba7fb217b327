#include "ui/OxelApplication/OxelApplicationManager.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
const char kLockCursor[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/LockCursor.png";
}

COxelApplicationManager::COxelApplicationManager() = default;
COxelApplicationManager::~COxelApplicationManager() = default;

void COxelApplicationManager::SetLockState(const SoftWare::LockState& state)
{
    const bool bWasLocked = m_lockState == SoftWare::Locked;
    m_lockState = state;
    const bool bLocked = state == SoftWare::Locked;
    if (bLocked && !bWasLocked)
    {
        QGuiApplication::setOverrideCursor(QCursor(QPixmap(QString::fromLatin1(kLockCursor)), 0, 0));
    }
    else if (!bLocked && bWasLocked)
    {
        QGuiApplication::restoreOverrideCursor();
    }
}

SoftWare::LockState COxelApplicationManager::GetLockState() const
{
    return m_lockState;
}

void COxelApplicationManager::SetLockScreenIndex(int index)
{
    m_iLockScreenIndex = index;
}

int COxelApplicationManager::GetLockScreenIndex() const
{
    return m_iLockScreenIndex;
}
} // namespace Tessel
