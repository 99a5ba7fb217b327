// The motion grid: cell layout over the picture area, the block a drag switches, the shapes drawn during and
// after a drag, and grids that cannot be laid out.

#include "playwindow/ui/EventArea/MotionAreaHandler.h"
#include "tests/playwindow/ui/EventArea/ShapeRecorder.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
using EventAreaTest::CShapeRecorder;
using EventAreaTest::ShapeSummary;
using EventAreaTest::Summarise;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the grid handler through its layout, its cell states and its drags. Cells are numbered
// row by row, so row 2, column 3 of a 22-column grid is index 2 * 22 + 3 = 47, and -1 stands for
// no cell. SetGridInfo has to come first, as it fixes the cell count that SetCellInfo must match.
// A press remembers its cell, moves emit the grid with a box over it, and the release changes the
// cells and emits the new grid. Recorders are attached before or after the set-up, depending on
// whether its own emission is under test.
const QRect kPal(QPoint(0, 0), QPoint(351, 287));
constexpr int kRows = 18;
// 352 / 22 and 288 / 18 both give 16, so this grid has square cells of 16 pixels and no remainder,
// 396 cells in all.
constexpr int kColumns = 22;

using Cell = std::pair<int, int>; // row, column

// The row gives y and the column gives x: cell (2, 3) has its centre at (56, 40). Holds for
// 16-pixel cells.
QPoint Centre(Cell cell)
{
    return QPoint(cell.second * 16 + 8, cell.first * 16 + 8);
}

// Turns the flat list back into cells by dividing by kColumns, so it fits 22-column grids: index
// 47 becomes row 2, column 3.
std::set<Cell> OnCells(const CMotionAreaHandler& handler)
{
    QVector<bool> cells;
    handler.GetCellInfo(cells);
    std::set<Cell> on;
    for (int index = 0; index < cells.size(); ++index)
    {
        if (cells[index])
        {
            on.insert({index / kColumns, index % kColumns});
        }
    }
    return on;
}

// Both ends belong to the block and may come in either order: (2, 3) and (5, 1) give rows 2 to 5
// and columns 1 to 3, twelve cells.
std::set<Cell> Block(Cell from, Cell to)
{
    std::set<Cell> block;
    for (int row = std::min(from.first, to.first); row <= std::max(from.first, to.first); ++row)
    {
        for (int column = std::min(from.second, to.second); column <= std::max(from.second, to.second); ++column)
        {
            block.insert({row, column});
        }
    }
    return block;
}

// The summary expected for the grid shape: the area's two corners, with rows and columns where a
// plain rectangle has zeros. Cell values are not part of it and are compared separately.
ShapeSummary Grid(QRect area, int rows, int columns)
{
    return {1, false, 255, {{area.left(), area.top()}, {area.right(), area.bottom()}}, rows, columns, 2};
}

struct LayoutCase
{
    const char* name;
    QRect area;
    int rows;
    int columns;
    QPoint probe;
    int expected;
};

TEST(MotionAreaHandlerTest, CellsAreLaidOutFromTheOriginWithTheRemainderInTheLastColumnAndRow)
{
    // 350 / 22 is 15 in whole pixels, so column 20 covers 300 to 314 and the last one takes the
    // rest, 315 to 349. In the 240-line case rows are 240 / 15 = 16 high, which puts y 239 in row
    // 14.
    const LayoutCase cases[] = {
        {"first cell ends at 15", kPal, kRows, kColumns, {15, 15}, 0},
        {"second column starts at 16", kPal, kRows, kColumns, {16, 0}, 1},
        {"last cell", kPal, kRows, kColumns, {351, 287}, kRows * kColumns - 1},
        {"right of the area", kPal, kRows, kColumns, {352, 0}, -1},
        {"below the area", kPal, kRows, kColumns, {0, 288}, -1},
        {"NTSC last row", QRect(0, 0, 352, 240), 15, kColumns, {0, 239}, 14 * kColumns},
        {"350 wide: column 20 ends at 314", QRect(0, 0, 350, 288), kRows, kColumns, {314, 0}, 20},
        {"350 wide: last column starts at 315", QRect(0, 0, 350, 288), kRows, kColumns, {315, 0}, 21},
        {"350 wide: last column is 35 wide", QRect(0, 0, 350, 288), kRows, kColumns, {349, 0}, 21},
        {"350 wide: nothing at 350", QRect(0, 0, 350, 288), kRows, kColumns, {350, 0}, -1},
    };
    for (const LayoutCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMotionAreaHandler handler(nullptr);
        handler.SetGridInfo(c.area, c.rows, c.columns);
        EXPECT_EQ(handler.GetCellPosition(c.probe), c.expected);
    }
}

