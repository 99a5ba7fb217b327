// The motion-expert areas: drawing into the region-of-interest slot and its limits, moving only that
// rectangle, resizing any rectangle by its handles, the shapes emitted and deletions.

#include "playwindow/ui/EventArea/MotionAreaExpertHandler.h"
#include "tests/playwindow/ui/EventArea/ShapeRecorder.h"

#include <gmock/gmock.h>

#include <vector>

namespace
{
using EventAreaTest::CShapeRecorder;
using EventAreaTest::ShapeSummary;
using EventAreaTest::Summarise;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Feeds points straight into the handler and compares its slot array and the shapes it emits. A
// gesture runs DragBegin, DragMove, DragEnd, and the press settles what it does: a live handle
// resizes, the inside of the region-of-interest rectangle moves it, and empty space draws into
// that slot. DragMove without a press also matters, since it picks the handle under the pointer
// and emits a redraw. Tests often write slots directly, which emits nothing by itself. Rectangles
// are given by inclusive corners, so a right edge of 100 means that pixel 100 belongs to the
// rectangle.
QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The summary expected for one rectangle. The corners keep the order they are given in, so a
// rectangle still being dragged backwards can be expected unsorted. The two zeros stand where a
// motion grid carries its rows and columns.
ShapeSummary Area(QRect rect)
{
    return {1, false, 0xFF0000, {{rect.left(), rect.top()}, {rect.right(), rect.bottom()}}, 0, 0, 2};
}

// A handler over the 352 x 288 picture area.
class MotionAreaExpertHandlerTest : public ::testing::Test
{
protected:
    // The last pixel is (351, 287), while width and height are 352 and 288. The limits expected
    // below are the latter, one past the last pixel.
    MotionAreaExpertHandlerTest() { m_handler.SetAreaInfo(Corners(0, 0, 351, 287)); }

    // A whole gesture with a single move. Equal points make it a click.
    void Drag(QPoint from, QPoint to)
    {
        m_handler.DragBegin(from);
        m_handler.DragMove(to);
        m_handler.DragEnd(to);
    }
    // Pressed on and released: its handles become live.
    void Select(QPoint inside) { Drag(inside, inside); }

    CMotionAreaExpertHandler m_handler{nullptr};
    // Declared after the handler because it is constructed from it; members are initialised in
    // this order.
    CShapeRecorder m_recorder{m_handler};
};

TEST_F(MotionAreaExpertHandlerTest, ANewRectangleGoesNormalisedIntoTheRegionOfInterestSlot)
{
    m_handler.SetRoiIndex(2);
    m_handler.DragBegin(QPoint(100, 80));
    m_handler.DragMove(QPoint(40, 20));
    EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Area(Corners(100, 80, 40, 20))))
        << "drawn from its start while the drag goes on";
    m_handler.DragEnd(QPoint(40, 20));

    // The release sorts the corners: a start of (100, 80) and an end of (40, 20) become left 40,
    // top 20, right 100, bottom 80.
    EXPECT_EQ(m_handler.m_rcArea[2], Corners(40, 20, 100, 80));
    EXPECT_TRUE(m_handler.RectValid(2));
    EXPECT_EQ(m_handler.GetValidRectCount(), 1);
    EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Area(Corners(40, 20, 100, 80))));
}

TEST_F(MotionAreaExpertHandlerTest, ANewRectangleEndsAtTheAreaWidthAndHeight)
{
    Drag(QPoint(300, 250), QPoint(900, 900));
    // The end (900, 900) is cut to (352, 288); the start stays where it was pressed.
    EXPECT_EQ(m_handler.m_rcArea[0], Corners(300, 250, 352, 288));
}

TEST_F(MotionAreaExpertHandlerTest, WithEightRectanglesAPressOnEmptySpaceDrawsNothing)
{
    for (int slot = 0; slot < 8; ++slot)
    {
        m_handler.m_rcArea[slot] = Corners(slot * 40, 0, slot * 40 + 30, 30);
    }
    // Slot 8 is free and in range, so what refuses the drawing is the count of eight valid
    // rectangles. The press at y 200 is clear of them all, as they end at y 30.
    m_handler.SetRoiIndex(8);
    Drag(QPoint(100, 200), QPoint(200, 250));

    EXPECT_TRUE(m_handler.m_rcArea[8].isNull());
    EXPECT_EQ(m_handler.GetValidRectCount(), 8);
    EXPECT_EQ(m_recorder.Last().size(), 8);
}

