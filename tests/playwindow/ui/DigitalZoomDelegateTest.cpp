// The digital zoom over a 400 x 300 frame: the regions that drags and wheel steps announce (nested zooms, the
// 32-pixel minimum, the way back to the whole picture), the rubber band as overlay and as drawn lines, the
// cursor, and a closed mode that reacts to nothing.

#include "playwindow/ui/DigitalZoomDelegate.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <string>
#include <variant>

namespace
{
using OxelPlayWindow::CDigitalZoomDelegate;
using Region = std::array<double, 4>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Four times -1 is announced after a drag to the left or upwards, after a click and on closing.
// Wheeling all the way out ends at {0, 0, 1, 1} instead, and RegionNear tells the two apart.
const Region kWhole{-1, -1, -1, -1};
// Left, top, right, bottom as fractions of the 400 x 300 frame: 100 / 400, 100 / 300, 300 / 400
// and 250 / 300.
const Region kFirst{0.25, 1.0 / 3, 0.75, 250.0 / 300};

// The frame: counts the presses that reach its own handler.
class CTarget : public QWidget
{
public:
    // Shows that the zoom, while watching the frame's events, still lets a press through to the
    // frame itself.
    int m_iPresses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++m_iPresses; }
};

// button is the one that goes down and up, held is the state of all buttons during press and move.
// Keeping them apart allows a left press while the right button is down too.
struct Drag
{
    QPoint from;
    QPoint to;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::MouseButtons held = Qt::LeftButton;
};
// delta is the vertical angle of the wheel: 120 is one notch, positive zooms in, and 0 is an event
// without any turn.
struct Wheel
{
    QPoint at;
    int delta;
};
// Carries no data; Run answers it with ClearDraw, which forgets the region without announcing
// anything.
struct Clear
{
};
using Step = std::variant<Drag, Wheel, Clear>;

// Gives kFirst from the whole picture.
Drag first()
{
    return Drag{{100, 100}, {300, 250}};
}

// The signal carries floats, so a value such as 1/3 does not come back equal to the double in the
// table. The tolerance of 1e-5 absorbs that and is still far finer than one pixel of the frame,
// 1/400.
MATCHER_P(RegionNear, expected, "")
{
    for (size_t i = 0; i < 4; ++i)
    {
        if (std::abs(arg[i] - expected[i]) > 1e-5)
        {
            return false;
        }
    }
    return true;
}

class DigitalZoomDelegateTest : public ::testing::Test
{
protected:
    // Also called by hand for every row of the gesture table, so it has to undo whatever an
    // earlier run left behind and not just fill a fresh fixture.
    void SetUp() override
    {
        OxelGUIToolkitSim::ClearDrawnLines();
        m_regions.clear();
        m_changes.clear();
        m_shapes.clear();
        // The old delegate goes first, because the next line destroys the frame it may still be
        // watching.
        m_pZoom.reset();
        m_pTarget = std::make_unique<CTarget>();
        m_pTarget->resize(400, 300);
        m_pZoom = std::make_unique<CDigitalZoomDelegate>(nullptr);
        // No context object is given, so these connections last as long as the delegate and end
        // when the next SetUp replaces it.
        QObject::connect(m_pZoom.get(), &CDigitalZoomDelegate::SignalDigitalZoomRegion,
                         [this](float l, float t, float r, float b) {
                             m_regions.push_back({l, t, r, b});
                         });
        QObject::connect(m_pZoom.get(), &CDigitalZoomDelegate::SignalDigitalZoomChanged,
                         [this](bool on) { m_changes.push_back(on); });
        QObject::connect(m_pZoom.get(), &CDigitalZoomDelegate::SignalDrawDigitalZoom,
                         [this](const QVector<Medrion::Sharp>& shapes) { m_shapes.push_back(shapes); });
    }
    // The drawn lines are kept by the toolkit simulation and not by the fixture, so without this
    // they would show up in later tests.
    void TearDown() override { OxelGUIToolkitSim::ClearDrawnLines(); }

