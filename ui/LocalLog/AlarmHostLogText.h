#pragma once
// Display texts of alarm-host log entries. The codes are the alarm hosts' own numbering, not that of the
// device logs; the time text is com::GetLogTime.

class QString;

namespace com
{
// The type texts, in the language installed at the moment of the call, or an empty text. A minor type
// has a text only together with its major type (1 alarm, 2 exception, 3 operation, 4 event).
QString GetAlarmHostLogMajorType(int major);
QString GetAlarmHostLogMinorType(int major, int minor);
QString GetAlarmHostAlarmLogMinorType(int minor);
QString GetAlarmHostExceptionLogMinorType(int minor);
QString GetAlarmHostOperationLogMinorType(int minor);
QString GetAlarmHostEventLogMinorType(int minor);
} // namespace com
