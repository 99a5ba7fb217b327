// The rule holders' range and hit tests in picture-area pixels, and the rule drawing of their helper as lines of
// the GUI toolkit.

#include "playwindow/ui/EventArea/DrawRuleByGDI.h"
#include "playwindow/ui/EventArea/EnterRegionHandler.h"
#include "playwindow/ui/EventArea/TraversePlaneHandler.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QPoint>

#include <gmock/gmock.h>

#include <vector>

namespace
{
// Rule coordinates are fractions of the picture area, not pixels: in a 400 x 200 area Point(0.25f,
// 0.25f) is the pixel (100, 50). Values below 0 or above 1 pass through unchanged, and some cases
// use them.
tagOXEL_POINT Point(float x, float y)
{
    tagOXEL_POINT point;
    point.fX = x;
    point.fY = y;
    return point;
}

tagOXEL_LINE_EX Line(float x1, float y1, float x2, float y2, int direction = 0)
{
    tagOXEL_LINE_EX line;
    line.struStart = Point(x1, y1);
    line.struEnd = Point(x2, y2);
    line.iDirect = direction;
    return line;
}

// The count takes the full length of the list, while at most four points are copied because the
// tests use four places in struPos. Places not given keep the zeros of a new record, so a triangle
// has (0, 0) in its fourth.
tagOXEL_POLYGON_EX Polygon(std::vector<tagOXEL_POINT> points)
{
    tagOXEL_POLYGON_EX polygon;
    polygon.dwPointNum = static_cast<std::uint32_t>(points.size());
    for (std::size_t i = 0; i < points.size() && i < 4; ++i)
    {
        polygon.struPos[i] = points[i];
    }
    return polygon;
}

// The toolkit's drawn lines of one test, cleared on every path.
class DrawnLinesTest : public ::testing::Test
{
protected:
    // The simulated toolkit keeps its lines outside the fixture, so lines drawn by an earlier test
    // would be counted here. Clearing again in the destructor covers a test that an ASSERT ends
    // early.
    DrawnLinesTest() { OxelGUIToolkitSim::ClearDrawnLines(); }
    ~DrawnLinesTest() override { OxelGUIToolkitSim::ClearDrawnLines(); }
};

// A segment whose ends are the pixels (100, 50) and (200, 50) of a 400 x 200 area.
struct HitCase
{
    QPoint click;
    bool hit;
};

// A hit needs both conditions: the click lies in the box around the segment, and going start,
// click, end is hardly longer than the segment. At (150, 53) the way is 2 * sqrt(50 * 50 + 3 * 3)
// = 100.18 against 100, a hit. At (203, 50) it is 103 + 3 = 106, a miss although the box reaches
// that far.
TEST(RuleHoldersTest, AClickHitsALineWithinItsBoxAndOnePixelOfDetour)
{
    const HitCase cases[] = {
        {{150, 50}, true},  {{150, 53}, true},  {{100, 50}, true},
        {{200, 50}, true},  {{150, 54}, false}, // below the box, though its detour is under a pixel
        {{97, 50}, false},                      // before the start: no margin there
        {{203, 50}, false},                     // inside the end margin, a detour of 6 pixels
        {{204, 50}, false}, {{150, 46}, true},  {{150, 45}, false},
    };
    CTraversePlaneHandler handler;
    ASSERT_TRUE(handler.RegisterDrawMethod(400, 200));
    tagOXEL_LINE_SEGMENT segment{Point(0.25f, 0.25f), Point(0.5f, 0.25f)};
    for (const HitCase& test : cases)
    {
        // The table is const, so the holder gets a copy of its own and the cases stay as written.
        QPoint click = test.click;
        EXPECT_EQ(handler.CheckPointInLine(click, segment), test.hit) << click.x() << "," << click.y();
    }
}

// The box is measured in pixels truncated toward zero, the detour in exact ones.
TEST(RuleHoldersTest, HitTestsMeasureInPixelsOfTheRegisteredArea)
{
    struct Case
    {
        int width;
        int height;
        tagOXEL_LINE_SEGMENT segment;
        QPoint click;
        bool hit;
    };
    const tagOXEL_LINE_SEGMENT middle{Point(0.25f, 0.5f), Point(0.5f, 0.5f)};
    // At 100 pixels the start -1.6 is cut to -1, so the box begins there. A click at x -2 has a
    // detour of only 0.4 + 52 - 51.6 = 0.8 pixels, so it is the box alone that turns it down.
    const tagOXEL_LINE_SEGMENT pastLeft{Point(-0.016f, 0.5f), Point(0.5f, 0.5f)}; // starts at x -1.6
    // The same segment moves with the height: 0.5 is row 120 of 240 but row 144 of 288, so the
    // click (100, 120) hits in the first area and misses in the second.
    const Case cases[] = {
        {352, 240, middle, {100, 120}, true}, {352, 240, middle, {100, 124}, false},
        {352, 288, middle, {100, 144}, true}, {352, 288, middle, {100, 120}, false},
        {100, 100, pastLeft, {-1, 50}, true}, {100, 100, pastLeft, {-2, 50}, false},
    };
    for (const Case& test : cases)
    {
        // A new handler for each case keeps the size registered by the case before out of the
        // result.
        CTraversePlaneHandler handler;
        ASSERT_TRUE(handler.RegisterDrawMethod(test.width, test.height));
        QPoint click = test.click;
        tagOXEL_LINE_SEGMENT segment = test.segment;
        EXPECT_EQ(handler.CheckPointInLine(click, segment), test.hit)
            << test.width << "x" << test.height << " at " << click.x() << "," << click.y();
    }
}

// Zero and the full width and height all count as inside, so a 352 x 288 area accepts x from 0 to
// 352 and y from 0 to 288. Both holders get the same points and must agree.
TEST(RuleHoldersTest, TheAreaBordersBelongToTheArea)
{
    const HitCase cases[] = {
        {{0, 0}, true},     {{352, 100}, true}, {{100, 288}, true}, {{352, 288}, true},
        {{-1, 100}, false}, {{353, 0}, false},  {{0, -1}, false},   {{10, 289}, false},
    };
    CEnterRegionHandler regions;
    CTraversePlaneHandler lines;
    ASSERT_TRUE(regions.RegisterDrawMethod(352, 288));
    ASSERT_TRUE(lines.RegisterDrawMethod(352, 288));
    for (const HitCase& test : cases)
    {
        QPoint point = test.click;
        EXPECT_EQ(regions.CheckCurPointRange(point), test.hit) << point.x() << "," << point.y();
        EXPECT_EQ(lines.CheckCurPointRange(point), test.hit) << point.x() << "," << point.y();
    }
}

// Until RegisterDrawMethod has succeeded there is no size to scale by. The point (150, 50) lies
// exactly on the segment in a 400 x 200 area, so the false answers come from the missing
// registration and not from the geometry.
TEST(RuleHoldersTest, WithoutTheDrawingHelperBothTestsAnswerFalse)
{
    CEnterRegionHandler regions;
    CTraversePlaneHandler lines;
    QPoint point(150, 50);
    tagOXEL_LINE_SEGMENT segment{Point(0.25f, 0.25f), Point(0.5f, 0.25f)};
    EXPECT_FALSE(regions.CheckCurPointRange(point));
    EXPECT_FALSE(lines.CheckCurPointRange(point));
    EXPECT_FALSE(lines.CheckPointInLine(point, segment));

    // A later size only changes what the tests measure against.
    ASSERT_TRUE(lines.RegisterDrawMethod(400, 200));
    EXPECT_TRUE(lines.CheckPointInLine(point, segment));
    // At 800 x 400 the segment runs from (200, 100) to (400, 100), which leaves the unchanged
    // click (150, 50) outside its box. Registering twice on one handler is allowed and the last
    // size counts.
    ASSERT_TRUE(lines.RegisterDrawMethod(800, 400));
    EXPECT_FALSE(lines.CheckPointInLine(point, segment));
    EXPECT_EQ(point, QPoint(150, 50));
}

// SetPoint with a single rule writes to the slot chosen by SetID, and a new holder has four empty
// slots and the ID -1. In that state the call is dropped, which is why slot 0 is still empty after
// the first two calls.
TEST(RuleHoldersTest, TheCurrentRuleTakesSingleRulesAndMinusOneKeepsIt)
{
    CEnterRegionHandler regions;
    CTraversePlaneHandler lines;
    EXPECT_EQ(regions.GetID(), -1);
    EXPECT_EQ(lines.GetDrawModeType(), 2);
    ASSERT_EQ(regions.GetPoint().size(), 4);
    ASSERT_EQ(lines.GetPoint().size(), 4);

    tagOXEL_POLYGON_EX polygon = Polygon({Point(0.1f, 0.1f), Point(0.2f, 0.1f), Point(0.2f, 0.2f)});
    tagOXEL_LINE_EX line = Line(0.1f, 0.2f, 0.3f, 0.4f, 2);
    regions.SetPoint(polygon); // no current rule yet
    lines.SetPoint(line);
    EXPECT_EQ(regions.GetPoint()[0].dwPointNum, 0u);
    EXPECT_EQ(lines.GetPoint()[0].iDirect, 0);

    regions.SetID(2);
    lines.SetID(2);
    // An ID of -1 is ignored rather than stored, so a holder cannot go back to having no current
    // rule once one was chosen.
    regions.SetID(-1);
    lines.SetID(-1);
    EXPECT_EQ(regions.GetID(), 2);
    EXPECT_EQ(lines.GetID(), 2);
    regions.SetPoint(polygon);
    lines.SetPoint(line);
    EXPECT_EQ(regions.GetPoint()[2].dwPointNum, 3u);
    // The fractions are stored without conversion, so an exact float comparison is right here.
    EXPECT_EQ(regions.GetPoint()[2].struPos[1].fX, 0.2f);
    EXPECT_EQ(lines.GetPoint()[2].iDirect, 2);
    EXPECT_EQ(lines.GetPoint()[2].struEnd.fY, 0.4f);

    // An ID past the four rules takes nothing.
    regions.SetID(7);
    regions.SetPoint(polygon);
    EXPECT_EQ(regions.GetPoint().size(), 4);
}

// A list is copied slot by slot from index 0 and needs no current rule, as no SetID comes before
// it. Two polygons fill slots 0 and 1 and leave slot 2 empty; of six lines the last two are
// dropped.
TEST(RuleHoldersTest, AListFillsTheRulesByIndexAndNeverGrowsThem)
{
    CEnterRegionHandler regions;
    CTraversePlaneHandler lines;
    QVector<tagOXEL_POLYGON_EX> two{Polygon({Point(0.5f, 0.5f), Point(0.6f, 0.6f)}),
                                    Polygon({Point(0.1f, 0.1f), Point(0.2f, 0.2f)})};
    regions.SetPoint(two);
    EXPECT_EQ(regions.GetPoint().size(), 4);
    EXPECT_EQ(regions.GetPoint()[1].struPos[0].fX, 0.1f);
    EXPECT_EQ(regions.GetPoint()[2].dwPointNum, 0u);

    QVector<tagOXEL_LINE_EX> six(6, Line(0.1f, 0.1f, 0.9f, 0.9f, 1));
    lines.SetPoint(six);
    ASSERT_EQ(lines.GetPoint().size(), 4);
    EXPECT_EQ(lines.GetPoint()[3].iDirect, 1);
}

TEST(RuleHoldersTest, TheHoldersKeepTheirFlags)
{
    CEnterRegionHandler regions;
    CTraversePlaneHandler lines;
    EXPECT_FALSE(regions.GetDrawAction());
    regions.SetDrawAction(true);
    EXPECT_TRUE(regions.GetDrawAction());
    lines.SetDrawModeType(1);
    EXPECT_EQ(lines.GetDrawModeType(), 1);
    void* ctx = nullptr;
    // No drawing helper is registered and the context is null, so Draw has to return without
    // drawing, even with the draw action set, and leave the pointer as it was.
    regions.Draw(ctx);
    lines.Draw(ctx);
    EXPECT_EQ(ctx, nullptr);
}

// Null means that the coordinates are exactly zero, with no tolerance: 0.0001 is already a value.
// The point count and the direction play no part, so three counted zero points are null, while a
// polygon with count 0 and something in its fourth place is not.
TEST(DrawRuleByGDITest, NullChecksLookAtCoordinatesOnly)
{
    DrawRuleByGDI rule;
    tagOXEL_POINT zero;
    tagOXEL_POINT tiny = Point(0.0f, 0.0001f);
    EXPECT_TRUE(rule.CheckPointNull(zero));
    EXPECT_FALSE(rule.CheckPointNull(tiny));

    tagOXEL_POLYGON_EX counted = Polygon({zero, zero, zero});
    EXPECT_TRUE(rule.CheckPolygonNull(counted));
    tagOXEL_POLYGON_EX lastPoint;
    lastPoint.struPos[3] = Point(0.3f, 0.0f);
    EXPECT_FALSE(rule.CheckPolygonNull(lastPoint));

    tagOXEL_LINE_EX empty;
    empty.iDirect = 2;
    tagOXEL_LINE_EX endOnly = Line(0, 0, 0, 0.5f);
    EXPECT_TRUE(rule.CheckLineNull(empty));
    EXPECT_FALSE(rule.CheckLineNull(endOnly));
    // The determinant is 2 * 5 - 3 * 4 = -2, so the order of the arguments decides the sign.
    EXPECT_EQ(rule.det(2, 3, 4, 5), -2);
}

// Each coordinate is clamped on its own: -5 rises to 0 and 300 drops to 288. The upper limit is
// the width or height itself, in line with the range test of the holders.
TEST(DrawRuleByGDITest, PointsAreClampedIntoTheAreaBordersIncluded)
{
    DrawRuleByGDI rule;
    QPoint outside(-5, 300);
    rule.CheckPointRange(outside, 352, 288);
    EXPECT_EQ(outside, QPoint(0, 288));
    QPoint inside(352, 0);
    rule.CheckPointRange(inside, 352, 288);
    EXPECT_EQ(inside, QPoint(352, 0));
}

// A convex outline turns the same way at each corner. The bow tie turns twice each way, and the
// dart turns back at its last point (0.2, 0.3). Points on one line make no turn at all, which does
// not count as convex.
TEST(DrawRuleByGDITest, OnlyPolygonsTurningOneWayAreConvex)
{
    struct Case
    {
        const char* name;
        tagOXEL_POLYGON_EX polygon;
        bool convex;
    };
    const Case cases[] = {
        {"square", Polygon({Point(0.1f, 0.1f), Point(0.5f, 0.1f), Point(0.5f, 0.5f), Point(0.1f, 0.5f)}), true},
        {"triangle", Polygon({Point(0.1f, 0.1f), Point(0.5f, 0.1f), Point(0.3f, 0.5f)}), true},
        {"bow tie", Polygon({Point(0.1f, 0.1f), Point(0.5f, 0.5f), Point(0.5f, 0.1f), Point(0.1f, 0.5f)}), false},
        {"dart", Polygon({Point(0.1f, 0.1f), Point(0.5f, 0.3f), Point(0.1f, 0.5f), Point(0.2f, 0.3f)}), false},
        {"empty", tagOXEL_POLYGON_EX(), false},
        {"two points", Polygon({Point(0.1f, 0.1f), Point(0.5f, 0.5f)}), false},
        {"all on one line", Polygon({Point(0.1f, 0.1f), Point(0.2f, 0.2f), Point(0.3f, 0.3f)}), false},
    };
    DrawRuleByGDI rule;
    for (const Case& test : cases)
    {
        tagOXEL_POLYGON_EX polygon = test.polygon;
        EXPECT_EQ(rule.CheckPolygonConvexity(polygon, 352, 288), test.convex) << test.name;
    }
    // These are the corners of the square that passed above, so only the count of five can make
    // the answer false. The record has four places, and a loop trusting the count would read past
    // them.
    tagOXEL_POLYGON_EX five = cases[0].polygon;
    five.dwPointNum = 5;
    EXPECT_FALSE(rule.CheckPolygonConvexity(five, 352, 288));
}

// Below 0.9 of the height a label moves up by 0.04, so 0.95 becomes 0.91 and the label of height
// 0.06 ends at 0.97. The x of the point is taken over unchanged, hence the exact comparison, while
// y is calculated and needs a tolerance.
TEST(DrawRuleByGDITest, LabelsStayInsideTheLowerEdge)
{
    struct Case
    {
        tagOXEL_POINT point;
        float y;
    };
    const Case cases[] = {
        {Point(0.5f, 0.5f), 0.5f},    {Point(0.5f, 0.95f), 0.91f},
        {Point(0.95f, 0.95f), 0.95f},                            // right-hand labels keep their height
        {Point(0.2f, 0.91f), 0.87f},  {Point(0.2f, 0.9f), 0.9f}, // a float 0.9 lies below 0.9
    };
    DrawRuleByGDI rule;
    for (const Case& test : cases)
    {
        tagOXEL_POINT point = test.point;
        tagOXEL_VCA_RECT rect;
        rule.CreateDrawLabelRect(point, rect);
        EXPECT_EQ(rect.fX, point.fX);
        EXPECT_NEAR(rect.fY, test.y, 1e-6) << point.fX << "," << point.fY;
        EXPECT_FLOAT_EQ(rect.fWidth, 0.08f);
        EXPECT_FLOAT_EQ(rect.fHeight, 0.06f);
    }
}

using Drawn = OxelGUIToolkitSim::DrawnLine;
// The ends are compared in drawing order, so a line drawn backwards does not match.
MATCHER_P4(Segment, x1, y1, x2, y2, "")
{
    return arg.x1 == x1 && arg.y1 == y1 && arg.x2 == x2 && arg.y2 == y2;
}
// Here lineWidth is the thickness of the stroke; the width and height of a drawn line are those of
// the area.
MATCHER(RedOfWidthTwo, "")
{
    return arg.red == 255 && arg.green == 0 && arg.blue == 0 && arg.lineWidth == 2;
}

using DrawRuleLinesTest = DrawnLinesTest;

TEST_F(DrawRuleLinesTest, PixelsAreTruncatedTowardZero)
{
    struct Case
    {
        tagOXEL_POINT point;
        int width;
        int height;
        QPoint pixel;
    };
    // The negative case tells truncation from rounding down: -1.49 and -1.9 both become -1, where
    // rounding down would give -2. The full fraction 1.0 gives 352, the border itself.
    const Case cases[] = {
        {Point(0.5f, 0.5f), 352, 240, {176, 120}},
        {Point(0.5549f, 0.999f), 100, 100, {55, 99}},
        {Point(-0.0149f, -0.019f), 100, 100, {-1, -1}},
        {Point(1.0f, 1.0f), 352, 288, {352, 288}},
    };
    DrawRuleByGDI rule;
    for (const Case& test : cases)
    {
        OxelGUIToolkitSim::ClearDrawnLines();
        // A polygon of two points is drawn as a single line, so its first end shows the converted
        // pixel directly.
        tagOXEL_POLYGON_EX polygon = Polygon({test.point, Point(0, 0)});
        rule.DrawPolygon(nullptr, polygon, test.width, test.height);
        const std::vector<Drawn> lines = OxelGUIToolkitSim::DrawnLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], Segment(test.pixel.x(), test.pixel.y(), 0, 0)) << test.point.fX << "," << test.point.fY;
        EXPECT_EQ(lines[0].width, test.width);
        EXPECT_EQ(lines[0].height, test.height);
    }
}

