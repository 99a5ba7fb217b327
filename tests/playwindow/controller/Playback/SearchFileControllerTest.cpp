// The record and tag search controllers over the simulated recorder: signal order on the GUI thread, the
// searching flag, refusals and later failures with their messages, what the found files answer, the cloud
// download search beside the record search, and the clearing a controller tells when it ends.

#include "tests/playwindow/controller/Playback/SearchSignals.h"
#include "tests/playwindow/controller/Playback/SearchWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchFileEvent.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NASContinuousFile.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CSearchCameraFileController;
using OxelPlayWindow::CSearchLabelFileController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SearchFileControllerTest : public CSearchWorldTest
{
protected:
    static bool WaitForComplete(const CSearchSignals& seen, size_t count = 1)
    {
        return WaitFor(
            [&]
            {
                const std::vector<std::string> names = seen.Names();
                return static_cast<size_t>(std::count(names.begin(), names.end(), "Complete")) >= count;
            });
    }

    static std::vector<VistrelSim::Notice> Errors()
    {
        std::vector<VistrelSim::Notice> found;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            if (notice.kind == VistrelSim::NoticeKind::LastError)
            {
                found.push_back(notice);
            }
        }
        return found;
    }

    // The record files of the camera over the span, searched to the end.
    std::vector<Rekmo::CPlaybackFile*> RecordFiles(CSearchCameraFileController& records, const tessel::ICamera& camera,
                                                   long begin, long end)
    {
        CSearchSignals seen(records);
        std::vector<Rekmo::CPlaybackFile*> files;
        if (records.SearchRecordFiles(&camera, begin, end) && WaitForComplete(seen))
        {
            records.GetFiles(files);
        }
        return files;
    }
};

struct StreamCase
{
    const char* name;
    tessel::Stream::StreamType playbackStream;
    unsigned long long bytesPerSecond;
};

TEST_F(SearchFileControllerTest, AnAcceptedRecordSearchReportsOnTheGuiThreadAndAnswersFromTheSchedule)
{
    const std::vector<StreamCase> cases = {
        {"main stream", tessel::Stream::MAIN_STREAM, RekmoSim::kBytesPerSecond},
        {"sub-stream", tessel::Stream::SUB_STREAM, RekmoSim::kBytesPerSecond / 4},
    };
    for (const StreamCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        RekmoTest::CFakeCamera& camera = Camera(2, "Gate");
        tessel::CameraStruct record = camera.ToStruct();
        record.ePlaybackStreamType = test.playbackStream;
        RekmoTest::CFakeCamera streamCamera(record);
        CSearchCameraFileController controller(nullptr);
        CSearchSignals seen(controller);

        ASSERT_TRUE(controller.SearchRecordFiles(&streamCamera, At(14, 0), At(14, 23)));
        EXPECT_EQ(controller.GetCamera(), &streamCamera);
        EXPECT_EQ(controller.GetBeginTime(), At(14, 0));
        EXPECT_EQ(controller.GetEndTime(), At(14, 23));
        ASSERT_TRUE(WaitForComplete(seen));
        EXPECT_THAT(seen.Names(), ElementsAre("AboutToClear", "Clear", "Start", "Succ", "Complete"));
        EXPECT_TRUE(seen.AllOnGuiThread());
        EXPECT_FALSE(controller.IsSearching());

        std::vector<Rekmo::CPlaybackFile*> files;
        ASSERT_TRUE(controller.GetFiles(files));
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0]->GetFileBegTime(), At(14, 8));
        EXPECT_EQ(files[1]->GetFileEndTime(), At(14, 10));
        const auto* first = dynamic_cast<const Rekmo::CDVRContinuousFile*>(files[0]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetRecordType(), 1);
        EXPECT_EQ(controller.CalculateTotalSizeByTime(At(14, 8), At(14, 9, 30)), 5400 * test.bytesPerSecond);
        EXPECT_TRUE(controller.IsExistFile(At(14, 9, 30), At(14, 9, 40)));
        EXPECT_TRUE(controller.IsExistFile(At(14, 7), At(14, 8, 10)));
        EXPECT_TRUE(controller.IsExistFile(At(14, 7), At(14, 11)));
        EXPECT_FALSE(controller.IsExistFile(At(14, 11), At(14, 12)));
        EXPECT_THAT(Errors(), IsEmpty());
    }
}

