// The playback display window carrying out the playback menu's commands on a camera playback controller over the
// simulated recorder: the reverse and sequence decisions, the synchronous-playback question, the custom tag's
// pause and resume, the e-mail snapshot's size limit and settings question, the wheel in single-frame mode, and
// the Kestrova warning.

#include "tests/playwindow/ui/PlaybackDisplayWindowFixture.h"
#include "tests/support/ScopeGuard.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include "playwindow/ui/BaseDownloadWidget.h"
#include "playwindow/ui/BaseFileModel.h"
#include "playwindow/ui/PlaybackEditTag.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/GraphicsSim.h>
#include <OxelGUIToolkit/PrintManagerSim.h>
#include <OxelGUIToolkit/TagEditDialog.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/Sim.h>
#include <Tamber/Error.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SendEmailDlg.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CInstantPlaybackController;
using OxelPlayWindow::PlaybackMenuParam;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Answer = OxelGUIToolkitSim::Answer;

// The helpers are public because the case tables reach them through a reference to this class,
// from functions that are not its members.
class PlaybackDisplayCommandsTest : public CPlaybackDisplayWindowTest
{
public:
    // The start time of the journal's only start of that kind, or -2 when there is not exactly one.
    static long StartedAt(const std::string& call)
    {
        const std::vector<std::string> starts = Calls(call);
        // An entry must begin with the camera name, "Gate, ", whose six characters are skipped
        // before the number is read; strtol stops at the next character that isn't part of it, so
        // "Gate, 1200, 0" gives 1200. The failure value is -2 because -1 is itself a start time
        // that a test below expects.
        if (starts.size() != 1 || starts[0].rfind("Gate, ", 0) != 0)
        {
            return -2;
        }
        return std::strtol(starts[0].c_str() + 6, nullptr, 10);
    }
    // An accepted start doesn't yet mean that the playback is running backwards, so the state is
    // waited for. Commands given earlier could meet the forward playback.
    bool Reversing()
    {
        return m_pController->StartReversePlayback(m_pController->GetOSDTime(), false) &&
               WaitFor([&] { return m_pController->IsReversePlayback(); });
    }
    // Keeps what waits for an answer, in the order shown. Plain messages are left out, so a test
    // that expects a warning has to ask for that kind itself.
    std::vector<OxelGUIToolkitSim::Shown> Modal() const
    {
        std::vector<OxelGUIToolkitSim::Shown> modal;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems())
        {
            if (shown.kind == OxelGUIToolkitSim::Kind::Dialog || shown.kind == OxelGUIToolkitSim::Kind::Question)
            {
                modal.push_back(shown);
            }
        }
        return modal;
    }
};

// One row of the decision table: a state to bring about, the command given in that state, and the
// outcome by which the test judges the journal and the controller.
struct DecisionCase
{
    const char* name;
    // Brings the playback into the state of the case; false when it could not.
    std::function<bool(PlaybackDisplayCommandsTest&, CInstantPlaybackController&)> prepare;
    PlaybackMenuParam::PlaybackActionType command;
    enum Outcome
    {
        ReverseAtShownTime,
        ReverseFromTheEnd,
        ForwardAtShownTime,
        ForwardFromTheStart,
        // The paused playback goes on in its direction, seen as a Pause call with 0.
        Resumed,
        // The speed returns to 0 and no playback is started.
        NormalSpeed,
    } outcome;
};

