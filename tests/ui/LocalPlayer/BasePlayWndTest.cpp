// The local file player window over the simulated local file player: its look follows the player's state
// reports, which come from the player's own thread.
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/LocalPlayer/PlayButton.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <Medrion/SimStream.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/Slider.h>
#include <OxelGUIToolkit/ToolButton.h>
#include <OxelGUIToolkit/VolumeButton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <thread>

namespace tessel::test
{
namespace
{
using State = Medrion::CPlayLocalFileObserver::StateType;

// Counts exact matches since the journal was last cleared, which SetUp does; a test that loops
// sees the calls of its earlier rounds too.
int Calls(const std::string& name)
{
    int count = 0;
    for (const std::string& entry : Journal::Names())
    {
        count += entry == name ? 1 : 0;
    }
    return count;
}

// Gives a test a running system manager, fresh simulators and an empty journal, with helpers that
// reach the window's widgets by object name.
class BasePlayWndTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        // Cleared last, so that calls made while the manager starts do not count in a test.
        Journal::Clear();
    }
    void TearDown() override
    {
        // The hook is static and outlives the window, and the tests' hooks hold references to
        // their local variables, so it must not survive the test.
        CBasePlayWnd::SetFileDialogHook(nullptr);
        OxelGUIToolkitSim::Reset();
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        CSystemTableTest::TearDown();
    }
    // A record of the stand-ins' container; with sound when asked.
    std::string Record(const std::string& name, int seconds, bool sound = false)
    {
        const QString path = QString::fromStdString(PathOf(name));
        // Records begin at 23:00:00 on 31 December 2017, local time; the snapshot test's file name
        // patterns depend on this start.
        const qint64 begin = QDateTime(QDate(2017, 12, 31), QTime(23, 0)).toSecsSinceEpoch();
        // An ASSERT_ cannot be used in a function that returns a value, so a failed write is
        // reported and the path is returned all the same.
        EXPECT_TRUE(MedrionSim::WriteRecordFile(path, "Gate", begin, begin + seconds, 176, 144, sound));
        return path.toStdString();
    }
    // A plain file where the snapshot's folder would have to be.
    void MakeBlocker() { WriteFile("blocker", "x"); }
    // findChild gives null when neither name nor type fits. The helpers below use the result
    // unchecked, so they need the exact object name of an existing widget.
    template <class T> static T* Child(QWidget& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    static QString Label(QWidget& window, const char* name) { return Child<QLabel>(window, name)->text(); }
    // Asks whether the widget would show if the window did, so tests need not show the window
    // first.
    static bool Visible(QWidget& window, const char* name)
    {
        return Child<QWidget>(window, name)->isVisibleTo(&window);
    }
    static bool Enabled(QWidget& window, const char* name) { return Child<QWidget>(window, name)->isEnabled(); }
    static bool HasNotice(const QString& text)
    {
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            if (notice.text == text)
            {
                return true;
            }
        }
        return false;
    }
    // Starts the file and waits for the playing look.
    static void Play(CBasePlayWnd& window, const std::string& file)
    {
        window.SetPlayFileName(file);
        // A 0 does not prove that playback runs, since a file that cannot open gives 0 as well.
        // The pause button does, and it appears later through a queued state report, hence the
        // wait.
        ASSERT_EQ(window.OnStartPlay(), 0);
        ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPause"); }));
    }
};