TEST_F(SearchFileControllerTest, TheSearchingFlagHoldsFromAcceptanceToTheEndAndHidesTheFilesMeanwhile)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController controller(nullptr);
    CSearchSignals seen(controller);
    RekmoSim::HoldSearches(true);
    CScopeGuard release([] { RekmoSim::HoldSearches(false); });

    ASSERT_TRUE(controller.SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    EXPECT_TRUE(controller.IsSearching());
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Start"); }));
    EXPECT_TRUE(controller.IsSearching());
    std::vector<Rekmo::CPlaybackFile*> files(3, nullptr);
    EXPECT_FALSE(controller.GetFiles(files));
    EXPECT_THAT(files, IsEmpty());
    EXPECT_FALSE(controller.IsExistFile(At(14, 0), At(14, 2)));

    release.Undo();
    ASSERT_TRUE(WaitForComplete(seen));
    EXPECT_THAT(seen.Names(), ElementsAre("AboutToClear", "Clear", "Start", "Succ", "Complete"));
    EXPECT_THAT(seen.Searching(), ElementsAre(false, false, true, false, false));
    EXPECT_TRUE(controller.GetFiles(files));
    EXPECT_EQ(files.size(), 2u);
}

TEST_F(SearchFileControllerTest, ARefusedSearchShowsTheErrorThenReportsStartFailedAndComplete)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController records(nullptr);
    std::vector<Rekmo::CPlaybackFile*> found = RecordFiles(records, camera, At(14, 0), At(14, 2));
    ASSERT_FALSE(found.empty());
    RekmoSim::RefuseSearches(DaxoSim::kErrorNotLoggedIn);
    const QString expectedError =
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->GetErrorInfoByCode(
            1, DaxoSim::kErrorNotLoggedIn);

    CSearchSignals recordSeen(records);
    EXPECT_FALSE(records.SearchRecordFiles(&camera, At(15, 0), At(15, 2)));
    EXPECT_THAT(recordSeen.Names(), ElementsAre("AboutToClear", "Clear", "Start", "Failed", "Complete"));
    EXPECT_THAT(recordSeen.ErrorsBefore(), ElementsAre(0u, 0u, 1u, 1u, 1u));
    EXPECT_FALSE(records.IsSearching());
    EXPECT_EQ(records.GetCamera(), &camera);
    EXPECT_EQ(records.GetBeginTime(), At(15, 0));

    CSearchLabelFileController tags(nullptr);
    CSearchSignals tagSeen(tags);
    EXPECT_FALSE(tags.SearchLabelFiles(&camera, found, std::string()));
    EXPECT_THAT(tagSeen.Names(), ElementsAre("AboutToClear", "Clear", "Start", "Failed", "Complete"));
    EXPECT_THAT(tagSeen.ErrorsBefore(), ElementsAre(1u, 1u, 2u, 2u, 2u));
    EXPECT_EQ(tags.GetCamera(), &camera);

    const std::vector<VistrelSim::Notice> errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].title, QStringLiteral("Hall"));
    EXPECT_EQ(errors[0].text, QStringLiteral("Failed to search file."));
    EXPECT_EQ(errors[0].detail, expectedError);
    EXPECT_FALSE(expectedError.isEmpty());
    EXPECT_EQ(errors[1].text, QStringLiteral("Failed to search label file."));
    EXPECT_EQ(errors[1].detail, expectedError);
}

TEST_F(SearchFileControllerTest, ALaterFailureEndsTheSearchAndNamesTheEventsErrorAndCamera)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    RekmoSim::FailSearches(1, DaxoSim::kErrorConnect);
    const QString expectedError =
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->GetErrorInfoByCode(
            1, DaxoSim::kErrorConnect);
    CSearchCameraFileController controller(nullptr);
    CSearchSignals seen(controller);

    ASSERT_TRUE(controller.SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    ASSERT_TRUE(WaitForComplete(seen));
    EXPECT_THAT(seen.Names(), ElementsAre("AboutToClear", "Clear", "Start", "Failed", "Complete"));
    EXPECT_THAT(seen.ErrorsBefore(), ElementsAre(0u, 0u, 0u, 0u, 0u));
    EXPECT_FALSE(controller.IsSearching());
    const std::vector<VistrelSim::Notice> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QStringLiteral("Hall"));
    EXPECT_EQ(errors[0].text, QStringLiteral("Failed to search file."));
    EXPECT_EQ(errors[0].detail, expectedError);
    std::vector<Rekmo::CPlaybackFile*> files;
    EXPECT_TRUE(controller.GetFiles(files));
    EXPECT_THAT(files, IsEmpty());
}