TEST_F(PlaybackDisplayCommandsTest, ReverseAndSequencePlayDecideByWhatPlays)
{
    const auto reversing = [](PlaybackDisplayCommandsTest& test, CInstantPlaybackController&)
    { return test.Reversing(); };
    // A command in the direction that already plays corrects the playback: paused is resumed, fast
    // goes back to normal speed. A command for the other direction, or a sequence command during
    // converted playback, starts anew at the shown time, even when the playback was paused. With
    // nothing playing, reverse starts from the end and sequence from the start. Names repeat
    // between the two commands, so the trace adds which one was given.
    const std::vector<DecisionCase> cases = {
        {"forward", [](auto&, auto&) { return true; }, PlaybackMenuParam::ActionReversePlay,
         DecisionCase::ReverseAtShownTime},
        {"forward paused", [](auto&, CInstantPlaybackController& c) { return c.Pause(true); },
         PlaybackMenuParam::ActionReversePlay, DecisionCase::ReverseAtShownTime},
        {"reverse paused",
         [&](auto& test, CInstantPlaybackController& c) { return reversing(test, c) && c.Pause(true); },
         PlaybackMenuParam::ActionReversePlay, DecisionCase::Resumed},
        {"reverse fast", [&](auto& test, CInstantPlaybackController& c) { return reversing(test, c) && c.Fast(); },
         PlaybackMenuParam::ActionReversePlay, DecisionCase::NormalSpeed},
        {"stopped",
         [](auto&, CInstantPlaybackController& c)
         {
             c.StopPlayback();
             return !c.IsPlayback();
         },
         PlaybackMenuParam::ActionReversePlay, DecisionCase::ReverseFromTheEnd},
        {"reverse", reversing, PlaybackMenuParam::ActionSequencePlay, DecisionCase::ForwardAtShownTime},
        {"converted",
         [](auto&, CInstantPlaybackController& c) {
             return c.StartConvertPlayback(1, 2, 3, c.GetOSDTime()) &&
                    WaitFor([&] { return c.IsConvertPlaybacking(); });
         },
         PlaybackMenuParam::ActionSequencePlay, DecisionCase::ForwardAtShownTime},
        {"forward paused", [](auto&, CInstantPlaybackController& c) { return c.Pause(true); },
         PlaybackMenuParam::ActionSequencePlay, DecisionCase::Resumed},
        {"forward fast", [](auto&, CInstantPlaybackController& c) { return c.Fast(); },
         PlaybackMenuParam::ActionSequencePlay, DecisionCase::NormalSpeed},
        {"stopped",
         [](auto&, CInstantPlaybackController& c)
         {
             c.StopPlayback();
             return !c.IsPlayback();
         },
         PlaybackMenuParam::ActionSequencePlay, DecisionCase::ForwardFromTheStart},
    };
    for (const DecisionCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.name) +
                     (test.command == PlaybackMenuParam::ActionReversePlay ? ", reverse" : ", sequence"));
        // Stopping and playing anew for each row keeps the direction, speed or pause of the
        // previous row from deciding this one.
        m_pController->StopPlayback();
        ASSERT_TRUE(Play());
        ASSERT_TRUE(test.prepare(*this, *m_pController));
        // Read after the state has been reached and before the command is given. The journal is
        // cleared at the same point, because prepare may have made starts and Pause calls of its
        // own that would be counted below.
        const long shown = m_pController->GetOSDTime();
        Journal::Clear();

        Command(test.command);
        switch (test.outcome)
        {
        case DecisionCase::ReverseAtShownTime:
            // The picture may move on between reading the time and the command, so a difference of
            // up to two seconds is accepted.
            EXPECT_LE(std::labs(StartedAt("StartReversePlayback") - shown), 2);
            EXPECT_TRUE(m_pController->IsReversePlayback());
            break;
        case DecisionCase::ReverseFromTheEnd:
            // With nothing playing there is no shown time to take. The start is the largest
            // unsigned 32-bit value, 2^32 - 1, so that reverse playback begins at the end.
            EXPECT_EQ(StartedAt("StartReversePlayback"), 4294967295L);
            break;
        case DecisionCase::ForwardAtShownTime:
            EXPECT_LE(std::labs(StartedAt("StartSequencePlayback") - shown), 2);
            EXPECT_TRUE(WaitFor([&] { return m_pController->IsSequencePlayback(); }));
            // For the converted row this shows that the command replaced the converted playback
            // with a plain one and didn't merely let it run on.
            EXPECT_FALSE(m_pController->IsConvertPlaybacking());
            break;
        case DecisionCase::ForwardFromTheStart:
            // A sequence start without a shown time is passed as -1, which the helper's failure
            // value of -2 can't be mistaken for.
            EXPECT_EQ(StartedAt("StartSequencePlayback"), -1);
            break;
        case DecisionCase::Resumed:
            EXPECT_THAT(Calls("Pause"), ElementsAre("0"));
            EXPECT_FALSE(m_pController->IsPause());
            break;
        case DecisionCase::NormalSpeed:
            EXPECT_EQ(m_pController->GetPlaybackSpeed(), 0);
            // Starting again would also bring the speed to 0, so the absence of any start is what
            // shows that the running playback was kept.
            EXPECT_THAT(Calls("StartReversePlayback"), IsEmpty());
            EXPECT_THAT(Calls("StartSequencePlayback"), IsEmpty());
            break;
        }
    }
}

TEST_F(PlaybackDisplayCommandsTest, TheSynchronousQuestionDeclinedChangesNothingConfirmedStopsItFirst)
{
    tessel::CameraStruct record;
    record.uiCameraID = 120;
    record.iUserID = m_iLogin;
    record.iChannelNo = 1;
    record.strCameraName = "Gate";
    record.iCompanyType = 2; // a camera that cannot play in step with others
    RekmoTest::CFakeCamera camera(record);
    CFakeSyncPlayback sync;
    m_pWindow->SetSyncPlaybackController(&sync);
    EXPECT_EQ(m_pWindow->GetSyncPlaybackController(), &sync);
    ASSERT_TRUE(Play(&camera));
    // Starting from a pause makes the command's effect easy to see: carried out, it is one Pause
    // call with 0; declined, there is no call at all.
    ASSERT_TRUE(m_pController->Pause(true));
    Journal::Clear();
    const QString question = QStringLiteral("The camera is not support synchronous playback.Do you want to stop "
                                            "synchronous playback?");

    // The question blocks inside the command until it is answered, so the answer has to be queued
    // beforehand.
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    Command(PlaybackMenuParam::ActionSequencePlay);
    std::vector<OxelGUIToolkitSim::Shown> asked = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Information"));
    EXPECT_EQ(asked[0].text, question);
    // Declining leaves everything as it was: synchronous playback isn't stopped, the library isn't
    // called and the playback stays paused.
    EXPECT_EQ(sync.m_iStops, 0);
    EXPECT_THAT(Calls("Pause"), IsEmpty());
    EXPECT_TRUE(m_pController->IsPause());

    // After a confirmation synchronous playback is stopped once, and the command that raised the
    // question is then carried out without being given again.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    Command(PlaybackMenuParam::ActionSequencePlay);
    EXPECT_EQ(sync.m_iStops, 1);
    EXPECT_THAT(Calls("Pause"), ElementsAre("0"));
    EXPECT_FALSE(m_pController->IsPause());

    // Without synchronous playback nothing is asked.
    ResetDialogs();
    ASSERT_TRUE(m_pController->Pause(true));
    Command(PlaybackMenuParam::ActionSequencePlay);
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_FALSE(m_pController->IsPause());
    // sync is a local, so the window has to let go of it before the test ends.
    m_pWindow->SetSyncPlaybackController(nullptr);
}

