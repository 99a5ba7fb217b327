// The digital zoom of a display frame in a real window on an X server. A controller of the test's own paints
// a grid of coloured cells into the frame, showing only the region it is asked for, with the zoom's band over it
// (the shape overlay and the lines of the per-frame draw callback). The mouse drags rectangles, nests a zoom,
// drags back to the whole picture and turns the wheel; the playback menu follows the mode. Run under xvfb-run
// on xcb; the screenshots are left in the working folder.

#include "playwindow/ui/BasePlayDisplayWnd.h"
#include "playwindow/ui/DigitalZoomDelegate.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "tests/playwindow/ui/FakePlaybackController.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace
{
using OxelPlayWindow::CAbstractDrawDelegate;
using OxelPlayWindow::CBasePlayDisplayWnd;
using OxelPlayWindow::CDigitalZoomDelegate;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::PlaybackMenuParam;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::WaitFor;

constexpr int kColumns = 4;
constexpr int kRows = 4;
const QSize kPicture(400, 300);
const QColor kBand(172, 168, 168);

QColor Cell(int column, int row)
{
    return QColor::fromHsv((row * kColumns + column) * 22, 255, 220);
}

bool Near(QColor colour, QColor expected, int tolerance = 10)
{
    return std::abs(colour.red() - expected.red()) <= tolerance &&
           std::abs(colour.green() - expected.green()) <= tolerance &&
           std::abs(colour.blue() - expected.blue()) <= tolerance;
}

// Plays "video" into the frame: the picture's region in force, the overlay shapes, then the draw function.
class CPaintingController : public tessel::test::CFakePlaybackController
{
public:
    CPaintingController()
    {
        m_picture = QImage(kPicture, QImage::Format_RGB32);
        QPainter painter(&m_picture);
        const int w = kPicture.width() / kColumns;
        const int h = kPicture.height() / kRows;
        for (int row = 0; row < kRows; ++row)
        {
            for (int column = 0; column < kColumns; ++column)
            {
                painter.fillRect(column * w, row * h, w, h, Cell(column, row));
            }
        }
    }

    bool SetDisplayRegion(float left, float top, float right, float bottom) override
    {
        const bool accepted = CFakePlaybackController::SetDisplayRegion(left, top, right, bottom);
        Repaint();
        return accepted;
    }
    void OnDrawDigitalZoom(const QVector<Medrion::Sharp>& shapes)
    {
        m_shapes = shapes;
        Repaint();
    }
    void Repaint()
    {
        if (m_pFrame != nullptr)
        {
            m_pFrame->update();
        }
    }

    void Paint(QPainter& painter, const QRect& target)
    {
        QRectF source(QPointF(0, 0), kPicture);
        if (m_shown[0] != -1)
        {
            source = QRectF(QPointF(m_shown[0] * kPicture.width(), m_shown[1] * kPicture.height()),
                            QPointF(m_shown[2] * kPicture.width(), m_shown[3] * kPicture.height()));
        }
        painter.drawImage(QRectF(target), m_picture, source);
        for (const Medrion::Sharp& shape : m_shapes)
        {
            if (shape.iType == 1 && shape.vecPoints.size() == 2)
            {
                const QColor colour(shape.iColor & 0xFF, (shape.iColor >> 8) & 0xFF, (shape.iColor >> 16) & 0xFF);
                painter.setPen(colour);
                painter.drawRect(QRect(QPoint(shape.vecPoints[0].x, shape.vecPoints[0].y),
                                       QPoint(shape.vecPoints[1].x, shape.vecPoints[1].y)));
            }
        }
        OxelGUIToolkitSim::SetDrawPainter(&painter);
        Render(&painter);
        OxelGUIToolkitSim::SetDrawPainter(nullptr);
    }

    QWidget* m_pFrame = nullptr;
    QImage m_picture;
    QVector<Medrion::Sharp> m_shapes;
};

class CHostFrame : public CBasePlayDisplayWnd
{
public:
    CHostFrame(QWidget* parent, CPaintingController& controller) : CBasePlayDisplayWnd(parent), m_controller(controller)
    {
        m_pZoom = new CDigitalZoomDelegate(this);
        AddDelegate(m_pZoom);
        connect(m_pZoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom, &controller,
                [&controller](const QVector<Medrion::Sharp>& shapes) { controller.OnDrawDigitalZoom(shapes); });
        controller.m_pFrame = this;
        SetDisplayController(&controller);
    }
    CDigitalZoomDelegate* m_pZoom = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_controller.Paint(painter, rect());
    }

private:
    CPaintingController& m_controller;
};

class DigitalZoomScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
        m_host.setWindowFlags(Qt::FramelessWindowHint);
        m_host.setGeometry(200, 150, kPicture.width(), kPicture.height());
        m_pFrame = new CHostFrame(&m_host, m_controller);
        m_pFrame->setGeometry(m_host.rect());
        m_pMenu = new CPlaybackMenuManager(&m_host);
        QList<PlaybackMenuParam::PlaybackActionType> types;
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<PlaybackMenuParam::PlaybackActionType>(type));
        }
        m_pMenu->CreateMenu(types);
        m_pMenu->SetActionEnable(PlaybackMenuParam::ActionDigitalZoom, true);
        m_pFrame->SetPlayMenu(m_pMenu);
        QObject::connect(m_pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, m_pFrame,
                         [this](const PlaybackMenuParam& param)
                         {
                             if (param.actionType != PlaybackMenuParam::ActionDigitalZoom)
                             {
                                 return;
                             }
                             if (m_pFrame->IsDrawing(CAbstractDrawDelegate::DigitalZoom))
                             {
                                 m_pFrame->CloseDraw(CAbstractDrawDelegate::DigitalZoom);
                             }
                             else
                             {
                                 m_pFrame->OpenDraw(CAbstractDrawDelegate::DigitalZoom);
                             }
                         });
        m_host.show();
        ASSERT_TRUE(WaitFor([&] { return m_host.windowHandle() != nullptr && m_host.windowHandle()->isExposed(); },
                            std::chrono::seconds(20)));
    }

    QPoint Global(QPoint local) const { return m_pFrame->mapToGlobal(local); }
    // The mouse goes through the window system's path, as an operator's does; the frame fills the window.
    QWindow* Window() const { return m_host.windowHandle(); }

    // Frame points and the cells of the picture expected there.
    QImage Expect(const char* file, std::initializer_list<std::pair<QPoint, QColor>> cells)
    {
        const QImage shot = GrabScreenWhen(
            [&](const QImage& image)
            {
                for (const auto& cell : cells)
                {
                    if (!Near(image.pixelColor(Global(cell.first)), cell.second))
                    {
                        return false;
                    }
                }
                return true;
            });
        if (!shot.isNull())
        {
            shot.save(QDir::current().filePath(file));
        }
        return shot;
    }
    int BandPixels(const QImage& shot, const QRect& local)
    {
        return CountPixels(shot, QRect(Global(local.topLeft()), local.size()),
                           [](QColor colour) { return Near(colour, kBand, 6); });
    }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Window(), to);
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, to);
    }
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent event(at, Global(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(m_pFrame, &event);
    }
    std::string Regions() const
    {
        std::string text;
        for (const tessel::test::Region& region : m_controller.m_regions)
        {
            text += "(" + std::to_string(region[0]) + ", " + std::to_string(region[1]) + ", " +
                    std::to_string(region[2]) + ", " + std::to_string(region[3]) + ") ";
        }
        return text;
    }
    // Right-clicks over the frame's centre and clicks the zoom entry, as the operator does; the host carries the
    // command out as the display window will. Returns the entry's text as offered.
    QString ChooseZoomFromTheMenu()
    {
        QCursor::setPos(Global({200, 150}));
        QString offered;
        QTimer::singleShot(0, m_pMenu,
                           [&]
                           {
                               if (!WaitFor([&] { return m_pMenu->isVisible(); }, std::chrono::seconds(20)))
                               {
                                   m_pMenu->close();
                                   return;
                               }
                               QAction* zoom = m_pMenu->GetAction(PlaybackMenuParam::ActionDigitalZoom);
                               offered = zoom->text();
                               QTest::mouseClick(m_pMenu, Qt::LeftButton, Qt::NoModifier,
                                                 m_pMenu->actionGeometry(zoom).center());
                           });
        m_pFrame->OnPopupMenu();
        return offered;
    }
    QString ZoomText() const { return m_pMenu->GetAction(PlaybackMenuParam::ActionDigitalZoom)->text(); }

    // The controller outlives the frame, as the play window's does.
    CPaintingController m_controller;
    QWidget m_host;
    CHostFrame* m_pFrame = nullptr;
    CPlaybackMenuManager* m_pMenu = nullptr;
};