TEST_F(DrawRuleLinesTest, PolygonsOfTwoToFourPointsAreOutlined)
{
    const tagOXEL_POINT corners[] = {Point(0.1f, 0.1f), Point(0.5f, 0.1f), Point(0.5f, 0.5f), Point(0.1f, 0.5f)};
    DrawRuleByGDI rule;
    // The index is the point count: two points give one open line, three and four give a closed
    // outline, and other counts draw nothing. All four corners are set each time, so the count
    // alone decides.
    const std::size_t segments[] = {0, 0, 1, 3, 4, 0};
    for (std::uint32_t count = 0; count <= 5; ++count)
    {
        OxelGUIToolkitSim::ClearDrawnLines();
        tagOXEL_POLYGON_EX polygon = Polygon({corners[0], corners[1], corners[2], corners[3]});
        polygon.dwPointNum = count;
        rule.DrawPolygon(nullptr, polygon, 100, 100);
        EXPECT_EQ(OxelGUIToolkitSim::DrawnLines().size(), segments[count]) << count;
    }
    // The last round used five points and drew nothing, so the square below starts from an empty
    // list.
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(), ::testing::IsEmpty());
    tagOXEL_POLYGON_EX square = Polygon({corners[0], corners[1], corners[2], corners[3]});
    rule.DrawPolygon(nullptr, square, 100, 100);
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(),
                ::testing::ElementsAre(Segment(10, 10, 50, 10), Segment(50, 10, 50, 50), Segment(50, 50, 10, 50),
                                       Segment(10, 50, 10, 10)));
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(), ::testing::Each(RedOfWidthTwo()));
}

