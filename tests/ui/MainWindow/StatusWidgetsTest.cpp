// The load labels, the clock and user frames and the PC watcher of the title strip.
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/Status/CPULabel.h"
#include "ui/MainWindow/Status/CurveLabel.h"
#include "ui/MainWindow/Status/DispFrame.h"
#include "ui/MainWindow/Status/GraphicLabel.h"
#include "ui/MainWindow/Status/MemLabel.h"
#include "ui/MainWindow/Status/NetLabel.h"
#include "ui/MainWindow/Status/PCWatcher.h"
#include "ui/MainWindow/Status/SystemStatusWidget.h"
#include "ui/MainWindow/Status/TimeFrame.h"
#include "ui/MainWindow/Status/UserInfoFrame.h"
#include "ui/UserManage/Param.h"
#include "ui/UserManage/TesselUserLogin.h"

#include "tests/logical/System/SystemTableTest.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

namespace
{
using namespace tessel;

// Picture puts the file name straight after this prefix, so the trailing slash has to stay.
const QString kPictures = QStringLiteral(":/Tessel/Status/Images/System/Status/");

// Loads through QPixmap so that the expected picture takes the same pixmap-to-image conversion as
// the one Shown reads from a label. A name missing from the resources gives a null image, and two
// null images compare equal.
QImage Picture(const QString& name)
{
    return QPixmap(kPictures + name).toImage();
}

QImage Shown(const QLabel& label)
{
    return label.pixmap(Qt::ReturnByValue).toImage();
}

// Calls the slot by name through the meta-object, so it needs no access to it but depends on its
// exact spelling. In the widget's own thread the call is direct: the new state is there when Tick
// returns. A failed ASSERT leaves this helper, not the calling test.
void Tick(QObject& widget)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&widget, "OnProcessState"));
}

// The event is delivered synchronously and the real cursor stays where it is, so the result does
// not depend on the pointer's position on the display.
void Enter(QWidget& widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// Makes the monitor before each test and deletes it after the body, when the labels local to that
// body are already gone.
class StatusLabelTest : public ::testing::Test
{
protected:
    void SetUp() override { m_pMonitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance(); }
    // Deleting null does nothing, so a test may delete the monitor itself if it also clears the
    // pointer.
    void TearDown() override { delete m_pMonitor; }

    CSystemStatusMonitor* m_pMonitor = nullptr;
};

TEST_F(StatusLabelTest, ThresholdsPickThePictureAndTheValueIsCappedAtTheTop)
{
    struct Case
    {
        int reported;
        int shown;
        // The part of the picture's file name after the kind: "Alarm" makes "CPUAlarm.png", an
        // empty band the plain "CPU.png".
        const char* band;
    };
    // Values on both sides of each limit: up to 60 is plain, 61 to 80 is Alarm, from 81 on is
    // Abnormal. 130 is shown as 100, while -5 stays -5 because there is no lower cap.
    const Case cases[] = {
        {60, 60, ""}, {61, 61, "Alarm"}, {80, 80, "Alarm"}, {81, 81, "Abnormal"}, {130, 100, "Abnormal"}, {-5, -5, ""},
    };
    CNetLabel net;
    CCPULabel cpu;
    CMemLabel mem;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.reported);
        // Each label shows its own figure of the three.
        VistrelSim::SetSystemUsage(*m_pMonitor, item.reported, item.reported, item.reported);
        // The casts give the braced list a single element type; three different pointer types
        // would not deduce one.
        for (CStateLabel* pLabel :
             {static_cast<CStateLabel*>(&net), static_cast<CStateLabel*>(&cpu), static_cast<CStateLabel*>(&mem)})
        {
            Tick(*pLabel);
            EXPECT_EQ(pLabel->GetCurrentValue(), item.shown);
            EXPECT_EQ(pLabel->GetStateFrame()->GetValue(), QString::number(item.shown) + "%");
        }
        EXPECT_EQ(Shown(net), Picture(QStringLiteral("Network%1.png").arg(item.band)));
        EXPECT_EQ(Shown(cpu), Picture(QStringLiteral("CPU%1.png").arg(item.band)));
        EXPECT_EQ(Shown(mem), Picture(QStringLiteral("Memory%1.png").arg(item.band)));
        EXPECT_EQ(net.GetStateFrame()->GetCaption(), "Network usage:");
        EXPECT_EQ(cpu.GetStateFrame()->GetCaption(), "CPU usage:");
        EXPECT_EQ(mem.GetStateFrame()->GetCaption(), "Memory usage:");
    }
    // The three pictures of a kind differ, so the comparisons above tell them apart.
    EXPECT_NE(Picture("CPU.png"), Picture("CPUAlarm.png"));
    EXPECT_NE(Picture("CPUAlarm.png"), Picture("CPUAbnormal.png"));

    // The labels read the monitor by themselves, once a second.
    VistrelSim::SetSystemUsage(*m_pMonitor, 10, 33, 10);
    // No Tick here: the wait runs the event loop until the label's own timer reads the monitor.
    // The last table row left -5, so 33 can come from a fresh read alone.
    QTRY_COMPARE_WITH_TIMEOUT(cpu.GetCurrentValue(), 33, 20000);
}

