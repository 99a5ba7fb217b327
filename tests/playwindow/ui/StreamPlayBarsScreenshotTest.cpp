// The play window's strips in real windows on an X server: two host play windows over a test picture, one in
// live view (tool bar, state bar marks, event tip) and one in instant playback (time slider with segments,
// playback buttons, playback mark and speed). Run under xvfb-run on xcb; the screenshot goes to the temporary
// folder.

#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include "playwindow/ui/StreamPlayToolBar.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/MultiTimeSlider.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::NearColour;
using tessel::test::OnScreen;
using tessel::test::PictureShare;
using tessel::test::WaitFor;

// Puts the play window's tool bar, state bar, time slider and event tip on a real X server and
// checks the pixels of a screen grab. A host widget with a picture of colour bars stands in for
// the play window and builds the strips, which float above it as windows of their own. Each test
// shows the host, sets the play state, places the slider strip and waits until the windows are
// exposed. It then grabs the whole screen repeatedly until the expected colours appear, saves the
// picture, and compares positions and pixel counts in global coordinates.
const Qt::WindowFlags kStripFlags =
    Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;

// A test picture of colour bars, as the simulated preview paints it.
QPixmap TestPattern(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    const QColor bars[] = {QColor(192, 192, 192), QColor(192, 192, 0), QColor(0, 192, 192), QColor(0, 192, 0),
                           QColor(192, 0, 192),   QColor(192, 0, 0),   QColor(0, 0, 192)};
    const int count = int(sizeof(bars) / sizeof(bars[0]));
    for (int i = 0; i < count; ++i)
    {
        // Integer division leaves a remainder, so each bar is one pixel wider than its share. At
        // 480 pixels the bars start at 0, 68, 137, 205, 274, 342 and 411 and are 69 wide: the last
        // ends at 479, the right edge. With 68 pixels, column 136 would stay unpainted.
        painter.fillRect(QRect(i * size.width() / count, 0, size.width() / count + 1, size.height()), bars[i]);
    }
    return picture;
}

// Stands in for the play window: the picture with a one-pixel border, both strips placed as it places them.
class CPlayWindowHost : public QWidget
{
public:
    // Builds the menus before the slider strip, because that strip takes both menu managers in its
    // constructor. Nothing is shown here; the tests place and show what they need.
    explicit CPlayWindowHost(const QRect& geometry)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(geometry);
        QPalette border = palette();
        border.setColor(QPalette::Window, QColor(0x50, 0x50, 0x50));
        setPalette(border);
        setAutoFillBackground(true);

        m_pVideo = new QLabel(this);
        // Leaves a one-pixel frame in the host's own colour: a host of 482 x 362 holds a picture
        // of 480 x 360.
        m_pVideo->setGeometry(1, 1, width() - 2, height() - 2);
        m_pVideo->setPixmap(TestPattern(m_pVideo->size()));

        m_pLive = new CLiveViewMenuMgr(this);
        QList<CLiveViewMenuMgr::LiveViewActionType> live;
        // Makes one action for each number from 1 to 40; the loop after CreateMenu() then enables
        // eight of them.
        for (int type = 1; type <= 40; ++type)
        {
            live.append(CLiveViewMenuMgr::LiveViewActionType(type));
        }
        m_pLive->CreateMenu(live);
        for (int type : {3, 4, 9, 10, 11, 13, 16, 18})
        {
            m_pLive->SetActionEnable(CLiveViewMenuMgr::LiveViewActionType(type), true);
        }
        m_pPlayback = new OxelPlayWindow::CPlaybackMenuManager(this);
        QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
        for (int type = 1; type <= 28; ++type)
        {
            playback.append(OxelPlayWindow::PlaybackMenuParam::PlaybackActionType(type));
        }
        m_pPlayback->CreateMenu(playback);

        m_pTip = new CLiveViewEventTip(1, this);
        m_pTip->setObjectName(QStringLiteral("m_pLiveViewEventTip"));

        m_pStateBar = new CStreamPlayStateBar(1, this, 0);
        m_pStateBar->setObjectName(QStringLiteral("Windows_m_pStateBar"));
        // With these flags the bar is a window of its own although the host is its parent. The
        // window manager is bypassed, so it neither frames nor moves the bar, and the exact
        // positions in the tests can hold. Changing the flags hides a widget, so this comes before
        // any show().
        m_pStateBar->setWindowFlags(kStripFlags);
        // Keeps the host's window active when the strip appears.
        m_pStateBar->setAttribute(Qt::WA_ShowWithoutActivating);
        m_pStateBar->SetRightSpace(0);

