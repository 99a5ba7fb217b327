#pragma once

namespace Tessel
{
// Registers the main window's placeholder pictures and style sheets, once.
void InitMainWindowSkinResources();
} // namespace Tessel
