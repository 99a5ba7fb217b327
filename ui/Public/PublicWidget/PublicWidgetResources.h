#pragma once
// The pictures of the shared widgets live in a static library; a widget that paints them links them in first.

namespace Tessel
{
void InitPublicWidgetResources();
} // namespace Tessel
