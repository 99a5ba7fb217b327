// Snapshots, their e-mail and print, and the final names of finished manual records.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"

#include <Medrion/SimStream.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PrintManagerSim.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>

#include <gmock/gmock.h>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies the recorded notices of one kind, in the order they were recorded. A test can then expect
// an exact count for that kind while notices of other kinds lie in the same record.
std::vector<VistrelSim::Notice> NoticesOf(VistrelSim::NoticeKind kind)
{
    std::vector<VistrelSim::Notice> found;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == kind)
        {
            found.push_back(notice);
        }
    }
    return found;
}

// The questions and dialogs shown, without the passing notices.
std::vector<OxelGUIToolkitSim::Shown> Modal()
{
    std::vector<OxelGUIToolkitSim::Shown> modal;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems())
    {
        // Only these two kinds wait for an answer from the user, so an empty result means that the
        // user was asked nothing.
        if (shown.kind == OxelGUIToolkitSim::Kind::Question || shown.kind == OxelGUIToolkitSim::Kind::Dialog)
        {
            modal.push_back(shown);
        }
    }
    return modal;
}

class LiveViewCaptureTest : public CLiveViewWorldTest
{
protected:
    void SetUp() override
    {
        // AddCamera is a helper of the base fixture, so the base set-up comes first.
        CLiveViewWorldTest::SetUp();
        AddCamera(71, "Gate", 1);
    }

    // The gate camera previewed, its start handled.
    CLiveViewController& Previewing()
    {
        CLiveViewController& controller = Controller();
        // EXPECT instead of ASSERT, because an ASSERT returns without a value and cannot stand in
        // a function that returns a reference.
        EXPECT_TRUE(controller.StartLiveView(71, Pendra::CBasePreview::STREAM_MAIN));
        // A successful start does not yet mean a running preview, so the helper waits until the
        // preview itself reports it.
        EXPECT_TRUE(WaitFor([&] { return controller.m_pPreview->IsPreview(); }));
        // Starting writes a log and may leave notices of its own. Dropping both here lets the
        // tests compare whole lists, such as exactly one "204, 71".
        Journal::Clear();
        VistrelSim::Reset();
        return controller;
    }
};

TEST_F(LiveViewCaptureTest, ASnapshotWritesThePictureShowsItAndLogsIt)
{
    CLiveViewController& controller = Previewing();

    ASSERT_TRUE(controller.Snapshot());
    // The path is a byte string in the local encoding. It has to be converted before it can be
    // compared with the notice's text.
    const QString path = QString::fromLocal8Bit(controller.m_pPreview->GetLastSnapshotPath().c_str());
    // QFileInfo gives size 0 for a missing file, so this one check covers both a missing picture
    // and an empty one.
    EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    const std::vector<VistrelSim::Notice> pictures = NoticesOf(VistrelSim::NoticeKind::Snapshot);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, path);
    // A log entry reads as its type and then the camera ID: type 204 for camera 71, written once.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("204, 71"));
}

TEST_F(LiveViewCaptureTest, WithoutTheSnapshotRightOrWhenTheLibraryFailsNothingIsLogged)
{
    CLiveViewController& controller = Previewing();
    // Right 3 guards all three ways to take a picture. With it refused for camera 71, each of them
    // returns false.
    m_users.Refuse(3, 71);
    EXPECT_FALSE(controller.Snapshot());
    // The right is checked before the library is called, so the refused attempt leaves no call in
    // the journal.
    EXPECT_THAT(Calls("CBasePreview::Snapshot"), IsEmpty());
    EXPECT_FALSE(controller.CustomSnapshot());
    EXPECT_FALSE(controller.PrintSnapshot());

    // The rights come back first. Otherwise the next attempt would end at the right check and
    // never reach the library's failure.
    m_users.Clear();
    PendraSim::SetFailure(PendraSim::Operation::Snapshot, 43);
    EXPECT_FALSE(controller.Snapshot());
    const std::vector<VistrelSim::Notice> errors = NoticesOf(VistrelSim::NoticeKind::LastError);
    // Nothing was reset since the preview started, so a single error also shows that the three
    // refusals above raised none of this kind.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, QStringLiteral("Snapshot failed."));
    // Covers all four attempts of this test, the refused ones and the failed one.
    EXPECT_THAT(LogTypes(), IsEmpty());
}