    // sendEvent delivers before it returns, so a test can check the announcements right after the
    // call without running an event loop.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, m_pTarget->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pTarget.get(), &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, at, button, held);
    }
    // Qt names no button as the cause of a move; what is pressed shows only in the held state.
    void Move(QPoint at, Qt::MouseButtons held = Qt::LeftButton) { Mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
    // The held state is empty because it describes the buttons after the release.
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Send(QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(m_pTarget.get(), &event);
    }
    // The frame is never shown, and Qt puts off the resize event of a hidden widget. It is
    // therefore sent by hand, with the old size read before resize() overwrites it.
    void Resize(QSize size)
    {
        const QSize old = m_pTarget->size();
        m_pTarget->resize(size);
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(m_pTarget.get(), &event);
    }

    // A drag is a press, one single move and a release at the end point. A click is written as a
    // drag whose two points are equal, so it contains a move as well.
    void Run(const Step& step)
    {
        if (const auto* drag = std::get_if<Drag>(&step))
        {
            Press(drag->from, drag->button, drag->held);
            Move(drag->to, drag->held);
            Release(drag->to, drag->button);
        }
        else if (const auto* wheel = std::get_if<Wheel>(&step))
        {
            // Sent straight to the frame whatever the position says, which is how a step at a
            // point outside the frame can be tried at all.
            QWheelEvent event(wheel->at, m_pTarget->mapToGlobal(wheel->at), QPoint(), QPoint(0, wheel->delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_pTarget.get(), &event);
        }
        else
        {
            m_pZoom->ClearDraw();
        }
    }

    // Also checks frame size, colour and width of each recorded line. It reads without clearing,
    // so lines of several Draw calls add up until ClearDrawnLines is called.
    std::vector<std::array<int, 4>> Lines() const
    {
        std::vector<std::array<int, 4>> lines;
        for (const OxelGUIToolkitSim::DrawnLine& line : OxelGUIToolkitSim::DrawnLines())
        {
            EXPECT_EQ(line.width, m_pTarget->width());
            EXPECT_EQ(line.height, m_pTarget->height());
            EXPECT_EQ(std::make_tuple(line.red, line.green, line.blue, line.lineWidth),
                      std::make_tuple(172, 168, 168, 1));
            lines.push_back({line.x1, line.y1, line.x2, line.y2});
        }
        return lines;
    }

    // Declared before m_pZoom: members are destroyed in reverse order, so the delegate goes before
    // its frame.
    std::unique_ptr<CTarget> m_pTarget;
    std::unique_ptr<CDigitalZoomDelegate> m_pZoom;
    std::vector<Region> m_regions;
    std::vector<bool> m_changes;
    // One entry per overlay update. An empty list is an update too: it takes the band away.
    std::vector<QVector<Medrion::Sharp>> m_shapes;
};

TEST_F(DigitalZoomDelegateTest, GesturesAnnounceTheseRegions)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        // One region per announcement, not per step: a refused or ignored step adds nothing, so
        // this list can be shorter than the steps.
        std::vector<Region> expected;
        // The last row uses 33 x 33, just above the minimum. One notch in leaves 33 * 0.98 = 32.34
        // pixels and is accepted; a second would leave about 31.7 and is dropped.
        QSize size = QSize(400, 300);
    };
    // The qualified call is needed because the new variable hides the function of the same name
    // from here on.
    const Drag first = ::first();
    // A drag is measured against the region already shown. After kFirst, half a picture wide and
    // high, dragging from (0, 0) to (200, 150) takes half of each: 0.25 + 0.5 * 0.5 = 0.5 on the
    // right. A notch in removes 1/50 of the size, shared out by the pointer's position: 0.01 on
    // each side at the centre, 0.02 on the right and bottom at (0, 0).
    const Case cases[] = {
        {"a drag right and down", {first}, {kFirst}},
        {"a second drag lands inside the first",
         {first, Drag{{0, 0}, {200, 150}}},
         {kFirst, {0.25, 1.0 / 3, 0.5, 1.0 / 3 + 0.25}}},
        {"30 pixels wide is refused and the region stays",
         {first, Drag{{10, 10}, {40, 200}}, Drag{{0, 0}, {400, 300}}},
         {kFirst, kFirst}},
        {"a drag to the left shows the whole picture",
         {first, Drag{{300, 100}, {100, 250}}, first},
         {kFirst, kWhole, kFirst}},
        {"a drag upwards shows the whole picture", {Drag{{100, 250}, {300, 100}}}, {kWhole}},
        {"a click shows the whole picture", {first, Drag{{200, 200}, {200, 200}}}, {kFirst, kWhole}},
        {"a purely horizontal drag counts as downwards and is too low", {Drag{{100, 100}, {300, 100}}}, {}},
        {"a drag past the frame ends at its edge", {Drag{{200, 150}, {500, 400}}}, {{0.5, 0.5, 1, 1}}},
        {"a nested drag past the frame ends at the first region",
         {first, Drag{{200, 150}, {500, 400}}},
         {kFirst, {0.5, 1.0 / 3 + 0.25, 0.75, 250.0 / 300}}},
        {"after the region is cleared a drag starts from the whole picture", {first, Clear{}, first}, {kFirst, kFirst}},
        {"the right button starts nothing", {Drag{{100, 100}, {300, 250}, Qt::RightButton, Qt::RightButton}}, {}},
        {"two buttons start nothing",
         {Drag{{100, 100}, {300, 250}, Qt::LeftButton, Qt::LeftButton | Qt::RightButton}},
         {}},
        {"the wheel zooms in around the centre", {Wheel{{200, 150}, 120}}, {{0.01, 0.01, 0.99, 0.99}}},
        {"the wheel zooms in around the pointer", {Wheel{{0, 0}, 120}}, {{0, 0, 0.98, 0.98}}},
        {"the wheel out with no region does nothing", {Wheel{{200, 150}, -120}}, {}},
        {"a wheel event that did not turn leaves the zoom as it is",
         {Wheel{{200, 150}, 120}, Wheel{{200, 150}, 0}},
         {{0.01, 0.01, 0.99, 0.99}}},
        {"the wheel outside the frame does nothing", {Wheel{{450, 100}, 120}, Wheel{{100, 300}, 120}}, {}},
        {"the wheel out along the left edge grows only to the right",
         {Drag{{0, 75}, {200, 225}}, Wheel{{100, 150}, -120}},
         {{0, 0.25, 0.5, 0.75}, {0, 0.25 - 0.5 / 3 / 50, 0.51, 0.75 + 0.5 * 2 / 3 / 50}}},
        {"zooming out all the way keeps the whole picture as a region",
         {Wheel{{200, 150}, 120}, Wheel{{200, 150}, -120}, Wheel{{200, 150}, -120}},
         {{0.01, 0.01, 0.99, 0.99}, {0, 0, 1, 1}, {0, 0, 1, 1}}},
        {"a wheel step below 32 pixels is dropped",
         {Wheel{{16, 16}, 120}, Wheel{{16, 16}, 120}, Wheel{{16, 16}, -120}},
         {{16.0 / 33 / 50, 16.0 / 33 / 50, 1 - 17.0 / 33 / 50, 1 - 17.0 / 33 / 50}, {0, 0, 1, 1}},
         QSize(33, 33)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        SetUp();
        // Set before OpenDraw, as this plain resize sends the hidden frame no event that would
        // tell an open mode about it.
        m_pTarget->resize(test.size);
        ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
        for (const Step& step : test.steps)
        {
            Run(step);
        }
        // The loop below indexes m_regions by the expected count, so a different number has to
        // stop the test here.
        ASSERT_EQ(m_regions.size(), test.expected.size());
        for (size_t i = 0; i < test.expected.size(); ++i)
        {
            EXPECT_THAT(m_regions[i], RegionNear(test.expected[i])) << "announcement " << i;
        }
        // Even a drag back to the whole picture leaves the mode open; in this fixture only
        // CloseDraw ends it.
        EXPECT_TRUE(m_pZoom->IsDrawing());
    }
}

