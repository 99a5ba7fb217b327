#pragma once
// The face capture page's pictures (with the heat map and people counting pages' shared ones), registered once from
// the static library.

namespace Tessel
{
void InitFaceCaptureResources();
} // namespace Tessel
