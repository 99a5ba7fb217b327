/*
 * Runs the picture-search controllers against the simulated library and checks what a caller sees
 * of a search: the return value, the order of the signals, the searching flag, the camera kept and
 * the results. Tables of lambdas describe how each controller is made and started, so one loop can
 * drive them all through their base class. An accepted search returns at once and ends later, so a
 * test attaches CSearchSignals, starts the search, waits for "Complete" and then reads the
 * results. Refusals, failures, held searches and larger answers are switched on in RekmoSim before
 * the search they are meant for.
 */
#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/playwindow/controller/Playback/SearchSignals.h"
#include "tests/support/Wait.h"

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
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Rekmo/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tessel::test
{
namespace
{
using namespace OxelPlayWindow;
using testing::ElementsAre;

constexpr std::time_t kBegin = 1700000000;
constexpr std::time_t kEnd = kBegin + 3600;
// An upper index well above the number of results expected here, so a range of 1 to kAll asks for
// everything.
constexpr unsigned int kAll = 1000;

// One controller of the family: how to start a new search and how many results it then hands out.
struct Family
{
    const char* name;
    // Whether a new search drops the former results before it starts, which shows as
    // "AboutToClear" and "Clear" ahead of "Start".
    bool clearsFirst;
    // Makes a fresh controller for each use, so no results or camera of an earlier loop carry
    // over.
    std::function<std::unique_ptr<CBaseSearchPlaybackFileController>()> make;
    std::function<bool(CBaseSearchPlaybackFileController&, CPictureSearchWorldTest&)> start;
    // Reads the results through the concrete class, since each kind of picture has its own getter
    // and result type.
    std::function<std::size_t(CBaseSearchPlaybackFileController&)> results;
};

// An unchecked cast: the class named must be the one the same table entry makes, otherwise the
// behaviour is undefined.
template <class Controller> Controller& As(CBaseSearchPlaybackFileController& controller)
{
    return static_cast<Controller&>(controller);
}

// A start operation over a camera list, with a search description of its own kind left as built.
template <class Controller, class Description>
std::function<bool(CBaseSearchPlaybackFileController&)> OverCameras(bool (Controller::*start)(std::vector<ICamera*>,
                                                                                              Description&),
                                                                    std::function<std::vector<ICamera*>()> cameras)
{
    // Both the member pointer and the camera function are copied into the closure. The cameras are
    // fetched when the search starts, not when the table is built.
    return [start, cameras](CBaseSearchPlaybackFileController& controller)
    {
        // The start operations take the description by non-const reference, so it has to be a
        // named object and not a temporary.
        Description description;
        return (As<Controller>(controller).*start)(cameras(), description);
    };
}

class CPictureSearchControllerTest : public CPictureSearchWorldTest
{
protected:
    // The lambdas capture this fixture and use its cameras, so the list must not outlive the test
    // that asked for it.
    std::vector<Family> Families()
    {
        // The three parameter blocks are copied into their lambdas, so they remain valid after
        // this function returns.
        Rekmo::SearchVehicleImageParam vehicle;
        vehicle.tBeginTime = kBegin;
        vehicle.tEndTime = kEnd;
        Rekmo::SearchBehaviorImageParam behavior;
        behavior.tBeginTime = kBegin;
        behavior.tEndTime = kEnd;
        Rekmo::SearchFaceImageParam face;
        face.tBeginTime = kBegin;
        face.tEndTime = kEnd;
        // The first four entries clear the former results before they start, the last four do not.
        return {
            {"vehicle", true, [] { return std::make_unique<CSearchVehicleImageFileController>(); },
             [this, vehicle](auto& c, auto&)
             { return As<CSearchVehicleImageFileController>(c).SearchVehicleImages(&Camera(1), vehicle); },
             [](auto& c) { return As<CSearchVehicleImageFileController>(c).GetAllSubVehicles(1, kAll).size(); }},
            {"behavior", true, [] { return std::make_unique<CSearchBehaviorImageFileController>(); },
             [this, behavior](auto& c, auto&)
             { return As<CSearchBehaviorImageFileController>(c).SearchBehaviorImages(&Camera(1), behavior); },
             [](auto& c) { return As<CSearchBehaviorImageFileController>(c).GetAllSubBehaviors(1, kAll).size(); }},
            {"face", true, [] { return std::make_unique<CSearchFaceImageFileController>(); },
             [this, face](auto& c, auto&)
             { return As<CSearchFaceImageFileController>(c).SearchFaceImagesBySubImage(&Camera(1), face); },
             [](auto& c) { return As<CSearchFaceImageFileController>(c).GetAllSubFaces(1, kAll).size(); }},
            {"face over HTTP", true, [] { return std::make_unique<CSearchFaceImageFileByORVIXController>(); },
             [this](auto& c, auto&)
             {
                 Cravel::FCRecognitionSearchDescriptionXML description;
                 return As<CSearchFaceImageFileByORVIXController>(c).SearchFaceImagesBySubImageByORVIX(Cameras(),
                                                                                                       description);
             },
             [](auto& c) { return As<CSearchFaceImageFileByORVIXController>(c).GetAllSubFaces(1, kAll).size(); }},
            {"human", false, [] { return std::make_unique<CSearchHumanImageFileController>(); },
             [this](auto& c, auto&)
             {
                 Cravel::HumanRecognitionSearchDescriptionXML description;
                 return As<CSearchHumanImageFileController>(c).SearchHumanImages(Cameras(), description);
             },
             [](auto& c) { return As<CSearchHumanImageFileController>(c).GetAllSubHumans(1, kAll).size(); }},
            {"vehicle over HTTP", false, [] { return std::make_unique<CSearchVehicleImageFileByORVIXController>(); },
             [this](auto& c, auto&)
             {
                 Cravel::VehicleRecognitionSearchDescriptionXML description;
                 return As<CSearchVehicleImageFileByORVIXController>(c).SearchVehicleORVIXImages(Cameras(),
                                                                                                 description);
             },
             [](auto& c)
             { return As<CSearchVehicleImageFileByORVIXController>(c).GetAllSubVehicleORVIX(1, kAll).size(); }},
            {"face library", false, [] { return std::make_unique<CSearchFaceLibImageFileController>(); },
             [this](auto& c, auto&)
             {
                 Cravel::FaceDataSearchCond condition;
                 // The name has to match at least one person of the simulated library, because the
                 // accepted-search test expects results from each family.
                 condition.strName = "Sam";
                 return As<CSearchFaceLibImageFileController>(c).SearchFaceLibImages(&Camera(1), condition);
             },
             [](auto& c) { return As<CSearchFaceLibImageFileController>(c).GetAllSubFaceLibImages().size(); }},
            {"face by JSON", false, [] { return std::make_unique<CSearchFaceImageFileByJsonController>(); },
             [this](auto& c, auto&)
             {
                 Cravel::CaptureSearchDescription description;
                 return As<CSearchFaceImageFileByJsonController>(c).SearchFaceImagesByJson(Cameras(), description);
             },
             [](auto& c)
             { return As<CSearchFaceImageFileByJsonController>(c).GetAllSubFaceImagesByJson(1, kAll).size(); }},
        };
    }

    // Puts the clearing signals in front of the expected ones where the controller clears first:
    // Cleared(true, {"Start", "Failed"}) gives AboutToClear, Clear, Start, Failed, while with
    // false the list comes back unchanged.
    static std::vector<std::string> Cleared(bool clearsFirst, std::vector<std::string> rest)
    {
        if (clearsFirst)
        {
            rest.insert(rest.begin(), {"AboutToClear", "Clear"});
        }
        return rest;
    }
};

TEST_F(CPictureSearchControllerTest, AnAcceptedSearchEndsOnTheGuiThreadWithItsResults)
{
    for (const Family& family : Families())
    {
        SCOPED_TRACE(family.name);
        auto controller = family.make();
        // Attached before the start, because "Start" and the clearing signals are already emitted
        // during the call.
        CSearchSignals seen(*controller);
        ASSERT_TRUE(family.start(*controller, *this));
        // This can be relied on however quickly the library answers: the end is delivered on the
        // GUI thread, which is still busy here and turns to it during the wait below.
        EXPECT_TRUE(controller->IsSearching());
        ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
        EXPECT_EQ(seen.Names(), Cleared(family.clearsFirst, {"Start", "Succ", "Complete"}));
        EXPECT_FALSE(controller->IsSearching());
        EXPECT_FALSE(seen.Searching().back()) << "the flag falls before the end is signalled";
        EXPECT_GT(family.results(*controller), 0u);
        // Pictures add nothing to a size by time, even over the very range that was searched.
        EXPECT_EQ(controller->CalculateTotalSizeByTime(kBegin, kEnd), 0u);
        // The caption belongs to the controller and can be read after a success as well.
        EXPECT_EQ(controller->GetSearchFailedUiInfo(), "Failed to search VCA picture.");
        // Starts with one null entry, so an empty list afterwards shows that GetFiles cleared it
        // and did not just add nothing.
        std::vector<Rekmo::CPlaybackFile*> files{nullptr};
        EXPECT_TRUE(controller->GetFiles(files));
        EXPECT_TRUE(files.empty());
    }
}

TEST_F(CPictureSearchControllerTest, ARefusedStartEmitsStartAndFailedOnly)
{
    RekmoSim::RefuseSearches(DaxoSim::kErrorRefused);
    for (const Family& family : Families())
    {
        SCOPED_TRACE(family.name);
        auto controller = family.make();
        CSearchSignals seen(*controller);
        EXPECT_FALSE(family.start(*controller, *this));
        EXPECT_FALSE(controller->IsSearching());
        // A refusal ends with "Failed" and no "Complete", so code waiting for "Complete" must look
        // at the return value first.
        EXPECT_EQ(seen.Names(), Cleared(family.clearsFirst, {"Start", "Failed"}));
    }
    EXPECT_TRUE(VistrelSim::Notices().empty()) << "a refused picture search shows nothing";
}

// Every start operation of the family, refused: which ones clear first, which keep the camera they were given
// (Yard 2, so that the camera of a former search cannot pass for it) and what the refusal emits.
TEST_F(CPictureSearchControllerTest, EveryStartOperationClearsKeepsItsCameraAndFailsAsItsKindDoes)
{
    // One row per start operation. Several rows share a controller class, because a new search and
    // a further page of it behave differently.
    struct Operation
    {
        const char* name;
        std::function<std::unique_ptr<CBaseSearchPlaybackFileController>()> make;
        std::function<bool(CBaseSearchPlaybackFileController&)> start;
        bool clearsFirst;
        // Whether GetCamera answers the given camera after the refusal; where it does not, it must
        // still be null.
        bool keepsCamera;
        // Whether the refusal emits "Start" and "Failed"; the analysis of a local picture over
        // HTTP emits neither.
        bool signalsRefusal;
    };
    const auto yard2 = [this] { return &Camera(2); };
    // Yard 2 comes first in the list, so an operation that takes several cameras and keeps one has
    // to have kept the first.
    const auto yards = [this] { return std::vector<ICamera*>{&Camera(2), &Camera(1)}; };
    const auto vehicles = [] { return std::make_unique<CSearchVehicleImageFileController>(); };
    const auto behaviors = [] { return std::make_unique<CSearchBehaviorImageFileController>(); };
    const auto faces = [] { return std::make_unique<CSearchFaceImageFileController>(); };
    const auto http = [] { return std::make_unique<CSearchFaceImageFileByORVIXController>(); };
    // The two operations that look for faces in a local picture differ: the library's own does not
    // clear but signals its refusal, the one over HTTP clears and then stays silent. The ByIndex
    // operations fetch further pages and therefore do not clear.
    const Operation operations[] = {
        {"SearchVehicleImages", vehicles,
         [&](auto& c) { return As<CSearchVehicleImageFileController>(c).SearchVehicleImages(yard2(), {}); }, true, true,
         true},
        {"SearchVehicleImagesByIndex", vehicles,
         [&](auto& c) { return As<CSearchVehicleImageFileController>(c).SearchVehicleImagesByIndex(yard2(), 1, 3); },
         false, true, true},
        {"SearchBehaviorImages", behaviors,
         [&](auto& c) { return As<CSearchBehaviorImageFileController>(c).SearchBehaviorImages(yard2(), {}); }, true,
         true, true},
        {"SearchBehaviorImagesByIndex", behaviors,
         [&](auto& c) { return As<CSearchBehaviorImageFileController>(c).SearchBehaviorImagesByIndex(yard2(), 1, 3); },
         false, true, true},
        {"SearchFaceImagesBySubImage", faces,
         [&](auto& c) { return As<CSearchFaceImageFileController>(c).SearchFaceImagesBySubImage(yard2(), {}); }, true,
         true, true},
        {"SearchFaceImagesByFeature", faces,
         [&](auto& c) { return As<CSearchFaceImageFileController>(c).SearchFaceImagesByFeature(yard2(), {}); }, true,
         true, true},
        {"SearchFaceImagseByIndex", faces,
         [&](auto& c) { return As<CSearchFaceImageFileController>(c).SearchFaceImagseByIndex(yard2(), 1, 3); }, false,
         true, true},
        {"GetFaceImagesByLocalImage", faces,
         [&](auto& c)
         {
             // Receives the faces found. The default picture parameter that goes with it holds no
             // bytes, which is what gets this call refused.
             std::vector<Rekmo::FaceImageInfo> found;
             return As<CSearchFaceImageFileController>(c).GetFaceImagesByLocalImage(yard2(), found, {});
         },
         false, true, true},
        {"SearchFaceImagesBySubImageByORVIX", http,
         OverCameras(&CSearchFaceImageFileByORVIXController::SearchFaceImagesBySubImageByORVIX, yards), true, true,
         true},
        {"GetFaceImagesByLocalImageByORVIX", http,
         [&](auto& c)
         {
             // Passed with a null picture of length 0, so this operation is refused because of its
             // input.
             Rekmo::FCSubImageInfo face;
             return As<CSearchFaceImageFileByORVIXController>(c).GetFaceImagesByLocalImageByORVIX(face, yard2(),
                                                                                                  nullptr, 0);
         },
         true, true, false},
        {"SearchHumanImages", [] { return std::make_unique<CSearchHumanImageFileController>(); },
         OverCameras(&CSearchHumanImageFileController::SearchHumanImages, yards), false, false, true},
        {"SearchVehicleORVIXImages", [] { return std::make_unique<CSearchVehicleImageFileByORVIXController>(); },
         OverCameras(&CSearchVehicleImageFileByORVIXController::SearchVehicleORVIXImages, yards), false, false, true},
        {"SearchFaceLibImages", [] { return std::make_unique<CSearchFaceLibImageFileController>(); },
         [&](auto& c)
         {
             Cravel::FaceDataSearchCond condition;
             return As<CSearchFaceLibImageFileController>(c).SearchFaceLibImages(yard2(), condition);
         },
         false, false, true},
        {"SearchFaceImagesByJson", [] { return std::make_unique<CSearchFaceImageFileByJsonController>(); },
         OverCameras(&CSearchFaceImageFileByJsonController::SearchFaceImagesByJson, yards), false, false, true},
    };
    // The library refuses the searches; the local analyses refuse a picture of no bytes.
    RekmoSim::RefuseSearches(DaxoSim::kErrorRefused);
    for (const Operation& operation : operations)
    {
        SCOPED_TRACE(operation.name);
        // A new controller has no camera yet, so the camera check below sees the effect of this
        // one operation.
        auto controller = operation.make();
        CSearchSignals seen(*controller);
        EXPECT_FALSE(operation.start(*controller));
        EXPECT_FALSE(controller->IsSearching());
        // For the HTTP analysis of a local picture this comes down to AboutToClear and Clear with
        // nothing after them.
        EXPECT_EQ(seen.Names(),
                  Cleared(operation.clearsFirst, operation.signalsRefusal ? std::vector<std::string>{"Start", "Failed"}
                                                                          : std::vector<std::string>{}));
        EXPECT_EQ(controller->GetCamera(), operation.keepsCamera ? &Camera(2) : nullptr);
    }
    EXPECT_TRUE(VistrelSim::Notices().empty()) << "a refused picture search shows nothing";
}

TEST_F(CPictureSearchControllerTest, AFailureReportedLaterShowsTheCaptionWithTheEventsError)
{
    // Unlike RefuseSearches, this lets the search be accepted and makes it end with an error, so
    // the call below returns true.
    RekmoSim::FailSearches(17, 404);
    CSearchVehicleImageFileController controller;
    CSearchSignals seen(controller);
    Rekmo::SearchVehicleImageParam param;
    ASSERT_TRUE(controller.SearchVehicleImages(&Camera(2), param));
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"AboutToClear", "Clear", "Start", "Failed", "Complete"}));
    // One entry per signal in the list above: the flag is up at "Start" and already down again
    // when "Failed" is emitted, so a slot may start a new search from there.
    EXPECT_THAT(seen.Searching(), ElementsAre(false, false, true, false, false));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    // A later failure is shown to the operator, whereas a refusal at the start shows nothing. The
    // camera's name becomes the title and the controller's caption the text.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices[0].title, "Yard 2");
    EXPECT_EQ(notices[0].text, "Failed to search VCA picture.");
}

