#pragma once
// Display names of the alarm kinds.

#include <PluginAPI/Alarm/AlarmDefine.h>

class QString;

namespace com
{
// The name in the language installed at the moment of the call; an empty text for a code without a name.
QString AlarmTypeToString(tessel::Alarm::AlarmType type);
} // namespace com
