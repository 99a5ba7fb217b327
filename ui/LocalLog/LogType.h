#pragma once
// The kinds of the local logs and their names.

#include <cstdint>

class QString;

namespace LogType
{
enum Type : std::int32_t
{
    LOG_NONE = -1, // the result of a failed parse
    ALARM_LOG = 0,
    OPERATION_LOG = 1,
    SYSTEM_LOG = 2
};

// Sets text to the kind's translated name and returns true; for another value returns false and leaves
// text as it was.
bool LogTypeToQString(QString& text, Type type);
// Parses the untranslated key ("AlarmLog", "OperationLog", "SystemLog", case counts); any other text
// gives LOG_NONE.
void QStringToLogType(Type& type, QString text);
} // namespace LogType
