// The target capture window: which alarms it takes, one picture per tick into the strip its match flag names, and
// a picture waiting behind a sliding strip.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"
#include "playwindow/ui/StreamPlayWindow.h"

#include "tests/support/Layouts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessel::test
{
namespace
{
// Feeds alarms to the capture window and checks where their pictures end up. OnNewAlarmCome
// filters an alarm and queues it, and each OnTimerAlarm takes one picture off the queue and puts
// it into the capture strip or the match strip, where it also enters that strip's history. The
// tests call the tick themselves, so they can look at the window between two pictures; where a
// slide may hold the queue up, they tick inside WaitFor until it is empty. An Alarm keeps the
// encoded bytes beside the info that points into them, so it has to outlive the call that hands
// the info over.
struct Alarm
{
    ObjectSnapAlarmInfo info;
    std::vector<QByteArray> bytes;
};

// Pictures with one target each; the flags say which are human-and-face matches.
Alarm Make(unsigned int camera, const std::vector<bool>& matches)
{
    Alarm alarm;
    alarm.info.uiCameraID = camera;
    alarm.info.strTime = QStringLiteral("08:00:00");
    alarm.info.strFullTime = QStringLiteral("2026.01.01 08:00:00");
    // All pictures are encoded before the first pointer is taken, so the vector no longer grows
    // while the second loop refers to its elements.
    for (std::size_t i = 0; i < matches.size(); ++i)
    {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        alarm.bytes.push_back(bytes);
    }
    for (std::size_t i = 0; i < matches.size(); ++i)
    {
        tessel::AlarmPictureBufferInfo picture;
        // The info holds a bare pointer into the byte array. Returning the alarm at most moves the
        // vector, which leaves these buffers in place.
        picture.pPicData = reinterpret_cast<unsigned char*>(alarm.bytes[i].data());
        picture.uiPicLen = static_cast<unsigned int>(alarm.bytes[i].size());
        picture.vecRects = {{0.1F, 0.1F, 0.5F, 0.5F}, {0.5F, 0.5F, 0.4F, 0.4F}};
        // 1 sends the picture to the match strip and 0 to the capture strip.
        picture.llFlag = matches[i] ? 1 : 0;
        alarm.info.vsPicBufferInfo.push_back(picture);
    }
    return alarm;
}

// Counts the tiles that hold a picture. It is a template because the two strips use different tile
// classes that share only the IsAlarmPics call here.
template <class Tile> int Shown(const std::vector<Tile*>& tiles)
{
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const Tile* t) { return t->IsAlarmPics(); }));
}

class HumanSnapWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<CAlarmHumanSnapDlg>();
        // Positions and widths in the tests follow from the window size, so it is fixed. The
        // window must also be shown, because isVisible is false for the children of a hidden
        // window.
        m_window->resize(962, 696);
        m_window->show();
        // Cameras 5 and 6 are the ones whose alarms get in, and only while the function is
        // enabled. Tests that feed the strips therefore use 5 or 6.
        m_window->SetRecordedCameras(5, 6);
        m_window->EnableFunction(true);
    }
    std::unique_ptr<CAlarmHumanSnapDlg> m_window;
};

TEST_F(HumanSnapWindowTest, OnlyTheRecordedCamerasFeedTheStripsAndAnAlarmWithoutPicturesIsLogged)
{
    EXPECT_EQ(m_window->Title(), QStringLiteral("Live View"));
    tessel::test::CLogCapture log;
    // Camera 99 is not a recorded one, yet the error line is expected: the check for missing
    // pictures comes before the check of the camera.
    Alarm empty = Make(99, {});
    m_window->OnNewAlarmCome(empty.info);
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].message, "Object Snap Alarm alarmInfo.vsPicBufferInfo.empty , CameraID : 99");
    Alarm other = Make(7, {false});
    m_window->OnNewAlarmCome(other.info);
    Alarm none = Make(0xFFFFFFFF, {false});
    m_window->OnNewAlarmCome(none.info);
    EXPECT_EQ(m_window->QueuedPictures(), 0U);
    // Camera 5 was accepted until now, so an unchanged queue here is due to the switch alone.
    m_window->EnableFunction(false);
    Alarm disabled = Make(5, {false});
    m_window->OnNewAlarmCome(disabled.info);
    EXPECT_EQ(m_window->QueuedPictures(), 0U);
    m_window->EnableFunction(true);
    // Uses the second recorded camera and shows that the refusals above did not leave the window
    // refusing everything.
    Alarm second = Make(6, {false});
    m_window->OnNewAlarmCome(second.info);
    EXPECT_EQ(m_window->QueuedPictures(), 1U);
}

