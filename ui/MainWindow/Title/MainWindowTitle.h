#pragma once
// The title of the main window: the menus, the logged-in user's name and the clock besides the common parts; it
// switches the bar between the video system and the access-control system.

#include "ui/MainWindow/Title/WindowTitle.h"
#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"

namespace Tessel
{
class CFileMenu;
class CHelpMenu;
class CSystemMenu;
class CSystemSwitchingMenu;
class CToolMenu;
class CViewMenu;
class IClientTitleAPI;

class CMainWindowTitle : public CWindowTitle
{
    Q_OBJECT

public:
    explicit CMainWindowTitle(QWidget* parent = nullptr);
    ~CMainWindowTitle() override;

    // Moves the bar between the video system (0) and the access-control system (1).
    void ChangeToSystem(IClientMainWindowAPI::SystemType systemType);
    // Shows a text on the logo label in place of the picture.
    void SetTitleName(const QString& text);

private:
    void InitTitleMenuWidget(IClientTitleAPI* api);
    void InitOther();

    CFileMenu* m_pFileMenu = nullptr;
    CSystemMenu* m_pSystemMenu = nullptr;
    CViewMenu* m_pViewMenu = nullptr;
    CToolMenu* m_pToolMenu = nullptr;
    CHelpMenu* m_pHelpMenu = nullptr;
    CSystemSwitchingMenu* m_pSystemSwitchingMenu = nullptr;
};
} // namespace Tessel
