// Instant playback over the simulated recorder: the search, the parameters, the success signal and the start at
// the moment asked for; refused and failed searches; refused parameters and starts; the cloud session at stop;
// and the searches a playback controller with search files knows.

#include "tests/playwindow/controller/Playback/PlaybackWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/BaseCameraWithSearchController.h"
#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <Journal/Journal.h>
#include <Rekmo/PlaybackCamera.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/Sim.h>
#include <Vistrel/Sim.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CBaseCameraWithSearchController;
using OxelPlayWindow::CInstantPlaybackController;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::CSearchCameraFileController;
using OxelPlayWindow::CSearchLabelFileController;
using OxelPlayWindow::PlaybackMenuParam;
using ::testing::ElementsAre;

// Each test gets its own controller. Its signals are kept as short names in m_signals in the order
// they arrive, while the Journal records the calls that reach the library. Comparing the two shows
// both what the play window is told and what was really asked of the recorder.
class InstantPlaybackTest : public CPlaybackWorldTest
{
protected:
    // The base world is set up first because the controller is built on top of it. The menu
    // manager precedes the controller, which receives it as a raw pointer.
    void SetUp() override
    {
        CPlaybackWorldTest::SetUp();
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->resize(352, 288);
        m_pMenu = std::make_unique<CPlaybackMenuManager>(nullptr);
        QList<PlaybackMenuParam::PlaybackActionType> types;
        // The values 1 to 28 are cast straight to the enum, so the menu is built from that whole
        // range. ActionConvertPlay has to be in it: the convert form test dereferences that action
        // without a null check.
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<PlaybackMenuParam::PlaybackActionType>(type));
        }
        m_pMenu->CreateMenu(types);
        m_pController = std::make_unique<CInstantPlaybackController>(m_pMenu.get(), nullptr);
        // The names given here are the ones the tests compare, so a renamed entry has to be
        // renamed in the expectations as well. Watching starts before any playback, so m_signals
        // misses nothing of the first search.
        Watch(&CInstantPlaybackController::SignalSearchCameraFileFailed, "SearchFailed");
        Watch(&CInstantPlaybackController::SignalSignalStartPlaybackFailed, "StartFailed");
        Watch(&CInstantPlaybackController::SignalSearchFileSucc, "SearchSucc");
        Watch(&CInstantPlaybackController::SignalReadyPlayState, "Ready");
        Watch(&CInstantPlaybackController::SignalPlaybackStarted, "Started");
        // Calls made while the fixture was being built must not be counted as calls of the test.
        Journal::Clear();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the controller goes before the menu manager and the window, both
        // of which it was given as raw pointers, and the simulated world goes last.
        m_pController.reset();
        m_pMenu.reset();
        m_pWindow.reset();
        CPlaybackWorldTest::TearDown();
    }

    // The lambda takes no arguments, which Qt accepts for a signal with any parameters, so one
    // template serves all the signals. The controller is also the context object: the slot runs in
    // its thread, which keeps m_signals free of locking, and the connection ends with it.
    template <class Signal> void Watch(Signal signal, const char* name)
    {
        QObject::connect(m_pController.get(), signal, m_pController.get(), [this, name] { m_signals.push_back(name); });
    }
    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count(m_signals.begin(), m_signals.end(), name));
    }
    // Waits for at least count occurrences, so it also holds when there are more; tests that mean
    // "exactly once" check Count afterwards. The count runs from the start of the test or the last
    // m_signals.clear(), hence Seen("Started", 2) for a second playback.
    bool Seen(const std::string& name, int count = 1) const
    {
        return WaitFor([&] { return Count(name) >= count; });
    }
    // Returns copies in journal order, so a later Journal::Clear does not touch a result already
    // taken.
    static std::vector<Journal::Entry> Calls(const std::string& name)
    {
        std::vector<Journal::Entry> found;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == name)
            {
                found.push_back(entry);
            }
        }
        return found;
    }
    // Filters the journal down to the wanted calls but keeps their order and repeats. Tests can
    // then check how a few calls follow each other without being upset by unrelated ones in
    // between.
    static std::vector<std::string> Names(std::initializer_list<const char*> wanted)
    {
        std::vector<std::string> found;
        for (const std::string& name : Journal::Names())
        {
            // One side is a std::string, so this compares the text and not the pointers.
            if (std::find_if(wanted.begin(), wanted.end(), [&](const char* w) { return name == w; }) != wanted.end())
            {
                found.push_back(name);
            }
        }
        return found;
    }

    // Should TearDown not have reset them, reverse destruction would still take the controller
    // before the menu manager and the window.
    std::unique_ptr<QWidget> m_pWindow;
    std::unique_ptr<CPlaybackMenuManager> m_pMenu;
    std::unique_ptr<CInstantPlaybackController> m_pController;
    // The fixture does not empty this between the phases of a test; a test with several phases
    // clears it itself.
    std::vector<std::string> m_signals;
};

