// The cover rectangle: drawing, moving and resizing it inside the play area, its handles and cursors, and the
// shape it is drawn with.

#include "playwindow/ui/EventArea/CoverAreaHandler.h"
#include "tests/playwindow/ui/EventArea/ShapeRecorder.h"

#include <QtGui/QCursor>

#include <gmock/gmock.h>

namespace
{
using EventAreaTest::CShapeRecorder;
using EventAreaTest::ShapeSummary;
using EventAreaTest::Summarise;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// QRect counts both corners as inside, so the width is right - left + 1: Corners(0, 0, 351, 287)
// is 352 x 288.
QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Just the two corners and the block counts vary between covers; rows come before columns, so
// height / 16 is passed first.
ShapeSummary Cover(QRect rect, int rows, int columns)
{
    return {1, false, 255, {{rect.left(), rect.top()}, {rect.right(), rect.bottom()}}, rows, columns, 2};
}

// A handler over the 352 x 288 play area.
class CoverAreaHandlerTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so the recorder is already attached when the play
    // area is set.
    CoverAreaHandlerTest() { m_handler.SetPlayArea(Corners(0, 0, 351, 287)); }

    // The handler writes into m_cursor, which lives on between calls. If it leaves the cursor
    // alone, the shape of the previous call is returned.
    Qt::CursorShape Press(QPoint point)
    {
        m_handler.MouseLeftButtonPress(point, m_cursor);
        return m_cursor.shape();
    }
    Qt::CursorShape Move(QPoint point)
    {
        m_handler.MouseMove(point, m_cursor);
        return m_cursor.shape();
    }
    Qt::CursorShape Release(QPoint point)
    {
        m_handler.MouseLeftButtonRelease(point, m_cursor);
        return m_cursor.shape();
    }

    // Has to stay above m_recorder, which is constructed from it.
    CCoverAreaHandler m_handler{nullptr};
    CShapeRecorder m_recorder{m_handler};
    // A shape that no test expects the handler to set, so finding it later proves the cursor was
    // not touched.
    QCursor m_cursor{Qt::WaitCursor};
};

TEST_F(CoverAreaHandlerTest, ADragDrawsTheCoverWithItsSizeIn16PixelBlocks)
{
    Press(QPoint(50, 40));
    // The one list dates from the fixture's setup, not from the press.
    EXPECT_EQ(m_recorder.m_vecEmitted.size(), 1u) << "nothing is drawn before the pointer moves";
    Move(QPoint(20, 100));
    Release(QPoint(20, 100));

    EXPECT_EQ(m_handler.GetCoverArea(), Corners(20, 40, 50, 100));
    // The drag ran to the left, yet the corners come out ordered. The cover is 31 x 61 pixels, and
    // whole blocks count: 61 / 16 = 3 rows, 31 / 16 = 1 column.
    EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Cover(Corners(20, 40, 50, 100), 3, 1)));
    EXPECT_THAT(m_recorder.Last()[0].vecCells, IsEmpty());
}

TEST_F(CoverAreaHandlerTest, ADrawnCoverStaysInsideThePlayArea)
{
    Press(QPoint(300, 200));
    Move(QPoint(500, 400));
    Release(QPoint(500, 400));
    EXPECT_EQ(m_handler.GetCoverArea(), Corners(300, 200, 351, 287));
}

TEST_F(CoverAreaHandlerTest, APressAndReleaseWithoutMovementDrawNothing)
{
    const size_t emitted = m_recorder.m_vecEmitted.size();
    Press(QPoint(50, 40));
    Release(QPoint(50, 40));
    EXPECT_TRUE(m_handler.GetCoverArea().isNull());
    EXPECT_EQ(m_recorder.m_vecEmitted.size(), emitted);
}

TEST_F(CoverAreaHandlerTest, APressOutsideThePlayAreaOrBesideTheCoverDoesNothing)
{
    // Column 351 is the last one inside, so 352 is the first miss. The ignored press also means
    // the move after it draws nothing.
    EXPECT_EQ(Press(QPoint(352, 10)), Qt::WaitCursor) << "not even the cursor changes";
    Move(QPoint(100, 100));
    Release(QPoint(100, 100));
    EXPECT_TRUE(m_handler.GetCoverArea().isNull());

    m_handler.SetCoverArea(Corners(100, 100, 200, 150));
    const size_t emitted = m_recorder.m_vecEmitted.size();
    // Inside the play area but off the cover and its handles: here the cursor does change, to the
    // arrow, but no drag begins.
    EXPECT_EQ(Press(QPoint(20, 20)), Qt::ArrowCursor);
    Move(QPoint(60, 60));
    Release(QPoint(60, 60));
    EXPECT_EQ(m_handler.GetCoverArea(), Corners(100, 100, 200, 150)) << "no second cover beside the first";
    EXPECT_EQ(m_recorder.m_vecEmitted.size(), emitted);
}

// cursor is the shape expected while hovering, on the press and during the drag alike.
struct HandleCase
{
    const char* name;
    QPoint press;
    Qt::CursorShape cursor;
    QRect expected;
};

