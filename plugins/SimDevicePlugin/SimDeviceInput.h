#pragma once
// Checks of what the operator types into the device form, before anything is sent to a device.

#include <QtCore/QString>

namespace SimDevice
{
// An IPv4 address in dotted decimal (four numbers 0 to 255), an IPv6 address, or a host name (labels of
// letters, digits and hyphens, none starting or ending with a hyphen, the last one starting with a letter, at
// most 253 characters). "300.1.2.3abc" is none of them.
bool IsValidDeviceAddress(const QString& address);
// 1 to 65535.
bool IsValidDevicePort(int port);
} // namespace SimDevice
