#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"

namespace Tessel
{
tessel::ICamera* CAlarmLiveViewBasePlugin::ConverIdToPointer(unsigned int) const
{
    return nullptr;
}
} // namespace Tessel