TEST_F(CoverAreaHandlerTest, EachHandleMovesItsSidesByThePointersMovement)
{
    // Handles of (100, 100)-(200, 150): 5 x 5 pixels touching its corners, middles at x 150 and y 125; every
    // drag below moves the pointer by (10, 7).
    const HandleCase cases[] = {
        {"top-left", {98, 98}, Qt::SizeFDiagCursor, Corners(110, 107, 200, 150)},
        {"top", {150, 98}, Qt::SizeVerCursor, Corners(100, 107, 200, 150)},
        {"top-right", {202, 98}, Qt::SizeBDiagCursor, Corners(100, 107, 210, 150)},
        {"right", {202, 125}, Qt::SizeHorCursor, Corners(100, 100, 210, 150)},
        {"bottom-right", {202, 152}, Qt::SizeFDiagCursor, Corners(100, 100, 210, 157)},
        {"bottom", {150, 152}, Qt::SizeVerCursor, Corners(100, 100, 200, 157)},
        {"bottom-left", {98, 152}, Qt::SizeBDiagCursor, Corners(110, 100, 200, 157)},
        {"left", {98, 125}, Qt::SizeHorCursor, Corners(110, 100, 200, 150)},
    };
    for (const HandleCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts the same cover back for each handle, as the previous drag has changed it.
        m_handler.SetCoverArea(Corners(100, 100, 200, 150));
        EXPECT_EQ(Move(c.press), c.cursor) << "hovering";
        EXPECT_EQ(Press(c.press), c.cursor);
        // A stop on the way: the result must follow the total movement of (10, 7) from the press
        // and not add (5, 3) to it.
        EXPECT_EQ(Move(c.press + QPoint(5, 3)), c.cursor);
        Move(c.press + QPoint(10, 7));
        // The movement counts, not the pointer's place: the top-left handle is taken at x = 98,
        // two pixels off the side, and the side still goes from 100 to 110.
        EXPECT_EQ(m_handler.GetCoverArea(), c.expected);
        // For the top-left handle the cover becomes 91 x 44 pixels, so 44 / 16 = 2 rows and 91 /
        // 16 = 5 columns.
        EXPECT_THAT(Summarise(m_recorder.Last()),
                    ElementsAre(Cover(c.expected, c.expected.height() / 16, c.expected.width() / 16)));
        Release(c.press + QPoint(10, 7));
    }
}

TEST_F(CoverAreaHandlerTest, DraggingASideAcrossTheOtherFlipsTheCover)
{
    m_handler.SetCoverArea(Corners(100, 100, 200, 150));
    EXPECT_EQ(Press(QPoint(200, 125)), Qt::SizeHorCursor);
    Move(QPoint(60, 125));
    // The left side at 100 stays fixed. The dragged right side passes it and becomes the new left
    // side at 60, within the same drag.
    EXPECT_EQ(m_handler.GetCoverArea(), Corners(60, 100, 100, 150));
    Move(QPoint(-40, 125));
    EXPECT_EQ(m_handler.GetCoverArea(), Corners(0, 100, 100, 150)) << "the moving side stops at the border";
    Release(QPoint(-40, 125));
}

struct MoveCase
{
    const char* name;
    QPoint to;
    QRect expected;
};

TEST_F(CoverAreaHandlerTest, TheCoverMovesWholeAndStopsAtTheBorderWithItsSizeKept)
{
    const MoveCase cases[] = {
        {"inside", {170, 135}, Corners(120, 110, 220, 160)},
        {"against the left border", {0, 125}, Corners(0, 100, 100, 150)},
        {"beyond the top left", {-500, -500}, Corners(0, 0, 100, 50)},
        {"against the right border", {400, 125}, Corners(251, 100, 351, 150)},
        {"against the bottom border", {150, 287}, Corners(100, 237, 200, 287)},
    };
    for (const MoveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_handler.SetCoverArea(Corners(100, 100, 200, 150));
        EXPECT_EQ(Press(QPoint(150, 125)), Qt::ClosedHandCursor);
        // First a move the other way, so that the end position has to come from the distance to
        // the press: (170, 135) - (150, 125) = (20, 10) puts the corner at (120, 110).
        Move(QPoint(140, 115));
        Move(c.to);
        // At the right border, 250 pixels of movement would put the left side at 350. The cover
        // stops with its right side at 351 and keeps its 101 pixels, so the left side is 251.
        EXPECT_EQ(m_handler.GetCoverArea(), c.expected);
        Release(c.to);
    }
}

// probe is a point to hover over; the cursor there tells whether a handle covers it.
struct InsetCase
{
    const char* name;
    QRect cover;
    QPoint probe;
    Qt::CursorShape cursor;
};