        m_pSliderBar = new OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider(m_pLive, m_pPlayback, nullptr, this);
        m_pSliderBar->setWindowFlags(kStripFlags);
        m_pSliderBar->setAttribute(Qt::WA_ShowWithoutActivating);
    }

    // The strip's bottom row is H - 2, from x = 1 to W - 2.
    void PlaceSliderBar(int height)
    {
        // The strip is a separate window, so its place is worked out in screen coordinates. For a
        // host 362 high at y = 80 the bottom row is 80 + 360 = 440, and a strip of 26 rows starts
        // at 440 - 26 + 1 = 415.
        const QPoint bottomLeft = mapToGlobal(QPoint(1, this->height() - 2));
        m_pSliderBar->setGeometry(
            QRect(QPoint(bottomLeft.x(), bottomLeft.y() - height + 1), QSize(width() - 2, height)));
        m_pSliderBar->show();
    }

    QLabel* m_pVideo = nullptr;
    CLiveViewMenuMgr* m_pLive = nullptr;
    OxelPlayWindow::CPlaybackMenuManager* m_pPlayback = nullptr;
    CLiveViewEventTip* m_pTip = nullptr;
    CStreamPlayStateBar* m_pStateBar = nullptr;
    OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pSliderBar = nullptr;
};

// The screen once `shown` holds; the last screen, with `painted` false, when it never did.
QImage Grab(const std::function<bool(const QImage&)>& shown, bool& painted)
{
    // Declared outside the wait, so the last grab is still there when the time runs out. That lets
    // the tests save a picture before they fail on `painted`.
    QImage shot;
    painted = WaitFor(
        [&]
        {
            // Grabs the screen and not a widget, because the strips are separate windows and their
            // stacking over the picture is part of what is tested. The fixed format gives the
            // pixel checks the same layout whatever the screen uses.
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            return !shot.isNull() && shown(shot);
        },
        std::chrono::seconds(20));
    return shot;
}