TEST_F(PlaybackDisplayCommandsTest, PrecisePositionMovesEveryWindowInStepOrThisPlaybackAlone)
{
    CFakeSyncPlayback sync;
    ASSERT_TRUE(Play());
    PlaybackMenuParam param;
    param.actionType = PlaybackMenuParam::ActionPrecisePosition;
    param.dateTime = QDateTime::fromSecsSinceEpoch(At(14, 11));

    // While synchronous playback is on, the time goes to its controller alone. This window's own
    // playback must get no call, or it would be moved a second time.
    m_pWindow->SetSyncPlaybackController(&sync);
    emit m_pMenu->SignalPlaybackMenuTriggered(param);
    EXPECT_THAT(sync.m_times, ElementsAre(At(14, 11)));
    EXPECT_THAT(Calls("SetPlaybackTime"), IsEmpty());

    // The controller stays set but reports that it isn't in step any more. That answer decides,
    // not the mere presence of the controller, so the time now goes to this playback.
    sync.m_bSync = false;
    emit m_pMenu->SignalPlaybackMenuTriggered(param);
    EXPECT_THAT(Calls("SetPlaybackTime"), ElementsAre(std::to_string(At(14, 11))));
    // The direct call takes the same path as the menu command. The synchronous controller still
    // has its single time from the first command.
    m_pWindow->SetPrecisePosition(QDateTime::fromSecsSinceEpoch(At(14, 10)));
    EXPECT_THAT(Calls("SetPlaybackTime"), ElementsAre(std::to_string(At(14, 11)), std::to_string(At(14, 10))));
    EXPECT_EQ(sync.m_times.size(), 1u);
}

// The state before the command, which the playback must be back in once the dialog has closed.
struct CustomTagCase
{
    bool pausedBefore;
};

TEST_F(PlaybackDisplayCommandsTest, ACustomTagPausesWhileItsDialogIsOpenAndResumesOnlyWhatPlayed)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    OxelPlayWindow::CSearchLabelFileController tags;
    for (const CustomTagCase test : {CustomTagCase{false}, CustomTagCase{true}})
    {
        SCOPED_TRACE(test.pausedBefore ? "paused" : "playing");
        m_pController->StopPlayback();
        ASSERT_TRUE(Play(&camera));
        // The custom tag needs a tag search on the controller. It is made only when there is none
        // yet; it takes the files of the running playback, so the playback has to come first.
        if (m_pController->GetSearchLabelFile() == nullptr)
        {
            std::vector<Rekmo::CPlaybackFile*> files;
            m_pController->GetPlaybackCameraFiles(files);
            ASSERT_TRUE(tags.SearchLabelFiles(&camera, files, std::string()));
            // The search goes on after the call returns and is handed to the controller only when
            // it has ended.
            ASSERT_TRUE(WaitFor([&] { return !tags.IsSearching(); }));
            m_pController->SetSearchLabelFile(&tags);
        }
        if (test.pausedBefore)
        {
            ASSERT_TRUE(m_pController->Pause(true));
        }
        const long shown = m_pController->GetOSDTime();
        bool pausedDuring = false;
        ResetDialogs();
        // Runs while the dialog is open, before the queued Confirm closes it: the only moment at
        // which the pause made for the dialog can be seen. It also enters the name that the stored
        // tag must carry.
        OxelGUIToolkitSim::PushAction(
            [&](QDialog& dialog)
            {
                pausedDuring = m_pController->IsPause();
                static_cast<OxelGUIToolkit::CTagEditDialog&>(dialog).SetInputText(QStringLiteral("Door"));
            });
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);

        Command(PlaybackMenuParam::ActionCustomAddTag);
        EXPECT_TRUE(pausedDuring);
        const std::vector<OxelGUIToolkitSim::Shown> dialogs =
            OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, QStringLiteral("Add Custom Tag"));
        // A playback that ran goes on after the dialog, and one that the operator had paused stays
        // paused. Resuming without regard to the earlier state would break the second case.
        EXPECT_EQ(m_pController->IsPause(), test.pausedBefore);
        const std::vector<RekmoSim::Tag> stored = RekmoSim::Tags(kAddress, kPort, 1);
        // Tags stay on the simulated recorder between the cases: the first finds one, the second
        // two, and the newest is the last.
        ASSERT_EQ(stored.size(), test.pausedBefore ? 2u : 1u);
        EXPECT_EQ(stored.back().name, "Door");
        // The tag belongs to the moment of the command and not to the time at which the dialog was
        // confirmed. Two seconds are allowed because the playback may move on before it is paused.
        EXPECT_LE(std::labs(static_cast<long>(stored.back().time) - shown), 2);
    }
    // The tag search is a local of this test while the controller belongs to the fixture, so the
    // reference is taken back first.
    m_pController->SetSearchLabelFile(nullptr);
}

TEST_F(PlaybackDisplayCommandsTest, AQuickTagIsAddedAtTheShownTimeOnlyWithATagSearch)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    ASSERT_TRUE(Play(&camera));
    // Paused, the shown time stands still. The tag's time can then be compared for equality below,
    // without the two seconds allowed elsewhere.
    ASSERT_TRUE(m_pController->Pause(true));
    // No tag search is set yet, so the command must leave the recorder without a tag.
    Command(PlaybackMenuParam::ActionQuickAddTag);
    EXPECT_TRUE(RekmoSim::Tags(kAddress, kPort, 1).empty());

    OxelPlayWindow::CSearchLabelFileController tags;
    std::vector<Rekmo::CPlaybackFile*> files;
    m_pController->GetPlaybackCameraFiles(files);
    ASSERT_TRUE(tags.SearchLabelFiles(&camera, files, std::string()));
    ASSERT_TRUE(WaitFor([&] { return !tags.IsSearching(); }));
    m_pController->SetSearchLabelFile(&tags);
    Command(PlaybackMenuParam::ActionQuickAddTag);
    const std::vector<RekmoSim::Tag> stored = RekmoSim::Tags(kAddress, kPort, 1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].time, m_pController->GetOSDTime());
    m_pController->SetSearchLabelFile(nullptr);
}