TEST_F(LiveViewCaptureTest, WithoutRoomForAPictureNoSnapshotIsTaken)
{
    CLiveViewController& controller = Previewing();
    CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    // The monitor is a shared singleton. Deleting it on every way out of the test keeps the reader
    // set below from staying in use for later tests.
    const CScopeGuard dropMonitor([monitor] { delete monitor; });
    // Reports zero free bytes for every path, so the result does not depend on the disk of the
    // machine running the test.
    monitor->SetFreeSpaceReader([](const QString&) { return qint64(0); });
    OxelGUIToolkitSim::Reset();

    EXPECT_FALSE(controller.Snapshot());
    EXPECT_FALSE(controller.CustomSnapshot());
    EXPECT_FALSE(controller.PrintSnapshot());
    EXPECT_THAT(Calls("CBasePreview::Snapshot"), IsEmpty());
    const std::vector<VistrelSim::Notice> notices = NoticesOf(VistrelSim::NoticeKind::NoticeAndEvent);
    // One notice for each of the three attempts: plain, custom and print.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].text, QStringLiteral("The disk free space is not enough."));
    // Lack of room is told by a passing notice alone; no question or dialog holds up the user.
    EXPECT_THAT(Modal(), IsEmpty());
    EXPECT_THAT(LogTypes(), IsEmpty());
}

struct MailSizeCase
{
    // In bytes, given to the picture file after it was written.
    qint64 size;
    bool mailed;
};

TEST_F(LiveViewCaptureTest, APictureOfMoreThanFiveMebibytesIsNotMailed)
{
    // The limit is inclusive: 5 * 1024 * 1024 = 5242880 bytes still go out, and one byte more is
    // refused.
    const std::vector<MailSizeCase> cases = {{5242880, true}, {5242881, false}};
    CLiveViewController& controller = Previewing();
    for (const MailSizeCase& test : cases)
    {
        SCOPED_TRACE(test.size);
        // The picture grows to the size of the case as soon as the snapshot has shown it.
        QMetaObject::Connection grow =
            QObject::connect(OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance(),
                             &Vistrel::CInformationMgr::SignalShowSnapshotAtScreenRightBottom,
                             [&](const QString& path, QWidget*) { ASSERT_TRUE(QFile::resize(path, test.size)); });
        OxelGUIToolkitSim::Reset();
        // Clears the notices of the previous case, so the count of size notices below belongs to
        // this case alone.
        VistrelSim::Reset();
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm); // configure e-mail: yes
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);  // the e-mail dialog

        // The resizing handler runs directly inside the signal, so the file has its new size
        // before the signal returns. The result is true for the smaller picture although the
        // e-mail dialog is cancelled: it tells that the dialog was reached, not that a mail was
        // sent.
        EXPECT_EQ(controller.EMailSnapshot(), test.mailed);
        // The handler sits on a singleton that outlives this test and refers to locals of it. Left
        // connected, it would also resize the pictures of later cases and then use variables that
        // are gone.
        QObject::disconnect(grow);
        const std::vector<OxelGUIToolkitSim::Shown> dialogs = Modal();
        if (test.mailed)
        {
            // First the question about configuring e-mail, then the e-mail dialog, in this order.
            ASSERT_EQ(dialogs.size(), 2u);
            EXPECT_EQ(dialogs[0].kind, OxelGUIToolkitSim::Kind::Question);
            EXPECT_EQ(dialogs[0].title, QStringLiteral("Information"));
            EXPECT_EQ(dialogs[0].text, QStringLiteral("Do you want to configure email?"));
            EXPECT_EQ(dialogs[1].kind, OxelGUIToolkitSim::Kind::Dialog);
        }
        else
        {
            // The size is checked before anything is asked, so neither of the prepared answers
            // leads to a dialog.
            EXPECT_THAT(dialogs, IsEmpty());
            const std::vector<VistrelSim::Notice> notices = NoticesOf(VistrelSim::NoticeKind::Notice);
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].text, QStringLiteral("The size of file(s) should be less than 5M."));
        }
    }
}

