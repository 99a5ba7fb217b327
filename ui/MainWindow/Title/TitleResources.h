#pragma once

namespace Tessel
{
// Registers the placeholder pictures of the title bars, the File and Help menus and the about dialog, once.
void InitTitleResources();
} // namespace Tessel
