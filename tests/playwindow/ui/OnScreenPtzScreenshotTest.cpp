// The on-screen PTZ controller's drawings over a live preview in a real window on an X server: the grey
// rubber band of an electronic-zoom drag, then manual thermometry rules with their temperature texts. Run
// under xvfb-run on xcb; the screenshots are left in the working folder.

#include "playwindow/ui/OnScreenPtzController.h"
#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"

#include <Pendra/PreviewICamera.h>

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace
{
using tessel::test::CountPixels;
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;

// Builds a colour test for CountPixels that compares each channel separately: with tolerance 12,
// pure red accepts (243, 12, 0) but not (242, 0, 0).
std::function<bool(QColor)> Near(QColor expected, int tolerance)
{
    // Captures by copy because the returned function outlives both parameters.
    return [=](QColor colour)
    {
        return std::abs(colour.red() - expected.red()) <= tolerance &&
               std::abs(colour.green() - expected.green()) <= tolerance &&
               std::abs(colour.blue() - expected.blue()) <= tolerance;
    };
}

// Stands in for the play window: the controller gets the mouse of the picture.
class CVideoHost : public QWidget
{
public:
    // The frameless 400 by 300 window fixes the scale for the whole test: a rule coordinate of 0.1
    // across is pixel 40, and 0.2 down is pixel 60.
    CVideoHost()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(200, 150, 400, 300);
        m_pPtz = new COnScreenPtzController(this, nullptr);
        m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);
        m_pPtz->SetWndSize(400, 300);
        // Picture and visible part both fill the widget, so there is no border or zoom offset to
        // add to the expected pixel positions.
        m_pPtz->m_rcPicture = m_pPtz->m_rcVisible = QRect(0, 0, 400, 300);
    }
    COnScreenPtzController* m_pPtz = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The cursor travels through a local variable, and whatever the controller leaves in it is
        // then applied to the widget.
        QCursor shown = cursor();
        m_pPtz->MouseLeftButtonPress(event->pos(), shown);
        setCursor(shown);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QCursor shown = cursor();
        // Uses buttons(), the held state, because button() is NoButton for a move.
        m_pPtz->MouseMove(event->pos(), shown, (event->buttons() & Qt::LeftButton) != 0);
        setCursor(shown);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { m_pPtz->MouseLeftButtonRelease(event->pos()); }
};

// Delivers the event straight to the widget and returns once it is handled, so the X pointer is
// not involved. held is the state after the event: the left button for a press or drag, none for a
// release.
void Mouse(QWidget& host, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, host.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&host, &event);
}

// The box is in fractions of the picture, from its top left. The calibration type 1 set here tells
// an area from a point, whose record keeps 0.
tagDAXO_SDK_MANUAL_THERMOMETRY AreaRule(int id, QRectF box, float temperature)
{
    tagDAXO_SDK_MANUAL_THERMOMETRY record{};
    record.dwSize = sizeof(record);
    record.struRuleInfo.byRuleID = static_cast<std::uint8_t>(id);
    record.struRuleInfo.byRuleCalibType = 1;
    record.struRuleInfo.struRegionTherm.fMaxTemperature = temperature;
    DAXO_VCA_POLYGON& region = record.struRuleInfo.struRegionTherm.struRegion;
    region.dwPointNum = 4;
    // The order walks round the outline, so neighbouring points form sides. QRectF corners are
    // exact sums: a left of 0.1 and width of 0.4 put the right side at 0.5.
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i)
    {
        region.struPos[i] = DAXO_VCA_POINT{static_cast<float>(corners[i].x()), static_cast<float>(corners[i].y())};
    }
    return record;
}

tagDAXO_SDK_MANUAL_THERMOMETRY PointRule(int id, float x, float y, float temperature)
{
    tagDAXO_SDK_MANUAL_THERMOMETRY record{};
    record.dwSize = sizeof(record);
    record.struRuleInfo.byRuleID = static_cast<std::uint8_t>(id);
    record.struRuleInfo.struPointTherm.fPointTemperature = temperature;
    record.struRuleInfo.struPointTherm.struPoint = DAXO_VCA_POINT{x, y};
    return record;
}

class OnScreenPtzScreenshotTest : public tessel::test::CPendraWorldTest
{
};