// In text mode a tick still writes the pop-up's value, but entering the label does not show the
// pop-up.
TEST_F(StatusLabelTest, TextModeShowsPrefixAndValueAndNoPopUp)
{
    CMemLabel mem;
    mem.resize(80, 24);
    mem.show();
    mem.OpenGraphicStyle(false);
    // The text appears with the mode switch itself, with the starting value 0, before any tick has
    // read the monitor.
    EXPECT_EQ(mem.text(), "Memory:0%");
    VistrelSim::SetSystemUsage(*m_pMonitor, 1, 2, 85);
    Tick(mem);
    EXPECT_EQ(mem.text(), "Memory:85%");
    Enter(mem);
    EXPECT_FALSE(mem.GetStateFrame()->isVisible());
    EXPECT_EQ(mem.GetStateFrame()->GetValue(), "85%");

    CNetLabel net;
    net.OpenGraphicStyle(false);
    EXPECT_EQ(net.text(), "Network:0%");
    CCPULabel cpu;
    cpu.OpenGraphicStyle(false);
    cpu.OpenGraphicStyle(true);
    // The monitor holds 2 for the CPU by now, but nothing has ticked this label, so it still draws
    // the picture for 0.
    EXPECT_EQ(Shown(cpu), Picture("CPU.png"));
    // Switching the mode neither shows the real value nor touches the pop-up.
    EXPECT_EQ(cpu.GetCurrentValue(), 0);
    EXPECT_TRUE(cpu.GetStateFrame()->GetValue().isEmpty());
}

TEST_F(StatusLabelTest, PictureModePopUpSitsUnderTheLabelWhileThePointerIsOver)
{
    CCPULabel cpu;
    cpu.setGeometry(100, 100, 41, 24);
    cpu.show();
    // Three different figures, so that a label reading another one's figure would fail. The CPU's
    // is the second, the memory's the third.
    VistrelSim::SetSystemUsage(*m_pMonitor, 1, 7, 2);
    Tick(cpu);
    Enter(cpu);
    CDispFrame* pFrame = cpu.GetStateFrame();
    ASSERT_TRUE(pFrame->isVisible());
    EXPECT_EQ(pFrame->objectName(), "DispFrame");
    EXPECT_EQ(pFrame->windowType(), Qt::ToolTip);
    EXPECT_EQ(pFrame->GetCaption(), "CPU usage:");
    EXPECT_EQ(pFrame->GetValue(), "7%");
    // The pop-up is centred across the label and starts half a height below its centre. For 41x24
    // the centre is (20, 11), as QRect::center rounds it, so the top is at 11 + 12 = 23, the
    // label's last row.
    const QPoint expected = cpu.mapToGlobal(QPoint((40 / 2) - (pFrame->width() / 2), (23 / 2) + (24 / 2)));
    EXPECT_EQ(pFrame->pos(), expected);
    Leave(cpu);
    EXPECT_FALSE(pFrame->isVisible());

    // Turning to text while the pop-up shows takes it away: in text mode no leave would hide it.
    Enter(cpu);
    ASSERT_TRUE(pFrame->isVisible());
    cpu.OpenGraphicStyle(false);
    EXPECT_FALSE(pFrame->isVisible());
    Leave(cpu);
    Enter(cpu);
    EXPECT_FALSE(pFrame->isVisible());
}