TEST_F(DigitalZoomDelegateTest, TheBandShowsWhileDraggingAndGoesOnRelease)
{
    ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
    m_pZoom->Draw(0, nullptr, 0);
    EXPECT_THAT(Lines(), IsEmpty());

    Press({100, 100});
    Move({300, 250});
    m_pZoom->Draw(0, nullptr, 0);
    // The order matters to ElementsAre: two lines leave the corner where the drag began, then two
    // leave the pointer's corner.
    EXPECT_THAT(Lines(), ElementsAre(std::array<int, 4>{100, 100, 100, 250}, std::array<int, 4>{100, 100, 300, 100},
                                     std::array<int, 4>{300, 250, 300, 100}, std::array<int, 4>{300, 250, 100, 250}));
    ASSERT_EQ(m_shapes.size(), 1u);
    ASSERT_EQ(m_shapes[0].size(), 1);
    const Medrion::Sharp& band = m_shapes[0][0];
    EXPECT_EQ(band.iType, 1);
    EXPECT_FALSE(band.bBoxFlag);
    // Red sits in the lowest byte: 0xAC is 172 and 0xA8 is 168, the same grey that Lines()
    // expects.
    EXPECT_EQ(band.iColor, 0xA8A8AC);
    ASSERT_EQ(band.vecPoints.size(), 2u);
    EXPECT_EQ(std::make_pair(band.vecPoints[0].x, band.vecPoints[0].y), std::make_pair(100, 100));
    EXPECT_EQ(std::make_pair(band.vecPoints[1].x, band.vecPoints[1].y), std::make_pair(300, 250));
    EXPECT_TRUE(band.vecCells.empty());
    EXPECT_EQ(band.szText[0], '\0');
    EXPECT_FALSE(band.bTextFlag);
    EXPECT_EQ(band.iMode, 2);

    // Past the frame the band stops at its last pixel.
    OxelGUIToolkitSim::ClearDrawnLines();
    Move({500, 400});
    m_pZoom->Draw(0, nullptr, 0);
    EXPECT_THAT(Lines(), ElementsAre(std::array<int, 4>{100, 100, 100, 299}, std::array<int, 4>{100, 100, 399, 100},
                                     std::array<int, 4>{399, 299, 399, 100}, std::array<int, 4>{399, 299, 100, 299}));
    ASSERT_EQ(m_shapes.size(), 2u);
    // The overlay stops at pixel (399, 299), while the region announced for a drag past the edge
    // reaches 1.
    EXPECT_EQ(std::make_pair(m_shapes[1][0].vecPoints[1].x, m_shapes[1][0].vecPoints[1].y), std::make_pair(399, 299));

    OxelGUIToolkitSim::ClearDrawnLines();
    Release({500, 400});
    m_pZoom->Draw(0, nullptr, 0);
    EXPECT_THAT(Lines(), IsEmpty());
    ASSERT_EQ(m_shapes.size(), 3u);
    EXPECT_TRUE(m_shapes[2].isEmpty());
    // The frame's own handler saw the press too.
    EXPECT_EQ(m_pTarget->m_iPresses, 1);
}

