// The controller's calls for the title bars and the Help menu.

#include <Vistrel/PublicClientController.h>

#include <Journal/Journal.h>
#include <Vistrel/ShellSim.h>

namespace Vistrel
{
class CControllerGuides
{
public:
    static void SetLibLoaded(CPublicClientController& controller, bool loaded)
    {
        controller.m_bACSClientLibLoaded = loaded;
    }
};
} // namespace Vistrel

void CPublicClientController::SetACSClientSystemLanguageType(int language)
{
    Journal::Record("SetACSClientSystemLanguageType", language);
    m_iACSClientLanguage = language;
}

void CPublicClientController::OpenVideoWallGuide(QWidget* /*parent*/)
{
    Journal::Record("OpenVideoWallGuide");
}

void CPublicClientController::ShowAttendanceFrame()
{
    Journal::Record("ShowAttendanceFrame");
    emit SignalShowAttendanceFrame();
}

namespace VistrelShellSim
{
void SetACSClientLibLoaded(CPublicClientController& controller, bool loaded)
{
    Vistrel::CControllerGuides::SetLibLoaded(controller, loaded);
}
} // namespace VistrelShellSim