TEST_F(StatusLabelTest, APlainLabelAndAMissingMonitorChangeNothing)
{
    // The base class has neither pictures nor a caption, so even a tick at 90 leaves the label and
    // its pop-up empty.
    CStateLabel plain;
    plain.OpenGraphicStyle(true);
    VistrelSim::SetSystemUsage(*m_pMonitor, 90, 90, 90);
    Tick(plain);
    EXPECT_TRUE(plain.pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(plain.text().isEmpty());
    EXPECT_TRUE(plain.GetStateFrame()->GetCaption().isEmpty());
    EXPECT_TRUE(plain.GetStateFrame()->GetValue().isEmpty());

    CNetLabel net;
    Tick(net);
    EXPECT_EQ(Shown(net), Picture("NetworkAbnormal.png"));
    delete m_pMonitor;
    // Keeps TearDown from deleting the monitor a second time.
    m_pMonitor = nullptr;
    // Without a monitor the tick keeps the last value and picture, rather than falling back to 0.
    Tick(net);
    EXPECT_EQ(net.GetCurrentValue(), 90);
    EXPECT_EQ(Shown(net), Picture("NetworkAbnormal.png"));
    // The label never makes the monitor.
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current(), nullptr);
}

TEST_F(StatusLabelTest, TheStatusWidgetSetsTheModeOnAllThreeLabels)
{
    // False starts the widget in text mode. Its labels are found by object name, so those names
    // must stay as they are.
    CSystemStatusWidget texts(nullptr, false);
    EXPECT_EQ(texts.findChild<QLabel*>("pNetStatus")->text(), "Network:0%");
    EXPECT_EQ(texts.findChild<QLabel*>("pCPUStatus")->text(), "CPU:0%");
    EXPECT_EQ(texts.findChild<QLabel*>("pMemStatus")->text(), "Memory:0%");
    texts.OpenGraphicStatus(true);
    EXPECT_EQ(Shown(*texts.findChild<QLabel*>("pMemStatus")), Picture("Memory.png"));
}

// Builds the time from local wall-clock parts, so the expected texts hold in whatever time zone
// the test runs. March 2017 becomes tm_year 117 and tm_mon 2; tm_isdst -1 lets mktime work out
// daylight saving.
std::time_t LocalTime(int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class UserFramesTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        // The manager starts after the base has set up its tables and is shut down before the base
        // tears them down.
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
    }

    void TearDown() override
    {
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // Creates the user with a stored digest, then logs in as the login window's path would, with
    // the password's own digest. The checks are EXPECTs because ASSERT cannot be used in a
    // function that returns a value; callers therefore assert that the result is not null.
    CUser* LogIn()
    {
        std::string digest;
        EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, "Root#2024", 100));
        CUserConfig* pUsers = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
        EXPECT_NE(pUsers->CreateUser("root", digest, UserRole::SUPER_USER), nullptr);
        CParam param;
        param.strUserName = QStringLiteral("root");
        param.strPassword = CUserLogin::PasswordDigest(QStringLiteral("Root#2024"));
        EXPECT_TRUE(m_login.Login(param));
        return pUsers->GetLoginUser();
    }

    // A member rather than a local of LogIn, so the login object lives through the whole test
    // body.
    CTesselUserLogin m_login;
};

