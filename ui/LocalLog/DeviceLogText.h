#pragma once
// Display texts of device log entries: time, major and minor types, remote host.

#include <string>

class QString;
struct DAXO_TIME;
struct DAXO_LOG_V30;

namespace com
{
// "yyyy-mm-dd hh:mm:ss" as the device recorded it: no translation, no time-zone conversion, no check.
QString GetLogTime(DAXO_TIME time);

// The type texts, in the language installed at the moment of the call, or an empty text. A minor type
// has a text only together with its major type (1 alarm, 2 exception, 3 operation, 4 information).
QString GetLogMajorType(int major);
QString GetLogMinorType(int major, int minor);
QString GetAlarmLogMinorType(int minor);
QString GetExceptionLogMinorType(int minor);
QString GetOperationLogMinorType(int minor);
QString GetInformaionLogMinorType(int minor);

// The IPv4 text unless it is empty or "0.0.0.0", else the IPv6 text unless it is empty, "::" or
// "0:0:0:0:0:0:0:0", else an empty string.
std::string GetRemoteHostAddr(const DAXO_LOG_V30* log);
} // namespace com
