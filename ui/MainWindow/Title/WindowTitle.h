#pragma once
// The strip at the top of the main window and of every auxiliary window: the logo, the exit and lock actions,
// the lock, minimise, resolution and close buttons and the resolution menu.

#include "logical/Common/OXELString.h"

#include <OxelGUIToolkit/FancyTitle.h>

class QAction;
class QLabel;
class QShortcut;
class QToolButton;
class QWidget;

namespace Tessel
{
class CResolutionMenu;

class CWindowTitle : public OxelGUIToolkit::CFancyTitle, public COXELString
{
    Q_OBJECT

public:
    explicit CWindowTitle(QWidget* parent = nullptr);
    ~CWindowTitle() override;

    CResolutionMenu* GetResolutionMenu() const { return m_pResolutionMenu; }

signals:
    // (width, height) shows the title's window normal at that size; (-1, -1) full screen.
    void SignalShowSize(int iWidth, int iHeight);
    // After the title's window really closed.
    void SignalCloseApp();
    void SignalChangeSystem(int iSystemType);
    void SignalShowMinSize();

public slots:
    // Sends event 1105 to the title's window, then flags the window for the operator's attention.
    void OnShowActiveStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The button box: lock, a gap, minimise, resolution and close.
    QWidget* CreateButtonBox();
    void ShowEditionLogo();

    CResolutionMenu* m_pResolutionMenu;
    QLabel* m_pLogoLabel;
    QAction* m_pExitAction;
    QAction* m_pLockAction;
    QToolButton* m_pLockBtn = nullptr;
    QToolButton* m_pMinimizeBtn = nullptr;
    QToolButton* m_pCloseBtn = nullptr;
    QToolButton* m_pResolutionBtn = nullptr;
    // Alt+F4 while the close button is hidden: a hidden button's own shortcut never fires.
    QShortcut* m_pCloseShortcut = nullptr;

protected slots:
    void OnLockUser();
    void OnShowSmall();
    void OnCloseWindow();
    void OnUpdateResolutionBtn();
    void OnOpenPlayer();

private:
    void InitTitle();
};
} // namespace Tessel
