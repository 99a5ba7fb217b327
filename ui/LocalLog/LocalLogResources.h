#pragma once

namespace Tessel
{
// Registers the log search module's pictures once; the library holding them is static.
void InitLocalLogResources();
} // namespace Tessel
