#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShellSim.h>

tessel::IAbstractQueltManager* CPublicClientController::GetQueltManager() const
{
    return m_pQueltManager.load();
}

namespace VistrelShellSim
{
void EmitDoorControl(CPublicClientController& controller, unsigned int entity, int type, bool open)
{
    emit controller.SignalDoorControl(entity, type, open);
}

void EmitStartWorkAfterGuide(CPublicClientController& controller)
{
    emit controller.SignalStartWorkAfterGuide();
}
} // namespace VistrelShellSim