TEST_F(InstantPlaybackTest, PlaysFromTheKeptMomentOnceTheSearchSucceeds)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    // 9:30 is neither the begin nor the end of the searched range of 8:00 to 12:00, so a start at
    // a range limit would not pass for the requested moment.
    const long startAt = At(14, 9, 30);
    // Held before the start, so that the state between the request and its answer can be looked at
    // for as long as the test needs.
    RekmoSim::HoldSearches(true);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), startAt));
    EXPECT_TRUE(m_pController->IsSearching());
    // A jump asked for while the search runs finds nothing to jump in, and leaves the start moment alone.
    EXPECT_FALSE(m_pController->SetInstantPlaybackTime(At(14, 11)));
    // Neither the parameters nor the search are reported while the search is held.
    EXPECT_TRUE(m_signals.empty());
    RekmoSim::HoldSearches(false);

    ASSERT_TRUE(Seen("Started"));
    // "Ready" stands for accepted parameters: it comes before the search is reported as
    // successful, and the start is reported last. The test with refused parameters shows
    // "StartFailed" in its place.
    EXPECT_THAT(m_signals, ElementsAre("Ready", "SearchSucc", "Started"));
    EXPECT_FALSE(m_pController->IsSearching());
    EXPECT_TRUE(m_pController->IsInstantPlayback());
    const std::vector<Journal::Entry> starts = Calls("StartSequencePlayback");
    ASSERT_EQ(starts.size(), 1u);
    // The journal writes the camera name and the start moment, so this proves that the moment
    // passed 8:00 and the refused jump to 11:00 by and reached the library as 9:30.
    EXPECT_EQ(starts[0].args, "Gate, " + std::to_string(startAt));
    EXPECT_THAT(Names({"SearchRecordFiles", "StartSequencePlayback"}),
                ElementsAre("SearchRecordFiles", "StartSequencePlayback"));
    // The clock may have moved on since the start, so a span of 60 from the start moment is
    // accepted instead of one exact value.
    EXPECT_GE(m_pController->GetOSDTime(), startAt);
    EXPECT_LT(m_pController->GetOSDTime(), startAt + 60);
    std::vector<Rekmo::CPlaybackFile*> files;
    m_pController->GetPlaybackCameraFiles(files);
    EXPECT_FALSE(files.empty());

    // Now the jump lands.
    EXPECT_TRUE(m_pController->SetInstantPlaybackTime(At(14, 11)));
    EXPECT_GE(m_pController->GetOSDTime(), At(14, 11));
}

TEST_F(InstantPlaybackTest, TheConvertFormOffersTheRecordersOwnConversionsOnceItsCameraIsSearched)
{
    // Looks the combo box up by object name and reads it again on each call, because its entries
    // change during the test. Joining the texts compares content, order and number in one string.
    const auto resolutions = [this]
    {
        QStringList texts;
        const QAction* convert = m_pMenu->GetAction(PlaybackMenuParam::ActionConvertPlay);
        const QComboBox* combo = convert->menu()->findChild<QComboBox*>("m_pComboResolution");
        for (int i = 0; i < combo->count(); ++i)
        {
            texts << combo->itemText(i);
        }
        return texts.join(QLatin1Char(',')).toStdString();
    };
    // Searching backwards from position 0 can match at the very beginning alone, so this is a
    // "starts with" test; further entries may follow.
    EXPECT_EQ(resolutions().rfind("DCIF,CIF,", 0), 0u);
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("Started"));
    ASSERT_TRUE(m_pController->IsSupportPlayConvert());
    // Compared as a whole this time: the recorder's list has replaced the general one instead of
    // being added to it.
    EXPECT_EQ(resolutions(), "704*576,352*288");

    // The first conversion's lists are shown, and its codes are what the form sends.
    QMenu* form = m_pMenu->GetAction(PlaybackMenuParam::ActionConvertPlay)->menu();
    EXPECT_EQ(form->findChild<QComboBox*>("m_pComboFrameRate")->count(), 17);
    EXPECT_EQ(form->findChild<QComboBox*>("m_pComboVideoBitrate")->count(), 23);
    // The click emits within the call, so the spy must exist before it, and its size can be
    // checked without waiting.
    QSignalSpy sent(m_pMenu.get(), &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
    form->findChild<QPushButton*>("m_pBtnConvertPlay")->click();
    ASSERT_EQ(sent.size(), 1);
    const auto param = sent.front().at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(param.actionType, PlaybackMenuParam::ActionConvertPlay);
    // The form sends codes, not list positions: the resolution list has two entries, so 3 cannot
    // be an index into it.
    EXPECT_EQ(param.resolution, 3);
    EXPECT_EQ(param.bitrate, 1);
    EXPECT_EQ(param.frameRate, 0);
}

