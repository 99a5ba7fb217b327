#include "ui/AlarmEvent/AlarmMetaTypes.h"

#include "logical/Common/StrGUID.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Common/UserID.h>

#include <ctime>
#include <string>

namespace Tessel
{
void RegisterAlarmMetaTypes()
{
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<tessel::StrGUID>("tessel::StrGUID");
    qRegisterMetaType<tessel::UserID>("tessel::UserID");
    qRegisterMetaType<tessel::Alarm::AlarmType>("tessel::Alarm::AlarmType");
    qRegisterMetaType<tessel::IntelAlarmInfoStruct>("IntelAlarmInfoStruct");
}
} // namespace Tessel
