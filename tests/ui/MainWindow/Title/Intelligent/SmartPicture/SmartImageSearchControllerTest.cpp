// The search controller against the simulated playback library: every search operation with each outcome.

#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include "playwindow/controller/Playback/SearchBehaviorImageFileController.h"
#include "playwindow/controller/Playback/SearchFaceImageFileByJsonController.h"
#include "playwindow/controller/Playback/SearchFaceImageFileByORVIXController.h"
#include "playwindow/controller/Playback/SearchFaceImageFileController.h"
#include "playwindow/controller/Playback/SearchFaceLibImageFileController.h"
#include "playwindow/controller/Playback/SearchHumanImageFileController.h"
#include "playwindow/controller/Playback/SearchVehicleImageFileByORVIXController.h"
#include "playwindow/controller/Playback/SearchVehicleImageFileController.h"

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/FaceDataSearchCond.h>
#include <Cravel/HumanRecognitionSearchDescriptionXML.h>
#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Sim.h>
#include <Rekmo/SearchBehaviorImageFile.h>
#include <Rekmo/SearchFaceImageFile.h>
#include <Rekmo/SearchVehicleImageFile.h>
#include <Rekmo/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QMovie>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tessel::test
{
namespace
{
using Controller = CSmartImageSearchController;
using OxelPlayWindow::CAbstractSearchFileController;

// Runs one table of search operations through the controller under test and checks what each
// leaves behind. Operations() describes every operation as data: how to start it, which inner
// controller serves it, how the caller waits and how many records come back. The broad cases loop
// over that table with a fresh Run, which owns a controller and records its signals in order; the
// narrower ones call the controller directly. The simulators' settings are shared by the whole
// process, so SetUp puts an answer on each picture road before a case changes any, and TearDown
// lifts the limit on waits.
constexpr unsigned int kPerCamera = 30;
// Passing this to SetLongestWait shortens the controller's steps to 20 ms; passing 0 lifts the
// limit again.
constexpr int kBoundedStepMs = 20;

// The wait dialogs shown: their parent, animation and texts.
struct ShownWait
{
    // Kept only to be compared with the address of the test window.
    QWidget* parent = nullptr;
    // Stays empty when the dialog holds no QMovie child.
    QString animation;
    QStringList texts;
};

// Records each wait dialog at the moment it is shown. A search closes its dialog before it
// returns, so the parent, animation and texts are copied here and no pointer to the dialog itself
// is kept.
class CWaitSpy : public QObject
{
public:
    // A filter on the application object sees the events of the objects in its thread, so the
    // dialog need not be known beforehand.
    CWaitSpy() { qApp->installEventFilter(this); }
    ~CWaitSpy() override { qApp->removeEventFilter(this); }
    std::vector<ShownWait> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<OxelGUIToolkit::CChaseDialog*>(watched);
        // The cast gives null for any other kind of object. One entry is made per Show event, so a
        // dialog shown twice would count as two.
        if (event->type() == QEvent::Show && dialog != nullptr)
        {
            ShownWait wait;
            wait.parent = dialog->parentWidget();
            if (const QMovie* movie = dialog->findChild<QMovie*>())
            {
                wait.animation = movie->fileName();
            }
            for (const QLabel* label : dialog->findChildren<QLabel*>())
            {
                wait.texts << label->text();
            }
            shown.push_back(wait);
        }
        // The event is only watched: returning true would keep the dialog from handling its own
        // Show.
        return false;
    }
};

// One search operation: how to run it, its play-window controller, whether that is cleared first, how the
// caller waits and how many records a range gives.
struct Operation
{
    // Also a key: the cases compare it with "face by index", "human body" and "vehicle", so
    // renaming an entry changes which checks apply to it.
    const char* name;
    // Looked up through the given controller, because every Run has inner controllers of its own.
    std::function<CAbstractSearchFileController*(Controller&)> controller;
    // Takes the base fixture because this type is declared before the derived one; the lambdas
    // cast back to reach the cameras.
    std::function<void(Controller&, CPictureSearchWorldTest&)> run;
    // True when the inner controller's SignalAboutToClearSearch has to be the first event
    // recorded, ahead of "start".
    bool clearsFirst;
    enum Wait
    {
        Dialog,
        Polling,
        None
    } wait;
    bool relays;                                                       // the completion reaches the users
    std::function<std::size_t(Controller&, unsigned, unsigned)> range; // null: no records
    // The entries that pass Cameras() expect twice kPerCamera, those that pass a single camera at
    // most kPerCamera.
    unsigned int total;                                                // after a completion
    bool analysis = false;                                             // of a local picture
};

// Fixture that gives every road a working answer, so that a case only has to describe the road it
// wants to fail.
class CSmartImageSearchControllerTest : public CPictureSearchWorldTest
{
protected:
    void SetUp() override
    {
        // The controller looks at the search every 500 ms; the cases wait for the search, not for the step.
        OxelGUIToolkitSim::SetLongestWait(kBoundedStepMs);
        // The limit on waits is already in force when the base fixture sets up; TearDown undoes
        // the two in the reverse order.
        CPictureSearchWorldTest::SetUp();
        m_window.resize(300, 200);
        for (RekmoSim::PictureRoad road :
             {RekmoSim::PictureRoad::Face, RekmoSim::PictureRoad::Vehicle, RekmoSim::PictureRoad::Behavior,
              RekmoSim::PictureRoad::FaceORVIX, RekmoSim::PictureRoad::Human, RekmoSim::PictureRoad::VehicleORVIX,
              RekmoSim::PictureRoad::FaceLib, RekmoSim::PictureRoad::FaceJson})
        {
            // The empty change leaves the default answer of 30 records per camera.
            SetAnswer(road, [](RekmoSim::PictureAnswer&) {});
        }
    }

    void TearDown() override
    {
        CPictureSearchWorldTest::TearDown();
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    // Builds a fresh answer on each call, so nothing from an earlier change of the same road is
    // carried into it. The record count is set before `change` runs and may therefore be
    // overridden by it.
    template <class Change> void SetAnswer(RekmoSim::PictureRoad road, Change change)
    {
        RekmoSim::PictureAnswer answer;
        answer.perCamera = kPerCamera;
        change(answer);
        RekmoSim::SetPictureAnswer(kAddress, kPort, road, answer);
    }

    // The lambdas capture nothing, so an entry can be run against any controller and fixture. A
    // new entry is picked up by both looping cases without further work.
    std::vector<Operation> Operations()
    {
        const auto face = [](Controller& c) { return c.m_pFaceController; };
        return {
            {"face by picture", face,
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Rekmo::SearchFaceImageParam param;
                 c.SearchFaceImagesBySubImage(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), param);
             },
             true, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubFaces(f, l).size(); }, kPerCamera},
            {"face by features", face,
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Rekmo::SearchFaceImageByFeatureParam param;
                 c.SearchFaceImagesByFeature(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), param);
             },
             true, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubFaces(f, l).size(); }, kPerCamera},
            {"face by index", face,
             [](Controller& c, CPictureSearchWorldTest& w)
             { c.SearchFaceImagseByIndex(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), 26, 50); },
             false, Operation::Dialog, true, nullptr, 0},
            {"faces of a local picture", face,
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 std::vector<Rekmo::FaceImageInfo> faces;
                 unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xD9};
                 Rekmo::ImageParam image;
                 // The parameter points at the local array, which lives until the lambda returns,
                 // so the controller has to be finished with the bytes by then.
                 image.pPicture = bytes;
                 image.dwPictureLen = sizeof(bytes);
                 c.GetFaceImagesByLocalImage(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), faces, image);
             },
             false, Operation::Dialog, true, nullptr, 0, true},
            {"face over HTTP", [](Controller& c) { return c.m_pFaceORVIXController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 // The braces matter: with parentheses around std::string() this line would
                 // declare a function instead of an object.
                 Cravel::FCRecognitionSearchDescriptionXML description{std::string()};
                 c.SearchFaceImagesBySubImageByORVIX(static_cast<CSmartImageSearchControllerTest&>(w).Cameras(),
                                                     description);
             },
             true, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubFacesByORVIX(f, l).size(); },
             2 * kPerCamera},
            {"picture analysis over HTTP", [](Controller& c) { return c.m_pFaceORVIXController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Rekmo::FCSubImageInfo faces;
                 char bytes[] = "jpeg";
                 // sizeof counts the terminating zero too, so five bytes are passed.
                 c.GetFaceImagesByLocalImageByORVIX(faces, &static_cast<CSmartImageSearchControllerTest&>(w).Camera(2),
                                                    bytes, sizeof(bytes));
             },
             true, Operation::Dialog, true, nullptr, 0, true},
            {"face by JSON", [](Controller& c) { return c.m_pFaceJsonController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Cravel::CaptureSearchDescription description{std::string()};
                 c.SearchFaceImagesByJson(static_cast<CSmartImageSearchControllerTest&>(w).Cameras(), description);
             },
             false, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubFaceImagesByJson(f, l).size(); },
             2 * kPerCamera},
            {"face library", [](Controller& c) { return c.m_pFaceLibController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Cravel::FaceDataSearchCond condition{std::string()};
                 c.SearchFaceLibImages(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), condition);
             },
             false, Operation::Dialog, false,
             [](Controller& c, unsigned f, unsigned l)
             {
                 // This getter hands out all records at once, so the range is worked out here.
                 // With 30 records, 1 to 25 gives 25 - 0 = 25 and 26 to 50 gives 30 - 25 = 5. The
                 // first test returns 0 for a range past the end, where the unsigned subtraction
                 // could wrap.
                 const std::size_t all = c.GetAllSubFaceLibImages().size();
                 return f > all ? 0 : std::min<std::size_t>(all, l) - (f - 1);
             },
             kPerCamera},
            {"human body", [](Controller& c) { return c.m_pHumanController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Cravel::HumanRecognitionSearchDescriptionXML description{std::string()};
                 c.SearchHumanImages(static_cast<CSmartImageSearchControllerTest&>(w).Cameras(), description);
             },
             false, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubHumans(f, l).size(); }, 2 * kPerCamera},
            {"vehicle over HTTP", [](Controller& c) { return c.m_pVehicleORVIXController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Cravel::VehicleRecognitionSearchDescriptionXML description{std::string()};
                 c.SearchVehicleORVIXImages(static_cast<CSmartImageSearchControllerTest&>(w).Cameras(), description);
             },
             false, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubVehicleORVIX(f, l).size(); },
             2 * kPerCamera},
            {"behaviour", [](Controller& c) { return c.m_pBehaviorController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Rekmo::SearchBehaviorImageParam param;
                 // The expected total is 30 * 4 / 5 = 24, less than one range of 25: asking for 1
                 // to 25 gives 24 records and 26 to 50 gives none.
                 c.SearchBehaviorImages(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), param);
             },
             true, Operation::Dialog, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubBehaviors(f, l).size(); },
             kPerCamera * 4 / 5},
            {"vehicle", [](Controller& c) { return c.m_pVehicleController; },
             [](Controller& c, CPictureSearchWorldTest& w)
             {
                 Rekmo::SearchVehicleImageParam param;
                 c.SearchVehicleImages(&static_cast<CSmartImageSearchControllerTest&>(w).Camera(1), param);
             },
             true, Operation::Polling, true,
             [](Controller& c, unsigned f, unsigned l) { return c.GetAllSubVehicles(f, l).size(); }, kPerCamera},
        };
    }

    // The controller parented to a window of the test's, with the relayed signals recorded.
    struct Run
    {
        // Connects before any search can begin. The functors run directly when a signal is
        // emitted, so `events` keeps the order of emission.
        explicit Run(QWidget& window) : controller(&window)
        {
            QObject::connect(&controller, &Controller::SignalSearchFileStart, [this] { events.push_back("start"); });
            QObject::connect(&controller, &Controller::SignalSearchFileComplete,
                             [this] { events.push_back("complete"); });
        }
        // Separate from the constructor because the clear signal comes from an inner controller,
        // and which one depends on the operation.
        void Watch(CAbstractSearchFileController* played)
        {
            QObject::connect(played, &CAbstractSearchFileController::SignalAboutToClearSearch,
                             [this] { events.push_back("clear"); });
        }
        int Count(const std::string& event) const
        {
            return static_cast<int>(std::count(events.begin(), events.end(), event));
        }
        // A member with a Qt parent: a Run has to end before the window does, so that the
        // controller leaves its parent instead of being deleted by it.
        Controller controller;
        std::vector<std::string> events;
    };

    // Never shown; it serves as the parent that the wait dialogs are expected to have.
    QWidget m_window;
};

