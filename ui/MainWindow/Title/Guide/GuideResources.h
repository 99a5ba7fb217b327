#pragma once
// The set-up guides' pictures, from the library's resource file.

namespace Tessel
{
// Registers them once; every guide calls it before it names a picture.
void InitGuideResources();
} // namespace Tessel