TEST_F(CPictureSearchControllerTest, FurtherPagesNeitherClearNorForgetTheSearch)
{
    CSearchVehicleImageFileController controller;
    Rekmo::SearchVehicleImageParam param;
    param.tBeginTime = kBegin;
    param.tEndTime = kEnd;
    {
        // Lives in a block of its own, so the recorder of the first search is gone before the one
        // for the page is attached.
        CSearchSignals seen(controller);
        ASSERT_TRUE(controller.SearchVehicleImages(&Camera(1), param));
        ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    }
    EXPECT_EQ(controller.GetAllSubVehicles(1, kAll).size(), std::size_t(RekmoSim::kPicturesPerCamera));
    EXPECT_EQ(controller.GetTotalMatches(), unsigned(RekmoSim::kPicturesPerCamera));
    EXPECT_EQ(controller.GetCamera(), &Camera(1));

    CSearchSignals seen(controller);
    // Asks for pictures 4 to 6 of the search that has already run. The signals below have no
    // AboutToClear or Clear, so the earlier results stay.
    ASSERT_TRUE(controller.SearchVehicleImagesByIndex(&Camera(1), 4, 6));
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"Start", "Succ", "Complete"}));
    const std::vector<Rekmo::VehicleImageInfo> page = controller.GetAllSubVehicles(4, 6);
    ASSERT_EQ(page.size(), 3u) << "first and last are 1-based and inclusive";
    // The fourth picture carries plate A10003, so the plates count from A10000 and an offset of
    // one in the range would show here.
    EXPECT_STREQ(page[0].szPlate, "A10003");
    // A range reaching past the end is cut to what is there: of 6 to 9 picture 6 remains, and 7 to
    // 9 is empty.
    EXPECT_EQ(controller.GetAllSubVehicles(6, 9).size(), 1u);
    EXPECT_TRUE(controller.GetAllSubVehicles(7, 9).empty());
    // Positions start at 1, so a range of 0 to 0 selects nothing.
    EXPECT_TRUE(controller.GetAllSubVehicles(0, 0).empty());

    // Empties the recorder so that the refused page is judged by its own signals.
    seen.Clear();
    RekmoSim::RefuseSearches(DaxoSim::kErrorRefused);
    EXPECT_FALSE(controller.SearchVehicleImagesByIndex(&Camera(1), 1, 3));
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"Start", "Failed"}));
}

