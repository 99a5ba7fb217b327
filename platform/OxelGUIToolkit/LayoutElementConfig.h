#pragma once
// A free-form window division handed to the layout manager directly: a grid and one element (window cell) per
// window, in window order. A new configuration is empty.

#include <OxelGUIToolkit/SplitTypeData.h>

namespace OxelGUIToolkit
{
class CLayoutElementConfig
{
public:
    CLayoutElementConfig() = default;

    void SetGrid(int rows, int columns);
    void AddElement(int row, int column, int rowSpan, int columnSpan);
    // The number of windows wanted; used when the elements do not form a valid grid.
    void SetGridNum(int count);
    int GetGridNum() const { return m_iGridNum; }

    // The elements when they lie on the grid without overlapping; else a uniform grid of the window count
    // (as square as it comes); empty (no cells) when neither can be made.
    struSplitTypeData::Layout GetLayout() const;

private:
    struSplitTypeData::Layout m_layout;
    int m_iGridNum = 0;
};
} // namespace OxelGUIToolkit