// The size in bytes given to the snapshot's file, and whether an e-mail comes of it.
struct MailCase
{
    qint64 size;
    bool mailed;
};

TEST_F(PlaybackDisplayCommandsTest, AnEmailedSnapshotIsAtMostFiveMebibytes)
{
    ASSERT_TRUE(Play());
    // 5 * 1024 * 1024 = 5242880 bytes is the limit and is still mailed; one byte more is refused.
    for (const MailCase& test : {MailCase{5242880, true}, MailCase{5242881, false}})
    {
        SCOPED_TRACE(test.size);
        // The slot runs inside the emit, when the picture's file exists and its size hasn't been
        // checked yet, so growing the file here decides the outcome. It refers to the current case
        // and is therefore connected and disconnected once per turn.
        QMetaObject::Connection grow =
            QObject::connect(OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance(),
                             &Vistrel::CInformationMgr::SignalShowSnapshotAtScreenRightBottom,
                             [&](const QString& path, QWidget*) { QFile::resize(path, test.size); });
        ResetDialogs();
        VistrelSim::Reset();
        CSendEmailDlg* mail = nullptr;
        QString subject;
        QString body;
        QStringList attachments;
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm); // configure e-mail: yes
        // Everything is read while the dialog is open, since it may be destroyed by the time the
        // command returns. Afterwards the pointer is only compared with null and never followed.
        OxelGUIToolkitSim::PushAction(
            [&](QDialog& dialog)
            {
                mail = qobject_cast<CSendEmailDlg*>(&dialog);
                if (mail != nullptr)
                {
                    subject = mail->GetSubject();
                    body = mail->GetBody();
                    attachments = mail->GetAttachments();
                }
            });
        OxelGUIToolkitSim::PushAnswer(Answer::Cancel);

        Command(PlaybackMenuParam::ActionEmailSnapshot);
        QObject::disconnect(grow);
        const QString picture = QString::fromLocal8Bit(m_pController->GetLastSnapshotPath().c_str());
        if (test.mailed)
        {
            // One question about the settings and then the e-mail dialog itself.
            ASSERT_EQ(Modal().size(), 2u);
            EXPECT_EQ(Modal()[0].text, QStringLiteral("Do you want to configure email?"));
            EXPECT_NE(mail, nullptr);
            EXPECT_EQ(subject, QStringLiteral("Email Snapshot"));
            EXPECT_THAT(attachments, ElementsAre(picture));
            EXPECT_TRUE(body.startsWith(QStringLiteral("Camera Name: Gate\nCreate Time: "))) << body.toStdString();
        }
        else
        {
            // The oversized picture leads to a notice and nothing else. The settings question is
            // missing too, so the size is checked before the operator is asked anything.
            EXPECT_THAT(Modal(), IsEmpty());
            std::vector<QString> notices;
            for (const VistrelSim::Notice& notice : VistrelSim::Notices())
            {
                if (notice.kind == VistrelSim::NoticeKind::Notice)
                {
                    notices.push_back(notice.text);
                }
            }
            EXPECT_THAT(notices, ElementsAre(QStringLiteral("The size of file(s) should be less than 5M.")));
        }
    }
}

TEST_F(PlaybackDisplayCommandsTest, DecliningTheEmailSettingsMailsNothing)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    QSignalSpy settings(facade, &CPublicClientController::SignalShowEmailConfig);
    ASSERT_TRUE(Play());
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    Command(PlaybackMenuParam::ActionEmailSnapshot);
    // The question is the only thing shown: declining it ends the command, so no settings open and
    // no e-mail dialog follows.
    ASSERT_EQ(Modal().size(), 1u);
    EXPECT_EQ(Modal()[0].kind, OxelGUIToolkitSim::Kind::Question);
    EXPECT_EQ(settings.count(), 0);
    EXPECT_EQ(Calls("CheckRight").front(), "200, -1, 1");

    // Confirmed: the settings open, then the e-mail dialog.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    Command(PlaybackMenuParam::ActionEmailSnapshot);
    EXPECT_EQ(settings.count(), 1);
    // The list wasn't reset in between, so it holds the declined question, the confirmed one and
    // the e-mail dialog: 1 + 2 = 3.
    ASSERT_EQ(Modal().size(), 3u);
    EXPECT_EQ(Modal()[2].kind, OxelGUIToolkitSim::Kind::Dialog);

    // Not while nothing plays.
    m_pController->StopPlayback();
    ResetDialogs();
    Journal::Clear();
    // With nothing playing the command ends before the check of the operator's rights, so neither
    // the journal nor the screen shows a trace of it.
    Command(PlaybackMenuParam::ActionEmailSnapshot);
    EXPECT_THAT(Modal(), IsEmpty());
    EXPECT_THAT(Calls("CheckRight"), IsEmpty());
}

TEST_F(PlaybackDisplayCommandsTest, ASnapshotShowsItsPictureOnce)
{
    ASSERT_TRUE(Play());
    Command(PlaybackMenuParam::ActionSnapshot);
    std::vector<QString> pictures;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::Snapshot)
        {
            pictures.push_back(notice.text);
        }
    }
    // The picture's path must appear exactly once. A window that announced a snapshot which is
    // announced elsewhere as well would give the same path twice.
    EXPECT_THAT(pictures, ElementsAre(QString::fromLocal8Bit(m_pController->GetLastSnapshotPath().c_str())));
}

