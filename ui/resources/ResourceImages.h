#pragma once
// The pictures of the resource models' row buttons, registered once before the first use.

namespace Tessel
{
void InitResourceImages();
}
