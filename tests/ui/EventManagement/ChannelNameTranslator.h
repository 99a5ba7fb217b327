#pragma once
// A translator that names the linkage tables' channel rows in another language: "Camera" as "Kamera" and
// "IP Camera " as "IP-Kamera ", in the context the event pages translate them in.

#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QTranslator>

namespace tessel::test
{
class CChannelNames : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (QLatin1String(context) != QLatin1String("CBaseEventConfig"))
        {
            return QString();
        }
        if (QLatin1String(source) == QLatin1String("Camera"))
        {
            return QStringLiteral("Kamera");
        }
        return QLatin1String(source) == QLatin1String("IP Camera ") ? QStringLiteral("IP-Kamera ") : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace tessel::test