TEST_F(DrawRuleLinesTest, AnArrowIsOutlinedFromItsBaseToItsTip)
{
    DrawMethod method;
    tagOXEL_POINT from = Point(0.1f, 0.5f);
    // The outline runs from the middle of the base along one side of the shaft to the head, over
    // the tip and back along the other side. That makes eight lines, and the fourth ends at the
    // tip, which later tests rely on.
    tagOXEL_POINT to = Point(0.5f, 0.5f);
    // The perpendicular is taken a little short of a right angle, so the truncated sides are 3 and 11 pixels.
    method.DrawArrow(nullptr, from, to, 100, 100);
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(),
                ::testing::ElementsAre(Segment(10, 50, 10, 53), Segment(10, 53, 32, 53), Segment(32, 53, 32, 61),
                                       Segment(32, 61, 50, 50), Segment(50, 50, 32, 39), Segment(32, 39, 32, 47),
                                       Segment(32, 47, 10, 47), Segment(10, 47, 10, 50)));
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(), ::testing::Each(RedOfWidthTwo()));

    OxelGUIToolkitSim::ClearDrawnLines();
    // It truncates to (10, 50), the same pixel as the start, so the arrow has no length and no
    // direction to draw.
    tagOXEL_POINT samePixel = Point(0.101f, 0.502f);
    method.DrawArrow(nullptr, from, samePixel, 100, 100);
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(), ::testing::IsEmpty());
}