TEST_F(CPictureSearchControllerTest, ARefusedLocalFaceOverHttpClearsAndEmitsNothingMore)
{
    CSearchFaceImageFileByORVIXController controller;
    Cravel::FCRecognitionSearchDescriptionXML description;
    {
        CSearchSignals seen(controller);
        ASSERT_TRUE(controller.SearchFaceImagesBySubImageByORVIX(Cameras(), description));
        ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    }
    // Results must exist beforehand, otherwise the empty list after the refused call would prove
    // nothing.
    ASSERT_FALSE(controller.GetAllSubFaces(1, kAll).empty());
    EXPECT_EQ(controller.GetCamera(), &Camera(1));

    CSearchSignals seen(controller);
    Rekmo::FCSubImageInfo face;
    EXPECT_FALSE(controller.GetFaceImagesByLocalImageByORVIX(face, &Camera(2), nullptr, 0));
    // The former results are cleared before the picture is looked at, so they are lost even though
    // the new analysis is refused.
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"AboutToClear", "Clear"}));
    EXPECT_FALSE(controller.IsSearching());
    EXPECT_TRUE(controller.GetAllSubFaces(1, kAll).empty());
    // The camera is replaced as well, refused or not.
    EXPECT_EQ(controller.GetCamera(), &Camera(2));

    // sizeof counts the terminating zero, so five bytes are passed. They are no real picture but
    // are enough to be accepted and give one target.
    char picture[] = "jpeg";
    ASSERT_TRUE(controller.GetFaceImagesByLocalImageByORVIX(face, &Camera(2), picture, sizeof(picture)));
    ASSERT_EQ(face.vecTargets.size(), 1u);
    // The targets and their model data are filled in when the call returns; the signals follow
    // later through the event loop.
    EXPECT_FALSE(face.vecTargets[0].strModelData.empty());
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    EXPECT_FALSE(controller.IsSearching());
}