TEST(MotionAreaHandlerTest, SettingTheGridEmitsItWithEveryCellOff)
{
    CMotionAreaHandler handler(nullptr);
    // Attached before the grid is set, to catch the emission that SetGridInfo makes.
    CShapeRecorder recorder(handler);
    handler.SetGridInfo(kPal, kRows, kColumns);

    ASSERT_EQ(recorder.m_vecEmitted.size(), 1u);
    ASSERT_EQ(recorder.Last().size(), 1);
    EXPECT_EQ(Summarise(recorder.Last()[0]), Grid(kPal, kRows, kColumns));
    EXPECT_EQ(recorder.Last()[0].vecCells, std::vector<std::int32_t>(396, 0));
    QVector<bool> cells;
    handler.GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(396, false));
}

// The cells on before a drag, its press and release points, and the cells on afterwards.
struct DragCase
{
    const char* name;
    std::set<Cell> before;
    QPoint press;
    QPoint release;
    std::set<Cell> after;
};

// Takes its first set by value, so the caller's set is left as it was.
std::set<Cell> Union(std::set<Cell> first, const std::set<Cell>& second)
{
    first.insert(second.begin(), second.end());
    return first;
}

TEST(MotionAreaHandlerTest, ADragSetsItsBlockOfCellsToTheOppositeOfTheFirstCell)
{
    const std::set<Cell> block = Block({2, 3}, {5, 1});
    // The pressed cell decides for the whole block. In the first case (2, 3) is off, so the block
    // goes on and (3, 2), already on, stays on: cells are set, not flipped one by one. Release
    // points outside the grid are pulled to the border, so (-50, 400) ends in row 17, column 0.
    const DragCase cases[] = {
        {"from an off cell: the block goes on, cells already on included",
         {{3, 2}, {10, 10}},
         Centre({2, 3}),
         Centre({5, 1}),
         Union(block, {{10, 10}})},
        {"from an on cell: the whole block goes off",
         Union({{2, 3}, {4, 2}}, {{10, 10}}),
         Centre({2, 3}),
         Centre({5, 1}),
         {{10, 10}}},
        {"a click flips one cell", {}, Centre({7, 9}), Centre({7, 9}), {{7, 9}}},
        {"an end beyond the bottom left ends in the border cell",
         {},
         Centre({2, 3}),
         QPoint(-50, 400),
         Block({2, 3}, {17, 0})},
        {"an end beyond the top right ends in the border cell",
         {},
         Centre({2, 3}),
         QPoint(1000, -5),
         Block({2, 3}, {0, 21})},
        {"a press outside the grid switches nothing", {{1, 1}}, QPoint(400, 10), Centre({5, 5}), {{1, 1}}},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMotionAreaHandler handler(nullptr);
        handler.SetGridInfo(kPal, kRows, kColumns);
        QVector<bool> cells(kRows * kColumns, false);
        for (const Cell& cell : c.before)
        {
            cells[cell.first * kColumns + cell.second] = true;
        }
        handler.SetCellInfo(cells);

        handler.DragBegin(c.press);
        // A stop halfway: cells passed on the way must leave no trace, since the block runs from
        // the press to the release.
        handler.DragMove((c.press + c.release) / 2);
        handler.DragMove(c.release);
        handler.DragEnd(c.release);
        EXPECT_EQ(OnCells(handler), c.after);
    }
}