// The delta is the vertical angle of the wheel in eighths of a degree: 120 is one notch of a
// common mouse, 15 * 8, and negative values turn towards the user.
struct WheelCase
{
    const char* name;
    bool frameMode;
    bool zoomOpen;
    int delta;
    bool steps;
};

TEST_F(PlaybackDisplayCommandsTest, TheWheelStepsBackOnlyInSingleFrameModeAndNeverWithTheZoomOpen)
{
    const std::vector<WheelCase> cases = {
        {"backward in single frames", true, false, -120, true},
        {"forward in single frames", true, false, 120, false},
        {"backward while playing", false, false, -120, false},
        {"backward with the zoom open", true, true, -120, false},
    };
    m_pWindow->show();
    for (const WheelCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_pController->StopPlayback();
        ASSERT_TRUE(Play());
        if (test.frameMode)
        {
            // Stepping one frame is what puts the playback into single-frame mode. It has to
            // succeed, so the refusal set further down comes only after it.
            ASSERT_TRUE(m_pController->Frame());
            ASSERT_TRUE(m_pController->IsFrame());
        }
        if (test.zoomOpen)
        {
            Command(PlaybackMenuParam::ActionDigitalZoom);
            ASSERT_TRUE(m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom));
        }
        // A step the library is asked for shows as the refusal's error.
        RekmoSim::RefusePlaybackCall("Frame", DaxoSim::kErrorParameter);
        // Errors from the preparation are dropped, so any that are counted come from the wheel.
        VistrelSim::Reset();
        const QPointF at(200, 150);
        QWheelEvent wheel(at, QPointF(m_pWindow->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, test.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pWindow.get(), &wheel);
        // Lifted before the next case, whose own frame step would otherwise be refused during its
        // preparation.
        RekmoSim::RefusePlaybackCall("Frame", 0);
        int errors = 0;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            errors += notice.kind == VistrelSim::NoticeKind::LastError ? 1 : 0;
        }
        // One refused call gives one error, so 1 means that the wheel asked the library for a step
        // and 0 that it was ignored.
        EXPECT_EQ(errors, test.steps ? 1 : 0);
        if (test.zoomOpen)
        {
            // The same command turns the zoom off again, so the window is left without it for
            // whatever follows.
            Command(PlaybackMenuParam::ActionDigitalZoom);
            EXPECT_FALSE(m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom));
        }
    }
}

TEST_F(PlaybackDisplayCommandsTest, ThePanoramicViewWarnsWithoutDirect3DAndSwitchesWithIt)
{
    ASSERT_TRUE(Play());
    // Without Direct3D the command ends in a plain message. It needs no queued answer, and Modal
    // would not list it.
    Command(PlaybackMenuParam::ActionKestrovaExpand);
    const std::vector<OxelGUIToolkitSim::Shown> warnings =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    ASSERT_EQ(warnings.size(), 1u) << "the toolkit's warning";
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("Direct3D"))) << warnings[0].text.toStdString();
    EXPECT_FALSE(m_pWindow->IsSupportFishEyeAndKestrovaFuc());

    ResetDialogs();
    // The simulated toolkit now reports the library as present, and the window must notice this
    // without being built again. The flag is shared by all tests and is therefore set back at the
    // end.
    OxelGUIToolkitSim::SetContainD3DDLL(true);
    EXPECT_TRUE(m_pWindow->IsSupportFishEyeAndKestrovaFuc());
    QSignalSpy expanded(m_pController.get(), &CInstantPlaybackController::SignalKestrovaStateChanged);
    // Read beforehand because the command turns the state over: the one signal must carry the
    // opposite of this value.
    const bool before = m_pController->IsKestrovaExpand();
    Command(PlaybackMenuParam::ActionKestrovaExpand);
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message), IsEmpty());
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_EQ(expanded[0][0].toBool(), !before);
    OxelGUIToolkitSim::SetContainD3DDLL(false);
}

TEST_F(PlaybackDisplayCommandsTest, PlayControlCommandsReachTheLibrary)
{
    ASSERT_TRUE(Play());
    Command(PlaybackMenuParam::ActionPause);
    EXPECT_TRUE(m_pController->IsPause());
    Command(PlaybackMenuParam::ActionPause);
    EXPECT_FALSE(m_pController->IsPause());
    // The speed is counted in steps from 0: one Fast gives 1, and two Slow from there give 1 - 2 =
    // -1.
    Command(PlaybackMenuParam::ActionFast);
    EXPECT_EQ(m_pController->GetPlaybackSpeed(), 1);
    Command(PlaybackMenuParam::ActionSlow);
    Command(PlaybackMenuParam::ActionSlow);
    EXPECT_EQ(m_pController->GetPlaybackSpeed(), -1);
    Command(PlaybackMenuParam::ActionForwardFrame);
    EXPECT_TRUE(m_pController->IsFrame());
    // Sound and temperature display each have one command for on and off, so giving it twice must
    // lead back to the start.
    Command(PlaybackMenuParam::ActionSound);
    EXPECT_TRUE(m_pController->IsOpenSound());
    Command(PlaybackMenuParam::ActionSound);
    EXPECT_FALSE(m_pController->IsOpenSound());
    Command(PlaybackMenuParam::ActionTemperatureDisplay);
    EXPECT_TRUE(m_pController->IsEnableUploadData());
    Command(PlaybackMenuParam::ActionTemperatureDisplay);
    EXPECT_FALSE(m_pController->IsEnableUploadData());
    Command(PlaybackMenuParam::ActionDigitalZoom);
    EXPECT_TRUE(m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    // Stopping closes the zoom.
    Command(PlaybackMenuParam::ActionStop);
    // The playback has ended when the command returns, but the zoom's closing is waited for,
    // because it follows from the stop and need not be done at once.
    EXPECT_FALSE(m_pController->IsPlayback());
    EXPECT_TRUE(WaitFor([&] { return !m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom); }));

    // Without a camera playback controller every command is ignored.
    m_pWindow->SetDisplayController(nullptr);
    ASSERT_TRUE(Play());
    // The fixture's controller is playing, but the window no longer refers to it. The command must
    // therefore end in the window, without a Pause call in the journal.
    Command(PlaybackMenuParam::ActionPause);
    EXPECT_FALSE(m_pController->IsPause());
    EXPECT_THAT(Calls("Pause"), IsEmpty());
}