TEST_F(DigitalZoomScreenshotTest, TheMouseZoomsIntoThePictureAndBack)
{
    ASSERT_FALSE(Expect("ZoomWhole.png", {{{50, 37}, Cell(0, 0)}, {{350, 262}, Cell(3, 3)}}).isNull());
    EXPECT_EQ(ZoomText(), "Open Digital Zoom");
    // Chosen from the right-click menu, the mode opens and the pointer over the frame becomes the zoom cursor.
    ChooseZoomFromTheMenu();
    ASSERT_TRUE(m_pFrame->IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    EXPECT_EQ(ZoomText(), "Close Digital Zoom");
    EXPECT_TRUE(WaitFor([&] { return m_pFrame->cursor().hotSpot() == QPoint(11, 11); }, std::chrono::seconds(20)))
        << "no zoom cursor";

    // While the button is held, the grey band shows; the picture is still whole.
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    QTest::mouseMove(Window(), QPoint(330, 250));
    const QImage band =
        GrabScreenWhen([&](const QImage& shot) { return BandPixels(shot, QRect(128, 95, 5, 160)) > 140; });
    ASSERT_FALSE(band.isNull()) << "no rubber band";
    band.save(QDir::current().filePath("ZoomBand.png"));
    EXPECT_GT(BandPixels(band, QRect(125, 98, 210, 5)), 190);  // top edge
    EXPECT_GT(BandPixels(band, QRect(125, 247, 210, 6)), 190); // bottom edge
    EXPECT_GT(BandPixels(band, QRect(327, 95, 6, 160)), 140);  // right edge
    EXPECT_TRUE(Near(band.pixelColor(Global({50, 37})), Cell(0, 0)));

    // On release only the rectangle shows, and the band is gone.
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(330, 250));
    const QImage zoomed = Expect("ZoomIn.png", {{{50, 37}, Cell(1, 1)}, {{350, 262}, Cell(3, 3)}});
    ASSERT_FALSE(zoomed.isNull()) << "the region does not show: " << Regions();
    EXPECT_EQ(BandPixels(zoomed, QRect(0, 0, 400, 300)), 0);
    // Back to the whole picture for the zooms below.
    Drag(QPoint(300, 100), QPoint(100, 200));
    Drag(QPoint(100, 75), QPoint(300, 225));
    ASSERT_FALSE(Expect("ZoomGrid.png", {{{50, 37}, Cell(1, 1)}, {{350, 262}, Cell(2, 2)}}).isNull()) << Regions();

    // A drag on the zoomed picture zooms further in: one cell fills the frame.
    // (QTest takes the point (0, 0) for the window's centre.)
    Drag(QPoint(1, 1), QPoint(200, 150));
    ASSERT_FALSE(
        Expect("ZoomNested.png",
               {{{5, 5}, Cell(1, 1)}, {{395, 5}, Cell(1, 1)}, {{5, 295}, Cell(1, 1)}, {{395, 295}, Cell(1, 1)}})
            .isNull())
        << "the nested region does not show: " << Regions();

    // A drag to the left brings the whole picture back, the mode staying open.
    Drag(QPoint(300, 100), QPoint(100, 200));
    ASSERT_FALSE(Expect("ZoomBack.png", {{{50, 37}, Cell(0, 0)}, {{350, 262}, Cell(3, 3)}}).isNull());
    EXPECT_TRUE(m_pFrame->IsDrawing(CAbstractDrawDelegate::DigitalZoom));

    // Ten wheel steps in around the centre: the first cell boundary moves left past x = 90.
    for (int step = 0; step < 10; ++step)
    {
        Wheel(QPoint(200, 150), 120);
    }
    ASSERT_FALSE(
        Expect("ZoomWheel.png", {{{90, 10}, Cell(1, 0)}, {{5, 5}, Cell(0, 0)}, {{200, 150}, Cell(2, 2)}}).isNull());
    for (int step = 0; step < 10; ++step)
    {
        Wheel(QPoint(200, 150), -120);
    }
    ASSERT_FALSE(Expect("ZoomWheelOut.png", {{{90, 10}, Cell(0, 0)}, {{350, 262}, Cell(3, 3)}}).isNull());

    // The right-click menu offers to close the mode, and closing shows the whole picture.
    Drag(QPoint(100, 75), QPoint(300, 225));
    ASSERT_FALSE(Expect("ZoomAgain.png", {{{50, 37}, Cell(1, 1)}}).isNull());
    EXPECT_EQ(ChooseZoomFromTheMenu(), "Close Digital Zoom");
    EXPECT_FALSE(m_pFrame->IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    EXPECT_EQ(ZoomText(), "Open Digital Zoom");
    EXPECT_EQ(m_pFrame->cursor().shape(), Qt::ArrowCursor);
    ASSERT_FALSE(Expect("ZoomClosed.png", {{{50, 37}, Cell(0, 0)}, {{350, 262}, Cell(3, 3)}}).isNull());
}
} // namespace

namespace
{
TEST_F(DigitalZoomScreenshotTest, ClosingTheModeInTheMiddleOfADragLeavesNoBandOverThePicture)
{
    ChooseZoomFromTheMenu();
    ASSERT_TRUE(m_pFrame->IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    QTest::mouseMove(Window(), QPoint(330, 250));
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& shot) { return BandPixels(shot, QRect(128, 95, 5, 160)) > 140; })
                     .isNull())
        << "no rubber band";

    // The right-click menu closes the mode before the button comes up.
    EXPECT_EQ(ChooseZoomFromTheMenu(), "Close Digital Zoom");
    ASSERT_FALSE(m_pFrame->IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    const QImage closed = GrabScreenWhen(
        [&](const QImage& shot)
        {
            return Near(shot.pixelColor(Global({50, 37})), Cell(0, 0)) && BandPixels(shot, QRect(0, 0, 400, 300)) == 0;
        });
    ASSERT_FALSE(closed.isNull()) << "the band stays over the picture";
    closed.save(QDir::current().filePath("ZoomClosedMidDrag.png"));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(330, 250));
}
} // namespace