TEST(StreamPlayBarsScreenshotTest, LiveAndPlaybackStripsStandOverThePicture)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QColor ground(0xdc, 0xde, 0xe1);
    const QString manualRecord = QStringLiteral(":/Tessel/MainView/Images/MainView/ManualRecord.png");
    const QString playbackMark = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png");
    const QString recordButton = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/Record.png");
    const QColor segmentBlue(40, 110, 220);

    CPlayWindowHost live(QRect(60, 80, 482, 362));
    live.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&live, 20000));
    // The state is set before the strip is placed, and the height goes with it: 26 for the tool
    // bar alone in live view, 50 in playback, where a slider of 24 rows stands above it.
    live.m_pSliderBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    live.PlaceSliderBar(26);
    live.m_pStateBar->setCanbeShowed(true);
    // An alarm, a recording and a sound state give three marks of 16 pixels, the 48 used for the
    // bar's position further down.
    live.m_pStateBar->AddAlarmState(tessel::Alarm::AlarmMotionDetection, QStringLiteral("Motion Detection"));
    live.m_pStateBar->AddState(CStreamPlayStateBar::ManualRecord);
    live.m_pStateBar->AddState(CStreamPlayStateBar::VoiceState);
    live.m_pTip->SetInfo(QStringLiteral("Reconnecting.The network is unreachable."));
    live.m_pTip->show();
    live.m_pTip->raise();

    CPlayWindowHost playback(QRect(600, 80, 482, 362));
    playback.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&playback, 20000));
    OxelGUIToolkit::CMultiTimeSlider* slider = playback.m_pSliderBar->GetTimeSlider();
    const QDate today = QDate::currentDate();
    // The range begins a day before the recording's day, so the segment does not start at the
    // slider's beginning.
    playback.m_pSliderBar->ChangeTimeSliderRange(today.addDays(-1), today);
    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
    segment.dtBegin = QDateTime(today, QTime(6, 0));
    segment.dtEnd = QDateTime(today, QTime(18, 0));
    segment.brush = QBrush(segmentBlue);
    slider->ClearTime(0);
    slider->AddTime({segment}, 0);
    playback.m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    playback.PlaceSliderBar(50);
    // Noon lies inside the segment from 6 to 18 o'clock, so the play mark is drawn over the blue
    // and must still be seen there.
    playback.m_pSliderBar->OnUpdateTimeSlider(QDateTime(today, QTime(12, 0)).toSecsSinceEpoch());
    playback.m_pStateBar->setCanbeShowed(true);
    playback.m_pStateBar->AddState(CStreamPlayStateBar::PlaybackState);
    playback.m_pStateBar->SetSpeed(0);
    // The strips have different types, so the list names QWidget* as their common one. Their
    // rectangles are read after this loop, once each window is on the screen.
    for (QWidget* strip : std::initializer_list<QWidget*>{live.m_pSliderBar, live.m_pStateBar, playback.m_pSliderBar,
                                                          playback.m_pStateBar})
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip, 20000));
    }

    const QRect liveToolBar = OnScreen(live.m_pSliderBar);
    const QRect liveStateBar = OnScreen(live.m_pStateBar);
    const QRect playbackStrip = OnScreen(playback.m_pSliderBar);
    const QRect playbackSlider = OnScreen(slider);
    const QRect playbackToolBar = OnScreen(playback.m_pSliderBar->GetToolBar());
    const QRect playbackStateBar = OnScreen(playback.m_pStateBar);
    const QRect tipCentre(OnScreen(live.m_pTip).center() - QPoint(120, 10), QSize(240, 20));
    bool painted = false;
    // The windows are painted at different times, so the grab waits for one sign from each of the
    // four strips: the tool bar's ground, the record mark, the blue segment and the playback mark.
    // The checks below then work on this one picture.
    const QImage shot = Grab(
        [&](const QImage& image)
        {
            return CountPixels(image, liveToolBar, NearColour(ground, 6)) > liveToolBar.width() * 10 &&
                   PictureShare(image, liveStateBar, manualRecord, QSize(16, 16)) > 0.9 &&
                   CountPixels(image, playbackSlider, NearColour(segmentBlue, 20)) > 100 &&
                   PictureShare(image, playbackStateBar, playbackMark, QSize(16, 16)) > 0.9;
        },
        painted);
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("StreamPlayBars.png"));
    // Saved before `painted` is asserted, so a failed run leaves its picture to look at.
    ASSERT_TRUE(shot.save(path));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
    ASSERT_TRUE(painted) << "the strips were not painted";

    // Live view: the strip runs along the bottom inside the border, three icons at its right end.
    EXPECT_EQ(liveToolBar, QRect(live.mapToGlobal(QPoint(1, live.height() - 27)), QSize(live.width() - 2, 26)));
    // Three buttons of 26 pixels and 4 to spare make 82 columns. More than 120 pixels must differ
    // from the ground, which is 40 for each icon on average.
    const QRect rightEnd(liveToolBar.right() - 3 * 26 - 4, liveToolBar.top(), 3 * 26 + 4, 26);
    EXPECT_GT(CountPixels(shot, rightEnd, [&](QColor c) { return !NearColour(ground, 12)(c); }), 3 * 40)
        << "the snapshot, record and playback icons";
    const QRect leftHalf(liveToolBar.left(), liveToolBar.top(), liveToolBar.width() / 2, 26);
    // The left half is 240 x 26, or 6240 pixels, and more than 240 x 24 = 5760 must be ground. An
    // icon there would soon use up the difference.
    EXPECT_GT(CountPixels(shot, leftHalf, NearColour(ground, 6)), leftHalf.width() * 24) << "nothing on side 0";

    // The marks stand at the top-right corner: alarm, record and sound.
    const QPoint corner = live.mapToGlobal(QPoint(live.width() - 1, 0));
    // The host's last column is 60 + 481 = 541. Less 1 and the 48 of the three marks, the bar
    // starts at x = 492, one row below the host's top edge.
    EXPECT_EQ(liveStateBar.topLeft(), QPoint(corner.x() - 1 - 48, corner.y() + 1));
    EXPECT_GT(PictureShare(shot, liveStateBar, QStringLiteral(":/Tessel/MainView/Images/MainView/AlarmState.png"),
                           QSize(16, 16)),
              0.9);
    EXPECT_GT(PictureShare(shot, liveStateBar, manualRecord, QSize(16, 16)), 0.9);
    // The record button of the strip shows its own picture too.
    EXPECT_GT(PictureShare(shot, rightEnd, recordButton, QSize(16, 16)), 0.9);

    // The tip's text is drawn light over the picture's centre.
    EXPECT_GT(CountPixels(shot, tipCentre, [](QColor c) { return c.lightness() > 225; }), 60) << "tip text";

    // Playback: the slider above the playback buttons, with its segment and play mark.
    EXPECT_EQ(playbackStrip.height(), 50);
    EXPECT_EQ(playbackSlider.height(), 24);
    // QRect::bottom() is the last row inside, so + 1 means that the tool bar follows the slider
    // with no gap: 24 + 26 rows fill the strip's 50.
    EXPECT_EQ(playbackToolBar.top(), playbackSlider.bottom() + 1);
    EXPECT_GT(CountPixels(shot, playbackSlider, NearColour(segmentBlue, 20)), 200);
    EXPECT_GT(CountPixels(shot, playbackSlider, NearColour(QColor(255, 214, 0), 30)), 8) << "the play mark";
    // Eight buttons of 26 pixels and 4 to spare, 212 columns, with more than 30 pixels for each
    // icon on average.
    const QRect playbackLeft(playbackToolBar.left(), playbackToolBar.top(), 8 * 26 + 4, 26);
    EXPECT_GT(CountPixels(shot, playbackLeft, [&](QColor c) { return !NearColour(ground, 12)(c); }), 8 * 30)
        << "the eight playback buttons";
    // The darkest colour bars have a lightness of 96, so pixels below 60 are not the picture
    // showing through.
    EXPECT_GT(CountPixels(shot, playbackStateBar, [](QColor c) { return c.lightness() < 60; }), 20) << "the speed text";
    // Every mark stands out from the bar's ground, the grey sound mark included.
    const QRect sound(liveStateBar.right() - 15, liveStateBar.top(), 16, liveStateBar.height());
    EXPECT_GT(CountPixels(shot, sound, [](QColor c) { return c.lightness() < 140; }), 25) << "the sound mark";
}
// A host 202 wide leaves 200 pixels for the tool bar, while eight buttons of 26 need 208. So some
// of them must move to the extension area, which the extend button opens.
TEST(StreamPlayBarsScreenshotTest, ANarrowWindowOpensTheButtonsThatDoNotFitAboveItsToolBar)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QColor ground(0xdc, 0xde, 0xe1);
    CPlayWindowHost host(QRect(200, 500, 202, 162));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, 20000));
    host.m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    host.PlaceSliderBar(50);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.m_pSliderBar, 20000));
    CStreamPlayToolBar* toolBar = host.m_pSliderBar->GetToolBar();
    // Read after the strip has its final width, since that width decides which buttons are moved.
    // The list must not be empty, because its first widget leads to the area below.
    const QList<QWidget*> extended = toolBar->GetExtendWidgets();
    ASSERT_FALSE(extended.isEmpty());
    auto* extend = toolBar->findChild<QToolButton*>(QStringLiteral("m_pExtendBtn"));
    ASSERT_NE(extend, nullptr);
    QTest::mouseClick(extend, Qt::LeftButton);
    // The moved buttons lie in the extension area, so the window of any one of them is that area.
    QWidget* area = extended.first()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area, 20000));

    const QRect bar = OnScreen(toolBar);
    const QRect slider = OnScreen(host.m_pSliderBar->GetTimeSlider());
    const QRect areaRect = area->frameGeometry();
    bool painted = false;
    // Waits until the ground colour fills more than eight rows' worth of the area, so an area that
    // is mapped but not yet painted does not pass.
    const QImage shot = Grab([&](const QImage& image)
                             { return CountPixels(image, areaRect, NearColour(ground, 6)) > areaRect.width() * 8; },
                             painted);
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("StreamPlayBarsExtended.png"));
    ASSERT_TRUE(shot.save(path));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
    ASSERT_TRUE(painted) << "the extension area was not painted on the bar's ground";

    // The area stands on the bar's top edge, flush with its right end, over the slider.
    EXPECT_EQ(areaRect.bottom() + 1, bar.top());
    EXPECT_EQ(areaRect.right(), bar.right());
    // A margin of 3 on each side and 26 for each button, less 1 at the end: three moved buttons
    // would give 3 + 78 - 1 + 3 = 83.
    EXPECT_EQ(areaRect.width(), 3 + extended.size() * 26 - 1 + 3);
    EXPECT_GT(CountPixels(shot, areaRect, [&](QColor c) { return !NearColour(ground, 12)(c); }),
              int(extended.size()) * 25)
        << "the moved buttons' icons";
    // The narrow slider keeps its hour labels apart: light label pixels in the top rows, with gaps between,
    // where the (light) area does not cover it.
    const int uncovered = std::min(slider.right(), areaRect.left() - 1);
    ASSERT_GT(uncovered - slider.left(), 40) << "the area covers the slider";
    int labelColumns = 0;
    for (int x = slider.left(); x <= uncovered; ++x)
    {
        // Adds one for a column with at least one light pixel in its top ten rows, however many
        // there are, so the sum is the width taken by labels.
        labelColumns +=
            CountPixels(shot, QRect(x, slider.top(), 1, 10), [](QColor c) { return c.lightness() > 110; }) > 0;
    }
    EXPECT_GT(labelColumns, 5) << "no hour label";
    // Labels that run into each other would light nearly the whole width. Of 100 columns, fewer
    // than 75 may be lit, so gaps must remain.
    EXPECT_LT(labelColumns, (uncovered - slider.left() + 1) * 3 / 4);
    // A state change closes it.
    host.m_pSliderBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    EXPECT_FALSE(area->isVisible());
}
} // namespace

