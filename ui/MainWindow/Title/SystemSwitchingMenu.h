#pragma once
// Switches the main window between the video management system and the access-control system.

#include <OxelGUIToolkit/Menu.h>

class QAction;

namespace OxelGUIToolkit
{
class CMenuStyleWidget;
}

namespace Tessel
{
class CSystemSwitchingMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CSystemSwitchingMenu(QWidget* parent);
    ~CSystemSwitchingMenu() override;

signals:
    void SignalChangeSystem(int iSystemType);

private slots:
    void OnOpenVideoSystem();
    void OnOpenAccessControlSystem();
    void OnShowTipAfterGuide();

private:
    QAction* m_pVideoSystemAction = nullptr;
    QAction* m_pAccessControlSystemAction = nullptr;
    int m_iSystemType = 0;
    OxelGUIToolkit::CMenuStyleWidget* m_pSwitchTip = nullptr;
};
} // namespace Tessel