TEST_F(MotionAreaExpertHandlerTest, ASlotThatHoldsARectangleOrNoSlotTakesNoNewOne)
{
    // The slots run from 0 to 23; these are the nearest indices on either side.
    const int outside[] = {-1, 24};
    for (const int slot : outside)
    {
        SCOPED_TRACE(slot);
        m_handler.SetRoiIndex(slot);
        Drag(QPoint(100, 200), QPoint(200, 250));
        EXPECT_EQ(m_handler.GetValidRectCount(), 0);
    }
    m_handler.SetRoiIndex(0);
    // The press at (100, 200) misses this rectangle, so it would draw a new one, but the slot is
    // taken and must keep what it holds.
    m_handler.m_rcArea[0] = Corners(10, 10, 50, 50);
    Drag(QPoint(100, 200), QPoint(200, 250));
    EXPECT_EQ(m_handler.m_rcArea[0], Corners(10, 10, 50, 50));
}

TEST_F(MotionAreaExpertHandlerTest, ARectangleOutsideTheRegionOfInterestIsSelectedButNotMoved)
{
    // Slot 1 is not the region of interest, which is slot 0 unless SetRoiIndex says otherwise.
    m_handler.m_rcArea[1] = Corners(50, 50, 100, 100);
    Drag(QPoint(70, 70), QPoint(120, 130));
    EXPECT_EQ(m_handler.m_rcArea[1], Corners(50, 50, 100, 100));
    EXPECT_TRUE(m_handler.m_rcArea[0].isNull()) << "a press on a rectangle draws no new one";
    EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Area(Corners(50, 50, 100, 100))));

    // Selected: its right-middle handle (x 100 to 103, y 73 to 76) is live.
    m_handler.DragMove(QPoint(101, 75));
    Drag(QPoint(101, 75), QPoint(131, 75));
    // The pointer went 30 to the right, so the edge goes from 100 to 130. It follows the distance
    // and does not jump to the pointer at 131.
    EXPECT_EQ(m_handler.m_rcArea[1], Corners(50, 50, 130, 100));
}

// A move and its outcome. The field to is the pointer's end position in the drag test, but a
// distance in x and y in the MoveRect test.
struct MoveCase
{
    const char* name;
    QPoint to;
    QRect expected;
};

TEST_F(MotionAreaExpertHandlerTest, TheRegionOfInterestRectangleMovesInsideTheAreaWithItsSizeKept)
{
    // The press is at (320, 120). Going to (330, 140) shifts the rectangle by 10 and 20. Going to
    // x 400 would put the right edge at 420; it stops at 352, and the left edge follows to 312 so
    // that the size is kept.
    const MoveCase cases[] = {
        {"inside", {330, 140}, Corners(310, 120, 350, 170)},
        {"against the right border", {400, 120}, Corners(312, 100, 352, 150)},
        {"against the left border", {-100, 120}, Corners(0, 100, 40, 150)},
        {"against the top border", {320, -5}, Corners(300, 0, 340, 50)},
        {"against the bottom border", {320, 600}, Corners(300, 238, 340, 288)},
    };
    for (const MoveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_handler.m_rcArea[0] = Corners(300, 100, 340, 150);
        m_handler.DragBegin(QPoint(320, 120));
        m_handler.DragMove(c.to);
        // A move is drawn while it goes on, already held inside the area, unlike a resize, which
        // emits nothing until the release.
        EXPECT_THAT(Summarise(m_recorder.Last()), ElementsAre(Area(c.expected)));
        m_handler.DragEnd(c.to);
        EXPECT_EQ(m_handler.m_rcArea[0], c.expected);
    }
}

struct ResizeCase
{
    const char* name;
    QPoint handle;
    QPoint to;
    QRect expected;
};