TEST_F(BasePlayWndTest, SnapshotNamesDropTheExtensionAndAddThePictureTimeAndTheClock)
{
    const std::time_t picture = QDateTime(QDate(2017, 12, 31), QTime(23, 59, 59)).toSecsSinceEpoch();
    // The name is the path without its extension, the picture's time as fourteen digits, then the
    // given number; the last argument chooses bmp over jpg. Only the last extension goes, so
    // a.b.mp4 keeps "a.b".
    EXPECT_EQ(CBasePlayWnd::MakeSnapshotName("/data/clip.mp4", picture, 987, false),
              "/data/clip_20171231235959_987.jpg");
    EXPECT_EQ(CBasePlayWnd::MakeSnapshotName("/data/clip", picture, 5, true), "/data/clip_20171231235959_5.bmp");
    EXPECT_EQ(CBasePlayWnd::MakeSnapshotName("/data/a.b.mp4", picture, 0, false), "/data/a.b_20171231235959_0.jpg");
    // A dot in a folder's name is no extension: the picture stays beside the file.
    EXPECT_EQ(CBasePlayWnd::MakeSnapshotName("/data/v1.2/clip", picture, 7, false),
              "/data/v1.2/clip_20171231235959_7.jpg");
    EXPECT_EQ(CBasePlayWnd::MakeSnapshotName("/data/v1.2/clip.mp4", picture, 7, false),
              "/data/v1.2/clip_20171231235959_7.jpg");
    // 0 gives the highest level, 1 and 2 share the middle one, and values outside 0 to 2 give 0.
    const std::vector<std::pair<int, int>> levels = {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {-1, 0}};
    for (const auto& [performance, level] : levels)
    {
        EXPECT_EQ(CBasePlayWnd::ThrowBFrameLevel(performance), level) << performance;
    }
}

TEST_F(BasePlayWndTest, AFileNameIsKeptBelow256BytesAndNothingStartsWithoutOne)
{
    CBasePlayWnd window(nullptr, false);
    EXPECT_EQ(window.OnStartPlay(), -1);
    EXPECT_FALSE(Visible(window, "m_pBtnPath"));
    // 255 bytes is the longest name kept. The 256-byte name and the empty one are ignored, not cut
    // or stored, so the earlier name is still there afterwards.
    window.SetPlayFileName(std::string(255, 'a'));
    EXPECT_EQ(window.GetPlayFileName().size(), 255U);
    window.SetPlayFileName(std::string(256, 'b'));
    window.SetPlayFileName("");
    EXPECT_EQ(window.GetPlayFileName(), std::string(255, 'a'));
    window.SetPlayFileNameQStr(QStringLiteral("/x/clip.mp4"));
    EXPECT_EQ(window.GetPlayFileName(), "/x/clip.mp4");
    EXPECT_EQ(Label(window, "m_pLabelState"), "00:00:00/00:00:00");
    EXPECT_TRUE(Visible(window, "m_pBtnPlay"));
    EXPECT_FALSE(Enabled(window, "m_pBtnStop"));
    EXPECT_FALSE(Enabled(window, "m_pSlider"));
}

TEST_F(BasePlayWndTest, StatesFromThePlayersThreadChangeTheLookOnTheGuiThread)
{
    CBasePlayWnd window(nullptr, true);
    // Joining makes sure the report has been handed over before the checks start. No events are
    // processed in between, so a look that had already changed would have been changed from the
    // player's thread.
    const auto report = [&window](int state)
    {
        std::thread player([&window, state] { window.UpdateLocalPlaybackState(static_cast<State>(state)); });
        player.join();
    };
    report(3);                                     // paused
    EXPECT_FALSE(Visible(window, "m_pBtnNormal")); // queued: nothing yet
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnNormal"); }));
    EXPECT_FALSE(Visible(window, "m_pBtnPause"));
    EXPECT_TRUE(Enabled(window, "m_pBtnStop"));
    EXPECT_FALSE(Enabled(window, "m_pBtnSpeed"));
    report(4); // resumed
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPause"); }));
    EXPECT_TRUE(Enabled(window, "m_pBtnSpeed"));
    EXPECT_TRUE(Enabled(window, "m_pBtnFrame"));
    report(5); // one frame
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnNormal"); }));
    // After a single frame the window looks paused: the normal button is back and the speed button
    // is off again.
    EXPECT_FALSE(Enabled(window, "m_pBtnSpeed"));
    EXPECT_EQ(Label(window, "m_pLabelSpeed"), "1x");
    // Sent without a wait before the stop, so the unknown state must not keep the next report from
    // being handled.
    report(9); // nothing
    report(2); // stopped
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPlay"); }));
    EXPECT_FALSE(Enabled(window, "m_pBtnStop"));
    EXPECT_FALSE(Enabled(window, "m_pBtnZoom"));
    EXPECT_FALSE(Enabled(window, "m_pSlider"));
    EXPECT_EQ(Label(window, "m_pLabelState"), "00:00:00/00:00:00");
    // No camera: no playback log.
    EXPECT_EQ(Calls("WriteLog"), 0);
}

