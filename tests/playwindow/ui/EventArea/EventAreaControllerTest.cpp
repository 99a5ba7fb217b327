// The detection-area editor's own rules: polygons and lines drawn, selected, moved and deleted through the mouse
// operations, as the shape lists it emits and the rules it gives back. Positions are chosen so that pixel and
// fraction convert exactly (x a multiple of 11 on 352, y of 9 on 288).

#include "playwindow/ui/EventArea/EventAreaController.h"

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Kind = CEventAreaController::EventAreaType;

constexpr int kWidth = 352;
constexpr int kHeight = 288;
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0xFF0000;

// A shape as the tests compare it.
struct Shape
{
    int kind = 0;
    int colour = 0;
    std::vector<QPoint> points;
    int mode = 0;
    int rows = 0;
    int columns = 0;

    bool operator==(const Shape& other) const
    {
        return kind == other.kind && colour == other.colour && points == other.points && mode == other.mode &&
               rows == other.rows && columns == other.columns;
    }
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << "{kind " << shape.kind << ", colour 0x" << std::hex << shape.colour << std::dec << ", mode " << shape.mode
         << ", rows " << shape.rows << ", columns " << shape.columns << ", points";
    for (const QPoint& point : shape.points)
    {
        *out << " (" << point.x() << "," << point.y() << ")";
    }
    *out << "}";
}

using Shapes = std::vector<Shape>;

Shape Marker(QPoint at)
{
    return Shape{7, kGreen, {at}, 2, 0, 0};
}

Shape Polygon(std::vector<QPoint> points, int colour = kGreen)
{
    return Shape{2, colour, std::move(points), 2, 0, 0};
}

Shape Line(int kind, QPoint from, QPoint to)
{
    return Shape{kind, kGreen, {from, to}, 2, kHeight, kWidth};
}

tagOXEL_POLYGON_EX PolygonRule(const std::vector<QPoint>& pixels)
{
    tagOXEL_POLYGON_EX rule;
    rule.dwPointNum = static_cast<std::uint32_t>(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        rule.struPos[i].fX = static_cast<float>(pixels[i].x()) / kWidth;
        rule.struPos[i].fY = static_cast<float>(pixels[i].y()) / kHeight;
    }
    return rule;
}

tagOXEL_LINE_EX LineRule(QPoint from, QPoint to, int direction)
{
    tagOXEL_LINE_EX rule;
    rule.struStart.fX = static_cast<float>(from.x()) / kWidth;
    rule.struStart.fY = static_cast<float>(from.y()) / kHeight;
    rule.struEnd.fX = static_cast<float>(to.x()) / kWidth;
    rule.struEnd.fY = static_cast<float>(to.y()) / kHeight;
    rule.iDirect = direction;
    return rule;
}

const std::vector<QPoint> kSquare{{110, 90}, {220, 90}, {220, 180}, {110, 180}};
const std::vector<QPoint> kNearRight{{264, 72}, {341, 72}, {341, 144}, {264, 144}};
const std::vector<QPoint> kOverlapping{{154, 117}, {264, 117}, {264, 216}, {154, 216}};

enum class Event
{
    Press,
    Move,
    Release,
};

struct Step
{
    Event event;
    QPoint at;
};

