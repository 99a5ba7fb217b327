// An event play window on an X server over a camera of the simulated recorder: the test pattern plays, and the
// areas the operator drags with the mouse (motion grid, cover rectangle, region polygon, crossing line) appear
// over it; a lost stream puts its tip over the picture. With TESSEL_SCREENSHOT_PREFIX set, each step's screen is
// saved as <prefix><n>.png (ImageMagick's import), for a person to look at.

#include "playwindow/ui/EventArea/EventPlayWindow.h"

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/ui/LiveViewEventTip.h"

#include <Pendra/Sim.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace tessel::test
{
namespace
{
constexpr unsigned int kCameraID = 52;
constexpr int kWidth = 352;
constexpr int kHeight = 288;

bool Near(const QColor& left, const QColor& right, int tolerance = 40)
{
    return std::abs(left.red() - right.red()) <= tolerance && std::abs(left.green() - right.green()) <= tolerance &&
           std::abs(left.blue() - right.blue()) <= tolerance;
}

void SaveScreen(int number)
{
    const char* prefix = std::getenv("TESSEL_SCREENSHOT_PREFIX");
    if (prefix != nullptr && *prefix != '\0')
    {
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QString::fromLocal8Bit(prefix) + QString::number(number) + QStringLiteral(".png")});
    }
}

class EventPlayWindowOnScreen : public CLiveViewWorldTest
{
protected:
    void SetUp() override
    {
        CLiveViewWorldTest::SetUp();
        AddCamera(kCameraID, "Gate", 2);
        m_pWindow = std::make_unique<CEventPlayWindow>(&m_plugin);
        m_pWindow->setFixedSize(kWidth, kHeight);
        m_pWindow->move(40, 40);
        m_pWindow->show();
    }

    void TearDown() override
    {
        m_pWindow.reset();
        CLiveViewWorldTest::TearDown();
    }

    QImage Picture() const
    {
        const QPoint origin = m_pWindow->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), kWidth, kHeight)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Through the window system, as the operator's mouse would: press, steps of the way, release.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QWindow* window = m_pWindow->windowHandle();
        QTest::mouseMove(window, from);
        QTest::mousePress(window, button, Qt::NoModifier, from);
        for (int step = 1; step <= 8; ++step)
        {
            QTest::mouseMove(window, from + (to - from) * step / 8);
        }
        QTest::mouseRelease(window, button, Qt::NoModifier, to);
    }

    void Click(QPoint at) { Drag(at, at); }

    // Whether `colour` is within a pixel of the point: edges drawn smooth spread over their neighbours.
    static bool NearPoint(const QImage& image, const QPoint& point, const QColor& colour)
    {
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                const QPoint at = point + QPoint(dx, dy);
                if (image.rect().contains(at) && Near(image.pixelColor(at), colour, 30))
                {
                    return true;
                }
            }
        }
        return false;
    }

    // The share of the points near which `colour` shows on the screen but did not before the drawing.
    static double Drawn(const QImage& before, const QImage& after, const std::vector<QPoint>& points,
                        const QColor& colour)
    {
        int candidates = 0;
        int drawn = 0;
        for (const QPoint& point : points)
        {
            if (NearPoint(before, point, colour))
            {
                continue;
            }
            ++candidates;
            drawn += NearPoint(after, point, colour) ? 1 : 0;
        }
        return candidates > 0 ? static_cast<double>(drawn) / candidates : 0.0;
    }

    static std::vector<QPoint> Segment(QPoint from, QPoint to)
    {
        std::vector<QPoint> points;
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int i = 2; i <= steps - 2; i += 3)
        {
            points.push_back(from + (to - from) * i / steps);
        }
        return points;
    }

    bool WaitDrawn(const QImage& before, const std::vector<QPoint>& points, const QColor& colour, QImage& after)
    {
        return WaitFor(
            [&]
            {
                after = Picture();
                return Drawn(before, after, points, colour) > 0.9;
            });
    }

    std::unique_ptr<CEventPlayWindow> m_pWindow;
};

