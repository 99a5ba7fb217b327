#pragma once
// The types the alarm road carries in queued signals and item data, registered once under the names its
// signals use.

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QMetaType>

Q_DECLARE_METATYPE(tessel::IntelAlarmInfoStruct)

namespace Tessel
{
// "time_t", "std::string", "tessel::StrGUID", "tessel::UserID", "tessel::Alarm::AlarmType" and
// "IntelAlarmInfoStruct"; safe to call again.
void RegisterAlarmMetaTypes();
} // namespace Tessel