struct Case
{
    std::string name;
    Kind kind;
    int operateType;
    int operateID;
    std::vector<tagOXEL_POLYGON_EX> polygons; // loaded before the steps (kind 3)
    std::vector<tagOXEL_LINE_EX> lines;       // loaded before the steps (kind 4)
    std::vector<Step> steps;
    std::vector<Shapes> emitted; // after loading
    std::vector<int> selected;
    int operateTypeAfter;
    int operateIDAfter;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

class EventAreaControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_editor.SetAreaInfo(QRect(0, 0, kWidth, kHeight), 18, 22);
        QObject::connect(&m_editor, &CEventAreaController::SignalDrawRegin, &m_editor,
                         [this](const QVector<Medrion::Sharp>& shapes)
                         {
                             Shapes seen;
                             for (const Medrion::Sharp& shape : shapes)
                             {
                                 Shape compact{shape.iType, shape.iColor, {}, shape.iMode, shape.iRows, shape.iColumns};
                                 for (const Medrion::SharpPoint& point : shape.vecPoints)
                                 {
                                     compact.points.emplace_back(point.x, point.y);
                                 }
                                 seen.push_back(compact);
                             }
                             m_emitted.push_back(seen);
                         });
        QObject::connect(&m_editor, &CEventAreaController::SignalSelectAreaID, &m_editor,
                         [this](int id) { m_selected.push_back(id); });
    }

    // As the window drives it: the mouse type around each press and release.
    void Play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            QCursor cursor;
            switch (step.event)
            {
            case Event::Press:
                m_editor.SetMouseType(CEventAreaController::EventMousePress);
                m_editor.MouseLeftButtonPress(step.at, cursor);
                break;
            case Event::Move:
                m_editor.MouseMove(step.at, cursor);
                break;
            case Event::Release:
                m_editor.MouseLeftButtonRelease(step.at, cursor);
                m_editor.SetMouseType(CEventAreaController::EventMouseRelease);
                break;
            }
        }
    }

    QVector<tagOXEL_POLYGON_EX> Polygons()
    {
        QVector<tagOXEL_POLYGON_EX> polygons;
        m_editor.GetPolygonArea(polygons);
        return polygons;
    }

    QVector<tagOXEL_LINE_EX> Lines()
    {
        QVector<tagOXEL_LINE_EX> lines;
        m_editor.GetPlaneArea(lines);
        return lines;
    }

    QWidget m_window;
    CEventAreaController m_editor{&m_window};
    std::vector<Shapes> m_emitted;
    std::vector<int> m_selected;
};

class EventAreaEditing : public EventAreaControllerTest, public ::testing::WithParamInterface<Case>
{
};

std::vector<Step> Click(QPoint at)
{
    return {{Event::Press, at}, {Event::Release, at}};
}