TEST_F(LiveViewCaptureTest, APrintedSnapshotGoesToThePrinterWithItsCameraName)
{
    CLiveViewController& controller = Previewing();
    const QString pdf = QString::fromStdString(PathOf("print.pdf"));
    // Sends the print to a file in the test's folder, where its size can be checked without a real
    // printer.
    OxelGUIToolkitSim::PrintToPdfFile(pdf);
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    EXPECT_TRUE(controller.PrintSnapshot());
    OxelGUIToolkitSim::PrintToPdfFile(QString());
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    // Printing takes an ordinary snapshot first, and the one log entry is that of the snapshot.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("204, 71"));
    ASSERT_EQ(Modal().size(), 1u);

    // The second print is cancelled in its dialog. The result stays true because the snapshot was
    // taken.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_TRUE(controller.PrintSnapshot()) << "whatever the dialog's outcome";
    // Stopping takes the preview away, and without one there is no picture to print.
    controller.StopLiveView();
    EXPECT_FALSE(controller.PrintSnapshot());
}

TEST_F(LiveViewCaptureTest, WithoutAnEmailAccountAnsweringNoMailsNothing)
{
    CLiveViewController& controller = Previewing();
    // Counts the requests to open the e-mail settings, which the controller sends through the
    // facade.
    QSignalSpy settings(m_pFacade, &CPublicClientController::SignalShowEmailConfig);
    OxelGUIToolkitSim::Reset();
    // Cancel stands for "no" to the question about configuring e-mail.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);

    EXPECT_FALSE(controller.EMailSnapshot());
    EXPECT_EQ(settings.count(), 0);
    // The question is the only thing shown: after "no" the e-mail dialog does not open.
    ASSERT_EQ(Modal().size(), 1u);
    EXPECT_EQ(Modal()[0].kind, OxelGUIToolkitSim::Kind::Question);
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("204, 71")) << "the snapshot itself is logged";

    // This time the question is answered with "yes", and the second answer closes the e-mail
    // dialog that follows.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_TRUE(controller.EMailSnapshot());
    // The spy counts over the whole test, so 1 means that the first run asked for no settings and
    // the second asked once.
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(LiveViewCaptureTest, AManualRecordGetsItsTimesInItsNameACoverAndBothLogs)
{
    CLiveViewController& controller = Previewing();
    QSignalSpy finished(&controller, &CLiveViewController::SignalRecordFinishFileState);
    // Right 4 guards manual recording, apart from right 3 for snapshots.
    m_users.Refuse(4, 71);
    EXPECT_FALSE(controller.StartManualRecord());
    m_users.Clear();
    // Drops the notices of the refused start, so that the single notice expected at the end is the
    // one about the finished file.
    VistrelSim::Reset();

    ASSERT_TRUE(controller.StartManualRecord());
    EXPECT_TRUE(controller.StartManualRecord()) << "already recording";
    // The record type is 6 while a manual record runs and -1 when none does.
    EXPECT_EQ(controller.GetRecordType(), 6);
    const std::vector<std::string> started = Calls("CBasePreview::StartRecord");
    // The second start returned true without reaching the library, so there is one call, whose
    // argument is the path of the file being recorded.
    ASSERT_EQ(started.size(), 1u);
    const QString library = QString::fromStdString(started[0]);
    controller.StopManualRecord();
    EXPECT_EQ(controller.GetRecordType(), -1);
    // The file is finished after the stop has returned. The folder may be looked at only once the
    // signal has come, since the renaming is done by then.
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }));

    const QFileInfo original(library);
    const QStringList renamed = original.dir().entryList({QStringLiteral("*.mp4")}, QDir::Files);
    // One file together with the missing original below proves a rename; a copy would leave two.
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_FALSE(original.exists());
    // Gate_<begin>_<end>_<library time>.mp4, and its cover beside it.
    const QString stamp = original.completeBaseName().mid(QStringLiteral("Gate_").size());
    // For a library file Gate_X.mp4 the stamp is X, the part after the five characters of "Gate_".
    // The final name must then be Gate_, two times of 14 digits each, and X.
    const QRegularExpression form(QStringLiteral("^Gate_\\d{14}_\\d{14}_%1\\.mp4$").arg(stamp));
    EXPECT_TRUE(form.match(renamed[0]).hasMatch()) << renamed[0].toStdString();
    const QString cover = original.dir().filePath(QFileInfo(renamed[0]).completeBaseName() + QStringLiteral(".jpg"));
    EXPECT_TRUE(QFileInfo(cover).size() > 0);
    // The journal was not cleared after the refused start, so the exact list also shows that the
    // refusal wrote no log. 205 comes before 206.
    EXPECT_THAT(LogTypes(), ElementsAre(205, 206));
    const std::vector<VistrelSim::Notice> notices = NoticesOf(VistrelSim::NoticeKind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    // The user is told the full path under the final name, not the one the library recorded to.
    EXPECT_EQ(notices[0].text, original.dir().filePath(renamed[0]));
}

