#pragma once
// The search-picture list shows every cut-out at once, two to a row: the toolkit list pages whatever does not fit
// its size, and in the form's layout a resize does not hold, so the list asks the scroll area for the room of all
// rows instead.

#include <OxelGUIToolkit/PicLabelList.h>

#include <algorithm>

namespace Tessel
{
inline void MakeRoomForSearchPictures(OxelGUIToolkit::CPicLabelList* list, int count)
{
    // Two 95-pixel thumbnails fit the list's 200 pixels with 3 pixels around them.
    constexpr int kSpacing = 3;
    constexpr int kThumbnailHeight = 120;
    constexpr int kFormMinimumHeight = 120;
    const int rows = count / 2 + (count % 2 != 0 ? 1 : 0);
    list->SetSpacing(kSpacing);
    list->setMinimumHeight(std::max(kFormMinimumHeight, kSpacing + rows * (kThumbnailHeight + kSpacing)));
}
} // namespace Tessel
