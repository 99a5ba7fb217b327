#pragma once
// The people counting pages' pictures (with the heat map page's shared ones), registered once from the static
// library.

namespace Tessel
{
void InitPeopleCountingResources();
} // namespace Tessel