TEST_F(BasePlayWndTest, PlayingCountsTheTimeShowsTheSpeedsAndStopsAtTheEnd)
{
    CBasePlayWnd window(nullptr, true);
    window.show();
    Play(window, Record("clip.mp4", 3));
    EXPECT_EQ(Calls("CPlayLocalFile::ThrowBFrame"), 1);
    EXPECT_EQ(Calls("CPlayLocalFile::RegisterDrawFun"), 1);
    EXPECT_EQ(Label(window, "m_pLabelSpeed"), "1x");
    // The total comes from the record's length of 3 seconds.
    EXPECT_EQ(Label(window, "m_pLabelState"), "00:00:00/00:00:03");
    EXPECT_TRUE(Enabled(window, "m_pSlider"));
    EXPECT_TRUE(window.IsFramePaintOff());
    // Each step halves the speed: three steps from 1x give 1/8x. The six fast steps below double
    // it from there, through 1x, up to 8x.
    window.OnSpeedSlow(3);
    ASSERT_TRUE(WaitFor([&] { return Label(window, "m_pLabelSpeed") == "1/8x"; }));
    window.OnSpeedFast(6);
    ASSERT_TRUE(WaitFor([&] { return Label(window, "m_pLabelSpeed") == "8x"; }));
    window.OnNormal();
    ASSERT_TRUE(WaitFor([&] { return Label(window, "m_pLabelSpeed") == "1x"; }));
    // Called by hand instead of waiting for a tick. The played time depends on how long the speed
    // changes took, so just the total is compared.
    window.OnTimer();
    EXPECT_THAT(Label(window, "m_pLabelState").toStdString(), ::testing::EndsWith("/00:00:03"));
    // Three doublings from 1x give 8x, so the end of the record comes sooner.
    window.OnSpeedFast(3);
    // The end of the file stops it as the stop button does.
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPlay"); }, std::chrono::seconds(30)));
    EXPECT_EQ(Child<OxelGUIToolkit::CSlider>(window, "m_pSlider")->value(), 0);
    EXPECT_EQ(Label(window, "m_pLabelState"), "00:00:00/00:00:00");
    // The flag follows playback: it was on while the file played and goes off with the stop.
    EXPECT_FALSE(window.IsFramePaintOff());
    EXPECT_GE(Calls("CPlayLocalFile::StopPlay"), 1);
}

TEST_F(BasePlayWndTest, AFileThatCannotOpenSaysSoAndKeepsTheLook)
{
    CBasePlayWnd window(nullptr, true);
    window.SetPlayFileName(PathOf("missing.mp4"));
    // The start itself still answers 0; the failure is told through the notice, and the window
    // stays in its stopped look.
    EXPECT_EQ(window.OnStartPlay(), 0);
    EXPECT_TRUE(HasNotice("Start playback failed!"));
    EXPECT_TRUE(Visible(window, "m_pBtnPlay"));
    // The open fails before the player is given its settings.
    EXPECT_EQ(Calls("CPlayLocalFile::ThrowBFrame"), 0);
}

TEST_F(BasePlayWndTest, SoundOpensOnlyForARecordWithSound)
{
    for (const bool sound : {false, true})
    {
        CBasePlayWnd window(nullptr, true);
        // The record lasts 30 seconds, so it does not run out while the sound is being checked.
        Play(window, Record(sound ? "sound.mp4" : "mute.mp4", 30, sound));
        // Drops earlier notices, so that the check below sees those of this round alone.
        VistrelSim::Reset();
        auto* volume = Child<OxelGUIToolkit::CVolumeButton>(window, "m_pBtnVolumnCtrl");
        // The button is enabled even for a record without sound; the refusal comes when the sound
        // is opened.
        EXPECT_TRUE(volume->isEnabled());
        window.OnOpenVolumeStateChanged(true);
        EXPECT_EQ(HasNotice("The video file does not support voice."), !sound);
        EXPECT_EQ(volume->IsSoundOpened(), sound);
        EXPECT_EQ(volume->toolTip(), sound ? "Close Sound" : "Open Sound");
        window.OnOpenVolumeStateChanged(false);
        EXPECT_FALSE(volume->IsSoundOpened());
        EXPECT_EQ(volume->toolTip(), "Open Sound");
        // The volume is taken over by the player even while the sound is closed.
        window.OnVolumeChanged(70);
        EXPECT_EQ(window.GetPlayer().GetVolume(), 70);
        window.OnStopPlay();
    }
}