TEST_F(InstantPlaybackTest, ARefusedSearchFailsOnceAndPlaysNothing)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    RekmoSim::RefuseSearches(DaxoSim::kErrorConnect);
    EXPECT_FALSE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    // A refusal is reported before StartInstantPlayback returns, so no wait is needed.
    EXPECT_EQ(Count("SearchFailed"), 1);

    // The next instant playback works and nothing of the first comes late.
    RekmoSim::RefuseSearches(0);
    // The same controller is used again, so anything the refused search left behind would show in
    // the counts below.
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("Started"));
    EXPECT_EQ(Count("SearchFailed"), 1);
    EXPECT_EQ(Count("StartFailed"), 0);
    // One start for two attempts: the refused one never got as far as asking for a playback.
    EXPECT_EQ(Calls("StartSequencePlayback").size(), 1u);
}

TEST_F(InstantPlaybackTest, ASearchFailingLaterFailsOnce)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    RekmoSim::FailSearches(1, static_cast<int>(DaxoSim::kErrorConnect));
    // Unlike a refusal, the search is accepted here and the call returns true; the failure arrives
    // later and has to be waited for.
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("SearchFailed"));
    RekmoSim::FailSearches(0, 0);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("Started"));
    EXPECT_EQ(Count("SearchFailed"), 1);
    EXPECT_TRUE(Calls("StartSequencePlayback").size() == 1u);
}

TEST_F(InstantPlaybackTest, RefusedParametersAreReportedAndTheStartIsStillTried)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    RekmoSim::RefusePlaybackCall("SetParams", DaxoSim::kErrorParameter);
    // The return value speaks for the search alone, which is accepted; the refused parameters show
    // up in the signals.
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    // Without parameters the start has no camera and fails too, without asking the library.
    ASSERT_TRUE(Seen("StartFailed", 2));
    // The first "StartFailed" stands where "Ready" would be and reports the parameters. The search
    // is still reported as successful, and the second "StartFailed" belongs to the start itself.
    EXPECT_THAT(m_signals, ElementsAre("StartFailed", "SearchSucc", "StartFailed"));
    EXPECT_TRUE(Calls("StartSequencePlayback").empty());
    EXPECT_FALSE(m_pController->IsPlayback());
    EXPECT_EQ(Count("SearchFailed"), 0);
}

TEST_F(InstantPlaybackTest, ARefusedStartIsReportedOnce)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", DaxoSim::kErrorConnect);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("StartFailed"));
    // "Ready" is present, so the parameters were accepted and the single failure is that of the
    // start.
    EXPECT_THAT(m_signals, ElementsAre("Ready", "SearchSucc", "StartFailed"));
    // The request got through to the library with the right moment before it was refused.
    EXPECT_EQ(RekmoSim::LastStartRequest().lStartTime, At(14, 9));
    EXPECT_FALSE(m_pController->IsPlayback());
    // The operator is told why.
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    // Other notices may have been shown too, so one with this text is enough.
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(),
                            [](const VistrelSim::Notice& notice) { return notice.text == "Playback failed!"; }));
}

TEST_F(InstantPlaybackTest, ANewInstantPlaybackStopsTheRunningOneFirst)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("Started"));
    // From here the journal holds the calls of the second playback alone, while m_signals keeps
    // the first "Started", which is why the wait below asks for two.
    Journal::Clear();
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 10)));
    ASSERT_TRUE(Seen("Started", 2));
    // The running playback stops before the new search; the library also stops on its own when it is given
    // other files.
    const std::vector<std::string> names = Names({"StopPlayback", "SearchRecordFiles", "StartSequencePlayback"});
    ASSERT_FALSE(names.empty());
    // First call, last call and number of searches are checked one by one, so an additional
    // StopPlayback between them does not break the test.
    EXPECT_EQ(names.front(), "StopPlayback");
    EXPECT_EQ(std::count(names.begin(), names.end(), "SearchRecordFiles"), 1);
    EXPECT_EQ(names.back(), "StartSequencePlayback");
    EXPECT_EQ(Calls("StartSequencePlayback").back().args, "Gate, " + std::to_string(At(14, 10)));
}