TEST_F(UserFramesTest, TheClockAndTheNameShowOnlyOnceSomebodyIsLoggedIn)
{
    CTimeFrame clock;
    CTimeFrame name;
    // Mode 1 makes the frame show the user's name; the default mode shows the time.
    name.m_nShowMode = 1;
    QLabel* pClockText = clock.findChild<QLabel*>("m_pTmrLbl");
    QLabel* pNameText = name.findChild<QLabel*>("m_pTmrLbl");
    Tick(clock);
    Tick(name);
    EXPECT_TRUE(pClockText->text().isEmpty());
    EXPECT_TRUE(pNameText->text().isEmpty());
    // This text does not match the time pattern below, so it cannot pass for a clock reading.
    clock.SetShowText(QStringLiteral("kept"));

    ASSERT_NE(LogIn(), nullptr);
    // Nothing ticks the frames after the login: both have to refresh by themselves while the wait
    // runs the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(pClockText->text()).hasMatch(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(pNameText->text(), QString("root"), 20000);
}

TEST_F(UserFramesTest, TheUserPopUpShowsOverTheNameFrameOnly)
{
    CUser* pUser = LogIn();
    ASSERT_NE(pUser, nullptr);
    CTimeFrame clock;
    CTimeFrame name;
    name.m_nShowMode = 1;
    for (CTimeFrame* pFrame : {&clock, &name})
    {
        pFrame->setGeometry(200, 10, 141, 32);
        pFrame->show();
    }
    CUserInfoFrame* pClockPopUp = clock.findChild<CUserInfoFrame*>();
    CUserInfoFrame* pNamePopUp = name.findChild<CUserInfoFrame*>();
    Enter(clock);
    EXPECT_FALSE(pClockPopUp->isVisible());
    Enter(name);
    ASSERT_TRUE(pNamePopUp->isVisible());
    EXPECT_EQ(pNamePopUp->objectName(), "UserInfoFrame");
    // The same placement as under the load labels: for 141x32 the centre is (70, 15), and 15 + 16
    // puts the top at 31, the frame's last row.
    EXPECT_EQ(pNamePopUp->pos(), name.mapToGlobal(QPoint(140 / 2 - pNamePopUp->width() / 2, 31 / 2 + 32 / 2)));
    EXPECT_EQ(pNamePopUp->findChild<QLabel*>("m_pLblName")->text(), "root");
    EXPECT_EQ(pNamePopUp->findChild<QLabel*>("m_pLblType")->text(), "Super User");
    // The hour goes through QString::number to come out without a leading zero, while minutes and
    // date keep theirs.
    const QDateTime login = QDateTime::fromSecsSinceEpoch(pUser->GetLastLoginTime());
    EXPECT_EQ(pNamePopUp->findChild<QLabel*>("m_pLblLoginTime")->text(),
              QString::number(login.time().hour()) + login.toString(":mm yyyy-MM-dd"));
    Leave(name);
    EXPECT_FALSE(pNamePopUp->isVisible());
}

TEST(UserInfoFrameTest, TheLoginTimeHasNoLeadingZeroOnTheHour)
{
    CUserInfoFrame frame;
    frame.ShowUserInfo("op", 2, static_cast<long>(LocalTime(2017, 3, 4, 9, 5)));
    EXPECT_EQ(frame.findChild<QLabel*>("m_pLblName")->text(), "op");
    EXPECT_EQ(frame.findChild<QLabel*>("m_pLblLoginTime")->text(), "9:05 2017-03-04");
    frame.ShowUserInfo("op", 2, static_cast<long>(LocalTime(2017, 12, 24, 23, 59)));
    EXPECT_EQ(frame.findChild<QLabel*>("m_pLblLoginTime")->text(), "23:59 2017-12-24");
}

// The red rows of a bar: segment i is lit when its middle is red.
int LitSegments(CGraphicLabel& bar)
{
    const QImage image = bar.grab().toImage();
    const int a = bar.height() / 10;
    int lit = 0;
    for (int i = 0; i < 10; ++i)
    {
        // Segments count from the bottom up, each a - 2 high within a step of a. In a bar 77 high,
        // a is 7: segment 0 has its middle at 70 - 2 + 2 = 70, segment 9 at 7.
        const int middle = (10 - i) * a - 2 + (a - 2) / 2;
        if (middle < image.height() && image.pixelColor(bar.width() / 2, middle) == QColor(255, 0, 0))
        {
            ++lit;
        }
    }
    return lit;
}