// Instant playback of an alarm's recording of seconds: on the day's bar the recording shows beside the play mark;
// a modal window then takes the floating strip away, so the bottom of the picture shows again.
TEST(StreamPlayBarsScreenshotTest, AShortRecordingShowsOnTheDaysBarAndAModalWindowUncoversThePicture)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QColor segmentBlue(40, 110, 220);
    CPlayWindowHost playback(QRect(100, 100, 482, 362));
    playback.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&playback, 20000));
    OxelGUIToolkit::CMultiTimeSlider* slider = playback.m_pSliderBar->GetTimeSlider();
    const QDate today = QDate::currentDate();
    playback.m_pSliderBar->ChangeTimeSliderRange(today, today);
    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
    // On a bar of 480 pixels for 24 hours a pixel stands for 180 seconds, so 40 seconds are less
    // than a quarter of one. The slider has to draw the segment wider than its true length for it
    // to be seen.
    segment.dtBegin = QDateTime(today, QTime(12, 0));
    segment.dtEnd = QDateTime(today, QTime(12, 0, 40));
    segment.brush = QBrush(segmentBlue);
    slider->ClearTime(0);
    slider->AddTime({segment}, 0);
    playback.m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    playback.PlaceSliderBar(50);
    // The play mark stands in the middle of the recording, the place where it could hide so short
    // a segment completely.
    playback.m_pSliderBar->OnUpdateTimeSlider(QDateTime(today, QTime(12, 0, 20)).toSecsSinceEpoch());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(playback.m_pSliderBar, 20000));

    const QRect bar = OnScreen(slider);
    bool painted = false;
    // At least 12 blue pixels, such as three columns of four rows, must be left beside the play
    // mark.
    const QImage shot = Grab(
        [&](const QImage& image) { return CountPixels(image, bar, NearColour(segmentBlue, 20)) >= 3 * 4; }, painted);
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("StreamPlayBarsShort.png"));
    ASSERT_TRUE(shot.save(path));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
    EXPECT_TRUE(painted) << "the recording of 40 seconds is seen on the 24-hour bar";

    // Under the strip the picture's bottom rows: the colour bars, not the strip's ground.
    const QRect strip = OnScreen(playback.m_pSliderBar);
    // A patch well inside the strip: 10 pixels in from its left and top, half its width and 20 of
    // its 50 rows.
    const QRect under(strip.left() + 10, strip.top() + 10, strip.width() / 2, 20);
    // Each colour bar has at least one channel at 192, so its pixels pass the limit of 180
    // whatever the hue.
    const auto pattern = [](QColor c) { return std::max({c.red(), c.green(), c.blue()}) >= 180; };
    QWidget modal;
    // The modality is set before show(), because changing it on a visible window has no effect
    // until the window is shown again.
    modal.setWindowModality(Qt::ApplicationModal);
    // Starts at x = 700, while the host ends at 581, so the modal window itself does not cover the
    // patch.
    modal.setGeometry(700, 100, 200, 120);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal, 20000));
    EXPECT_FALSE(playback.m_pSliderBar->isVisible());
    // Hiding the strip and repainting the picture under it are separate steps, so the screen is
    // grabbed until the colour bars fill more than half the patch. Grab() sets `painted` anew, so
    // the earlier result does not carry over.
    const QImage uncovered = Grab([&](const QImage& image)
                                  { return CountPixels(image, under, pattern) > under.width() * under.height() / 2; },
                                  painted);
    EXPECT_TRUE(painted) << "the picture under the strip shows while the modal window is up";
    modal.hide();
}