// A horizontal line of a 400 x 200 area, (100, 100) to (300, 100): it is drawn 0.007 of the height steeper, and
// its arrows start at the middle and point 30 pixels up (y 69) or down (y 129).
struct ArrowCase
{
    const char* name;
    bool rightToLeft;
    int mode;
    int direction;
    std::vector<int> tipsY;
};

TEST_F(DrawRuleLinesTest, RuleLinesGetTheirArrowsByModeAndDirection)
{
    // In mode 1 the side depends on how the line was drawn: direction 1 points to 129 from left to
    // right and to 69 from right to left. Mode 2 gives 69 for direction 2 drawn right to left,
    // where mode 1 gives 129. An unknown mode or direction leaves the line without arrows.
    const ArrowCase cases[] = {
        {"slope, both ways", false, 2, 0, {129, 69}},
        {"slope, A->B", false, 2, 1, {129}},
        {"slope, B->A", true, 2, 2, {69}},
        {"slope, unknown direction", false, 2, 3, {}},
        {"vector, both ways", false, 1, 0, {129, 69}},
        {"vector, B->A drawn left to right", false, 1, 2, {69}},
        {"vector, B->A drawn right to left", true, 1, 2, {129}},
        {"vector, A->B drawn left to right", false, 1, 1, {129}},
        {"vector, A->B drawn right to left", true, 1, 1, {69}},
        {"unknown mode", false, 3, 0, {}},
    };
    DrawRuleByGDI rule;
    for (const ArrowCase& test : cases)
    {
        OxelGUIToolkitSim::ClearDrawnLines();
        tagOXEL_LINE_EX line = test.rightToLeft ? Line(0.75f, 0.5f, 0.25f, 0.5f) : Line(0.25f, 0.5f, 0.75f, 0.5f);
        // The direction is an argument of its own; the iDirect of the line stays 0 in all cases.
        rule.DrawLine(nullptr, line, 400, 200, test.direction, test.mode);
        const std::vector<Drawn> lines = OxelGUIToolkitSim::DrawnLines();
        // Four lines outline the rule and eight more make each arrow, so both ways gives 20. The
        // check has to stop the test here, as the indexes below depend on it.
        ASSERT_EQ(lines.size(), 4 + 8 * test.tipsY.size()) << test.name;
        // The right end is at 0.493 * 200 = 98.6, cut to 98. The outline starts at the left end
        // even for a line drawn from right to left.
        EXPECT_THAT(std::vector<Drawn>(lines.begin(), lines.begin() + 4),
                    ::testing::ElementsAre(Segment(100, 100, 300, 98), Segment(300, 98, 300, 98),
                                           Segment(300, 98, 100, 100), Segment(100, 100, 100, 100)))
            << test.name;
        for (std::size_t arrow = 0; arrow < test.tipsY.size(); ++arrow)
        {
            // The middle lies at (100 + 98.6) / 2 = 99.3, so the base shows 99, and 30 pixels
            // either way give 129 and 69.
            const Drawn& base = lines[4 + 8 * arrow];
            const Drawn& tip = lines[4 + 8 * arrow + 3];
            EXPECT_EQ(base.x1, 200) << test.name;
            EXPECT_EQ(base.y1, 99) << test.name;
            EXPECT_EQ(tip.x2, 200) << test.name;
            EXPECT_EQ(tip.y2, test.tipsY[arrow]) << test.name;
        }
        EXPECT_THAT(lines, ::testing::Each(RedOfWidthTwo())) << test.name;
        QVector<tagOXEL_POINT> range;
        // The range is that of the line just drawn, in fractions and in the order of the outline:
        // 0.5 - 0.007 = 0.493 at the right end.
        rule.GetLineRange(range);
        ASSERT_EQ(range.size(), 4);
        EXPECT_FLOAT_EQ(range[0].fY, 0.5f);
        EXPECT_FLOAT_EQ(range[1].fY, 0.493f);
        EXPECT_FLOAT_EQ(range[1].fX, 0.75f);
        EXPECT_FLOAT_EQ(range[3].fX, 0.25f);
    }
}

