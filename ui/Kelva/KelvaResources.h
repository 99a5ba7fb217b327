#pragma once

namespace Tessel
{
// The pictures of the recorder edition's channel and disk pages (once is enough; again is harmless).
void InitKelvaResources();
} // namespace Tessel