TEST_F(EventPlayWindowOnScreen, AreasDrawnWithTheMouseShowOverTheLivePictureAndALostStreamShowsItsTip)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    m_pWindow->SetVideoFormat(true);
    const QColor yellow(255, 255, 0);
    QImage shown;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shown = Picture();
            int bars = 0;
            for (int y = 0; y < kHeight; y += 4)
            {
                for (int x = 0; x < kWidth; x += 4)
                {
                    bars += Near(shown.pixelColor(x, y), yellow) ? 1 : 0;
                }
            }
            return bars > 200;
        }))
        << "the test pattern plays";
    const QImage pattern = shown;
    m_pWindow->StartDrawEventArea();
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    QImage after;

    // Motion grid: a drag from cell (row 2, column 3) to (row 5, column 8) switches the block on; each on cell
    // has a red edge.
    m_pWindow->SetEventAreaType(CEventAreaController::EventAreaMotion);
    Drag(QPoint(3 * 16 + 8, 2 * 16 + 8), QPoint(8 * 16 + 8, 5 * 16 + 8));
    QVector<bool> cells;
    m_pWindow->GetCellInfo(cells);
    ASSERT_EQ(cells.size(), 18 * 22);
    EXPECT_TRUE(cells[2 * 22 + 3]);
    EXPECT_TRUE(cells[5 * 22 + 8]);
    EXPECT_FALSE(cells[6 * 22 + 8]);
    std::vector<QPoint> gridEdge = Segment(QPoint(3 * 16, 2 * 16), QPoint(3 * 16, 6 * 16));
    const std::vector<QPoint> gridTop = Segment(QPoint(3 * 16, 2 * 16), QPoint(9 * 16, 2 * 16));
    gridEdge.insert(gridEdge.end(), gridTop.begin(), gridTop.end());
    EXPECT_TRUE(WaitDrawn(pattern, gridEdge, red, after)) << Drawn(pattern, after, gridEdge, red);
    EXPECT_LT(Drawn(pattern, after, Segment(QPoint(12 * 16, 10 * 16), QPoint(12 * 16, 14 * 16)), red), 0.2)
        << "cells left off stay clear";
    SaveScreen(1);

    // Cover: dragged from (200, 40) to (320, 130), a red rectangle.
    m_pWindow->SetEventAreaType(CEventAreaController::EventAreaCover);
    Drag(QPoint(200, 40), QPoint(320, 130));
    EXPECT_EQ(m_pWindow->GetCoverArea(), QRect(QPoint(200, 40), QPoint(320, 130)));
    std::vector<QPoint> coverEdge = Segment(QPoint(200, 40), QPoint(320, 40));
    const std::vector<QPoint> coverSide = Segment(QPoint(200, 40), QPoint(200, 130));
    coverEdge.insert(coverEdge.end(), coverSide.begin(), coverSide.end());
    EXPECT_TRUE(WaitDrawn(pattern, coverEdge, red, after)) << Drawn(pattern, after, coverEdge, red);
    SaveScreen(2);

    // Region polygon: four clicks, a green outline with its marker.
    m_pWindow->SetEventAreaType(CEventAreaController::EventAreaPolygon);
    m_pWindow->SetOperateID(0);
    m_pWindow->SetOperateType(0);
    const QPoint corners[] = {{66, 144}, {176, 126}, {220, 234}, {88, 252}};
    for (const QPoint& corner : corners)
    {
        Click(corner);
    }
    std::vector<QPoint> outline;
    for (int i = 0; i < 4; ++i)
    {
        const std::vector<QPoint> side = Segment(corners[i], corners[(i + 1) % 4]);
        outline.insert(outline.end(), side.begin(), side.end());
    }
    EXPECT_TRUE(WaitDrawn(pattern, outline, green, after)) << Drawn(pattern, after, outline, green);
    SaveScreen(3);

    // Crossing line: press, drag and release; a green line with its arrow.
    m_pWindow->SetEventAreaType(CEventAreaController::EventAreaPlane);
    m_pWindow->SetOperateID(0);
    m_pWindow->SetOperateType(0);
    m_pWindow->SetPlaneDirect(1);
    Drag(QPoint(44, 270), QPoint(330, 200), Qt::RightButton);
    const std::vector<QPoint> line = Segment(QPoint(44, 270), QPoint(330, 200));
    EXPECT_TRUE(WaitDrawn(pattern, line, green, after)) << Drawn(pattern, after, line, green);
    SaveScreen(4);

    // The stream is lost: the tip tells so over the picture, and goes when the stream is back.
    auto* tip = m_pWindow->findChild<CLiveViewEventTip*>(QStringLiteral("m_pLiveViewEventTip"));
    ASSERT_NE(tip, nullptr);
    PendraSim::LoseStream(kCameraID, 8);
    ASSERT_TRUE(WaitFor([&] { return tip->isVisible() && tip->GetInfo().contains("Get stream failed"); }));
    QImage withTip;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            withTip = Picture();
            int light = 0;
            for (int y = kHeight / 2 - 12; y < kHeight / 2 + 12; ++y)
            {
                for (int x = 0; x < kWidth; ++x)
                {
                    light += withTip.pixelColor(x, y).lightness() > 200 ? 1 : 0;
                }
            }
            return light > 100;
        }))
        << "the tip's letters show over the picture";
    SaveScreen(5);
    PendraSim::RegainStream(kCameraID);
    ASSERT_TRUE(WaitFor([&] { return tip->isHidden(); }));
}
} // namespace
} // namespace tessel::test