TEST_F(BasePlayWndTest, SnapshotsAreWrittenBesideTheFileAsJpegOrBmp)
{
    CBasePlayWnd window(nullptr, true);
    window.OnSnapshot(); // stopped: nothing
    EXPECT_EQ(Calls("CPlayLocalFile::Snapshot"), 0);
    const std::string file = Record("clip.mp4", 30);
    Play(window, file);
    for (const bool bmp : {false, true})
    {
        // The picture type is read from the configuration at each snapshot, so a change applies
        // while the file is playing.
        Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig()->SetSnapshotPicType(
            bmp ? ISystemConfig::SnapshotPicType(1) : ISystemConfig::SnapshotPicType(0));
        window.OnSnapshot();
    }
    // The underscore in the pattern keeps the record clip.mp4 itself out of the list.
    QStringList names = QDir(QString::fromStdString(AppFolder())).entryList({"clip_*"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 2) << names.join(",").toStdString();
    // The seconds are left open, as they depend on how far playback has come; the record starts at
    // 23:00:00 and lasts 30 seconds, so the minute stays 00.
    const QRegularExpression jpeg("^clip_201712312300\\d\\d_\\d+\\.jpg$");
    const QRegularExpression bmp("^clip_201712312300\\d\\d_\\d+\\.bmp$");
    EXPECT_TRUE(jpeg.match(names.filter(".jpg").value(0)).hasMatch()) << names.join(",").toStdString();
    EXPECT_TRUE(bmp.match(names.filter(".bmp").value(0)).hasMatch()) << names.join(",").toStdString();
    // A refused write: the last-error message.
    MakeBlocker();
    // Must be set before the snapshot, as the message box opens inside that call and needs its
    // answer ready.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm); // the error message box
    // The snapshot's place follows the stored name, not the file being played. "blocker" is a
    // plain file, so nothing can be written below it.
    window.SetPlayFileName(PathOf("blocker/x.mp4"));
    window.OnSnapshot();
    bool failed = false;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        // HasNotice compares the text alone; here the notice must also be of the last-error kind.
        failed = failed || (notice.kind == VistrelSim::NoticeKind::LastError && notice.text == "Snapshot failed!");
    }
    EXPECT_TRUE(failed);
    window.OnStopPlay();
}

TEST_F(BasePlayWndTest, OnlyOneMp4FileIsAcceptedByDragging)
{
    CBasePlayWnd window(nullptr, true);
    struct Case
    {
        QStringList files;
        bool accepted;
    };
    // The extension is compared with case, so .MP4 is refused, and two files are refused even
    // though both are .mp4.
    const std::vector<Case> cases = {
        {{"/d/clip.mp4"}, true},
        {{"/d/clip.MP4"}, false},
        {{"/d/clip.avi"}, false},
        {{"/d/a.mp4", "/d/b.mp4"}, false},
    };
    for (const Case& item : cases)
    {
        // The event keeps a pointer to the data without owning it, so the data must live until the
        // event has been handled.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : item.files)
        {
            urls.append(QUrl::fromLocalFile(file));
        }
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), item.accepted) << item.files.join(",").toStdString();
    }
    // A drop plays the dropped file.
    const std::string file = Record("dropped.mp4", 30);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // The drop stores the name at once, while the playing look arrives through the queue and has
    // to be waited for.
    EXPECT_EQ(window.GetPlayFileName(), file);
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPause"); }));
    window.OnStopPlay();
}

