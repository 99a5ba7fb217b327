#pragma once
// Loads the placeholder pictures and style sheets of the title's menus and their dialogs; once per process.

namespace Tessel
{
void InitTitleMenuResources();
}
