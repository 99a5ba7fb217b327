#pragma once

namespace Tessel
{
// The frequent-person page's pictures, registered once for the whole process.
void InitFrequentPersonResources();
} // namespace Tessel