TEST(MotionAreaHandlerTest, ADragShowsTheGridAndItsBoxAndTheReleaseShowsTheNewGrid)
{
    CMotionAreaHandler handler(nullptr);
    handler.SetGridInfo(kPal, kRows, kColumns);
    CShapeRecorder recorder(handler);

    handler.DragMove(QPoint(100, 100));
    EXPECT_THAT(recorder.m_vecEmitted, IsEmpty()) << "a move without a drag draws nothing";

    // 20 / 16 and 30 / 16 are both 1, so the press hits row 1, column 1, index 23.
    EXPECT_EQ(handler.DragBegin(QPoint(20, 30)), 1 * kColumns + 1);
    handler.DragMove(QPoint(500, 60));
    ASSERT_EQ(recorder.m_vecEmitted.size(), 1u);
    // The box keeps the exact pressed pixel and is not snapped to cells; its far end is cut from x
    // 500 to 351.
    EXPECT_THAT(Summarise(recorder.Last()),
                ElementsAre(Grid(kPal, kRows, kColumns), ShapeSummary{1, true, 0, {{20, 30}, {351, 60}}, 0, 0, 2}));
    EXPECT_THAT(recorder.Last()[1].vecCells, IsEmpty());

    handler.DragEnd(QPoint(500, 60));
    ASSERT_EQ(recorder.m_vecEmitted.size(), 2u);
    ASSERT_EQ(recorder.Last().size(), 1);
    EXPECT_EQ(Summarise(recorder.Last()[0]), Grid(kPal, kRows, kColumns));
    const std::vector<std::int32_t>& values = recorder.Last()[0].vecCells;
    EXPECT_EQ(values[1 * kColumns + 1], 1);
    // X is cut to 351, in column 21, and y 60 is in row 3, so this is the far corner of the block.
    EXPECT_EQ(values[3 * kColumns + 21], 1);
    EXPECT_EQ(values[0], 0);

    handler.DragEnd(QPoint(10, 10));
    EXPECT_EQ(recorder.m_vecEmitted.size(), 2u) << "a release without a drag does nothing";
}

TEST(MotionAreaHandlerTest, TheWholeGridGoesOnAsOneShapeAndOffAsAnEmptyList)
{
    CMotionAreaHandler handler(nullptr);
    handler.SetGridInfo(kPal, kRows, kColumns);
    CShapeRecorder recorder(handler);

    handler.SetAllCellEnable(true);
    ASSERT_EQ(recorder.Last().size(), 1);
    EXPECT_EQ(Summarise(recorder.Last()[0]), Grid(kPal, kRows, kColumns));
    EXPECT_EQ(recorder.Last()[0].vecCells, std::vector<std::int32_t>(396, 1));
    EXPECT_EQ(OnCells(handler).size(), 396u);

    handler.SetAllCellEnable(false);
    // Switching everything off emits no shape at all, whereas SetGridInfo emits a grid full of
    // zeros.
    EXPECT_THAT(recorder.Last(), IsEmpty());
    EXPECT_THAT(OnCells(handler), IsEmpty());
}

TEST(MotionAreaHandlerTest, CellsOfAnotherCountThanTheGridAreRefused)
{
    CMotionAreaHandler handler(nullptr);
    handler.SetGridInfo(kPal, kRows, kColumns);
    // With all cells on, even a partial takeover of the ten false values would lower the count
    // below 396.
    handler.SetAllCellEnable(true);
    CShapeRecorder recorder(handler);

    handler.SetCellInfo(QVector<bool>(10, false));
    EXPECT_THAT(recorder.m_vecEmitted, IsEmpty());
    EXPECT_EQ(OnCells(handler).size(), 396u);
}

TEST(MotionAreaHandlerTest, AGridWithoutRowsOrColumnsIsEmptyAndNoPointHitsIt)
{
    const std::pair<int, int> sizes[] = {{0, kColumns}, {kRows, 0}, {-1, -1}};
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
        CMotionAreaHandler handler(nullptr);
        handler.SetGridInfo(kPal, kRows, kColumns);
        // The old grid is filled first, so that cells or drawing left over from it would show.
        handler.SetAllCellEnable(true);
        CShapeRecorder recorder(handler);

        handler.SetGridInfo(kPal, size.first, size.second);
        ASSERT_EQ(recorder.m_vecEmitted.size(), 1u);
        EXPECT_THAT(recorder.Last(), IsEmpty()) << "the old grid's drawing is cleared";
        QVector<bool> cells;
        handler.GetCellInfo(cells);
        EXPECT_THAT(cells, IsEmpty());
        EXPECT_EQ(handler.GetCellPosition(QPoint(0, 0)), -1);
        // No cell is hit, so no drag starts, and the move and release below must do nothing.
        EXPECT_EQ(handler.DragBegin(QPoint(10, 10)), -1);
        handler.DragMove(QPoint(40, 40));
        handler.DragEnd(QPoint(40, 40));
        // Switching on a grid without cells must not bring a shape back.
        handler.SetAllCellEnable(true);
        EXPECT_THAT(recorder.Last(), IsEmpty());
    }
}
} // namespace
