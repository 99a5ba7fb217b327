// The facade's part for the control panel: the personnel manager and the signals the control panel follows.

#include <Vistrel/PersonelManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <atomic>

namespace
{
std::atomic<bool>& PersonelManagerPresent()
{
    static std::atomic<bool> present{true};
    return present;
}

std::atomic<bool>& AttendanceAvailable()
{
    static std::atomic<bool> available{true};
    return available;
}
} // namespace

bool CPersonelManager::IsSupportAttendance() const
{
    return AttendanceAvailable();
}

CPersonelManager* CPublicClientController::GetPersonelManager() const
{
    static CPersonelManager manager;
    return PersonelManagerPresent() ? &manager : nullptr;
}

namespace VistrelSim
{
void SetPersonelManager(bool present, bool attendance)
{
    PersonelManagerPresent() = present;
    AttendanceAvailable() = attendance;
}

void RaiseACSSenceChanged(CPublicClientController& controller)
{
    emit controller.SignalACSSenceChanged();
}

void RaiseClearPanel(CPublicClientController& controller)
{
    emit controller.ClearPanel();
}
} // namespace VistrelSim
