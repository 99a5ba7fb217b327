#pragma once
// The pictures of the device management page and of the pages it holds, registered once before the first use.

namespace Tessel
{
void InitResourceMgrImages();
}