// A handle normally lies outside the corner it touches. Where fewer than 4 pixels are left it is
// shifted to stay in the play area: with the top at 2 it covers rows 0 to 4, so y = 4 hits and y =
// 5 misses.
TEST_F(CoverAreaHandlerTest, HandlesMoveInwardNearTheBorderOfThePlayArea)
{
    const InsetCase cases[] = {
        {"top edge 2 below the top: from 2 above it", Corners(100, 2, 200, 150), {98, 0}, Qt::SizeFDiagCursor},
        {"top edge 2 below the top: to 2 below it", Corners(100, 2, 200, 150), {98, 4}, Qt::SizeFDiagCursor},
        {"top edge 2 below the top: not further", Corners(100, 2, 200, 150), {98, 5}, Qt::ArrowCursor},
        {"top edge 4 below the top: outside the corner", Corners(100, 4, 200, 150), {96, 0}, Qt::SizeFDiagCursor},
        {"left edge on the border: inside the corner", Corners(0, 100, 100, 150), {4, 96}, Qt::SizeFDiagCursor},
        {"right edge on the border", Corners(100, 100, 351, 150), {347, 125}, Qt::SizeHorCursor},
        {"right edge on the border: nothing outside", Corners(100, 100, 351, 150), {352, 125}, Qt::ArrowCursor},
        {"bottom-right corner of the whole area", Corners(0, 0, 351, 287), {349, 285}, Qt::SizeFDiagCursor},
    };
    for (const InsetCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_handler.SetCoverArea(c.cover);
        EXPECT_EQ(Move(c.probe), c.cursor);
    }
}

TEST_F(CoverAreaHandlerTest, TheHandCursorsFollowTheMovingOfTheCover)
{
    m_handler.SetCoverArea(Corners(100, 100, 200, 150));
    EXPECT_EQ(Move(QPoint(150, 125)), Qt::OpenHandCursor);
    EXPECT_EQ(Press(QPoint(150, 125)), Qt::ClosedHandCursor);
    EXPECT_EQ(Move(QPoint(155, 125)), Qt::ClosedHandCursor);
    EXPECT_EQ(Release(QPoint(155, 125)), Qt::ClosedHandCursor) << "until the next move";
    // The release does not refresh the cursor; the next move finds no button action and opens the
    // hand again.
    EXPECT_EQ(Move(QPoint(156, 125)), Qt::OpenHandCursor);
    EXPECT_EQ(Move(QPoint(20, 20)), Qt::ArrowCursor);
}

TEST_F(CoverAreaHandlerTest, TheWholeAreaIs18RowsAnd22ColumnsAndNoCoverAnEmptyList)
{
    m_handler.SetWholeAreaEnable(true);
    EXPECT_EQ(m_handler.GetCoverArea(), Corners(0, 0, 351, 287));
    // 288 / 16 = 18 rows and 352 / 16 = 22 columns.
    EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Cover(Corners(0, 0, 351, 287), 18, 22)));

    m_handler.SetWholeAreaEnable(false);
    EXPECT_TRUE(m_handler.GetCoverArea().isNull());
    // Removing the cover sends an empty list, which is how the receiver learns that nothing is to
    // be drawn.
    EXPECT_THAT(m_recorder.Last(), IsEmpty());

    m_handler.SetCoverArea(Corners(10, 10, 60, 60));
    // The area shrinks to 240 rows, but the cover lies wholly inside it and is kept: 51 / 16 = 3
    // blocks each way.
    m_handler.SetPlayArea(Corners(0, 0, 351, 239));
    EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Cover(Corners(10, 10, 60, 60), 3, 3)));
    m_handler.DeleteCoverArea();
    EXPECT_THAT(m_recorder.Last(), IsEmpty());
    EXPECT_EQ(Move(QPoint(8, 8)), Qt::ArrowCursor) << "no handles without a cover";
}

TEST_F(CoverAreaHandlerTest, TheHelpersClampAndOrder)
{
    // Both sides lie left of the area and are clamped to 0, which leaves no width, so the result
    // is a null rectangle.
    QRect squeezed = Corners(-20, 10, -5, 40);
    m_handler.AdjustRect(squeezed);
    EXPECT_TRUE(squeezed.isNull()) << "squeezed to a line";
    // Top and bottom are given in reverse and get swapped, while 400 is cut to 351.
    QRect clamped = Corners(300, 40, 400, 10);
    m_handler.AdjustRect(clamped);
    EXPECT_EQ(clamped, Corners(300, 10, 351, 40));
    QPoint point(-3, 900);
    m_handler.AdjustPoint(point);
    EXPECT_EQ(point, QPoint(0, 287));
    EXPECT_EQ(m_handler.CreateRectByCorner(QPoint(50, 10), QPoint(20, 30)), Corners(20, 10, 50, 30));
    // Equal left and right sides are refused although QRect calls that a width of 1; two pixels
    // each way are enough.
    EXPECT_FALSE(m_handler.IsValidRect(Corners(5, 5, 5, 20)));
    EXPECT_TRUE(m_handler.IsValidRect(Corners(5, 5, 6, 6)));
    EXPECT_EQ(m_handler.GetMouseCursorByCornerType(CCoverAreaHandler::CornerNone).shape(), Qt::ArrowCursor);
    // A value cast from 9 gets the plain arrow, just as CornerNone does.
    EXPECT_EQ(m_handler.GetMouseCursorByCornerType(static_cast<CCoverAreaHandler::CoverCorner>(9)).shape(),
              Qt::ArrowCursor);
}
} // namespace