TEST_F(PlaybackDisplayCommandsTest, EditTagOpensOneDialogCentredOnTheScreenThatItsActionHides)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    ASSERT_TRUE(Play(&camera));
    OxelPlayWindow::CSearchLabelFileController tags;
    std::vector<Rekmo::CPlaybackFile*> files;
    m_pController->GetPlaybackCameraFiles(files);
    ASSERT_TRUE(tags.SearchLabelFiles(&camera, files, std::string()));
    ASSERT_TRUE(WaitFor([&] { return !tags.IsSearching(); }));
    m_pWindow->show();

    // Without a tag search there is nothing to edit: no dialog, not even an empty one.
    Command(PlaybackMenuParam::ActionEditTag);
    EXPECT_EQ(m_pWindow->findChild<OxelPlayWindow::CPlaybackEditTag*>(), nullptr);

    m_pController->SetSearchLabelFile(&tags);
    Command(PlaybackMenuParam::ActionEditTag);
    auto* dialog = m_pWindow->findChild<OxelPlayWindow::CPlaybackEditTag*>();
    ASSERT_NE(dialog, nullptr);
    // Unlike the dialogs with queued answers, this one is shown and not run: the command returns
    // while it is open, so the test can examine it directly. It is still modal for the operator.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    const QRect screen = m_pWindow->screen()->geometry();
    // Half of the free space is added to the screen's own left and top, so the result also holds
    // for a screen that doesn't begin at 0. A dialog 600 wide on a screen 1920 wide from 0 stands
    // at (1920 - 600) / 2 = 660.
    EXPECT_EQ(dialog->pos(), QPoint(screen.left() + (screen.width() - dialog->width()) / 2,
                                    screen.top() + (screen.height() - dialog->height()) / 2));

    // Disabling the menu's edit-tag entry hides the dialog; the command shows the same dialog again.
    m_pMenu->SetActionEnable(PlaybackMenuParam::ActionEditTag, false);
    EXPECT_FALSE(dialog->isVisible());
    m_pMenu->SetActionEnable(PlaybackMenuParam::ActionEditTag, true);
    // Moved to the corner so that the next command has something to correct; an unmoved dialog
    // would pass the check below without being centred again.
    dialog->move(0, 0);
    Command(PlaybackMenuParam::ActionEditTag);
    // Still one child: the hidden dialog was shown again and no second one was made beside it.
    EXPECT_EQ(m_pWindow->findChildren<OxelPlayWindow::CPlaybackEditTag*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->pos(), QPoint(0, 0)) << "centred again";

    // Locating a tag from the dialog moves the playback there.
    Journal::Clear();
    emit dialog->SignalSetPlaybackTime(At(14, 11));
    EXPECT_THAT(Calls("SetPlaybackTime"), ElementsAre(std::to_string(At(14, 11))));

    // The deletion is immediate, as the lookup in the next line finds nothing. It comes before the
    // tag search that the dialog edits is taken from the controller and destroyed.
    m_pWindow->DeleteEditTagWidget();
    EXPECT_EQ(m_pWindow->findChild<OxelPlayWindow::CPlaybackEditTag*>(), nullptr);
    m_pController->SetSearchLabelFile(nullptr);
}

TEST_F(PlaybackDisplayCommandsTest, APrintedSnapshotGoesToThePrinterAndClipsToggle)
{
    const QString pdf = QString::fromStdString(PathOf("print.pdf"));
    OxelGUIToolkitSim::PrintToPdfFile(pdf);
    // Restores the normal printer setting even when an assertion leaves the test early, since the
    // simulated toolkit is shared with other tests.
    CScopeGuard printer([] { OxelGUIToolkitSim::PrintToPdfFile(QString()); });
    ASSERT_TRUE(Play());
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    Command(PlaybackMenuParam::ActionPrintSnapshot);
    // The print dialog is the only thing asked, the file proves that something was printed, and
    // the journal shows that a single snapshot served for it.
    EXPECT_EQ(Modal().size(), 1u);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(Calls("Snapshot").size(), 1u);

    Command(PlaybackMenuParam::ActionRecord);
    EXPECT_TRUE(m_pController->IsClips());
    Command(PlaybackMenuParam::ActionRecord);
    EXPECT_FALSE(m_pController->IsClips());

    // Without a picture there is nothing to print.
    m_pController->StopPlayback();
    ResetDialogs();
    Command(PlaybackMenuParam::ActionPrintSnapshot);
    EXPECT_THAT(Modal(), IsEmpty());
}

struct WindowGoesCase
{
    const char* name;
    PlaybackMenuParam::PlaybackActionType command;
    std::vector<Answer> before; // the operator's answers before the dialog during which the window goes
};

