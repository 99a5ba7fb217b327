#pragma once
// The pictures of the paged list, its navigator and its filter panel live in a static library; each of those
// widgets links them in (with those of the other shared widgets) before it builds its form.

namespace Tessel
{
void InitPageWidgetResources();
} // namespace Tessel
