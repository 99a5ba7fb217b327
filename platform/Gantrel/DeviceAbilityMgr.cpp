#include <Gantrel/DeviceAbilityMgr.h>
#include <Gantrel/Sim.h>

#include <Journal/SimState.h>

#include <set>

namespace
{
struct AlarmDevices
{
    std::set<unsigned short> types;
};

using Sim = Journal::CSimState<AlarmDevices>;
} // namespace

namespace GantrelPrivate
{
void ResetAlarmDevices()
{
    Sim::Reset();
}
} // namespace GantrelPrivate

namespace gnt
{
bool CDeviceAbilityMgr::IsAlarmDevice(unsigned short deviceType)
{
    return Sim::With([deviceType](AlarmDevices& state) { return state.types.count(deviceType) != 0; });
}
} // namespace gnt

namespace GantrelSim
{
void SetAlarmDeviceType(unsigned short deviceType, bool alarmDevice)
{
    Sim::With(
        [deviceType, alarmDevice](AlarmDevices& state)
        {
            if (alarmDevice)
            {
                state.types.insert(deviceType);
            }
            else
            {
                state.types.erase(deviceType);
            }
        });
}
} // namespace GantrelSim
