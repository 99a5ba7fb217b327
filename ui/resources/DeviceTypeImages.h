#pragma once
// The pictures of the device-type tree and the add-device-type dialog, registered once before the first use.

namespace Tessel
{
void InitDeviceTypeImages();
}