TEST_F(DigitalZoomDelegateTest, TheBandFollowsTheFrameSize)
{
    ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
    // Resized after opening, so the new size can reach the delegate only through the resize event.
    Resize(QSize(800, 600));
    Press({200, 200});
    Move({600, 500});
    m_pZoom->Draw(0, nullptr, 0);
    ASSERT_EQ(Lines().size(), 4u);
    // The end at y = 500 fits 800 x 600 only; held to the old frame it would have stopped at 299.
    EXPECT_EQ(Lines()[0], (std::array<int, 4>{200, 200, 200, 500}));
    Release({600, 500});
    // The wheel only reacts inside the frame recorded at the last resize.
    Run(Wheel{{700, 550}, 120});
    // One region comes from the drag and one from the wheel, whose point (700, 550) lies outside
    // the old 400 x 300.
    EXPECT_EQ(m_regions.size(), 2u);
}

TEST_F(DigitalZoomDelegateTest, OpeningAndClosingAnnounceTheMode)
{
    EXPECT_FALSE(m_pZoom->OpenDraw(nullptr));
    EXPECT_FALSE(m_pZoom->IsDrawing());
    EXPECT_EQ(m_pZoom->GetType(), 1);
    m_pZoom->CloseDraw(); // closed already: nothing
    EXPECT_THAT(m_changes, IsEmpty());
    EXPECT_THAT(m_regions, IsEmpty());

    ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
    EXPECT_TRUE(m_pZoom->IsDrawing());
    EXPECT_THAT(m_changes, ElementsAre(true));
    EXPECT_EQ(m_pTarget->cursor().shape(), Qt::ArrowCursor); // changes only when the pointer enters

    Run(first());
    // Pressed and moved but not released, so that closing meets a drag in progress.
    Press({100, 100});
    Move({300, 250});
    ASSERT_FALSE(m_shapes.empty());
    ASSERT_FALSE(m_shapes.back().isEmpty());
    m_pZoom->CloseDraw();
    EXPECT_FALSE(m_pZoom->IsDrawing());
    // A band cut short by closing leaves no rectangle over the video.
    ASSERT_FALSE(m_shapes.empty());
    EXPECT_TRUE(m_shapes.back().isEmpty());
    EXPECT_THAT(m_changes, ElementsAre(true, false));
    // The second region comes from closing. The interrupted drag announces none of its own.
    EXPECT_THAT(m_regions, ElementsAre(RegionNear(kFirst), RegionNear(kWhole)));
    m_pZoom->Draw(0, nullptr, 0);
    EXPECT_THAT(Lines(), IsEmpty());

    // The filter is gone: nothing reacts any more.
    const size_t shapes = m_shapes.size();
    // The late release belongs to the drag that closing cut short and must not complete it.
    Release({300, 250});
    Run(first());
    Run(Wheel{{200, 150}, 120});
    EXPECT_EQ(m_regions.size(), 2u);
    EXPECT_EQ(m_shapes.size(), shapes);

    // Reopened, the zoom starts from the whole picture.
    ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
    // Had the old region survived, the same drag would be nested in it and start at 0.25 + 0.25 *
    // 0.5 = 0.375 instead of 0.25.
    Run(first());
    EXPECT_THAT(m_regions.back(), RegionNear(kFirst));
}

