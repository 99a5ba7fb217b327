#pragma once
// The Help menu of the main title: the set-up guides of the loaded access-control, video-wall and attendance
// plug-ins, the about dialog, the resources overview, the open-source licences and the interface language.

#include <OxelGUIToolkit/Menu.h>

class QAction;
class QActionGroup;

namespace OxelGUIToolkit
{
class CMenuStyleWidget;
}

namespace Tessel
{
class CResourceManagementStatusDialog;

class CHelpMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CHelpMenu(QWidget* parent);
    ~CHelpMenu() override;

    void OpenVideoWallGuide();
    void OpenAlarmHostGuide();
    // The flag picture of a language code (0 to 32); empty for any other code.
    static QString LanguagePicture(int code);

private slots:
    void OnOpenVideoWallGuide();
    void OnOpenAccessControllerGuide();
    void OnOpenAddendanceGuide();
    void OnAbout();
    void OnResourcesOverview();
    void OnOpenSourceSoftwareLicenses();
    void OnLanguageTriggered(QAction* action);
    // Reachable only as slots by name.
    void OnOpenGuide();
    void OnTimeOutOpenGuide();
    void OnOpenUserManual();
    void OnSkinTriggered(QAction* action);
    void OnOpenAlarmHostGuide();

private:
    void AddLanguageMenu();
    void UpdateLanguage();

    QActionGroup* m_pLanguageGroup = nullptr;
    QAction* m_pVideoWallGuideAction = nullptr;
    QAction* m_pDoorAccessGuideAction = nullptr;
    QAction* m_pAttendanceGuideAction = nullptr;
    OxelGUIToolkit::CMenuStyleWidget* m_pGuideTip = nullptr;
    CResourceManagementStatusDialog* m_pResourcesOverview = nullptr;
};
} // namespace Tessel