// The device's face library "Staff" of a dozen persons, three of them named alike: a search by name keeps the
// persons whose name holds it.
TEST_F(CPictureSearchControllerTest, AFaceLibrarySearchByNameFindsThePersonsOfThatName)
{
    const LoginParam login = Login();
    RekmoSim::PictureAnswer answer;
    // Twelve persons in the library, which is what the search with no name given is expected to
    // return.
    answer.perCamera = 12;
    // The answer is set for one device, by address and port, and for the face library alone.
    RekmoSim::SetPictureAnswer(login.strAddress, login.usPort, RekmoSim::PictureRoad::FaceLib, answer);
    const struct
    {
        const char* name;
        // The number of persons expected for the name. A name nobody has gives 0, and that search
        // still ends with "Complete" like the others.
        std::size_t found;
    } cases[] = {{"", 12}, {"Sam Taylor", 3}, {"Alex", 1}, {"Nobody", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSearchFaceLibImageFileController controller;
        CSearchSignals seen(controller);
        Cravel::FaceDataSearchCond condition{std::string()};
        condition.strName = c.name;
        // Above the twelve persons of the library, so the limit cannot cut a result and hide a
        // wrong match.
        condition.iMaxResults = 50;
        ASSERT_TRUE(controller.SearchFaceLibImages(&Camera(1), condition));
        ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
        const std::vector<Rekmo::FaceLibImageInfo> persons = controller.GetAllSubFaceLibImages();
        EXPECT_EQ(persons.size(), c.found);
        for (const Rekmo::FaceLibImageInfo& person : persons)
        {
            // The name is looked for anywhere in the person's name, as the search does, so a
            // longer name that holds it is a match too.
            EXPECT_NE(person.strName.find(c.name), std::string::npos);
            EXPECT_EQ(person.strFDName, "Staff");
            EXPECT_FALSE(person.strPicUrl.empty());
        }
    }
}

TEST_F(CPictureSearchControllerTest, LocalFacesAreFoundInAPicture)
{
    CSearchFaceImageFileController controller;
    CSearchSignals seen(controller);
    std::vector<Rekmo::FaceImageInfo> faces;
    Rekmo::ImageParam image;
    unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xD9};
    image.pPicture = bytes;
    image.dwPictureLen = sizeof(bytes);
    ASSERT_TRUE(controller.GetFaceImagesByLocalImage(&Camera(1), faces, image));
    // The faces are already there when the call returns, while the end of the search is still to
    // be signalled; hence the wait after this check and not before.
    EXPECT_EQ(faces.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    // No clearing signals: looking for faces in a local picture leaves earlier results alone.
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"Start", "Succ", "Complete"}));
    EXPECT_FALSE(controller.IsSearching());
}

