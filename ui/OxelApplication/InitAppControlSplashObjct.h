#pragma once
// Mix-in of the start objects that open a dialog while the splash screen may be up: the splash steps aside
// with its wait cursor for the dialog and comes back after it.

class QSplashScreen;

namespace Tessel
{
class CInitAppControlSplashObjct
{
public:
    CInitAppControlSplashObjct() = default;
    ~CInitAppControlSplashObjct() = default;

    // Not owned; null allowed.
    void SetSplashScreen(QSplashScreen* splash);
    // Hides the splash and pops one override cursor; nothing at all without a splash.
    void PauseSplash();
    // Shows the splash and pushes the wait cursor; nothing at all without a splash.
    void RestoreSplash();

private:
    QSplashScreen* m_pSplashScreen = nullptr;
};
} // namespace Tessel