TEST_F(HumanSnapWindowTest, ThreePicturesTakeThreeTicksAndGoByTheirMatchFlag)
{
    Alarm alarm = Make(5, {false, true, false});
    m_window->OnNewAlarmCome(alarm.info);
    // The alarm centre's copy goes; the queue kept its own.
    for (QByteArray& bytes : alarm.bytes)
    {
        // Overwrites the very buffers the info pointed to. A queue that had kept only the pointers
        // would find zeros instead of a JPG at the ticks below.
        bytes.fill('\0');
    }
    // Pictures leave in the order of the alarm: capture, match, capture. The second tick therefore
    // fills the match strip and leaves the capture strip at one.
    m_window->OnTimerAlarm();
    EXPECT_EQ(Shown(m_window->SnapTiles()), 1);
    EXPECT_EQ(Shown(m_window->ContrastTiles()), 0);
    m_window->OnTimerAlarm();
    EXPECT_EQ(Shown(m_window->ContrastTiles()), 1);
    m_window->OnTimerAlarm();
    EXPECT_EQ(Shown(m_window->SnapTiles()), 2);
    EXPECT_EQ(m_window->SnapHistorySize(), 2U);
    EXPECT_EQ(m_window->ContrastHistorySize(), 1U);
}

TEST_F(HumanSnapWindowTest, AFloodPastTheLimitDropsTheOldestAlarmsWithOneLine)
{
    tessel::test::CLogCapture log;
    Alarm alarm = Make(5, {false, false});
    // The limit counts alarms and not single pictures, although each alarm here has two. Of 2100
    // alarms the first 100 go, so numbers 100 to 2099 remain and make the 2000 checked below.
    for (int i = 0; i < 2100; ++i)
    {
        // The running number becomes the time text of the tile, so a label tells which alarm its
        // picture came from.
        alarm.info.strTime = QString::number(i);
        m_window->OnNewAlarmCome(alarm.info);
    }
    EXPECT_EQ(m_window->QueuedPictures(), 2000U);
    // A hundred alarms are dropped but only one warning is written, so a flood does not fill the
    // log as well.
    EXPECT_EQ(log.LinesAt("WARN").size(), 1U);
    m_window->OnTimerAlarm();
    m_window->OnTimerAlarm();
    const std::vector<CSnapObjWithTimeWidget*>& tiles = m_window->SnapTiles();
    // Both pictures of the oldest alarm kept, then the next alarm's first.
    EXPECT_EQ(tiles[0]->findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("100"));
    EXPECT_EQ(tiles[1]->findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("100"));
    m_window->OnTimerAlarm();
    EXPECT_EQ(tiles[2]->findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("101"));
    // The first two ticks used up alarm 100. The third took one picture of alarm 101, which still
    // counts because its second picture is waiting: 2000 - 1 = 1999.
    EXPECT_EQ(m_window->QueuedPictures(), 1999U);
}

TEST_F(HumanSnapWindowTest, ACaptureWaitsBehindASlidingMatch)
{
    // The match page shows once, so its tiles have places.
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Three matches find free places and need no slide, so each can be shown by its own tick at
    // once.
    for (int i = 0; i < 3; ++i)
    {
        Alarm match = Make(5, {true});
        m_window->OnNewAlarmCome(match.info);
        m_window->OnTimerAlarm();
    }
    Alarm fourth = Make(5, {true});
    m_window->OnNewAlarmCome(fourth.info);
    m_window->OnTimerAlarm(); // the fourth match slides in
    // The match comes first in this alarm, so the capture cannot be reached before the match has
    // been placed.
    Alarm fifth = Make(5, {true, false});
    m_window->OnNewAlarmCome(fifth.info);
    m_window->OnTimerAlarm(); // the fifth match waits for the slide, and the capture behind it too
    EXPECT_EQ(m_window->QueuedPictures(), 1U);
    // The capture strip is idle and could take the picture, but the queue keeps its order across
    // both strips and nothing overtakes the waiting match.
    EXPECT_EQ(Shown(m_window->SnapTiles()), 0);
    // Ticks again on each try, because a tick during the slide changes nothing and the first one
    // after it moves the queue on.
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            m_window->OnTimerAlarm();
            return m_window->QueuedPictures() == 0;
        }));
    EXPECT_EQ(Shown(m_window->SnapTiles()), 1);
}

