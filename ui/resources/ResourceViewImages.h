#pragma once
// The drag pictures of the group tree view and the draggable table view, registered once before the first use.

namespace Tessel
{
void InitResourceViewImages();
}
