// The target capture window: which alarms it takes, one picture per tick into the strip its match flag names, and
// a picture waiting behind a sliding strip.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <QtCore/QBuffer>
#include <QtCore/QParallelAnimationGroup>
#include <QtGui/QImage>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessel::test
{
namespace
{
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
        picture.pPicData = reinterpret_cast<unsigned char*>(alarm.bytes[i].data());
        picture.uiPicLen = static_cast<unsigned int>(alarm.bytes[i].size());
        picture.vecRects = {{0.1F, 0.1F, 0.5F, 0.5F}, {0.5F, 0.5F, 0.4F, 0.4F}};
        picture.llFlag = matches[i] ? 1 : 0;
        alarm.info.vsPicBufferInfo.push_back(picture);
    }
    return alarm;
}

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
        m_window->resize(962, 696);
        m_window->show();
        m_window->SetRecordedCameras(5, 6);
        m_window->EnableFunction(true);
    }
    std::unique_ptr<CAlarmHumanSnapDlg> m_window;
};

TEST_F(HumanSnapWindowTest, OnlyTheRecordedCamerasFeedTheStripsAndAnAlarmWithoutPicturesIsLogged)
{
    EXPECT_EQ(m_window->Title(), QStringLiteral("Live View"));
    tessel::test::CLogCapture log;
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
    m_window->EnableFunction(false);
    Alarm disabled = Make(5, {false});
    m_window->OnNewAlarmCome(disabled.info);
    EXPECT_EQ(m_window->QueuedPictures(), 0U);
    m_window->EnableFunction(true);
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
        bytes.fill('\0');
    }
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

TEST_F(HumanSnapWindowTest, ACaptureWaitsBehindASlidingMatch)
{
    // The match page shows once, so its tiles have places.
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i)
    {
        Alarm match = Make(5, {true});
        m_window->OnNewAlarmCome(match.info);
        m_window->OnTimerAlarm();
    }
    Alarm fourth = Make(5, {true});
    m_window->OnNewAlarmCome(fourth.info);
    m_window->OnTimerAlarm(); // the fourth match slides in
    Alarm fifth = Make(5, {true, false});
    m_window->OnNewAlarmCome(fifth.info);
    m_window->OnTimerAlarm(); // the fifth match waits for the slide, and the capture behind it too
    EXPECT_EQ(m_window->QueuedPictures(), 1U);
    EXPECT_EQ(Shown(m_window->SnapTiles()), 0);
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            m_window->OnTimerAlarm();
            return m_window->QueuedPictures() == 0;
        }));
    EXPECT_EQ(Shown(m_window->SnapTiles()), 1);
}

TEST(AlarmHumanSnapInterfaceTest, TheEntryNamesTheModuleAndTheMatchTabShowsItsAmpersand)
{
    CAlarmHumanSnapInterface entry;
    EXPECT_EQ(entry.GetFrameID(), QStringLiteral("AlarmHumanSnap"));
    EXPECT_EQ(entry.GetPanelName(), QStringLiteral("Target Capture Alarm"));
    EXPECT_EQ(entry.GetPanelDescription(), QStringLiteral("Display target capture alarm information."));
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    entry.InitUi();
    ASSERT_NE(entry.GetOperatorView(), nullptr);
    const auto* tabs = entry.GetOperatorView()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Human && Face Match"));
    EXPECT_TRUE(entry.ShowView());
    entry.HideView();
    EXPECT_FALSE(entry.IsWorking());
}
} // namespace
} // namespace Tessel::test