// Finished files of the library's naming, as the record-finished state hands them over.
struct FinishedCase
{
    const char* name;
    std::string folder; // under the video folder
    std::string file;
    // The expected final name with <T> for "<begin>_<end>"; empty: the file keeps its name.
    std::string renamed;
    // Has the base name of the renamed file with .jpg in place of its extension; empty when the
    // file keeps its name.
    std::string cover;
};

TEST_F(LiveViewCaptureTest, AFinishedRecordTakesItsTimesBeforeTheLastUnderscoreOfItsName)
{
    // The times go in before the last underscore of the file name: A_x_y_S.mp4 becomes
    // A_x_y_<T>_S.mp4. Underscores and dots in the folder do not count. A name without an
    // underscore or without an extension is left alone.
    const std::vector<FinishedCase> cases = {
        {"plain", "", "A_S.mp4", "A_<T>_S.mp4", "A_<T>_S.jpg"},
        {"several underscores", "", "A_x_y_S.mp4", "A_x_y_<T>_S.mp4", "A_x_y_<T>_S.jpg"},
        {"a folder with _ and .", "my_clips.v2/", "A_S.mp4", "A_<T>_S.mp4", "A_<T>_S.jpg"},
        {"a long extension", "", "A_S.h264", "A_<T>_S.h264", "A_<T>_S.jpg"},
        {"no underscore", "", "AS.mp4", "", ""},
        {"no extension", "", "A_S", "", ""},
    };
    CLiveViewController& controller = Controller();
    const std::int64_t begin = 1700000000;
    // Two seconds of frames: enough for an end time of its own in the name, and each file writes few frames.
    const std::int64_t end = begin + 2;
    // Built with the library's own formatter, so the expected names hold in any time zone.
    const std::string times =
        Tamber::TimeUtil::TimeT2StrShortDatetime(begin) + "_" + Tamber::TimeUtil::TimeT2StrShortDatetime(end);
    const auto fill = [&](std::string text)
    {
        // Puts the times in place of the three characters of the placeholder; a text without it
        // comes back unchanged.
        const std::size_t at = text.find("<T>");
        return at == std::string::npos ? text : text.replace(at, 3, times);
    };
    for (const FinishedCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string folder = PathOf("video/" + test.folder);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        const std::string path = folder + test.file;
        // The frames carry the begin and end times. The event below passes zeros for its last two
        // values, so the times in the name come from the file.
        ASSERT_TRUE(MedrionSim::WriteRecordFile(QString::fromStdString(path), QStringLiteral("Gate"), begin, end));
        Journal::Clear();

        // Calls the handler directly, so no preview or recording is needed, and its work is
        // finished when the call returns.
        controller.SetRecordFinishFileState(OxelPlayWindow::CLiveViewEvent(4, 71, path, 0, 0));
        if (test.renamed.empty())
        {
            EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
            // A file that keeps its name gets neither of the two record logs.
            EXPECT_THAT(LogTypes(), IsEmpty());
            continue;
        }
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(folder + fill(test.renamed))));
        EXPECT_TRUE(QFileInfo(QString::fromStdString(folder + fill(test.cover))).size() > 0);
        EXPECT_THAT(LogTypes(), ElementsAre(205, 206));
    }
}