TEST_F(MotionAreaExpertHandlerTest, AHandleResizesItsSidesAndTheReleaseNormalises)
{
    // Handles of (100, 100)-(200, 150): 4 x 4 squares just outside it; middles at x 150 and y 125.
    const ResizeCase cases[] = {
        {"top-left", {98, 98}, {88, 93}, Corners(90, 95, 200, 150)},
        {"bottom-left", {98, 151}, {88, 161}, Corners(90, 100, 200, 160)},
        {"top-right", {201, 98}, {211, 93}, Corners(100, 95, 210, 150)},
        {"bottom-right", {201, 151}, {211, 161}, Corners(100, 100, 210, 160)},
        {"left-middle", {98, 125}, {88, 200}, Corners(90, 100, 200, 150)},
        {"top-middle", {150, 98}, {200, 88}, Corners(100, 90, 200, 150)},
        {"right-middle", {201, 125}, {211, 0}, Corners(100, 100, 210, 150)},
        {"bottom-middle", {150, 151}, {0, 161}, Corners(100, 100, 200, 160)},
        {"left-middle past the right edge", {98, 125}, {248, 125}, Corners(200, 100, 250, 150)},
        {"left-middle one pixel past the right edge", {98, 125}, {199, 125}, Corners(200, 100, 201, 150)},
        {"top-middle past the bottom edge", {150, 98}, {150, 198}, Corners(100, 150, 200, 200)},
        {"right-middle beyond the area", {201, 125}, {600, 125}, Corners(100, 100, 352, 150)},
        {"top-left beyond the area", {98, 98}, {-300, -300}, Corners(0, 0, 200, 150)},
    };
    // Sides move by the pointer's distance: top-left from (98, 98) to (88, 93) takes 10 off the
    // left and 5 off the top. Left-middle dragged by 150 puts left at 250, beyond right at 200,
    // and the release swaps them. Dragged by 101 it gives left 201 and right 200, which QRect
    // counts as width 0 and not as negative, yet it must be swapped too.
    for (const ResizeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_handler.m_rcArea[0] = Corners(100, 100, 200, 150);
        // With no press on the rectangle beforehand, this is enough for the handles of slot 0 to
        // be live.
        m_handler.SetRoiIndex(0);
        // Hovering comes first: this move finds the handle that the press then takes hold of.
        m_handler.DragMove(c.handle);
        m_handler.DragBegin(c.handle);
        // Counted after the press, so that shapes emitted by hovering or pressing do not matter.
        const size_t emitted = m_recorder.m_vecEmitted.size();
        m_handler.DragMove(c.to);
        EXPECT_EQ(m_recorder.m_vecEmitted.size(), emitted) << "nothing is drawn during a resize";
        m_handler.DragEnd(c.to);
        EXPECT_EQ(m_handler.m_rcArea[0], c.expected);
        EXPECT_LE(m_handler.m_rcArea[0].left(), m_handler.m_rcArea[0].right());
        EXPECT_LE(m_handler.m_rcArea[0].top(), m_handler.m_rcArea[0].bottom());
    }
}

TEST_F(MotionAreaExpertHandlerTest, AClickOnEmptySpaceLeavesAOnePixelRectangleAndNoSelection)
{
    m_handler.m_rcArea[1] = Corners(50, 50, 100, 100);
    // Slot 1 is selected first, so that its handle being dead later can be put down to the click
    // on empty space.
    Select(QPoint(70, 70));

    Drag(QPoint(200, 150), QPoint(200, 150));
    EXPECT_EQ(m_handler.m_rcArea[0], Corners(200, 150, 200, 150));
    // One pixel wide and high: it sits in the slot and is drawn, but does not count as valid.
    EXPECT_FALSE(m_handler.RectValid(0));
    EXPECT_THAT(Summarise(m_recorder.Last()),
                ElementsAre(Area(Corners(200, 150, 200, 150)), Area(Corners(50, 50, 100, 100))));

    // Nothing selected: the right-middle handle of slot 1 is dead, and a drag from there draws into slot 0.
    m_handler.DragMove(QPoint(101, 75));
    Drag(QPoint(101, 75), QPoint(131, 90));
    EXPECT_EQ(m_handler.m_rcArea[1], Corners(50, 50, 100, 100));
    // The one-pixel leftover does not block slot 0: a rectangle that is not valid gives way to a
    // new one.
    EXPECT_EQ(m_handler.m_rcArea[0], Corners(101, 75, 131, 90));
}