TEST_F(SearchFileControllerTest, LibraryStatesBecomeSignalsAndOnlyTheEndsClearTheSearchingFlag)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController controller(nullptr);
    RekmoSim::HoldSearches(true);
    CScopeGuard release([] { RekmoSim::HoldSearches(false); });
    ASSERT_TRUE(controller.SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    CSearchSignals seen(controller);
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Start"); }));
    seen.Clear();

    // Library states: started, a state of no meaning here, the three cloud-play notices, then interrupted.
    std::thread library(
        [&controller]
        {
            for (const auto& [state, module, code] : std::vector<std::tuple<int, int, int>>{
                     {0, 0, 0}, {5, 0, 0}, {12, 3, 44}, {13, 0, 0}, {14, 0, 0}, {1, 0, 0}})
            {
                Rekmo::CSearchObserver::Param param;
                param.iState = state;
                param.iErrorModule = module;
                param.iErrorCode = code;
                controller.UpdateSearchState(param);
            }
        });
    CScopeGuard join([&library] { library.join(); });
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    EXPECT_THAT(seen.Names(), ElementsAre("Start", "QueltPlay 0 3 44", "QueltPlay 1 0 0", "QueltPlay 2 0 0",
                                          "Interrupt", "Complete"));
    EXPECT_THAT(seen.Searching(), ElementsAre(true, true, true, true, false, false));
    EXPECT_TRUE(seen.AllOnGuiThread());
}

TEST_F(SearchFileControllerTest, NothingToSearchIsRefusedSilently)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController records(nullptr);
    std::vector<Rekmo::CPlaybackFile*> found = RecordFiles(records, camera, At(14, 0), At(14, 2));
    ASSERT_FALSE(found.empty());
    CSearchLabelFileController tags(nullptr);
    CSearchSignals tagSeen(tags);
    ASSERT_TRUE(tags.SearchLabelFiles(&camera, found, std::string()));
    ASSERT_TRUE(WaitForComplete(tagSeen));
    ASSERT_NE(tags.InsertLabelFile(At(14, 1), -1, "Door"), 0xFFFFFFFFu);
    tagSeen.Clear();
    CSearchSignals recordSeen(records);

    EXPECT_FALSE(records.SearchRecordFiles(nullptr, At(14, 0), At(14, 2)));
    EXPECT_FALSE(tags.SearchLabelFiles(&camera, {}, std::string()));
    EXPECT_THAT(recordSeen.Names(), IsEmpty());
    EXPECT_THAT(tagSeen.Names(), IsEmpty());
    std::vector<Rekmo::CPlaybackFile*> files;
    EXPECT_TRUE(records.GetFiles(files));
    EXPECT_EQ(files.size(), found.size());
    EXPECT_TRUE(tags.GetFiles(files));
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(tags.CalculateTotalSizeByTime(At(14, 0), At(14, 2)), 0u);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SearchFileControllerTest, TagsAreInsertedRenamedAndDeletedWithTheirSignalsAndNotices)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchLabelFileController tags(nullptr);
    EXPECT_EQ(tags.InsertLabelFile(At(14, 1), -1, "Early"), 0xFFFFFFFFu);
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());

    CSearchCameraFileController records(nullptr);
    std::vector<Rekmo::CPlaybackFile*> found = RecordFiles(records, camera, At(14, 0), At(14, 4));
    CSearchSignals seen(tags);
    ASSERT_TRUE(tags.SearchLabelFiles(&camera, found, std::string()));
    ASSERT_TRUE(WaitForComplete(seen));
    std::vector<std::string> changes;
    QObject::connect(&tags, &CSearchLabelFileController::SignalInsertLabelFile,
                     [&](unsigned int index) { changes.push_back("insert " + std::to_string(index)); });
    QObject::connect(&tags, &CSearchLabelFileController::SignalModifyLabelName,
                     [&](unsigned int index, const std::string& name)
                     { changes.push_back("rename " + std::to_string(index) + " " + name); });
    QObject::connect(&tags, &CSearchLabelFileController::SignalDeleteLabelFile,
                     [&](unsigned int index) { changes.push_back("delete " + std::to_string(index)); });

    EXPECT_EQ(tags.InsertLabelFile(At(14, 2), -1, "Later"), 0u);
    EXPECT_EQ(tags.InsertLabelFile(At(14, 1), -1, "Sooner"), 0u);
    EXPECT_TRUE(tags.ModifyLabelFile(1, "Renamed"));
    EXPECT_FALSE(tags.ModifyLabelFile(5, "Nowhere"));
    EXPECT_TRUE(tags.DeleteLabelFiles(0));
    EXPECT_FALSE(tags.DeleteLabelFiles(3));
    EXPECT_EQ(tags.InsertLabelFile(-5, -1, "Never"), 0xFFFFFFFFu);
    EXPECT_THAT(changes, ElementsAre("insert 0", "insert 0", "rename 1 Renamed", "delete 0"));

    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::Notice);
    EXPECT_EQ(notices[0].text, QStringLiteral("Hall insert label successful."));
    EXPECT_EQ(notices[2].kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices[2].title, QStringLiteral("Hall"));
    EXPECT_EQ(notices[2].text, QStringLiteral("insert label failed!"));
    EXPECT_FALSE(notices[2].detail.isEmpty());
    const std::vector<RekmoSim::Tag> kept = RekmoSim::Tags(kAddress, kPort, 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "Renamed");
}