TEST_F(LiveViewCaptureTest, AFinishedRecordIsNeverLost)
{
    CLiveViewController& controller = Controller();
    QSignalSpy finished(&controller, &CLiveViewController::SignalRecordFinishFileState);
    const std::int64_t begin = 1700000000;
    const std::string times =
        Tamber::TimeUtil::TimeT2StrShortDatetime(begin) + "_" + Tamber::TimeUtil::TimeT2StrShortDatetime(begin + 10);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(PathOf("video"))));

    // A file the player cannot open stays as it is.
    const std::string broken = PathOf("video/B_S.mp4");
    // Plain text under a well-formed name: the name alone would allow the renaming, so it is the
    // content that prevents it.
    WriteFile("video/B_S.mp4", "not a record");
    controller.SetRecordFinishFileState(OxelPlayWindow::CLiveViewEvent(4, 71, broken, 0, 0));
    EXPECT_EQ(ReadFile("video/B_S.mp4"), "not a record");

    // A cover that cannot be written leaves the renaming and the logs.
    const std::string noCover = PathOf("video/C_S.mp4");
    ASSERT_TRUE(
        MedrionSim::WriteRecordFile(QString::fromStdString(noCover), QStringLiteral("Gate"), begin, begin + 10));
    // A folder with the cover's exact name stands in the way, so no file can be written there. Its
    // subfolder x keeps it from being removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(PathOf("video/C_" + times + "_S.jpg/x"))));
    controller.SetRecordFinishFileState(OxelPlayWindow::CLiveViewEvent(4, 71, noCover, 0, 0));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PathOf("video/C_" + times + "_S.mp4"))));
    // One pair of logs in total: the broken file before this one wrote none.
    EXPECT_THAT(LogTypes(), ElementsAre(205, 206));
    // The signal came for the renamed file alone and not for the broken one.
    EXPECT_EQ(finished.count(), 1);

    // A name that cannot be taken keeps the file where it is, without logs or notice.
    Journal::Clear();
    VistrelSim::Reset();
    const std::string blocked = PathOf("video/D_S.mp4");
    ASSERT_TRUE(
        MedrionSim::WriteRecordFile(QString::fromStdString(blocked), QStringLiteral("Gate"), begin, begin + 10));
    // The same obstacle as for the cover, now at the final name of the record itself.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(PathOf("video/D_" + times + "_S.mp4/x"))));
    controller.SetRecordFinishFileState(OxelPlayWindow::CLiveViewEvent(4, 71, blocked, 0, 0));
    // The recording is still there with its content under the library's name.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(blocked)).size() > 0);
    EXPECT_THAT(LogTypes(), IsEmpty());
    EXPECT_THAT(NoticesOf(VistrelSim::NoticeKind::Notice), IsEmpty());
    // Still the one signal from the file with the blocked cover: a failed renaming is not reported
    // as a finished file.
    EXPECT_EQ(finished.count(), 1);

    // An unknown camera: nothing at all.
    controller.SetRecordFinishFileState(OxelPlayWindow::CLiveViewEvent(4, 999, blocked, 0, 0));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(blocked)));
}
} // namespace