// For each operation: fill another road with records, run the operation, then check the events,
// the kind of wait, the ranges and what became of the earlier records.
TEST_F(CSmartImageSearchControllerTest, EveryAcceptedSearchWaitsForItsEndAndHandsOutRanges)
{
    for (const Operation& operation : Operations())
    {
        SCOPED_TRACE(operation.name);
        Run run(m_window);
        // An earlier search of another road leaves its records in its own controller.
        const bool afterHumans = operation.controller(run.controller) != run.controller.m_pHumanController;
        Cravel::HumanRecognitionSearchDescriptionXML humans{std::string()};
        Cravel::FCRecognitionSearchDescriptionXML faces{std::string()};
        // The human body operation is preceded by a face search, the others by a human body
        // search. The earlier records thus always sit in a different controller from the one under
        // test.
        if (afterHumans)
        {
            run.controller.SearchHumanImages(Cameras(), humans);
            // Without records here, the check at the end that they were emptied would pass for
            // nothing.
            ASSERT_FALSE(run.controller.GetAllSubHumans(1, 25).empty());
        }
        else
        {
            run.controller.SearchFaceImagesBySubImageByORVIX(Cameras(), faces);
            ASSERT_FALSE(run.controller.GetAllSubFacesByORVIX(1, 25).empty());
        }
        // Drops the earlier search's events, so the counts below belong to one operation. Watch
        // comes after it for the same reason.
        run.events.clear();
        run.Watch(operation.controller(run.controller));
        // Created after the earlier search, whose own dialog must not be counted.
        CWaitSpy spy;
        // The polling wait is timed against the full step.
        OxelGUIToolkitSim::SetLongestWait(operation.wait == Operation::Polling ? 0 : kBoundedStepMs);
        QElapsedTimer clock;
        clock.start();
        operation.run(run.controller, *this);
        OxelGUIToolkitSim::SetLongestWait(kBoundedStepMs);
        EXPECT_EQ(run.controller.m_pCurrentController, operation.controller(run.controller));
        EXPECT_FALSE(run.controller.IsSearching());
        EXPECT_FALSE(run.controller.m_pCurrentController->IsSearching());
        EXPECT_EQ(run.Count("complete"), operation.relays ? 1 : 0) << "the completion runs before the return";
        EXPECT_EQ(run.Count("start"), operation.relays ? 1 : 0);
        // Testing for an empty list first keeps front() defined for an operation that relays
        // nothing, such as the face library.
        EXPECT_EQ(!run.events.empty() && run.events.front() == "clear", operation.clearsFirst);
        if (operation.wait == Operation::Dialog)
        {
            // Has to be fatal, since the next lines index the first entry.
            ASSERT_EQ(spy.shown.size(), 1u);
            EXPECT_EQ(spy.shown[0].parent, &m_window);
            EXPECT_EQ(spy.shown[0].animation, ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif");
            EXPECT_TRUE(spy.shown[0].texts.contains("Searching..."));
        }
        else
        {
            EXPECT_TRUE(spy.shown.empty());
            // The bound is 100 ms under the nominal step, which leaves room for timer tolerance.
            EXPECT_GE(clock.elapsed(), 400) << "one poll of 500 ms at least";
        }
        if (operation.range)
        {
            // Ranges count from 1 and include both ends. A total of 30 gives 25, 5 and 0 for the
            // three requests, 24 gives 24, 0 and 0, and 60 gives 25, 25 and 0.
            EXPECT_EQ(operation.range(run.controller, 1, 25), std::min(25u, operation.total));
            // The comparison guards the unsigned subtraction, which would wrap for the total of
            // 24.
            EXPECT_EQ(operation.range(run.controller, 26, 50),
                      operation.total > 25 ? std::min(25u, operation.total - 25) : 0u);
            EXPECT_EQ(operation.range(run.controller, operation.total + 1, operation.total + 25), 0u);
            EXPECT_EQ(run.controller.m_pCurrentController->GetTotalMatches(), operation.total);
        }
        // A new search empties the earlier one's records; a page of the same search or a picture analysis
        // keeps them.
        const bool newSearch = !operation.analysis && std::string(operation.name) != "face by index";
        const std::size_t earlier = afterHumans ? run.controller.GetAllSubHumans(1, 25).size()
                                                : run.controller.GetAllSubFacesByORVIX(1, 25).size();
        EXPECT_EQ(earlier == 0, newSearch);
    }
}

// A refused start must leave the controller idle and without records, whichever way the operation
// waits.
TEST_F(CSmartImageSearchControllerTest, ARefusedStartEndsTheWaitAtOnceWithoutACompletion)
{
    // Refused before the dialog's loop starts: the wait still closes.
    RekmoSim::RefuseSearches(DaxoSim::kErrorRefused);
    for (const Operation& operation : Operations())
    {
        SCOPED_TRACE(operation.name);
        if (operation.analysis)
        {
            continue; // an analysis is no search: the library does not refuse it
        }
        Run run(m_window);
        operation.run(run.controller, *this);
        EXPECT_FALSE(run.controller.IsSearching());
        EXPECT_EQ(run.Count("complete"), 0);
        if (operation.range)
        {
            EXPECT_EQ(operation.range(run.controller, 1, 25), 0u);
        }
    }
    // Checked once after the loop, as the list of notices grows over a case: no refusal may have
    // added one.
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

// Covers one operation that waits with a dialog and one that polls. A failure reported by the
// device still counts as the end of the search, so the completion is relayed, unlike after a
// refused start.
TEST_F(CSmartImageSearchControllerTest, ADeviceFailureShowsTheControllersErrorAndRelaysTheCompletion)
{
    SetAnswer(RekmoSim::PictureRoad::Human,
              [](RekmoSim::PictureAnswer& answer)
              {
                  answer.failModule = 1;
                  answer.failCode = 23;
              });
    SetAnswer(RekmoSim::PictureRoad::Vehicle, [](RekmoSim::PictureAnswer& answer) { answer.failCode = 23; });
    for (const Operation& operation : Operations())
    {
        const std::string name = operation.name;
        // Both names have a range function, which is called below without a check; an empty
        // std::function would throw there.
        if (name != "human body" && name != "vehicle")
        {
            continue;
        }
        SCOPED_TRACE(name);
        // Notices add up over the loop, so each operation is measured by the one it adds.
        const std::size_t before = VistrelSim::Notices().size();
        Run run(m_window);
        operation.run(run.controller, *this);
        EXPECT_EQ(run.Count("complete"), 1);
        EXPECT_EQ(operation.range(run.controller, 1, 25), 0u);
        const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
        ASSERT_EQ(notices.size(), before + 1);
        EXPECT_EQ(notices.back().kind, VistrelSim::NoticeKind::LastError);
        EXPECT_EQ(notices.back().text, "Failed to search VCA picture.");
    }
}

TEST_F(CSmartImageSearchControllerTest, ACancelDuringTheWaitInterruptsTheSearchAndIsForgottenAfterIt)
{
    RekmoSim::HoldSearches(true);
    // Lifts the hold even when the fatal check below leaves the case early, so later cases are not
    // stuck with held searches.
    CScopeGuard release([] { RekmoSim::HoldSearches(false); });
    Run run(m_window);
    // Queued before the search because SearchHumanImages blocks; the timer fires from the event
    // handling inside its wait.
    QTimer::singleShot(100, &run.controller, &Controller::OnCancelSearch);
    Cravel::HumanRecognitionSearchDescriptionXML description{std::string()};
    QElapsedTimer clock;
    clock.start();
    run.controller.SearchHumanImages(Cameras(), description);
    EXPECT_LT(clock.elapsed(), 5000) << "interrupted within a poll";
    // The completion of an interrupted search may arrive after the call has returned, hence the
    // wait rather than a direct count.
    ASSERT_TRUE(WaitFor([&] { return run.Count("complete") == 1; })) << "an interrupted search completes";
    EXPECT_FALSE(run.controller.m_pHumanController->IsSearching());
    EXPECT_TRUE(run.controller.GetAllSubHumans(1, 25).empty());

    RekmoSim::HoldSearches(false);
    run.controller.SearchHumanImages(Cameras(), description);
    EXPECT_EQ(run.controller.GetAllSubHumans(1, 25).size(), 25u) << "the cancel does not reach the next search";
}

// Unlike the full searches, index requests do not wait: the outer controller is idle at once while
// the inner one still works.
TEST_F(CSmartImageSearchControllerTest, IndexRequestsOfVehiclesAndBehavioursReturnAtOnceAndCompleteLater)
{
    Run run(m_window);
    Rekmo::SearchVehicleImageParam vehicle;
    run.controller.SearchVehicleImages(&Camera(1), vehicle);
    run.events.clear();

    run.controller.SearchVehicleImagesByIndex(&Camera(1), 26, 50);
    EXPECT_FALSE(run.controller.IsSearching());
    EXPECT_TRUE(run.controller.m_pCurrentController->IsSearching()) << "the device still works";
    EXPECT_EQ(run.controller.m_pCurrentController, run.controller.m_pVehicleController);
    ASSERT_TRUE(WaitFor([&] { return run.Count("complete") == 1; }));
    // Of the 30 vehicles, the range 26 to 50 holds numbers 26 to 30.
    EXPECT_EQ(run.controller.GetAllSubVehicles(26, 50).size(), 5u);

    // A search of another kind empties the vehicle results: only the last search's controller holds any.
    Rekmo::SearchBehaviorImageParam behavior;
    run.controller.SearchBehaviorImages(&Camera(1), behavior);
    EXPECT_TRUE(run.controller.GetAllSubVehicles(1, 50).empty());
    // The events are not cleared between the requests, so the expected count grows by one each
    // time: 1 for the vehicle page, 2 for the behaviour search, 3 for the behaviour page.
    ASSERT_TRUE(WaitFor([&] { return run.Count("complete") == 2; }));
    run.controller.SearchBehaviorImagesByIndex(&Camera(1), 1, 25);
    EXPECT_FALSE(run.controller.IsSearching());
    EXPECT_EQ(run.controller.m_pCurrentController, run.controller.m_pBehaviorController);
    ASSERT_TRUE(WaitFor([&] { return run.Count("complete") == 3; }));
}

// The current controller is null until the first search, and both calls have to cope with that
// without creating one.
TEST_F(CSmartImageSearchControllerTest, InterruptAndClearBeforeAnySearchDoNothing)
{
    Run run(m_window);
    run.controller.Interrupt();
    run.controller.Clear();
    EXPECT_EQ(run.controller.m_pCurrentController, nullptr);
    EXPECT_FALSE(run.controller.IsSearching());
    EXPECT_TRUE(run.events.empty());
}

// Compares the two ways a record brings its picture: as bytes in memory for the library protocol,
// as an address to fetch it from over HTTP.
TEST_F(CSmartImageSearchControllerTest, ResultRecordsCarryPicturesTargetsAndRecordings)
{
    Run run(m_window);
    Rekmo::SearchBehaviorImageParam behavior;
    behavior.tBeginTime = At(14, 10);
    behavior.tEndTime = At(14, 11);
    run.controller.SearchBehaviorImages(&Camera(1), behavior);
    const std::vector<Rekmo::BehaviorImageInfo> events = run.controller.GetAllSubBehaviors(1, 1);
    ASSERT_EQ(events.size(), 1u);
    const Rekmo::SubImageInfo& head = events[0].struHead;
    ASSERT_NE(head.pPicture, nullptr) << "the library protocol holds its pictures in memory";
    EXPECT_GT(head.dwPictureLen, 100u);
    EXPECT_EQ(head.pPicture[0], 0xFF);
    EXPECT_EQ(head.pPicture[1], 0xD8);
    EXPECT_GT(head.fWidth, 0.0f);
    // Fatal because the recording is dereferenced next; its span has to include the moment of
    // capture.
    ASSERT_NE(head.pRecordFile, nullptr);
    EXPECT_LE(head.pRecordFile->GetFileBegTime(), head.tCaptureTime);
    EXPECT_GE(head.pRecordFile->GetFileEndTime(), head.tCaptureTime);
    EXPECT_GE(head.tCaptureTime, behavior.tBeginTime);

    Cravel::FCRecognitionSearchDescriptionXML description{std::string()};
    run.controller.SearchFaceImagesBySubImageByORVIX(Cameras(), description);
    const std::vector<Rekmo::FCImageInfo> faces = run.controller.GetAllSubFacesByORVIX(1, 1);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].struHead.pPicture, nullptr);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the
    // address begins with this prefix.
    EXPECT_EQ(faces[0].strPictureUrl.rfind(std::string("http://") + kAddress + ":8000/", 0), 0u)
        << faces[0].strPictureUrl;
    EXPECT_NE(faces[0].strPictureUrl.find("name="), std::string::npos);
    EXPECT_NE(faces[0].struHead.pRecordFile, nullptr);
}
} // namespace
} // namespace tessel::test