// The search a new instant playback or a stop gives up still reports its interruption: that report is not the
// new search's failure, which would send the play window back to live view and drop the operator's choice.
TEST_F(InstantPlaybackTest, ASearchGivenUpReportsNoFailure)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    CSearchCameraFileController* search = m_pController->GetCameraSearchFile();
    // A search given up also ends with this signal. Counting the ends gives the test something to
    // wait for: "no failure reported" proves nothing until the interruption has really arrived.
    QSignalSpy ends(search, &CSearchCameraFileController::SignalSearchFileComplete);

    // A second choice while the first search runs plays from its own moment.
    RekmoSim::HoldSearches(true);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    // Accepted although the first search is still held; this is what gives the first one up.
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 10)));
    RekmoSim::HoldSearches(false);
    ASSERT_TRUE(Seen("Started"));
    // Two ends, one for the search given up and one for its successor.
    ASSERT_TRUE(WaitFor([&] { return ends.size() == 2; }));
    EXPECT_THAT(m_signals, ElementsAre("Ready", "SearchSucc", "Started"));
    const std::vector<Journal::Entry> starts = Calls("StartSequencePlayback");
    ASSERT_EQ(starts.size(), 1u);
    // The single start carries 10:00 of the second choice, not 9:00 of the first.
    EXPECT_EQ(starts[0].args, "Gate, " + std::to_string(At(14, 10)));

    // A stop while searching: the interruption that follows is not reported.
    m_signals.clear();
    // The ends are counted afresh for each phase, together with the signals.
    ends.clear();
    RekmoSim::HoldSearches(true);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    m_pController->StopInstantPlayback();
    RekmoSim::HoldSearches(false);
    // The stopped search has ended by now, so a failure it reported would already be counted.
    ASSERT_TRUE(WaitFor([&] { return ends.size() == 1; }));
    EXPECT_EQ(Count("SearchFailed"), 0);

    // A refusal after a search given up is reported once, and the next search is reported in full again.
    m_signals.clear();
    ends.clear();
    RekmoSim::HoldSearches(true);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    // Set while the first search is held, so it hits the next start, which gives that search up
    // and is then refused itself.
    RekmoSim::RefuseSearches(DaxoSim::kErrorConnect);
    EXPECT_FALSE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    EXPECT_EQ(Count("SearchFailed"), 1) << "the refusal is reported at once";
    RekmoSim::RefuseSearches(0);
    RekmoSim::HoldSearches(false);
    // Two searches were begun in this phase and two ends are awaited. The count stays at one
    // afterwards, so the search given up adds no failure of its own.
    ASSERT_TRUE(WaitFor([&] { return ends.size() == 2; }));
    EXPECT_EQ(Count("SearchFailed"), 1);
    // Silence about a search given up must not outlast it: an ordinary failure of the next search
    // is reported again and brings the count from one to two.
    RekmoSim::FailSearches(1, static_cast<int>(DaxoSim::kErrorConnect));
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("SearchFailed", 2));
    RekmoSim::FailSearches(0, 0);
}

TEST_F(InstantPlaybackTest, StopFreesOnlyANonEmptyCloudSession)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pWindow.get(), &camera, At(14, 8), At(14, 12), At(14, 9)));
    ASSERT_TRUE(Seen("Started"));
    m_pController->StopInstantPlayback();
    EXPECT_FALSE(m_pController->IsPlayback());
    EXPECT_EQ(m_pController->GetQueltSession(), "");
    EXPECT_EQ(m_pController->GetICamera(), nullptr);
    EXPECT_TRUE(Calls("FreeSession").empty()) << "no session, nothing to free";

    // The session is set by hand with no playback running, so the second stop shows that freeing
    // depends on the session and not on a playback.
    m_pController->SetQueltSession("cloud-7");
    m_pController->StopInstantPlayback();
    EXPECT_EQ(m_pController->GetQueltSession(), "");
    // The journal was not cleared in between, but the first stop left no FreeSession, so this one
    // belongs to the second.
    EXPECT_EQ(Calls("FreeSession").size(), 1u);
}

TEST_F(InstantPlaybackTest, NoCameraIsNoSearch)
{
    EXPECT_FALSE(m_pController->StartInstantPlayback(m_pWindow.get(), nullptr, At(14, 8), At(14, 12), At(14, 9)));
    EXPECT_FALSE(m_pController->IsSearching());
    // A missing camera is turned down before anything is signalled, whereas a refused search emits
    // "SearchFailed".
    EXPECT_TRUE(m_signals.empty());
    EXPECT_TRUE(Calls("SearchRecordFiles").empty());
}