TEST_F(SearchFileControllerTest, AControllerDestroyedWhileANoticeIsDeliveredWaitsItOut)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    auto* controller = new CSearchCameraFileController(nullptr);
    std::atomic<bool> delivering{false};
    std::atomic<bool> destroying{false};
    // The library thread stays inside its started notice until the controller's destruction has begun.
    QObject::connect(
        controller, &OxelPlayWindow::CAbstractSearchFileController::SignalSearchFileEvent, controller,
        [&](const OxelPlayWindow::CSearchFileEvent&)
        {
            if (!delivering.exchange(true))
            {
                WaitFor([&] { return destroying.load(); });
            }
        },
        Qt::DirectConnection);
    QObject::connect(controller, &OxelPlayWindow::CAbstractSearchFileController::SignalAboutToClearSearch,
                     [&] { destroying = delivering.load(); });
    std::unique_ptr<CSearchCameraFileController> owner(controller);
    CScopeGuard unblock([&] { destroying = true; });

    ASSERT_TRUE(controller->SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    ASSERT_TRUE(WaitFor([&] { return delivering.load(); }));
    owner.reset();
    EXPECT_TRUE(destroying.load());
}
std::vector<std::string> RecordRequests()
{
    std::vector<std::string> requests;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "SearchRecordFiles")
        {
            requests.push_back(entry.args);
        }
    }
    return requests;
}