TEST_F(BasePlayWndTest, TheSizeButtonsSwitchCifAnd4CifAndALargerWindowCountsAsMaximised)
{
    CBasePlayWnd window(nullptr, true);
    window.show();
    EXPECT_EQ(window.size(), QSize(360, 408));
    auto* cif = Child<OxelGUIToolkit::CToolButton>(window, "m_pBtnCIF");
    auto* cif4 = Child<OxelGUIToolkit::CToolButton>(window, "m_pBtn4CIF");
    // The button of the current size is disabled and carries the hover picture, which marks it as
    // the chosen one.
    EXPECT_FALSE(cif->isEnabled());
    EXPECT_THAT(cif->styleSheet().toStdString(), ::testing::HasSubstr("CifHover.png"));
    window.On4CifBtnClicked();
    EXPECT_EQ(window.GetSizeLevel(), CBasePlayWnd::CIF4);
    EXPECT_FALSE(cif4->isEnabled());
    EXPECT_TRUE(cif->isEnabled());
    // Both sides must exceed the 4CIF size of 712 x 696: 713 x 697 counts as maximised, while 713
    // x 600 is wider but not taller and does not.
    const std::vector<std::pair<QSize, bool>> sizes = {
        {{713, 697}, true}, {{712, 696}, false}, {{800, 697}, true}, {{713, 600}, false}};
    for (const auto& [size, maxed] : sizes)
    {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(Visible(window, "m_pNormalBtn"), maxed) << size.width() << "x" << size.height();
        EXPECT_EQ(Visible(window, "m_pMaxBtn"), !maxed);
    }
    // Maximised, neither size is the current one, so both buttons can be used.
    window.OnShowMax();
    EXPECT_TRUE(cif->isEnabled());
    EXPECT_TRUE(cif4->isEnabled());
    // Going back restores the 4CIF size chosen before, not the last size set by hand, 713 x 600.
    window.OnShowNormal();
    EXPECT_EQ(window.size(), QSize(712, 696));
    EXPECT_THAT(cif4->styleSheet().toStdString(), ::testing::HasSubstr("4CifHover.png"));
    // Closing stops and forgets the file; the next showing is CIF.
    window.SetPlayFileName("/x/clip.mp4");
    window.close();
    EXPECT_TRUE(window.GetPlayFileName().empty());
    EXPECT_EQ(window.GetSizeLevel(), CBasePlayWnd::CIF);
}

TEST_F(BasePlayWndTest, TheTitleBarCloseButtonAndEscapeStopPlaybackAndForgetTheFile)
{
    for (const bool escape : {false, true})
    {
        CBasePlayWnd window(nullptr, true);
        window.show();
        // Switched away from CIF first, so that the return to CIF after closing can be seen.
        window.On4CifBtnClicked();
        Play(window, Record("clip.mp4", 30));
        if (escape)
        {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&window, &press);
        }
        else
        {
            window.GetCloseBtn()->click();
        }
        EXPECT_FALSE(window.isVisible()) << escape;
        EXPECT_FALSE(window.GetPlayer().IsPlay()) << escape;
        EXPECT_TRUE(window.GetPlayFileName().empty()) << escape;
        EXPECT_EQ(window.GetSizeLevel(), CBasePlayWnd::CIF) << escape;
        // The player has already stopped, but its look changes through a queued report, which must
        // still be handled after the window is hidden.
        EXPECT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPlay"); })) << escape;
    }
}

TEST_F(BasePlayWndTest, TheOpenFileButtonStartsInTheClipFolderAndPlaysTheChoice)
{
    QString asked;
    const std::string file = Record("clip.mp4", 30);
    // Stands in for the file dialog: it notes the folder the window asks for and answers with the
    // record.
    CBasePlayWnd::SetFileDialogHook(
        [&](const QString& start)
        {
            asked = start;
            return QString::fromStdString(file);
        });
    CBasePlayWnd window(nullptr, true);
    // The window already exists when the folder is set, so OpenFile has to read the configuration
    // when it is called.
    Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig()->SetVideoSavedPath(AppFolder() + "clips");
    window.OpenFile();
    EXPECT_EQ(asked.toStdString(), AppFolder() + "clips");
    ASSERT_TRUE(WaitFor([&] { return Visible(window, "m_pBtnPause"); }));
    CBasePlayWnd::SetFileDialogHook(
        [&](const QString& start)
        {
            asked = start;
            // An empty answer means that nothing was chosen; the stored name must stay as it was.
            return QString();
        });
    window.OpenFile();
    EXPECT_EQ(asked.toStdString(), file); // the stored file's own place
    EXPECT_EQ(window.GetPlayFileName(), file);
    window.OnStopPlay();
}
} // namespace
} // namespace tessel::test