// The window goes while one of its dialogs runs (its host closes it from the dialog's loop): the dialog goes with
// it, once, and nothing touches the window afterwards.
TEST_F(PlaybackDisplayCommandsTest, TheWindowMayGoWhileItsDialogRuns)
{
    // The last two rows use the same command. Without an earlier answer the window goes during the
    // settings question; with a Confirm queued it goes during the e-mail dialog that follows.
    const WindowGoesCase cases[] = {
        {"panoramic view warning", PlaybackMenuParam::ActionKestrovaExpand, {}},
        {"custom tag", PlaybackMenuParam::ActionCustomAddTag, {}},
        {"printed snapshot", PlaybackMenuParam::ActionPrintSnapshot, {}},
        {"e-mail settings question", PlaybackMenuParam::ActionEmailSnapshot, {}},
        {"e-mailed snapshot", PlaybackMenuParam::ActionEmailSnapshot, {Answer::Confirm}},
    };
    for (const WindowGoesCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The previous case destroyed the window and the controller. The first case still has
        // those from the fixture's set-up.
        if (m_pWindow == nullptr)
        {
            Rebuild();
        }
        ASSERT_TRUE(Play());
        for (const Answer answer : test.before)
        {
            OxelGUIToolkitSim::PushAnswer(answer);
        }
        // Becomes null when the window is destroyed, so it can be asked afterwards, when a plain
        // pointer would dangle.
        QPointer<OxelPlayWindow::CBasePlaybackDisplayWnd> window(m_pWindow.get());
        bool opened = false;
        // Runs from the dialog's loop, with the window's command still on the call stack. The
        // playback is stopped and the controller goes before the window, which then takes the
        // running dialog with it.
        OxelGUIToolkitSim::PushAction(
            [&](QDialog&)
            {
                opened = true;
                m_pController->StopPlayback();
                m_pController.reset();
                m_pWindow.reset();
            });
        PlaybackMenuParam param;
        param.actionType = test.command;
        // The call comes back after its own window has been destroyed. The command has to notice
        // this when its dialog returns, before it uses another member of the window.
        window->OnBasePlaybackDisplayMenu(param);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(window.isNull());
    }
}

// The tag list goes while the dialog renaming one of its tags runs: the dialog goes with it, once.
TEST_F(PlaybackDisplayCommandsTest, TheTagListMayGoWhileATagIsRenamed)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    ASSERT_TRUE(Play(&camera));
    OxelPlayWindow::CSearchLabelFileController tags;
    std::vector<Rekmo::CPlaybackFile*> files;
    m_pController->GetPlaybackCameraFiles(files);
    ASSERT_TRUE(tags.SearchLabelFiles(&camera, files, std::string()));
    ASSERT_TRUE(WaitFor([&] { return !tags.IsSearching(); }));
    // Puts one tag into the search, so that the list has a row to rename; the test waits below
    // until the row appears.
    tags.InsertLabelFile(m_pController->GetOSDTime(), m_pController->GetStreamHandle(), "Door");
    QPointer<OxelPlayWindow::CPlaybackEditTag> list = new OxelPlayWindow::CPlaybackEditTag(&tags, nullptr);
    // Deletes the list if an assertion ends the test early. After a full run the guarded pointer
    // is already null and the deletion does nothing.
    tessel::test::CScopeGuard removeList([&] { delete list.data(); });
    auto* view = list->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 1; }));
    int edit = -1;
    // The edit column is found by the type its header reports, so the test doesn't depend on the
    // order of the columns. Without such a column edit stays -1 and the assertion below ends the
    // test.
    for (int column = 0; column < model->columnCount(); ++column)
    {
        if (model->headerData(column, Qt::Horizontal, OxelPlayWindow::CBaseFileModel::ColumnTypeRole).toInt() ==
            OxelPlayWindow::CBaseFileModel::EDIT_COLUMN)
        {
            edit = column;
        }
    }
    ASSERT_GE(edit, 0);
    bool opened = false;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog&)
        {
            opened = true;
            // Destroys the list while its own click handler is waiting for the rename dialog.
            delete list.data();
        });
    // Returns into a list that no longer exists, so after the dialog the handler must not store a
    // name or refresh a row.
    list->OnClickAction(model->index(0, edit));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(list.isNull());
}

TEST_F(PlaybackDisplayCommandsTest, TheDownloadWidgetIsOnlyKept)
{
    auto widget = std::make_unique<OxelPlayWindow::CBaseDownloadWidget>();
    m_pWindow->SetAbstractDownloadWidget(widget.get());
    EXPECT_EQ(m_pWindow->GetAbstractDownloadWidget(), widget.get());
    // The test owns the widget and destroys it. The window must then return null, so its reference
    // has to be guarded as well as non-owning.
    widget.reset();
    EXPECT_EQ(m_pWindow->GetAbstractDownloadWidget(), nullptr);
}
} // namespace

