#include "plugins/SimDevicePlugin/SimDeviceInput.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

namespace SimDevice
{
namespace
{
constexpr int kMaxHostNameLength = 253;

bool IsIPv4(const QString& address)
{
    static const QRegularExpression kFour(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = kFour.match(address);
    if (!match.hasMatch())
    {
        return false;
    }
    for (int part = 1; part <= 4; ++part)
    {
        if (match.captured(part).toInt() > 255)
        {
            return false;
        }
    }
    return true;
}

bool IsIPv6(const QString& address)
{
    // The parser also takes IPv4 forms; an IPv6 address always holds a colon.
    QHostAddress parsed;
    return address.contains(QLatin1Char(':')) && parsed.setAddress(address) &&
           parsed.protocol() == QAbstractSocket::IPv6Protocol;
}

bool IsHostName(const QString& address)
{
    static const QRegularExpression kLabel(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (address.isEmpty() || address.size() > kMaxHostNameLength)
    {
        return false;
    }
    const QStringList labels = address.split(QLatin1Char('.'));
    for (const QString& label : labels)
    {
        if (!kLabel.match(label).hasMatch())
        {
            return false;
        }
    }
    // A name never ends in a label that starts with a digit: such text is a mistyped address.
    return labels.last().at(0).isLetter();
}
} // namespace

bool IsValidDeviceAddress(const QString& address)
{
    return IsIPv4(address) || IsIPv6(address) || IsHostName(address);
}

bool IsValidDevicePort(int port)
{
    return port >= 1 && port <= 65535;
}
} // namespace SimDevice