// Both analyses find two faces side by side in a picture wider than tall and one in any other.
TEST_F(CPictureSearchControllerTest, LocalFacesFollowThePictureSize)
{
    const struct
    {
        int width;
        int height;
        // The left edges expected, in order; their number is also the number of faces.
        std::vector<float> lefts;
    } cases[] = {{64, 48, {0.1f, 0.6f}}, {48, 64, {0.25f}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        QImage picture(c.width, c.height, QImage::Format_RGB32);
        // QImage leaves new pixels uninitialised, so they are filled. An even grey also makes it
        // plain that the faces follow from the size and not from the content.
        picture.fill(Qt::gray);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // The picture is really encoded, because its width and height have to be read back from
        // the bytes.
        ASSERT_TRUE(picture.save(&buffer, "JPG"));
        CSearchFaceImageFileController library;
        std::vector<Rekmo::FaceImageInfo> faces;
        Rekmo::ImageParam image;
        // Points into the byte array, which must stay alive and unchanged until both analyses have
        // been called.
        image.pPicture = reinterpret_cast<unsigned char*>(jpeg.data());
        image.dwPictureLen = static_cast<unsigned int>(jpeg.size());
        ASSERT_TRUE(library.GetFaceImagesByLocalImage(&Camera(1), faces, image));
        CSearchFaceImageFileByORVIXController http;
        Rekmo::FCSubImageInfo targets;
        ASSERT_TRUE(http.GetFaceImagesByLocalImageByORVIX(targets, &Camera(2), jpeg.data(),
                                                          static_cast<unsigned int>(jpeg.size())));
        // These are assertions and not expectations because the loop below indexes both lists by
        // the expected number.
        ASSERT_EQ(faces.size(), c.lefts.size());
        ASSERT_EQ(targets.vecTargets.size(), c.lefts.size());
        for (std::size_t index = 0; index < c.lefts.size(); ++index)
        {
            EXPECT_FLOAT_EQ(faces[index].fX, c.lefts[index]);
            EXPECT_FLOAT_EQ(targets.vecTargets[index].fX, c.lefts[index]);
            EXPECT_FLOAT_EQ(faces[index].fY, 0.2f);
        }
        if (c.lefts.size() == 2)
        {
            // Two faces in one picture need different model data, or a search by one could not be
            // told from a search by the other.
            EXPECT_NE(targets.vecTargets[0].strModelData, targets.vecTargets[1].strModelData);
        }
        // Both controllers are destroyed at the end of this turn, so their searches are allowed to
        // finish first.
        ASSERT_TRUE(WaitFor([&] { return !library.IsSearching() && !http.IsSearching(); }));
    }
}

// A search by picture over the HTTP interface answers only the hits as similar as the threshold asks, as a device
// does: the stand-in answered its whole range (66 % to 95 % for faces, 61 % to 90 % for bodies) whatever was asked.
TEST_F(CPictureSearchControllerTest, ASearchByPictureAnswersOnlyHitsAsSimilarAsAsked)
{
    struct Row
    {
        int threshold;
        // Whether hits below 80 are expected among the answers of the two searches.
        bool anyBelow80;
    };
    RekmoSim::PictureAnswer many;
    // Thirty hits per camera spread over the range of similarities, so that some fall below 80 and
    // the threshold has something to remove.
    many.perCamera = 30;
    RekmoSim::SetPictureAnswer(kAddress, kPort, RekmoSim::PictureRoad::FaceORVIX, many);
    RekmoSim::SetPictureAnswer(kAddress, kPort, RekmoSim::PictureRoad::Human, many);
    // The row with threshold 0 is the control: it shows that weaker hits exist, without which
    // their absence at 80 would say nothing.
    for (const Row row : {Row{0, true}, Row{80, false}})
    {
        SCOPED_TRACE(row.threshold);
        std::vector<float> similarities;
        {
            CSearchFaceImageFileByORVIXController faces;
            CSearchSignals seen(faces);
            Cravel::FCRecognitionSearchDescriptionXML description;
            description.bByPicture = true;
            Cravel::FCMode mode;
            // The threshold belongs to each picture searched for and not to the search as a whole,
            // so it goes into the mode.
            mode.iSimilarity = row.threshold;
            mode.strModelData = "model-1";
            description.vecFCModes.push_back(mode);
            ASSERT_TRUE(faces.SearchFaceImagesBySubImageByORVIX(Cameras(), description));
            ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
            for (const Rekmo::FCImageInfo& face : faces.GetAllSubFaces(1, kAll))
            {
                similarities.push_back(face.fSimilarity);
            }
        }
        {
            CSearchHumanImageFileController humans;
            CSearchSignals seen(humans);
            Cravel::HumanRecognitionSearchDescriptionXML description;
            Cravel::HumanMode mode;
            mode.iSimilarity = row.threshold;
            mode.strModelData = "model-1";
            description.vecHumanModes.push_back(mode);
            ASSERT_TRUE(humans.SearchHumanImages(Cameras(), description));
            ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
            for (const Rekmo::HumanImageInfo& human : humans.GetAllSubHumans(1, kAll))
            {
                // Bodies carry a whole number and faces a float, so this one is converted to go
                // into the same list.
                similarities.push_back(static_cast<float>(human.uiSimilarity));
            }
        }
        // any_of is false for an empty list, so without this check the row with threshold 80 would
        // pass even if nothing had been found.
        ASSERT_FALSE(similarities.empty());
        // A hit of exactly 80 counts as similar enough.
        EXPECT_EQ(std::any_of(similarities.begin(), similarities.end(), [](float s) { return s < 80.0f; }),
                  row.anyBelow80);
    }
}

TEST_F(CPictureSearchControllerTest, AnInterruptedSearchEndsWithInterrupt)
{
    // Without the hold the search could end by itself before Interrupt is called.
    RekmoSim::HoldSearches(true);
    CSearchHumanImageFileController controller;
    CSearchSignals seen(controller);
    Cravel::HumanRecognitionSearchDescriptionXML description;
    ASSERT_TRUE(controller.SearchHumanImages(Cameras(), description));
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Start"); }));
    EXPECT_TRUE(controller.IsSearching());
    std::vector<Rekmo::CPlaybackFile*> files;
    EXPECT_FALSE(controller.GetFiles(files)) << "no files while searching";
    controller.Interrupt();
    // The search is still held at this point, so it is the interruption that ends it and not a
    // late answer.
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    RekmoSim::HoldSearches(false);
    // "Interrupt" stands where "Succ" or "Failed" would be; "Complete" follows as after any other
    // accepted search.
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"Start", "Interrupt", "Complete"}));
    EXPECT_FALSE(controller.IsSearching());
}

