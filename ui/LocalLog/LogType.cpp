/*
 * Turns log kinds into translated names, and untranslated keys back into kinds, by walking one
 * small table.
 */
#include "ui/LocalLog/LogType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <iterator>

namespace LogType
{
namespace
{
struct Kind
{
    Type type;
    const char* key; // the untranslated key, and the source text of the kind's name
};

const Kind kKinds[] = {
    {ALARM_LOG, QT_TRANSLATE_NOOP("QObject", "AlarmLog")},
    {OPERATION_LOG, QT_TRANSLATE_NOOP("QObject", "OperationLog")},
    {SYSTEM_LOG, QT_TRANSLATE_NOOP("QObject", "SystemLog")},
};
} // namespace

bool LogTypeToQString(QString& text, Type type)
{
    for (const Kind& kind : kKinds)
    {
        if (kind.type == type)
        {
            // Without a matching translation Qt returns the source text, here the key itself.
            text = QCoreApplication::translate("QObject", kind.key);
            return true;
        }
    }
    return false;
}

void QStringToLogType(Type& type, QString text)
{
    for (const Kind& kind : kKinds)
    {
        // Compared with the raw key, so a translated name from LogTypeToQString need not parse
        // back.
        if (text == QLatin1String(kind.key))
        {
            type = kind.type;
            return;
        }
    }
    type = LOG_NONE;
}
} // namespace LogType
