/*
 * Collects a grid and its cells as given, without checks; GetLayout judges them when asked and
 * otherwise falls back on the window count.
 */
#include <OxelGUIToolkit/LayoutElementConfig.h>

namespace OxelGUIToolkit
{
namespace
{
const int kMaxGrid = 8;
}

void CLayoutElementConfig::SetGrid(int rows, int columns)
{
    m_layout.iRows = rows;
    m_layout.iColumns = columns;
}

void CLayoutElementConfig::AddElement(int row, int column, int rowSpan, int columnSpan)
{
    m_layout.cells.append({row, column, rowSpan, columnSpan});
}

void CLayoutElementConfig::SetGridNum(int count)
{
    m_iGridNum = count;
}

struSplitTypeData::Layout CLayoutElementConfig::GetLayout() const
{
    if (IsLayoutValid(m_layout))
    {
        return m_layout;
    }
    if (m_iGridNum < 1 || m_iGridNum > kMaxGrid * kMaxGrid)
    {
        return struSplitTypeData::Layout();
    }
    // Finds the smallest square that holds the count, then drops unneeded rows: 5 windows give 3
    // columns and 2 rows, and the 6 cells are cut to 5.
    int columns = 1;
    while (columns * columns < m_iGridNum)
    {
        ++columns;
    }
    const int rows = (m_iGridNum + columns - 1) / columns;
    struSplitTypeData::Layout layout = GetGridLayout(rows, columns);
    layout.cells.resize(m_iGridNum);
    return layout;
}
} // namespace OxelGUIToolkit