TEST_F(SearchFileControllerTest, EachRecordSearchFillsTheRequestItsOwnWay)
{
    tessel::CameraStruct record = Camera(1, "Hall").ToStruct();
    record.ePlaybackStreamType = tessel::Stream::SUB_STREAM;
    record.eStreamType = tessel::Stream::MAIN_STREAM;
    RekmoTest::CFakeCamera playbackOnSub(record);
    record.ePlaybackStreamType = tessel::Stream::MAIN_STREAM;
    record.eStreamType = tessel::Stream::SUB_STREAM;
    RekmoTest::CFakeCamera liveOnSub(record);
    CSearchCameraFileController controller(nullptr);
    EXPECT_FALSE(controller.SearchQueltDownloadFiles());
    const std::string span = std::to_string(At(14, 0)) + ", " + std::to_string(At(14, 2));
    Journal::Clear();

    ASSERT_TRUE(controller.SearchRecordFiles(&playbackOnSub, At(14, 0), At(14, 2)));
    ASSERT_TRUE(controller.SearchQueltDownloadFiles());
    using Trade = OxelPlayWindow::CTransactionTypeDef::Type;
    ASSERT_TRUE(controller.SearchATMRecordFiles(&liveOnSub, At(14, 0), At(14, 2), 3,
                                                Rekmo::ATMInfoType::ATM_INFO_TRANSACTION, QStringLiteral("6222"),
                                                static_cast<Trade>(11), 500));
    ASSERT_TRUE(controller.SearchATMRecordFiles(&playbackOnSub, At(14, 0), At(14, 2), 255,
                                                Rekmo::ATMInfoType::ATM_INFO_CARD_NUMBER, QString(),
                                                static_cast<Trade>(10), 0xFFFFFFFFu));
    EXPECT_THAT(RecordRequests(), ElementsAre("Hall, " + span + ", 1, 255, 255, 0, 0, 4294967295, 0",
                                              "Hall, " + span + ", 1, 255, 255, 0, 0, 4294967295, 0",
                                              "Hall, " + span + ", 1, 3, 255, 2, 0, 500, 0",
                                              "Hall, " + span + ", 0, 255, 255, 1, 10, 4294967295, 0"));
    EXPECT_TRUE(controller.GetQueltSession().empty());
}

TEST_F(SearchFileControllerTest, AnATMSearchFindsCardFilesOfTheKindTheRecorderKeeps)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    RekmoSim::SetRecordFileKind(4);
    CSearchCameraFileController controller(nullptr);
    CSearchSignals seen(controller);
    ASSERT_TRUE(controller.SearchATMRecordFiles(
        &camera, At(14, 0), At(14, 1), 255, Rekmo::ATMInfoType::ATM_INFO_CARD_NUMBER, QStringLiteral("6222"),
        static_cast<OxelPlayWindow::CTransactionTypeDef::Type>(0), 0xFFFFFFFFu));
    ASSERT_TRUE(WaitForComplete(seen));
    std::vector<Rekmo::CPlaybackFile*> files;
    ASSERT_TRUE(controller.GetFiles(files));
    ASSERT_EQ(files.size(), 1u);
    const auto* file = dynamic_cast<const Rekmo::CNASContinuousFile*>(files[0]);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->IsCardFile());
}
} // namespace

namespace
{
TEST_F(SearchFileControllerTest, TheDownloadSearchReportsThroughTheSameSignalsButNeitherClearsNorMarksTheSearch)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController controller(nullptr);
    const std::vector<Rekmo::CPlaybackFile*> found = RecordFiles(controller, camera, At(14, 0), At(14, 2));
    ASSERT_FALSE(found.empty());
    CSearchSignals seen(controller);
    RekmoSim::HoldSearches(true);
    CScopeGuard release([] { RekmoSim::HoldSearches(false); });

    ASSERT_TRUE(controller.SearchQueltDownloadFiles());
    EXPECT_FALSE(controller.IsSearching()) << "the flag follows the record search only";
    release.Undo();
    ASSERT_TRUE(WaitForComplete(seen));
    EXPECT_THAT(seen.Names(), ElementsAre("Start", "Succ", "Complete")) << "the record search's files are kept";
    std::vector<Rekmo::CPlaybackFile*> files;
    ASSERT_TRUE(controller.GetFiles(files));
    EXPECT_EQ(files, found);