std::vector<Step> Concat(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const Case kCases[] = {
    {"FourReleasesMakeAPolygon",
     Kind::EventAreaPolygon,
     0,
     0,
     {},
     {},
     Concat({Click(kSquare[0]), Click(kSquare[1]), Click(kSquare[2]), Click(kSquare[3])}),
     {{Marker(kSquare[0]), Polygon({kSquare[0]})},
      {Marker(kSquare[0]), Polygon({kSquare[0], kSquare[1]})},
      {Marker(kSquare[0]), Polygon({kSquare[0], kSquare[1], kSquare[2]})},
      {Marker(kSquare[0]), Polygon(kSquare)}},
     {},
     0,
     0},
    {"TheFifthReleaseEndsDrawing",
     Kind::EventAreaPolygon,
     0,
     2,
     {},
     {},
     Concat({Click(kSquare[0]), Click(kSquare[1]), Click(kSquare[2]), Click(kSquare[3]), Click({330, 270})}),
     {{Marker(kSquare[0]), Polygon({kSquare[0]})},
      {Marker(kSquare[0]), Polygon({kSquare[0], kSquare[1]})},
      {Marker(kSquare[0]), Polygon({kSquare[0], kSquare[1], kSquare[2]})},
      {Marker(kSquare[0]), Polygon(kSquare)}},
     {},
     -1,
     2},
    {"TheRubberBandFollowsTheHeldButtonOnly",
     Kind::EventAreaPolygon,
     0,
     0,
     {},
     {},
     Concat({Click(kSquare[0]), {{Event::Move, {330, 9}}, {Event::Press, kSquare[1]}, {Event::Move, {330, 18}}}}),
     {{Marker(kSquare[0]), Polygon({kSquare[0]})}, {Marker(kSquare[0]), Polygon({kSquare[0]})}},
     {},
     0,
     0},
    {"APressOutsideThePictureIsIgnored", Kind::EventAreaPolygon, 0, 0, {}, {}, Click({360, 90}), {}, {}, 0, 0},
    {"AClickWithoutADragClearsTheLineAndKeepsDrawing",
     Kind::EventAreaPlane,
     0,
     0,
     {},
     {},
     Click({110, 90}),
     {{Marker({110, 90}), Line(6, {110, 90}, {110, 90})}},
     {},
     0,
     0},
    {"ALineOnePixelBelowItsStartIsSteepened",
     Kind::EventAreaPlane,
     0,
     1,
     {},
     {},
     {{Event::Press, {110, 90}}, {Event::Release, {176, 91}}},
     {{Marker({110, 90}), Line(6, {110, 90}, {110, 90})}, {Marker({110, 90}), Line(6, {110, 90}, {176, 92})}},
     {},
     -1,
     1},
    {"AHorizontalLineEndsAboveItsStart",
     Kind::EventAreaPlane,
     0,
     0,
     {},
     {},
     {{Event::Press, {110, 90}}, {Event::Move, {143, 99}}, {Event::Release, {176, 90}}},
     {{Marker({110, 90}), Line(6, {110, 90}, {110, 90})},
      {Marker({110, 90}), Line(6, {110, 90}, {143, 99})},
      {Marker({110, 90}), Line(6, {110, 90}, {176, 87})}},
     {},
     -1,
     0},
    {"ADragThatWouldLeaveThePictureKeepsThePolygon",
     Kind::EventAreaPolygon,
     1,
     3,
     {PolygonRule(kNearRight), {}, {}, {}},
     {},
     {{Event::Press, {270, 108}}, {Event::Move, {335, 108}}},
     {{Marker(kNearRight[0]), Polygon(kNearRight)}, {Marker(kNearRight[0]), Polygon(kNearRight)}},
     {0},
     1,
     0},
    {"ADragMovesThePolygonWhole",
     Kind::EventAreaPolygon,
     1,
     0,
     {PolygonRule(kNearRight), {}, {}, {}},
     {},
     {{Event::Press, {330, 108}}, {Event::Move, {319, 117}}},
     {{Marker(kNearRight[0]), Polygon(kNearRight)},
      {Marker({253, 81}), Polygon({{253, 81}, {330, 81}, {330, 153}, {253, 153}})}},
     {0},
     1,
     0},
    {"AClickInTwoPolygonsSelectsTheHigher",
     Kind::EventAreaPolygon,
     1,
     3,
     {PolygonRule(kSquare), PolygonRule(kOverlapping), {}, {}},
     {},
     Click({198, 162}),
     {{Marker(kOverlapping[0]), Polygon(kOverlapping)}},
     {0, 1},
     1,
     1},
    {"ASelectClickOnALinePicksIt",
     Kind::EventAreaPlane,
     1,
     0,
     {},
     {LineRule({110, 90}, {220, 90}, 1), LineRule({110, 180}, {220, 180}, 2), {}, {}},
     Click({165, 180}),
     {{Marker({110, 180}), Line(5, {110, 180}, {220, 180})}},
     {1},
     1,
     1},
    {"ASelectClickBesideEveryLineRepeatsTheSelection",
     Kind::EventAreaPlane,
     1,
     0,
     {},
     {LineRule({110, 90}, {220, 90}, 1), {}, {}, {}},
     Click({165, 150}),
     {{Marker({110, 90}), Line(4, {110, 90}, {220, 90})}},
     {0},
     1,
     0},
    {"ADrawPressOutsideThePictureStartsNoLine",
     Kind::EventAreaPlane,
     0,
     0,
     {},
     {},
     {{Event::Press, {360, 90}}, {Event::Move, {176, 99}}, {Event::Release, {176, 99}}},
     {{}},
     {},
     0,
     0},
    {"ADrawPressOutsideThePictureLeavesTheLineThere",
     Kind::EventAreaPlane,
     0,
     0,
     {},
     {LineRule({110, 90}, {220, 180}, 1), {}, {}, {}},
     {{Event::Press, {360, 90}}, {Event::Move, {176, 99}}, {Event::Release, {176, 99}}},
     {{Marker({110, 90}), Line(4, {110, 90}, {220, 180})}},
     {},
     0,
     0},
    {"ADragMovesTheLineWhole",
     Kind::EventAreaPlane,
     1,
     0,
     {},
     {LineRule({110, 90}, {220, 180}, 2), {}, {}, {}},
     {{Event::Press, {165, 135}}, {Event::Move, {176, 144}}, {Event::Release, {176, 144}}},
     {{Marker({110, 90}), Line(5, {110, 90}, {220, 180})}, {Marker({121, 99}), Line(5, {121, 99}, {231, 189})}},
     {0},
     1,
     0},
    {"ALineDragStopsAtTheBorder",
     Kind::EventAreaPlane,
     1,
     0,
     {},
     {LineRule({242, 90}, {341, 171}, 0), {}, {}, {}},
     {{Event::Press, {286, 126}}, {Event::Move, {297, 135}}, {Event::Move, {308, 144}}},
     {{Marker({242, 90}), Line(6, {242, 90}, {341, 171})},
      {Marker({253, 99}), Line(6, {253, 99}, {352, 180})},
      {Marker({253, 99}), Line(6, {253, 99}, {352, 180})}},
     {0},
     1,
     0},
    {"ALineFromTheLeftEdgeIsNotHit",
     Kind::EventAreaPlane,
     1,
     1,
     {},
     {LineRule({0, 90}, {110, 90}, 1), LineRule({110, 180}, {220, 180}, 2), {}, {}},
     Concat({Click({55, 90}), {{Event::Press, {55, 90}}}}),
     {{Marker({110, 180}), Line(5, {110, 180}, {220, 180})}, {Marker({110, 180}), Line(5, {110, 180}, {220, 180})}},
     {1, 1},
     1,
     1},
    {"APressBesideThePolygonsDragsNone",
     Kind::EventAreaPolygon,
     1,
     0,
     {PolygonRule(kSquare), {}, {}, {}},
     {},
     {{Event::Press, {33, 27}}, {Event::Move, {121, 99}}},
     {{Marker(kSquare[0]), Polygon(kSquare)}, {Marker(kSquare[0]), Polygon(kSquare)}},
     {},
     1,
     0},
    {"APressBesideTheLinesDragsNone",
     Kind::EventAreaPlane,
     1,
     0,
     {},
     {LineRule({110, 90}, {220, 180}, 2), {}, {}, {}},
     {{Event::Press, {132, 135}}, {Event::Move, {165, 135}}},
     {{Marker({110, 90}), Line(5, {110, 90}, {220, 180})}, {Marker({110, 90}), Line(5, {110, 90}, {220, 180})}},
     {0},
     1,
     0},
    {"AnIdleMoveRedrawsTheSelectedPolygon",
     Kind::EventAreaPolygon,
     -1,
     0,
     {PolygonRule(kSquare), {}, {}, {}},
     {},
     {{Event::Move, {33, 27}}, {Event::Move, {360, 27}}},
     {{Marker(kSquare[0]), Polygon(kSquare)}},
     {},
     -1,
     0},
};

TEST_P(EventAreaEditing, EmitsTheShapesOfTheRuleEdited)
{
    const Case& row = GetParam();
    m_editor.SetEventAreaType(row.kind);
    m_editor.SetEventOperateID(row.operateID);
    if (!row.polygons.empty())
    {
        QVector<tagOXEL_POLYGON_EX> polygons(row.polygons.begin(), row.polygons.end());
        m_editor.SetPolygonArea(polygons);
    }
    if (!row.lines.empty())
    {
        QVector<tagOXEL_LINE_EX> lines(row.lines.begin(), row.lines.end());
        m_editor.SetPlaneArea(lines);
    }
    m_editor.SetEventOperateType(row.operateType);
    m_emitted.clear();
    Play(row.steps);
    EXPECT_THAT(m_emitted, ::testing::ElementsAreArray(row.emitted));
    EXPECT_EQ(m_selected, row.selected);
    EXPECT_EQ(m_editor.GetEventOperateType(), row.operateTypeAfter);
    EXPECT_EQ(m_editor.GetEventOperateID(), row.operateIDAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, EventAreaEditing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(EventAreaControllerTest, APolygonIsKeptInFractionsOfThePicture)
{
    m_editor.SetEventAreaType(Kind::EventAreaPolygon);
    m_editor.SetEventOperateID(1);
    for (const QPoint& at : kSquare)
    {
        Play(Click(at));
    }
    const QVector<tagOXEL_POLYGON_EX> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_EQ(polygons[0].dwPointNum, 0u);
    EXPECT_EQ(polygons[1].dwPointNum, 4u);
    EXPECT_FLOAT_EQ(polygons[1].struPos[2].fX, 0.625f);
    EXPECT_FLOAT_EQ(polygons[1].struPos[2].fY, 0.625f);
}

TEST_F(EventAreaControllerTest, ThePagesGetPolygonsInsideThePictureAndEmptyOnesAtTheOrigin)
{
    m_editor.SetEventAreaType(Kind::EventAreaPolygon);
    QVector<tagOXEL_POLYGON_EX> polygons{PolygonRule(kSquare), {}, {}, {}};
    polygons[0].struPos[1].fX = 1.25f;
    polygons[0].struPos[3].fY = -0.5f;
    m_editor.SetPolygonArea(polygons);
    // The rubber band of an empty slot leaves a vertex behind the count.
    m_editor.SetEventOperateID(1);
    m_editor.SetEventOperateType(0);
    Play({{Event::Move, {33, 27}}});
    const QVector<tagOXEL_POLYGON_EX> given = Polygons();
    ASSERT_EQ(given.size(), 4);
    EXPECT_EQ(given[0].struPos[1].fX, 1.0f);
    EXPECT_EQ(given[0].struPos[3].fY, 0.0f);
    EXPECT_EQ(given[0].struPos[2].fX, 0.625f);
    EXPECT_EQ(given[1].struPos[0].fX, 0.0f);
    EXPECT_EQ(given[1].struPos[0].fY, 0.0f);
}

TEST_F(EventAreaControllerTest, ALineIsNeverFlatterThanTheMinimumSlope)
{
    m_editor.SetEventAreaType(Kind::EventAreaPlane);
    m_editor.SetEventOperateID(0);
    Play({{Event::Press, {110, 90}}, {Event::Release, {176, 91}}});
    m_editor.SetEventOperateID(1);
    m_editor.SetEventOperateType(0);
    Play({{Event::Press, {110, 90}}, {Event::Release, {176, 90}}});
    const QVector<tagOXEL_LINE_EX> lines = Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].struEnd.fY, static_cast<float>(0.3125f + 0.007));
    EXPECT_EQ(lines[1].struEnd.fY, static_cast<float>(0.3125f - 0.007));
    EXPECT_EQ(lines[1].struEnd.fX, 0.5f);

    // A click without a drag leaves the slot empty.
    m_editor.SetEventOperateID(2);
    m_editor.SetEventOperateType(0);
    Play(Click({110, 90}));
    const tagOXEL_LINE_EX cleared = Lines()[2];
    EXPECT_EQ(cleared.struStart.fX, 0.0f);
    EXPECT_EQ(cleared.struStart.fY, 0.0f);
    EXPECT_EQ(cleared.struEnd.fX, 0.0f);
    EXPECT_EQ(cleared.struEnd.fY, 0.0f);
}

TEST_F(EventAreaControllerTest, DeletingOnePolygonShowsTheOthersInRed)
{
    m_editor.SetEventAreaType(Kind::EventAreaPolygon);
    const std::vector<QPoint> low{{22, 18}, {88, 18}, {88, 54}, {22, 54}};
    const std::vector<QPoint> right{{242, 18}, {330, 18}, {330, 54}, {242, 54}};
    QVector<tagOXEL_POLYGON_EX> polygons{PolygonRule(low), PolygonRule(kSquare), PolygonRule(kNearRight),
                                         PolygonRule(right)};
    m_editor.SetPolygonArea(polygons);
    m_editor.SetEventOperateID(1);
    m_emitted.clear();
    m_editor.Delete();
    ASSERT_EQ(m_emitted.size(), 1u);
    EXPECT_THAT(m_emitted[0],
                ::testing::ElementsAre(Marker(low[0]), Polygon(low, kRed), Polygon({}, kGreen), Marker(kNearRight[0]),
                                       Polygon(kNearRight, kRed), Marker(right[0]), Polygon(right, kRed)));
    EXPECT_EQ(Polygons()[1].dwPointNum, 0u);

    m_editor.DeleteAll();
    EXPECT_TRUE(m_emitted.back().empty());
    for (const tagOXEL_POLYGON_EX& polygon : Polygons())
    {
        EXPECT_EQ(polygon.dwPointNum, 0u);
    }
}

TEST_F(EventAreaControllerTest, TheDirectionChoosesTheLineKind)
{
    m_editor.SetEventAreaType(Kind::EventAreaPlane);
    QVector<tagOXEL_LINE_EX> lines{LineRule({110, 90}, {220, 180}, 0), {}, {}, {}};
    m_editor.SetPlaneArea(lines);
    m_editor.SetEventOperateID(0);
    m_editor.SetModeType(1);
    m_emitted.clear();
    m_editor.SetPlaneDirect(2);
    m_editor.SetPlaneDirect(1);
    m_editor.SetPlaneDirect(0);
    m_editor.SetPlaneDirect(3);
    ASSERT_EQ(m_emitted.size(), 4u);
    const int kinds[] = {5, 4, 6, 0};
    for (std::size_t i = 0; i < 4; ++i)
    {
        Shape line = Line(kinds[i], {110, 90}, {220, 180});
        line.mode = 1;
        EXPECT_THAT(m_emitted[i], ::testing::ElementsAre(Marker({110, 90}), line)) << i;
    }
    EXPECT_EQ(Lines()[0].iDirect, 3);

    m_editor.Delete();
    EXPECT_TRUE(m_emitted.back().empty());
    EXPECT_EQ(Lines()[0].struStart.fX, 0.0f);
    EXPECT_EQ(Lines()[0].iDirect, 3) << "the direction stays";
}

TEST_F(EventAreaControllerTest, RulesOfTheOtherKindAreNotGivenOrTaken)
{
    m_editor.SetEventAreaType(Kind::EventAreaPlane);
    EXPECT_TRUE(Polygons().isEmpty());
    QVector<tagOXEL_POLYGON_EX> polygons{PolygonRule(kSquare)};
    m_editor.SetPolygonArea(polygons);
    m_editor.SetEventAreaType(Kind::EventAreaPolygon);
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(Polygons()[0].dwPointNum, 0u);
}

TEST_F(EventAreaControllerTest, ThereAreAlwaysFourRuleSlots)
{
    m_editor.SetEventAreaType(Kind::EventAreaPolygon);
    QVector<tagOXEL_POLYGON_EX> two{PolygonRule(kSquare), PolygonRule(kNearRight)};
    m_editor.SetPolygonArea(two);
    QVector<tagOXEL_POLYGON_EX> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_EQ(polygons[1].dwPointNum, 4u);
    EXPECT_EQ(polygons[3].dwPointNum, 0u);
    // The empty slots answer the select test and the draw mode like any other.
    m_editor.SetEventOperateID(3);
    m_editor.SetEventOperateType(0);
    Play(Click({11, 9}));
    EXPECT_EQ(Polygons()[3].dwPointNum, 1u);

    QVector<tagOXEL_POLYGON_EX> six(6, PolygonRule(kSquare));
    six[4] = PolygonRule(kNearRight);
    m_editor.SetPolygonArea(six);
    polygons = Polygons();
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_EQ(polygons[3].struPos[0].fX, 0.3125f);

    m_editor.SetEventAreaType(Kind::EventAreaPlane);
    QVector<tagOXEL_LINE_EX> one{LineRule({110, 90}, {220, 90}, 1)};
    m_editor.SetPlaneArea(one);
    EXPECT_EQ(Lines().size(), 4);
}

TEST_F(EventAreaControllerTest, OperateIDsOutsideTheSlotsAreIgnored)
{
    for (const int id : {-1, 4, 9})
    {
        m_editor.SetEventAreaType(Kind::EventAreaPolygon);
        m_editor.SetEventOperateID(id);
        m_editor.SetEventOperateType(0);
        m_emitted.clear();
        Play(Concat({Click(kSquare[0]), {{Event::Move, kSquare[1]}}}));
        m_editor.Delete();
        EXPECT_TRUE(m_emitted.empty()) << id;
        for (const tagOXEL_POLYGON_EX& polygon : Polygons())
        {
            EXPECT_EQ(polygon.dwPointNum, 0u) << id;
        }
        m_editor.SetEventAreaType(Kind::EventAreaPlane);
        m_editor.SetEventOperateID(id);
        Play({{Event::Press, {110, 90}}, {Event::Move, {176, 99}}, {Event::Release, {176, 99}}});
        m_editor.SetPlaneDirect(2);
        m_editor.Delete();
        EXPECT_TRUE(m_emitted.empty()) << id;
        for (const tagOXEL_LINE_EX& line : Lines())
        {
            EXPECT_EQ(line.struEnd.fX, 0.0f) << id;
            EXPECT_EQ(line.iDirect, 0) << id;
        }
    }
}

TEST_F(EventAreaControllerTest, TheOtherKindsGoToTheirHandlersWithTheCursor)
{
    m_editor.SetEventAreaType(Kind::EventAreaMotion);
    m_emitted.clear();
    m_editor.SetWholeAreaEnable(true);
    ASSERT_EQ(m_emitted.size(), 1u);
    ASSERT_EQ(m_emitted[0].size(), 1u);
    EXPECT_EQ(m_emitted[0][0].rows, 18);
    EXPECT_EQ(m_emitted[0][0].columns, 22);
    QVector<bool> cells;
    m_editor.GetCellInfo(cells);
    EXPECT_EQ(cells.count(true), 18 * 22);
    QCursor cursor(Qt::CrossCursor);
    m_editor.MouseMove(QPoint(20, 20), cursor);
    EXPECT_EQ(cursor.shape(), Qt::ArrowCursor) << "the grid shows the arrow";
    EXPECT_EQ(m_editor.GetCoverArea(), QRect());

    m_editor.SetEventAreaType(Kind::EventAreaCover);
    const QRect cover(QPoint(100, 100), QPoint(200, 150));
    m_editor.SetCoverArea(cover);
    EXPECT_EQ(m_editor.GetCoverArea(), cover);
    QCursor hand;
    m_editor.MouseMove(QPoint(150, 125), hand);
    EXPECT_EQ(hand.shape(), Qt::OpenHandCursor);
    m_editor.DeleteCoverArea();
    EXPECT_EQ(m_editor.GetCoverArea(), QRect());
    EXPECT_TRUE(m_emitted.back().empty());

    m_editor.SetEventAreaType(Kind::EventAreaMotionExpert);
    EXPECT_FALSE(m_editor.GetMotionStatus());
    m_emitted.clear();
    Play({{Event::Press, {40, 20}}, {Event::Move, {70, 50}}, {Event::Release, {100, 80}}});
    EXPECT_TRUE(m_editor.GetMotionStatus());
    ASSERT_FALSE(m_emitted.empty());
    m_emitted.clear();
    m_editor.ShowMotionExpertRect();
    ASSERT_EQ(m_emitted.size(), 1u);
    ASSERT_EQ(m_emitted[0].size(), 1u);
    EXPECT_EQ(m_emitted[0][0].points, (std::vector<QPoint>{{40, 20}, {100, 80}}));
    m_editor.DeleteMotionExpertAll();
    EXPECT_TRUE(m_emitted.back().empty());
}

TEST_F(EventAreaControllerTest, WithoutAKindTheMouseChangesNothing)
{
    m_editor.SetEventOperateType(0);
    m_emitted.clear();
    Play(Concat({Click(kSquare[0]), {{Event::Move, kSquare[1]}}}));
    EXPECT_TRUE(m_emitted.empty());
    EXPECT_EQ(m_editor.GetCoverArea(), QRect());
}
} // namespace