TEST_F(MotionAreaExpertHandlerTest, ARedrawRequestEmitsEveryRectangleThatIsNotEmptyInSlotOrder)
{
    // Slots are filled out of order, 5 before 2, so that the emitted order can come from the slot
    // number alone.
    m_handler.m_rcArea[5] = Corners(10, 10, 30, 30);
    m_handler.m_rcArea[2] = Corners(40, 10, 40, 60); // degenerate, still drawn
    // One pixel at the origin. It is not the same as an empty slot, whose default QRect is null,
    // so it is still emitted.
    m_handler.m_rcArea[7] = Corners(0, 0, 0, 0);
    m_handler.DragMove(QPoint(0, 0));
    EXPECT_THAT(Summarise(m_recorder.Last()),
                ElementsAre(Area(Corners(40, 10, 40, 60)), Area(Corners(10, 10, 30, 30)), Area(Corners(0, 0, 0, 0))));
    // Slot 5 alone counts: slot 2 has equal left and right, and slot 7 is a single pixel.
    EXPECT_EQ(m_handler.GetValidRectCount(), 1);
}

TEST_F(MotionAreaExpertHandlerTest, DeletingEmitsWhatRemainsAndAnIndexOutsideTheSlotsChangesNothing)
{
    for (const int slot : {1, 3, 6})
    {
        m_handler.m_rcArea[slot] = Corners(slot * 40, 0, slot * 40 + 30, 30);
    }
    m_handler.DeleteArea(3);
    EXPECT_TRUE(m_handler.m_rcArea[3].isNull());
    EXPECT_THAT(Summarise(m_recorder.Last()),
                ElementsAre(Area(Corners(40, 0, 70, 30)), Area(Corners(240, 0, 270, 30))));

    // An ignored index must not even cause a redraw, hence the count of emissions.
    const size_t emitted = m_recorder.m_vecEmitted.size();
    m_handler.DeleteArea(-1);
    m_handler.DeleteArea(24);
    EXPECT_EQ(m_recorder.m_vecEmitted.size(), emitted);
    EXPECT_EQ(m_handler.GetValidRectCount(), 2);

    m_handler.DeleteAll();
    // An empty list is still emitted, which is what takes the old drawing off the picture.
    EXPECT_THAT(m_recorder.Last(), IsEmpty());
    EXPECT_EQ(m_handler.GetValidRectCount(), 0);
}

TEST_F(MotionAreaExpertHandlerTest, ASlotDeletedDuringADragStaysEmpty)
{
    // Resizing by the right-middle handle.
    m_handler.m_rcArea[0] = Corners(100, 100, 200, 150);
    m_handler.SetRoiIndex(0);
    m_handler.DragMove(QPoint(201, 125));
    m_handler.DragBegin(QPoint(201, 125));
    // The slot goes while its handle is held; the move and release that follow must not write the
    // resized rectangle back.
    m_handler.DeleteArea(0);
    m_handler.DragMove(QPoint(250, 125));
    m_handler.DragEnd(QPoint(250, 125));
    EXPECT_TRUE(m_handler.m_rcArea[0].isNull());

    // Drawing.
    m_handler.DragBegin(QPoint(20, 20));
    m_handler.DeleteAll();
    m_handler.DragMove(QPoint(80, 80));
    m_handler.DragEnd(QPoint(80, 80));
    EXPECT_TRUE(m_handler.m_rcArea[0].isNull());
    EXPECT_THAT(m_recorder.Last(), IsEmpty());
}

TEST_F(MotionAreaExpertHandlerTest, MoveRectStopsOneShortOfTheGivenSize)
{
    // Within 100 x 50 the last position allowed is 99 and 49. A shift of 500 to the right gives
    // right 99 and left 89, keeping the distance of 10. The drags tested above reach the full 352
    // and 288, so the two limits differ by one.
    const MoveCase cases[] = {
        {"inside", {5, 6}, Corners(15, 16, 25, 26)},
        {"right", {500, 0}, Corners(89, 10, 99, 20)},
        {"left", {-10, 0}, Corners(0, 10, 10, 20)},
        {"bottom", {0, 500}, Corners(10, 39, 20, 49)},
    };
    for (const MoveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        QRect rect = Corners(10, 10, 20, 20);
        m_handler.MoveRect(rect, c.to.x(), c.to.y(), 100, 50);
        EXPECT_EQ(rect, c.expected);
    }
}

TEST_F(MotionAreaExpertHandlerTest, TheRegionOfInterestIsTheSlotForNewRectangles)
{
    EXPECT_EQ(m_handler.GetEmptyRect(), 0);
    m_handler.SetRoiIndex(5);
    // No search for a free slot takes place: the answer is the index that was set.
    EXPECT_EQ(m_handler.GetEmptyRect(), 5);
    EXPECT_FALSE(m_handler.RectValid(24));
    EXPECT_FALSE(m_handler.RectValid(-1));
}
} // namespace