    seen.Clear();
    RekmoSim::RefuseSearches(DaxoSim::kErrorNotLoggedIn);
    EXPECT_FALSE(controller.SearchQueltDownloadFiles());
    QCoreApplication::processEvents();
    EXPECT_THAT(seen.Names(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty()) << "a refused download search shows nothing";
    RekmoSim::RefuseSearches(0);

    // Clearing forgets the camera, its record and the span: the download search has nothing left to search.
    controller.Clear();
    EXPECT_THAT(seen.Names(), ElementsAre("AboutToClear", "Clear"));
    EXPECT_EQ(controller.GetCamera(), nullptr);
    EXPECT_EQ(controller.GetCameraStruct().uiCameraID, tessel::CameraStruct().uiCameraID);
    EXPECT_EQ(controller.GetCameraStruct().strCameraName, std::string());
    EXPECT_EQ(controller.GetBeginTime(), -1);
    EXPECT_EQ(controller.GetEndTime(), -1);
    EXPECT_FALSE(controller.SearchQueltDownloadFiles());
    EXPECT_TRUE(controller.GetFiles(files));
    EXPECT_THAT(files, IsEmpty());
}

TEST_F(SearchFileControllerTest, AControllerThatEndsTellsItsClearingFirst)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController records(nullptr);
    const std::vector<Rekmo::CPlaybackFile*> found = RecordFiles(records, camera, At(14, 0), At(14, 2));
    ASSERT_FALSE(found.empty());
    for (const bool tagController : {false, true})
    {
        SCOPED_TRACE(tagController ? "tags" : "records");
        std::unique_ptr<OxelPlayWindow::CAbstractSearchFileController> controller;
        if (tagController)
        {
            auto tags = std::make_unique<CSearchLabelFileController>(nullptr);
            CSearchSignals searched(*tags);
            ASSERT_TRUE(tags->SearchLabelFiles(&camera, found, std::string()));
            ASSERT_TRUE(WaitForComplete(searched));
            controller = std::move(tags);
        }
        else
        {
            auto own = std::make_unique<CSearchCameraFileController>(nullptr);
            ASSERT_FALSE(RecordFiles(*own, camera, At(14, 0), At(14, 2)).empty());
            controller = std::move(own);
        }
        std::vector<std::string> names;
        QObject::connect(controller.get(), &OxelPlayWindow::CAbstractSearchFileController::SignalAboutToClearSearch,
                         [&names] { names.push_back("AboutToClear"); });
        QObject::connect(controller.get(), &OxelPlayWindow::CAbstractSearchFileController::SignalClearSearch,
                         [&names] { names.push_back("Clear"); });
        controller.reset();
        EXPECT_THAT(names, ElementsAre("AboutToClear", "Clear"));
    }
}
} // namespace

namespace
{
TEST_F(SearchFileControllerTest, ARecordSearchReadsTheCloudSessionEvenWhenRefusedAndAnATMSearchNever)
{
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    CSearchCameraFileController controller(nullptr);
    CSearchSignals seen(controller);
    RekmoSim::SetQueltSession("session-1");
    ASSERT_TRUE(controller.SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    ASSERT_TRUE(WaitForComplete(seen));
    EXPECT_EQ(controller.GetQueltSession(), "session-1");

    RekmoSim::SetQueltSession("session-2");
    RekmoSim::RefuseSearches(DaxoSim::kErrorNotLoggedIn);
    EXPECT_FALSE(controller.SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    EXPECT_EQ(controller.GetQueltSession(), "session-2");
    RekmoSim::RefuseSearches(0);

    RekmoSim::SetQueltSession("session-3");
    ASSERT_TRUE(controller.SearchATMRecordFiles(&camera, At(14, 0), At(14, 2), 255,
                                                Rekmo::ATMInfoType::ATM_INFO_CARD_NUMBER, QString(),
                                                OxelPlayWindow::CTransactionTypeDef::TYPE_FIRST, 0xFFFFFFFFu));
    ASSERT_TRUE(WaitForComplete(seen, 3));
    EXPECT_EQ(controller.GetQueltSession(), "session-2");
    controller.Clear();
    EXPECT_EQ(controller.GetQueltSession(), "session-2") << "clearing keeps the session";

    // The download search keeps a session of its own.
    ASSERT_TRUE(controller.SearchRecordFiles(&camera, At(14, 0), At(14, 2)));
    ASSERT_TRUE(WaitForComplete(seen, 4));
    RekmoSim::SetQueltSession("download-1");
    ASSERT_TRUE(controller.SearchQueltDownloadFiles());
    ASSERT_TRUE(WaitForComplete(seen, 5));
    EXPECT_EQ(controller.GetQueltDownloadSession(), "download-1");
    EXPECT_EQ(controller.GetQueltSession(), "session-3");
    controller.FreeSession();
    EXPECT_TRUE(controller.GetQueltSession().empty());
    EXPECT_EQ(controller.GetQueltDownloadSession(), "download-1");
    controller.FreeDownloadSession();
    EXPECT_TRUE(controller.GetQueltDownloadSession().empty());
}
} // namespace