// Every picture a style sheet of the window's widgets names, with the widget that names it.
std::vector<std::pair<QString, QString>> NamedPictures(const QWidget& window)
{
    std::vector<std::pair<QString, QString>> found;
    // Takes only paths that begin with a colon, which are Qt resources, and captures them without
    // the surrounding blanks: "url( :/a.png )" gives ":/a.png".
    const QRegularExpression url(QStringLiteral("url\\(\\s*(:[^)\\s]+)\\s*\\)"));
    // The search goes through all levels of children but leaves out the window's own style sheet.
    for (const QWidget* widget : window.findChildren<QWidget*>())
    {
        auto match = url.globalMatch(widget->styleSheet());
        while (match.hasNext())
        {
            found.emplace_back(widget->objectName(), match.next().captured(1));
        }
    }
    return found;
}

TEST_F(HumanSnapWindowTest, TheSplitBarsShowTheirPicturesAndTheCollapseButtonsSwapThem)
{
    const struct
    {
        const char* widget;
        const char* picture;
    } bars[] = {
        {"widgetPreview", ":/Tessel/Tree/Images/Public/Control/Tree/TreeBgExA.png"},
        {"widgetGapBottom", ":/Tessel/Split/Images/Public/Control/Split/FrameGapH.png"},
        {"widgetGap", ":/Tessel/Split/Images/Public/Control/Split/FrameGap.png"},
    };
    for (const auto& bar : bars)
    {
        const auto* widget = m_window->findChild<QWidget*>(QLatin1String(bar.widget));
        ASSERT_NE(widget, nullptr) << bar.widget;
        EXPECT_TRUE(widget->styleSheet().contains(QLatin1String(bar.picture))) << bar.widget;
    }
    auto* right = m_window->findChild<QPushButton*>(QStringLiteral("pBtnShrink"));
    auto* bottom = m_window->findChild<QPushButton*>(QStringLiteral("pBtnShrinkBottom"));
    const auto* tabs = m_window->findChild<QWidget*>(QStringLiteral("tabWidget"));
    const auto* strip = m_window->findChild<QWidget*>(QStringLiteral("tabWidget_2"));
    // The buttons swap only the file name in this text. The picture for the open state differs
    // between them: SepShow for the right one, SepHideH for the bottom one.
    const QString split = QStringLiteral("border-image: url(:/Tessel/Split/Images/Public/Control/Split/%1.png);");
    // Collected once while open and once while collapsed, since a button names just one of its two
    // pictures at a time and the existence check is to cover both.
    std::vector<std::pair<QString, QString>> seen = NamedPictures(*m_window);
    EXPECT_EQ(right->styleSheet(), split.arg(QStringLiteral("SepShow")));
    EXPECT_EQ(bottom->styleSheet(), split.arg(QStringLiteral("SepHideH")));
    QTest::mouseClick(right, Qt::LeftButton);
    QTest::mouseClick(bottom, Qt::LeftButton);
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(right->styleSheet(), split.arg(QStringLiteral("SepHide")));
    EXPECT_EQ(bottom->styleSheet(), split.arg(QStringLiteral("SepShowH")));
    const auto collapsed = NamedPictures(*m_window);
    seen.insert(seen.end(), collapsed.begin(), collapsed.end());
    // The second click has to undo the first completely, so visibility and pictures are compared
    // with the starting state again.
    QTest::mouseClick(right, Qt::LeftButton);
    QTest::mouseClick(bottom, Qt::LeftButton);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(right->styleSheet(), split.arg(QStringLiteral("SepShow")));
    EXPECT_EQ(bottom->styleSheet(), split.arg(QStringLiteral("SepHideH")));
    for (const auto& [widget, picture] : seen)
    {
        // A style sheet naming a missing picture still compares equal as text and merely draws
        // nothing, so each path is looked up among the resources.
        EXPECT_TRUE(QFile::exists(picture)) << widget.toStdString() << " names " << picture.toStdString();
    }
}