namespace
{
TEST_F(PlaybackDisplayCommandsTest, ConvertedPlaybackStartsAtTheShownTimeAndTheCustomSnapshotAsksForAName)
{
    ASSERT_TRUE(Play());
    const long shown = m_pController->GetOSDTime();
    Journal::Clear();
    PlaybackMenuParam param;
    param.actionType = PlaybackMenuParam::ActionConvertPlay;
    param.resolution = 3;
    param.bitrate = 1;
    param.frameRate = 2;
    emit m_pMenu->SignalPlaybackMenuTriggered(param);
    // The journal lists a converted start as a sequence start, so the same helper reads its time.
    // What sets it apart from a plain one is the controller's converted state, which is waited
    // for.
    EXPECT_LE(std::labs(StartedAt("StartSequencePlayback") - shown), 2);
    EXPECT_TRUE(WaitFor([&] { return m_pController->IsConvertPlaybacking(); }));

    ResetDialogs();
    Command(PlaybackMenuParam::ActionCustomSnapshot);
    const std::vector<OxelGUIToolkitSim::Shown> asked = Modal();
    // Asking for the name is the command's only dialog.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Custom Snap Name"));
}

// The menu makes no temperature entry; an owner that adds one sees it name what the next command does.
TEST_F(PlaybackDisplayCommandsTest, TheTemperatureDisplayTurnsOverAndTheOwnersEntrySaysWhatComesNext)
{
    OxelGUIToolkit::CAction temperature(QStringLiteral("Temperature"));
    // The pair data ties the entry to its command; the menu didn't create this entry and has
    // nothing else here to know it by.
    temperature.InsertPairData(QVariant(256), QVariant(static_cast<int>(PlaybackMenuParam::ActionTemperatureDisplay)));
    m_pMenu->AddExternalAction(&temperature);
    ASSERT_TRUE(Play());
    // Two turns, because the first command must switch the display on and the second off. After
    // switching on the entry reads "Disable", after switching off "Enable".
    for (const bool on : {true, false})
    {
        SCOPED_TRACE(on ? "on" : "off");
        Command(PlaybackMenuParam::ActionTemperatureDisplay);
        EXPECT_EQ(m_pController->IsEnableUploadData(), on);
        EXPECT_EQ(temperature.text(),
                  on ? QStringLiteral("Disable Temperature Display") : QStringLiteral("Enable Temperature Display"));
    }
    // The entry is a local of this test and is taken off the menu before it is destroyed.
    m_pMenu->removeAction(&temperature);
}

TEST_F(PlaybackDisplayCommandsTest, AReplacedMenuOrControllerNoLongerDrivesTheWindow)
{
    ASSERT_TRUE(Play());
    OxelPlayWindow::CPlaybackMenuManager* first = m_pMenu;
    auto* second = new OxelPlayWindow::CPlaybackMenuManager(m_pWindow.get());
    second->CreateMenu({PlaybackMenuParam::ActionPause});
    m_pWindow->SetPlaybackMenu(second);
    // Null is ignored and doesn't remove the menu, as both getters show.
    m_pWindow->SetPlaybackMenu(nullptr);
    EXPECT_EQ(m_pWindow->GetPlaybackMenu(), second);
    EXPECT_EQ(m_pWindow->GetPlayMenu(), second);
    // Commands are sent through the menu that m_pMenu points to, which here is still the former
    // one. Its signal must no longer reach the window; pointing m_pMenu at the second menu then
    // shows that the new connection works.
    Command(PlaybackMenuParam::ActionPause);
    EXPECT_FALSE(m_pController->IsPause()) << "the former menu's command";
    m_pMenu = second;
    Command(PlaybackMenuParam::ActionPause);
    EXPECT_TRUE(m_pController->IsPause());
    m_pMenu = first;

    // Only the controller in place closes the zoom when its playback stops.
    CInstantPlaybackController other(second, nullptr);
    m_pWindow->SetDisplayController(&other);
    // Declared after other and so run before other is destroyed: the window is back on the
    // fixture's controller by then.
    tessel::test::CScopeGuard restore([&] { m_pWindow->SetDisplayController(m_pController.get()); });
    m_pMenu = second;
    Command(PlaybackMenuParam::ActionDigitalZoom);
    m_pMenu = first;
    ASSERT_TRUE(m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    // The signal is emitted by hand, so no playback has to run on either controller. The former
    // controller's stop must not close a zoom that now belongs to the other one's picture.
    emit m_pController->SignalPlaybackStopped();
    EXPECT_TRUE(m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    emit other.SignalPlaybackStopped();
    EXPECT_FALSE(m_pWindow->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom));
}

// Counts the paint events a widget gets.
class CPaintCounter : public QObject
{
public:
    // Returning false lets the event go on to the widget, which then still paints. The count rises
    // before that painting is done.
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_iPaints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int m_iPaints = 0;
};

TEST_F(PlaybackDisplayCommandsTest, APaintAsksForTheLastPictureOnlyWhilePlayingBack)
{
    // The value itself has no meaning for the test; it only has to differ from the 0 that
    // paintOnce sets beforehand.
    constexpr unsigned int kRefused = 4711;
    CPaintCounter counter;
    m_pWindow->installEventFilter(&counter);
    tessel::test::CScopeGuard uninstall([&] { m_pWindow->removeEventFilter(&counter); });
    m_pWindow->show();
    // A window that isn't exposed yet need not get paint events, and the waits below would then
    // run out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    ASSERT_TRUE(Play());
    // A refused refresh leaves its code as the thread's last error: the only trace of the call.
    RekmoSim::RefusePlaybackCall("RefreshPlay", kRefused);
    tessel::test::CScopeGuard accept([] { RekmoSim::RefusePlaybackCall("RefreshPlay", 0); });
    const auto paintOnce = [&]
    {
        // Clears the last error first, so that a code left by an earlier call isn't taken for the
        // result of this paint.
        Tamber::Error::SetLastError(0, 0);
        const int before = counter.m_iPaints;
        // update only schedules a paint, so the function waits until the filter has counted a new
        // one. Other causes may add paints, which is why more than before is enough.
        m_pWindow->update();
        return WaitFor([&] { return counter.m_iPaints > before; });
    };
    ASSERT_TRUE(paintOnce());
    // During playback the paint asked the library for the picture, and the refusal left its code.
    EXPECT_EQ(Tamber::Error::GetLastError().code, static_cast<int>(kRefused));

    m_pController->StopPlayback();
    ASSERT_FALSE(m_pController->IsPlayback());
    ASSERT_TRUE(paintOnce());
    // The refusal is still in force, so a call would have left the code again. The 0 shows that a
    // paint with nothing playing doesn't ask the library at all.
    EXPECT_EQ(Tamber::Error::GetLastError().code, 0);
}
} // namespace