TEST_F(InstantPlaybackTest, TagFilesStayAsTheCallerGaveThem)
{
    // The tag lives on the stack and the list holds its address, so the controller may neither
    // drop the entry nor take ownership of it. There is no label search here, as the null below
    // shows, and nothing is added either.
    Rekmo::CPlaybackFile tag(At(14, 9), At(14, 9), "mark");
    std::vector<Rekmo::CPlaybackFile*> files{&tag};
    m_pController->GetPlaybackTagFiles(files);
    EXPECT_THAT(files, ElementsAre(&tag));
    EXPECT_EQ(m_pController->GetSearchLabelFile(), nullptr);
}

TEST_F(InstantPlaybackTest, ACloudPlayNoticeOfTheSearchReachesThePlayback)
{
    std::vector<std::pair<int, int>> exceptions;
    // Declared after the vector and therefore destroyed before it, which cuts the connection while
    // the vector the lambda writes to still exists.
    QObject context;
    QObject::connect(m_pController.get(), &CInstantPlaybackController::SignalQueltPlayException, &context,
                     [&](int module, int code) { exceptions.emplace_back(module, code); });
    CSearchCameraFileController* search = m_pController->GetCameraSearchFile();
    ASSERT_NE(search, nullptr);
    // A first argument of 0 is passed on as an exception with the other two values, here 19 and
    // 104. The second call, with 1, is noted in the journal like the first but not passed on.
    emit search->SignalQueltPlay(0, 19, 104);
    emit search->SignalQueltPlay(1, 0, 0);
    EXPECT_THAT(exceptions, ElementsAre(std::make_pair(19, 104)));
    EXPECT_THAT(Calls("QueltPlayCallback").size(), 2u);
}

// The searches a playback controller with search files knows: neither owned, both skipped once gone.
TEST_F(InstantPlaybackTest, ClearingTheSearchesClearsTagsBeforeRecords)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Gate");
    // Declared before the controller and the searches, so it outlives all the objects whose
    // lambdas write to it.
    std::vector<std::string> cleared;
    CBaseCameraWithSearchController controller(nullptr);
    auto records = std::make_unique<CSearchCameraFileController>();
    auto tags = std::make_unique<CSearchLabelFileController>();
    // The pointers stay owned by the test, which destroys one of the searches further down while
    // the controller still knows it.
    controller.SetSearchCameraFile(records.get());
    controller.SetSearchLabelFile(tags.get());
    EXPECT_EQ(controller.GetCameraSearchFile(), records.get());
    EXPECT_EQ(controller.GetSearchLabelFile(), tags.get());
    QObject::connect(records.get(), &CSearchCameraFileController::SignalClearSearch,
                     [&] { cleared.push_back("records"); });
    QObject::connect(tags.get(), &CSearchLabelFileController::SignalClearSearch, [&] { cleared.push_back("tags"); });
    QObject::connect(&controller, &CBaseCameraWithSearchController::SignalAboutToClear,
                     [&] { cleared.push_back("playback"); });

    ASSERT_TRUE(records->SearchRecordFiles(&camera, At(14, 8), At(14, 12)));
    ASSERT_TRUE(WaitFor([&] { return !records->IsSearching(); }));
    // Drops whatever the search itself signalled, so the list shows the effect of the Clear calls
    // alone.
    cleared.clear();
    // Clear() without an argument has to act like Clear(false), which is why both give the same
    // single entry.
    controller.Clear(false);
    controller.Clear();
    EXPECT_THAT(cleared, ElementsAre("playback", "playback")) << "the playback is cleared, the searches are not";
    std::vector<Rekmo::CPlaybackFile*> files;
    EXPECT_TRUE(records->GetFiles(files));
    EXPECT_FALSE(files.empty());

    cleared.clear();
    controller.Clear(true);
    EXPECT_THAT(cleared, ElementsAre("playback", "tags", "records"));
    // The list still holds the pointers of the earlier call. They are not followed here; what
    // counts is that GetFiles empties the list once the search is cleared.
    records->GetFiles(files);
    EXPECT_TRUE(files.empty());

    records.reset();
    // The controller notices that the search is gone and answers null instead of a stale pointer,
    // so the next Clear(true) passes over it and still clears the tags.
    EXPECT_EQ(controller.GetCameraSearchFile(), nullptr);
    cleared.clear();
    controller.Clear(true);
    EXPECT_THAT(cleared, ElementsAre("playback", "tags"));
}
} // namespace