TEST_F(HumanSnapWindowTest, ThePlayWindowsShareTheExpandingPreviewFrameFiveApart)
{
    const auto* frame = m_window->findChild<QWidget*>(QStringLiteral("framePreview"));
    ASSERT_NE(frame->layout(), nullptr);
    EXPECT_EQ(frame->layout()->spacing(), 5);
    EXPECT_EQ(frame->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // The two entries are the play windows, which the double click test hides and shows one by
    // one.
    EXPECT_EQ(frame->layout()->count(), 2);
    EXPECT_EQ(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(frame->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

// In the module area of a 1024 x 768 client the right-hand tabs all stand in their bar, shortened where they must
// be, and each tells its whole title in its tool tip: scrolled, the match tab was cut and History out of sight.
TEST_F(HumanSnapWindowTest, TheRightHandTabsAllShowInTheModuleAreaOfA1024PixelClient)
{
    m_window->resize(1020, 650);
    // Tab rectangles are only meaningful after the new size has gone through the layouts.
    tessel::test::SettleLayouts();
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    const QTabBar* bar = tabs->tabBar();
    ASSERT_EQ(bar->count(), 3);
    const char* titles[] = {"Camera", "Human & Face Match", "History"};
    // The same titles in the same style with room to spare: the width of each whole title.
    QTabBar whole(tabs);
    // Without expanding, each tab takes the width its title needs, and 2000 pixels leave no reason
    // to shorten one.
    whole.setExpanding(false);
    for (int i = 0; i < bar->count(); ++i)
    {
        whole.addTab(bar->tabText(i));
    }
    whole.resize(2000, bar->height());
    for (int i = 0; i < bar->count(); ++i)
    {
        SCOPED_TRACE(titles[i]);
        const QRect tab = bar->tabRect(i);
        EXPECT_GE(tab.left(), 0);
        // QRect::right is the last pixel inside the rectangle, so in a bar 300 wide a tab may end
        // at 299 at most.
        EXPECT_LE(tab.right(), bar->width() - 1) << "bar " << bar->width();
        EXPECT_EQ(bar->tabToolTip(i), QString::fromUtf8(titles[i]));
        // Only the long title in the middle may be shortened; Camera and History must keep at
        // least their natural width.
        if (i != 1)
        {
            EXPECT_GE(tab.width(), whole.tabRect(i).width()) << "a short title stays whole";
        }
    }
    // QTabBar makes its scroll arrows as QToolButton children, which exist even when hidden, so
    // visibility is what counts.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
    {
        EXPECT_FALSE(arrow->isVisible()) << "no scroll arrows";
    }
}

TEST_F(HumanSnapWindowTest, FiveCapturesFillTheSlotsAndTheSixthSlidesInAtTheRight)
{
    QCoreApplication::processEvents();
    std::vector<const QWidget*> places;
    for (const char* name : {"snap1", "snap2", "snap3", "snap4", "snap5"})
    {
        places.push_back(m_window->findChild<QWidget*>(QLatin1String(name)));
    }
    const QSize size = places.front()->size();
    // The places a tile leaves to and comes from lie 50 pixels beyond the ends of the strip. With
    // five places 100 wide, from x 10 to x 410, the exit would be at 10 - 100 - 50 = -140 and the
    // entry at 410 + 100 + 50 = 560.
    const QPoint exit(places.front()->x() - size.width() - 50, places.front()->y());
    const QPoint entry(places.back()->x() + places.back()->width() + 50, places.back()->y());
    // A copy, because the slide reorders the window's own list and the test needs the first order
    // to compare with.
    const std::vector<CSnapObjWithTimeWidget*> first = m_window->SnapTiles();
    // One tile more than there are places: the spare waits at the entry and carries the next
    // picture in.
    ASSERT_EQ(first.size(), 6U);
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(first[i]->pos(), places[i]->pos()) << i;
        EXPECT_EQ(first[i]->size(), size) << i;
    }
    EXPECT_EQ(first[5]->pos(), entry);
    for (int i = 0; i < 5; ++i)
    {
        Alarm capture = Make(5, {false});
        m_window->OnNewAlarmCome(capture.info);
        m_window->OnTimerAlarm();
        EXPECT_EQ(Shown(m_window->SnapTiles()), i + 1);
    }
    EXPECT_EQ(m_window->SnapTiles(), first) << "filling slides nothing";
    EXPECT_EQ(first[5]->pos(), entry);
    Alarm sixth = Make(5, {false});
    m_window->OnNewAlarmCome(sixth.info);
    m_window->OnTimerAlarm();
    // The spare has its picture as soon as the slide begins, before the order of the tiles
    // changes.
    EXPECT_TRUE(first[5]->IsAlarmPics());
    // The change of order marks the end of the slide; positions read earlier would be those of
    // moving tiles.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return m_window->SnapTiles().front() == first[1]; }));
    const std::vector<CSnapObjWithTimeWidget*>& now = m_window->SnapTiles();
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(now[i], first[i + 1]) << i;
        EXPECT_EQ(now[i]->pos(), places[i]->pos()) << i;
    }
    // The tile pushed out is kept and becomes the last in the list, so the strip goes round with
    // the same six widgets.
    EXPECT_EQ(now[5], first[0]);
    EXPECT_EQ(now[5]->pos(), exit);
    // The history also counts the picture that has left the strip, so it grows past the five
    // visible ones.
    EXPECT_EQ(m_window->SnapHistorySize(), 6U);
}

// Tiles take a share of their page that follows its size. For captures 50 pixels more page width,
// from 554 to 604, give each tile 10 more, from 100 to 110, which is one fifth.
TEST_F(HumanSnapWindowTest, HistoryTilesShareTheirPageByItsSize)
{
    const struct
    {
        QTabWidget* tabs;
        int index;
        const char* page;
        QSize size;
        bool match;
        int expected;
    } cases[] = {
        {m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget")), 2, "tabHistContrast", QSize(300, 340), true,
         101},
        {m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget_2")), 1, "tabHistSnap", QSize(554, 200), false,
         100},
        {m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget_2")), 1, "tabHistSnap", QSize(604, 200), false,
         110},
    };
    for (const auto& each : cases)
    {
        each.tabs->setCurrentIndex(each.index);
        QCoreApplication::processEvents();
        Alarm alarm = Make(5, {each.match});
        m_window->OnNewAlarmCome(alarm.info);
        ASSERT_TRUE(tessel::test::WaitFor(
            [&]
            {
                m_window->OnTimerAlarm();
                return m_window->QueuedPictures() == 0;
            }));
        // Laid out again by the new tile, the page may have taken its place back: the size holds from here on.
        auto* page = m_window->findChild<QWidget*>(QLatin1String(each.page));
        // Resizing to the size a widget already has sends no resize event. Going one pixel below
        // first makes sure that the second call is a change and the tiles are measured for the
        // wanted size.
        page->resize(each.size - QSize(1, 1));
        page->resize(each.size);
        if (each.match)
        {
            const auto tiles = m_window->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"))
                                   ->findChildren<CTwoObjPicsWidget*>();
            // With no tiles the loop below would pass without checking anything.
            ASSERT_FALSE(tiles.isEmpty());
            for (const CTwoObjPicsWidget* tile : tiles)
            {
                // Equal minimum and maximum fix the height, so the layout cannot stretch the tile
                // away from its share.
                EXPECT_EQ(tile->minimumHeight(), each.expected);
                EXPECT_EQ(tile->maximumHeight(), each.expected);
            }
        }
        else
        {
            const auto tiles = m_window->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents_2"))
                                   ->findChildren<CSnapObjWithTimeWidget*>();
            ASSERT_FALSE(tiles.isEmpty());
            for (const CSnapObjWithTimeWidget* tile : tiles)
            {
                EXPECT_EQ(tile->minimumWidth(), each.expected);
                EXPECT_EQ(tile->maximumWidth(), each.expected);
            }
        }
    }
}

TEST_F(HumanSnapWindowTest, ADoubleClickShowsOnePlayWindowAloneAndTheNextShowsBoth)
{
    const QVector<CStreamPlayWindow*>& windows = m_window->PlayWindows();
    ASSERT_EQ(windows.size(), 2);
    // The signal is emitted by hand in place of a real double click; its first argument is the
    // index of the window.
    Q_EMIT windows[1]->SignalLiveViewPlayWindowDoubleClick(1, 0, false);
    EXPECT_FALSE(windows[0]->isVisible());
    EXPECT_TRUE(windows[1]->isVisible());
    Q_EMIT windows[1]->SignalLiveViewPlayWindowDoubleClick(1, 0, false);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_TRUE(windows[1]->isVisible());
    Q_EMIT windows[0]->SignalLiveViewPlayWindowDoubleClick(0, 0, false);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[1]->isVisible());
    // Window 1 is hidden at this point and its signal still brings both back, so any window can
    // end the single view, not just the one shown alone.
    Q_EMIT windows[1]->SignalLiveViewPlayWindowDoubleClick(1, 0, false);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_TRUE(windows[1]->isVisible());
}

TEST_F(HumanSnapWindowTest, OpeningAHistoryTabScrollsToItsEndAndAClickOnTheOpenTabKeepsTheCursor)
{
    // Twelve captures are more than the history page can show at once, which gives the scroll bar
    // a range to move in.
    for (int i = 0; i < 12; ++i)
    {
        Alarm capture = Make(5, {false});
        m_window->OnNewAlarmCome(capture.info);
    }
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            m_window->OnTimerAlarm();
            return m_window->QueuedPictures() == 0;
        }));
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget_2"));
    auto* area = m_window->findChild<QScrollArea*>(QStringLiteral("scrollArea_2"));
    // Called while the history page is not yet the current one, as it counts as opening the tab
    // only then. The wait cursor stays until the scrolling is done.
    m_window->OnSnapTabClicked(1);
    EXPECT_EQ(m_window->cursor().shape(), Qt::WaitCursor);
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(tessel::test::WaitFor([&] { return m_window->cursor().shape() == Qt::ArrowCursor; }));
    // Without a range, value and maximum would both be 0 and the next check would pass without any
    // scrolling.
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->maximum());
    // A shape the window uses for neither waiting nor finishing, so finding it unchanged shows
    // that a click on the open tab did nothing to the cursor.
    m_window->setCursor(Qt::CrossCursor);
    m_window->OnSnapTabClicked(1);
    EXPECT_EQ(m_window->cursor().shape(), Qt::CrossCursor);
    // The history of the matches has not been opened yet, so here the click does set the wait
    // cursor.
    m_window->OnContrastTabClicked(2);
    EXPECT_EQ(m_window->cursor().shape(), Qt::WaitCursor);
}

TEST(AlarmHumanSnapInterfaceTest, TheEntryNamesTheModuleAndTheMatchTabShowsItsAmpersand)
{
    CAlarmHumanSnapInterface entry;
    EXPECT_EQ(entry.GetFrameID(), QStringLiteral("AlarmHumanSnap"));
    EXPECT_EQ(entry.GetPanelName(), QStringLiteral("Target Capture Alarm"));
    EXPECT_EQ(entry.GetPanelDescription(), QStringLiteral("Display target capture alarm information."));
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    // Builds the view that the next lines search for tabs, so it has to come first.
    entry.InitUi();
    ASSERT_NE(entry.GetOperatorView(), nullptr);
    const auto* tabs = entry.GetOperatorView()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    // In a tab text a single ampersand marks a shortcut key and is not drawn; two of them show as
    // one. The tool tips carry the title with a single one.
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Human && Face Match"));
    EXPECT_TRUE(entry.ShowView());
    entry.HideView();
    EXPECT_FALSE(entry.IsWorking());
}
} // namespace
} // namespace Tessel::test