TEST(PCWatcherTest, TheNumberTheBarAndTheCurveFollowEachValue)
{
    CPCWatcher watcher;
    watcher.resize(323, 109);
    QLabel* pValue = watcher.findChild<QLabel*>("pLblValue");
    auto* pBar = watcher.findChild<CGraphicLabel*>("pLblGraphic");
    auto* pCurve = watcher.findChild<CCurveLabel*>("pLblCurve");
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(pValue->text(), "1 %");
    EXPECT_EQ(pBar->GetLitCount(), 1);
    EXPECT_EQ(pCurve->size(), QSize(209, 77));
    // The number starts at 1, but the curve starts flat on its base line, y 77.
    EXPECT_EQ(pCurve->GetCurve().back(), QPoint(200, 77));
    watcher.SetTitle(QStringLiteral("CPU"));
    EXPECT_EQ(watcher.findChild<QLabel*>("pInfo")->text(), "CPU");

    struct Case
    {
        int value;
        const char* text;
        int lit;
        int newestY;
    };
    // Lit segments are value / 10 + 1, held between 0 and 10: 45 gives 5, 100 gives 10 instead of
    // 11. Division truncates towards zero, so -9 still lights one and -10 none. The curve's y is
    // 77 - value: 90 gives -13, above the widget, while negative values stay on the base line at
    // 77.
    const Case cases[] = {
        {0, "  0 %", 1, 77},     {9, "  9 %", 1, 68},   {45, " 45 %", 5, 32},  {90, " 90 %", 10, -13},
        {100, "100 %", 10, -23}, {-10, "-10 %", 0, 77}, {-20, "-20 %", 0, 77}, {-9, " -9 %", 1, 77},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.value);
        watcher.SetUsage(item.value);
        EXPECT_EQ(pValue->text(), item.text);
        EXPECT_EQ(pBar->GetLitCount(), item.lit);
        // GetLitCount is the bar's own count; this one reads the painted pixels, so a bar that
        // counts right but draws wrong fails too.
        EXPECT_EQ(LitSegments(*pBar), item.lit);
        EXPECT_EQ(pCurve->GetCurve().back().y(), item.newestY);
    }
}

TEST(PCWatcherTest, TheCurveMovesOneStepPerValueAndKeepsItsXs)
{
    CCurveLabel curve;
    curve.SetUsage(45);
    // The curve has 101 points, so a hundred further values push the 45 from the last point to the
    // first; the next value drops it.
    for (int i = 0; i < 100; ++i)
    {
        curve.SetUsage(0);
    }
    EXPECT_EQ(curve.GetCurve().front(), QPoint(0, 77 - 45));
    curve.SetUsage(0);
    EXPECT_EQ(curve.GetCurve().front(), QPoint(0, 77));
    curve.SetUsage(30);
    // Moves the points one step without a new value: the last one is repeated, so both end points
    // have y 77 - 30 = 47.
    curve.MoveAhead();
    EXPECT_EQ(curve.GetCurve()[99].y(), 47);
    EXPECT_EQ(curve.GetCurve()[100].y(), 47);
    curve.Init();
    for (int k = 0; k < CCurveLabel::kPointCount; ++k)
    {
        EXPECT_EQ(curve.GetCurve()[k], QPoint(2 * k, 77));
    }
    // The newest value is drawn in red at the right end, over the grid.
    curve.SetUsage(40);
    const QImage image = curve.grab().toImage();
    EXPECT_EQ(image.pixelColor(200, 77 - 40), QColor(255, 0, 0));
    // At x 100 the curve still lies on y 77, clear of this pixel, so the background's own colour
    // shows.
    EXPECT_EQ(image.pixelColor(100, 70), QColor(0, 91, 0));
}
} // namespace