TEST_F(OnScreenPtzScreenshotTest, RubberBandAndThermometryRulesAreDrawnOverTheLivePicture)
{
    // The checks read real screen pixels, so another platform plugin stops the test here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);

    CVideoHost host;
    host.show();
    // The native window has to be exposed before the preview gets its handle and its screen
    // position is measured.
    ASSERT_TRUE(WaitFor([&] { return host.windowHandle() != nullptr && host.windowHandle()->isExposed(); },
                        std::chrono::seconds(20)));
    Pendra::CPreviewICamera preview;
    preview.SetParam(AddCamera(11, "Lobby", kPTZAddress, 1));
    ASSERT_TRUE(preview.StartPreview(reinterpret_cast<void*>(host.winId()), Pendra::CBasePreview::STREAM_MAIN));
    // Declared after the preview and the host, so it runs before either is destroyed, including
    // when a later ASSERT leaves the test early.
    CScopeGuard stop([&] { preview.StopPreview(); });
    // The controller only emits its shapes; they reach the picture through the preview's
    // SetRegion.
    QObject::connect(host.m_pPtz, &COnScreenPtzController::SignalDrawDigitalZoom, host.m_pPtz,
                     [&](QVector<Medrion::Sharp> shapes)
                     { preview.SetRegion(std::vector<Medrion::Sharp>(shapes.begin(), shapes.end()), 0); });
    QObject::connect(host.m_pPtz, &COnScreenPtzController::SignalEZoomCtrl, host.m_pPtz,
                     [&](float l, float t, float r, float b) { EXPECT_TRUE(preview.SetDisplayRegion(l, t, r, b)); });

    const QRect onScreen = tessel::test::OnScreen(&host);
    // Takes new screenshots until one satisfies the condition and returns that one. After 20
    // seconds it returns a null image, which callers must check before reading pixels.
    const auto grab = [&](const std::function<bool(const QImage&)>& shown)
    {
        QImage shot;
        const bool painted = WaitFor(
            [&]
            {
                // Grabs the whole screen, so host coordinates need the onScreen offset.
                shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                return !shot.isNull() && shown(shot);
            },
            std::chrono::seconds(20));
        return painted ? shot : QImage();
    };
    // Pixels along one side of a drawn rectangle, in host coordinates.
    const auto alongTop = [&](const QImage& shot, QPoint from, int length, QColor colour)
    { return CountPixels(shot, QRect(onScreen.topLeft() + from - QPoint(0, 1), QSize(length, 3)), Near(colour, 12)); };

    // A zoom drag under way: the grey band from the press to the pointer.
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, true);
    Mouse(host, QEvent::MouseButtonPress, {100, 75}, Qt::LeftButton);
    Mouse(host, QEvent::MouseMove, {300, 225}, Qt::LeftButton);
    const QImage band = grab(
        [&](const QImage& shot) {
            // The side runs from x 100 to 300 and the strip covers 110 to 289, clear of the
            // corners. It is three rows high to allow a one pixel shift, and a single-pixel line
            // gives up to 180 matches.
            return alongTop(shot, {110, 75}, 180, QColor(172, 168, 168)) > 150;
        });
    ASSERT_FALSE(band.isNull()) << "no grey band on the screen";
    EXPECT_TRUE(band.save(QDir::current().filePath("OnScreenPtzBand.png")));
    EXPECT_GT(alongTop(band, {110, 225}, 180, QColor(172, 168, 168)), 150) << "no bottom side";
    // The release is sent while the zoom state is still on, so the controller ends the drag in the
    // mode that began it.
    Mouse(host, QEvent::MouseButtonRelease, {300, 225}, Qt::NoButton);
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, false);

    // Rules the device reported: an area in the middle and a point near the lower right corner.
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZManualThermometry, true);
    host.m_pPtz->SetManualThermometryCallBackState(true);
    // In pixels the area spans 40 to 200 across and 60 to 150 down, and the point is at (380,
    // 279). The checks below rely on these numbers.
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> rules = {AreaRule(1, QRectF(0.1, 0.2, 0.4, 0.3), 36.5f),
                                                         PointRule(2, 0.95f, 0.93f, 41.2f)};
    host.m_pPtz->GetManualThermometryData(rules);
    host.m_pPtz->DrawManualThermalRule_RunIn64();
    const QColor red(255, 0, 0);
    const QImage drawn = grab([&](const QImage& shot) { return alongTop(shot, {50, 60}, 150, red) > 120; });
    ASSERT_FALSE(drawn.isNull()) << "no area rule on the screen";
    EXPECT_TRUE(drawn.save(QDir::current().filePath("OnScreenPtzThermometry.png")));
    // Texts: below right of the area, and flipped up and left of the point near the corner.
    const auto textPixels = [&](const QRect& box)
    { return CountPixels(drawn, box.translated(onScreen.topLeft()), Near(Qt::black, 60)); };
    // The box starts at the area's lower right corner, (200, 150).
    EXPECT_GT(textPixels(QRect(QPoint(200, 150), QPoint(300, 167))), 20) << "no text of the area";
    // The box ends at the point itself. A text this wide starting at x 380 would run to 480, past
    // the 400 pixel picture.
    EXPECT_GT(textPixels(QRect(QPoint(280, 262), QPoint(380, 279))), 20) << "no text of the point";
    // The square is centred on the point, eight pixels each way, with a looser red than for the
    // lines.
    EXPECT_GT(CountPixels(drawn, QRect(onScreen.topLeft() + QPoint(372, 271), QSize(16, 16)), Near(red, 40)), 10)
        << "no point marker";
}
} // namespace