TEST_F(DrawRuleLinesTest, ARuleLineNeedsAnAreaAndAVerticalOneStartsItsArrowsBesideIt)
{
    DrawRuleByGDI rule;
    tagOXEL_LINE_EX horizontal = Line(0.25f, 0.5f, 0.75f, 0.5f);
    rule.DrawLine(nullptr, horizontal, 0, 200, 0, 2);
    rule.DrawLine(nullptr, horizontal, 400, 0, 0, 2);
    EXPECT_THAT(OxelGUIToolkitSim::DrawnLines(), ::testing::IsEmpty());

    // (200, 40) to (200, 160): arrows 30 pixels to either side, starting half a pixel off the line.
    tagOXEL_LINE_EX vertical = Line(0.5f, 0.2f, 0.5f, 0.8f);
    rule.DrawLine(nullptr, vertical, 400, 200, 0, 2);
    const std::vector<Drawn> lines = OxelGUIToolkitSim::DrawnLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_THAT(lines[0], Segment(200, 40, 200, 160));
    EXPECT_EQ(lines[4].x1, 200);
    EXPECT_EQ(lines[4 + 3].x2, 230);
    EXPECT_EQ(lines[12].x1, 199);
    EXPECT_EQ(lines[12 + 3].x2, 170);
}
} // namespace
