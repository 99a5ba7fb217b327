#include "ui/OxelApplication/InitAppControlSplashObjct.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QSplashScreen>

namespace Tessel
{
void CInitAppControlSplashObjct::SetSplashScreen(QSplashScreen* splash)
{
    m_pSplashScreen = splash;
}

void CInitAppControlSplashObjct::PauseSplash()
{
    if (m_pSplashScreen == nullptr)
    {
        return;
    }
    m_pSplashScreen->hide();
    QGuiApplication::restoreOverrideCursor();
}

void CInitAppControlSplashObjct::RestoreSplash()
{
    if (m_pSplashScreen == nullptr)
    {
        return;
    }
    m_pSplashScreen->show();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
} // namespace Tessel