TEST_F(DigitalZoomDelegateTest, TheCursorChangesWhileThePointerIsOverTheFrame)
{
    ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
    Send(QEvent::Enter);
    const QCursor shown = m_pTarget->cursor();
    const QImage expected = QPixmap(":/Tessel/PTZ/Images/Public/Component/PTZ/EZoom.png").toImage();
    // Two null images compare equal, so a missing resource would otherwise let the comparison
    // below pass.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(shown.pixmap().toImage(), expected);
    EXPECT_EQ(shown.hotSpot(), QPoint(11, 11));
    EXPECT_EQ(m_pZoom->GetMouseCursor().hotSpot(), QPoint(11, 11));

    Send(QEvent::Leave);
    EXPECT_EQ(m_pTarget->cursor().shape(), Qt::ArrowCursor);
    Send(QEvent::Enter);
    // Closed with the pointer still inside: the arrow has to come back without a Leave event.
    m_pZoom->CloseDraw();
    EXPECT_EQ(m_pTarget->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DigitalZoomDelegateTest, RegionChecks)
{
    EXPECT_FALSE(m_pZoom->IsValidRegion(0, 0, 1, 1)); // no frame
    ASSERT_TRUE(m_pZoom->OpenDraw(m_pTarget.get()));
    EXPECT_TRUE(m_pZoom->IsValidRegion(0, 0, 1, 1));
    // Exactly 32 pixels is still too small, and 33 is enough. Width and height are each tried
    // alone, since either one is enough to refuse the region.
    EXPECT_FALSE(m_pZoom->IsValidRegion(0, 0, 32.0f / 400, 1));
    EXPECT_TRUE(m_pZoom->IsValidRegion(0, 0, 33.0f / 400, 33.0f / 300));
    EXPECT_FALSE(m_pZoom->IsValidRegion(0, 0, 1, 32.0f / 300));
}
} // namespace