// Holds the library's notification in its observer until the test lets it go.
class CBlockingObserver : public Rekmo::CSearchObserver
{
public:
    // Called by the library. It reports that it has been entered and then blocks the caller until
    // Release, which keeps the notification running while the test destroys the controller.
    void UpdateSearchState(const Param&) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bEntered = true;
        m_changed.notify_all();
        // The wait gives the mutex up, so WaitEntered and Release can take it meanwhile. The
        // predicate covers a Release that came first and wake-ups without cause, and after 20
        // seconds the wait gives up so that a broken test cannot hang.
        m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_bRelease; });
    }
    // Returns false if no notification has come within 20 seconds; a notification that arrived
    // before the call is seen through the flag.
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_bEntered; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag stays set, so later notifications pass straight through.
        m_bRelease = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    // Both directions share this one variable, which is why notify_all is used and each wait has
    // its own predicate.
    std::condition_variable m_changed;
    bool m_bEntered = false;
    bool m_bRelease = false;
};

TEST_F(CPictureSearchControllerTest, AControllerDestroyedDuringANotificationReturnsCleanly)
{
    // Declared before the controller, so it still exists while the controller and its search are
    // being destroyed.
    CBlockingObserver blocker;
    auto controller = std::make_unique<CSearchVehicleImageFileController>();
    // A borrowed pointer into the controller, used to register the observer directly at the
    // library's search; it must not be used after the reset below.
    Rekmo::CSearchVehicleImageFile* search = controller->m_pSearch.get();
    ASSERT_TRUE(search->RegisterObserver(&blocker));
    Rekmo::SearchVehicleImageParam param;
    ASSERT_TRUE(controller->SearchVehicleImages(&Camera(1), param));
    // From here on a notification is known to be running, so the destruction below really falls
    // into it.
    ASSERT_TRUE(blocker.WaitEntered());
    // A second thread is needed because reset() blocks this one until the notification returns, so
    // the release could not come from here.
    std::thread releaser(
        [&blocker]
        {
            // The destructor waits for the running notice; let it go from here.
            std::this_thread::yield();
            blocker.Release();
        });
    // May return before or after the release is called, but not before the blocked notification
    // has been let go.
    controller.reset();
    releaser.join();
    // Delivers whatever the notification may have queued for the GUI thread; an event still aimed
    // at the destroyed controller would show up here.
    QCoreApplication::processEvents();
    // Getting this far without a hang or a crash is the result; there is no value to compare.
    SUCCEED();
}
} // namespace
} // namespace tessel::test
