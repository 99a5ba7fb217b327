#pragma once
// The camera ID carried by queued signals of the camera pages.

#include <QtCore/QMetaType>

namespace Vistrel
{
using QID = unsigned int;
} // namespace Vistrel
