/*
 * Checks which playback abilities a camera gets, which rights its user has, and a few small
 * playback helpers. Most tests register a simulated device, put its login ID into a CameraStruct,
 * run InitCameraAbility and read the answers back. Where it matters whether or how often a library
 * was asked, they look at the journal. The fixture resets the simulators and joins fake user and
 * device managers to the client facade, through which the rights are checked.
 * CPlaybackAbilityManager is a singleton shared by the tests, so whatever a test adds to it must
 * be removed again.
 */
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/support/AppFolderTest.h"

#include "playwindow/controller/Playback/PlaybackAbility.h"
#include "playwindow/controller/Playback/PlaybackAbilityManager.h"
#include "playwindow/controller/Playback/PlaybackPermission.h"
#include "playwindow/controller/Playback/PlaybackString.h"
#include "playwindow/controller/Playback/TransactionTypeDef.h"

#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/System/IUserConfig.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tessel::test
{
namespace
{
using OxelPlayWindow::CPlaybackAbility;

// Reads the merged search flags, which no operation answers.
class CAbilityProbe : public CPlaybackAbility
{
public:
    // These flags can differ from IsSupportTraversePlane and IsSupportIntrusion: with a storage
    // server they may be true while the camera's own abilities are false.
    bool TraversePlaneSearch() const { return m_bTraversePlaneSearch; }
    bool IntrusionSearch() const { return m_bIntrusionSearch; }
    std::vector<std::string> TraversePlaneObjects() const { return m_traversePlaneObject.vecFeatures; }
};

// The operator holds every right but those refused.
class CPlaybackUsers : public CFakeUserConfig
{
public:
    CPlaybackUsers() : CFakeUserConfig(2, "op", UserRole::OPERATOR, true) {}
};

class CPlaybackAbilityTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        CravelSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // This clear comes before DAXO_Init and the facade's set-up, so a test that expects an
        // entirely empty journal clears it again itself.
        Journal::Clear();
        ASSERT_TRUE(DAXO_Init());
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
        m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    void TearDown() override
    {
        // The facade was handed the addresses of m_system and m_norv, so it is shut down and
        // deleted here, while those members still exist.
        m_pFacade->UninitController();
        delete m_pFacade;
        DaxoSim::Reset();
        CravelSim::Reset();
        CAppFolderTest::TearDown();
    }

    // A device of that kind with two channels, logged in; answers the login ID.
    static int AddDevice(DaxoSim::DeviceKind kind, const std::string& address)
    {
        // The address doubles as the device name, so the two channels are named after it with 1
        // and 2 appended.
        return AddLoggedInDevice(kind, address, kPort, address, 2);
    }

    static CameraStruct Camera(int login, int channel = 1)
    {
        CameraStruct camera;
        // This ID comes back as the second value of the journalled right checks, as in "3, 7, 1".
        camera.uiCameraID = 7;
        camera.strCameraName = "Gate";
        camera.iUserID = login;
        camera.iChannelNo = channel;
        camera.eDeviceCategory = Device::ENCODE_DEVICE;
        return camera;
    }

    static int FishEyeQueries()
    {
        // The separators on both sides make 3211 match only as a whole argument, so 13211 or 32110
        // would not count.
        const std::vector<std::string> reads = JournalCalls("DAXO_GetDVRConfig");
        return static_cast<int>(std::count_if(reads.begin(), reads.end(),
                                              [](const std::string& read)
                                              { return read.find(", 3211, ") != std::string::npos; }));
    }

    // An entry holds the right, the camera ID and whether a refusal is shown, in that order.
    static std::vector<std::string> RightChecks() { return JournalCalls("CheckRight"); }

    static constexpr unsigned short kPort = 8000;
    CPlaybackUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CFakeNorvDeviceManager m_norv{"norv-plugin", 0};
    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(CPlaybackAbilityTest, ANetworkRecorderCameraReadsEveryRecordAbility)
{
    const int login = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.40");
    CAbilityProbe ability;
    CameraStruct camera = Camera(login);
    // 2100 is one of the codes that IsATMDevice accepts. The ATM card ability follows from this
    // type, not from what the simulated recorder answers.
    camera.iDeviceType = 2100;
    ability.InitCameraAbility(camera, nullptr);

    EXPECT_TRUE(ability.IsSupportReversePlayback());
    EXPECT_TRUE(ability.IsSupportLabel());
    EXPECT_TRUE(ability.IsSupportDynamic());
    EXPECT_TRUE(ability.IsSupportPlayConvert());
    EXPECT_TRUE(ability.IsSupportTraversePlane());
    EXPECT_TRUE(ability.IsSupportIntrusion());
    EXPECT_TRUE(ability.IsSupportVCAPlayback());
    EXPECT_TRUE(ability.IsSupportPosPlayback());
    EXPECT_TRUE(ability.IsSupportATMCard());
    EXPECT_FALSE(ability.IsSupportATMCond());
    EXPECT_TRUE(ability.IsSupportATMplayback());
    EXPECT_FALSE(ability.GetFishEyeAbility());
    EXPECT_FALSE(ability.IsQuelt());
    EXPECT_TRUE(ability.TraversePlaneSearch());
    EXPECT_TRUE(ability.IntrusionSearch());
    const QVector<Cravel::VideoResolutionEntryOfPlayConvert> convert = ability.GetConvertAbility();
    // An assertion that ends the test, because a shorter list would make convert[2] read out of
    // range.
    ASSERT_EQ(convert.size(), 3);
    EXPECT_EQ(convert[0].strName, "1280*720");
    EXPECT_EQ(convert[2].iHeight, 288);
    EXPECT_EQ(ability.GetRecordAbility().convertAbility, convert);
    EXPECT_EQ(ability.GetPlaceType(), 3) << "the mount is read whenever the fish-eye query answers";
}

// The same object is initialised twice. The first run fills everything in, so the second can show
// what a camera without ID resets (the record abilities and place type) and what it leaves alone
// (the cloud flag, the merged search flag and its object list).
TEST_F(CPlaybackAbilityTest, ACameraWithoutIDOnlyResetsTheRecordAbility)
{
    const int login = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.40");
    CAbilityProbe ability;
    ability.InitCameraAbility(Camera(login), nullptr);
    // Set after the first run, since initialising an ordinary encoding device leaves this flag
    // false.
    ability.SetIsQuelt(true);
    Journal::Clear();

    CameraStruct none = Camera(login);
    none.uiCameraID = 0xFFFFFFFF;
    ability.InitCameraAbility(none, nullptr);

    EXPECT_FALSE(ability.IsSupportLabel());
    EXPECT_FALSE(ability.IsSupportReversePlayback());
    EXPECT_TRUE(ability.GetConvertAbility().isEmpty());
    EXPECT_EQ(ability.GetPlaceType(), -1);
    EXPECT_TRUE(ability.IsQuelt());
    EXPECT_TRUE(ability.TraversePlaneSearch());
    EXPECT_FALSE(ability.TraversePlaneObjects().empty());
    EXPECT_TRUE(Journal::Entries().empty()) << "nothing is asked of the libraries";
}

TEST_F(CPlaybackAbilityTest, ACloudCameraKeepsTheDefaultsButItsATMType)
{
    // A logged-in fish-eye device is used on purpose: it would answer the fish-eye query, so a
    // false ability and zero queries show that the category decides before the device is asked.
    const int login = AddDevice(DaxoSim::DeviceKind::FisheyeCamera, "192.0.2.41");
    CPlaybackAbility ability;
    CameraStruct camera = Camera(login);
    camera.eDeviceCategory = Device::QUELT_DEVICE;
    // Type 2 is an ATM code, which is why the card ability is set even though the device itself is
    // not queried.
    camera.iDeviceType = 2;
    ability.InitCameraAbility(camera, nullptr);

    EXPECT_TRUE(ability.IsQuelt());
    EXPECT_TRUE(ability.IsSupportATMCard());
    EXPECT_FALSE(ability.IsSupportReversePlayback());
    EXPECT_FALSE(ability.IsSupportLabel());
    EXPECT_FALSE(ability.GetFishEyeAbility());
    EXPECT_EQ(FishEyeQueries(), 0);
}

TEST_F(CPlaybackAbilityTest, ADeviceNotLoggedInWithoutStorageServerSetsOnlyReverseAndATM)
{
    AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.40");
    // Cleared after AddDevice, so that nothing the login records is taken for a call by
    // InitCameraAbility.
    Journal::Clear();
    CPlaybackAbility ability;
    // The recorder exists in the simulation, but login -1 does not lead to it. Reverse playback
    // and the ATM card need no answer from the device, so they are still set.
    CameraStruct camera = Camera(-1);
    camera.iDeviceType = 6302;
    ability.InitCameraAbility(camera, nullptr);

    OxelPlayWindow::PlaybackAbilityParam expected;
    expected.supportReverse = true;
    expected.supportATMCard = true;
    const OxelPlayWindow::PlaybackAbilityParam read = ability.GetRecordAbility();
    EXPECT_EQ(read.supportReverse, expected.supportReverse);
    EXPECT_EQ(read.supportATMCard, expected.supportATMCard);
    EXPECT_FALSE(read.supportLabel || read.supportDynamic || read.supportPlayConvert || read.supportPosPlayback ||
                 read.supportTraversePlane || read.fishEyeAbility);
    EXPECT_FALSE(ability.IsQuelt());
    EXPECT_TRUE(Journal::Entries().empty());
}

TEST_F(CPlaybackAbilityTest, CompanyTypeTwoHasNeitherReverseNorSynchronousPlayback)
{
    const int login = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.40");
    CPlaybackAbility ability;
    CameraStruct camera = Camera(login);
    camera.iCompanyType = 2;
    ability.InitCameraAbility(camera, nullptr);
    auto* manager = OxelGUIToolkit::CUiSingleton<OxelPlayWindow::CPlaybackAbilityManager>::Instance();

    EXPECT_FALSE(ability.IsSupportReversePlayback());
    EXPECT_FALSE(manager->IsSupportSysPlayback(camera));
    // The manager reads the company type from the struct on each call, so changing the field is
    // enough here; the ability object would need another InitCameraAbility.
    camera.iCompanyType = 1;
    EXPECT_TRUE(manager->IsSupportSysPlayback(camera));
}

TEST_F(CPlaybackAbilityTest, TheFishEyeMountGivesThePlaceType)
{
    const int login = AddDevice(DaxoSim::DeviceKind::FisheyeCamera, "192.0.2.41");
    const struct
    {
        unsigned char mount;
        // Mounts 0, 1 and 2 give 3 minus the mount, so mount 1 gives place type 2. Mount 3 has no
        // place type and gives -1, yet the camera still counts as fish-eye.
        int placeType;
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, -1}};
    for (const auto& item : cases)
    {
        std::vector<unsigned char> block(68, 0);
        // The mount is read from byte 5 of the 68-byte block; the other bytes stay zero so that
        // only this one varies between the cases.
        block[5] = item.mount;
        DaxoSim::SetFishEyeConfig(login, 1, block);
        // A new object in each round keeps the place type of the previous mount from hiding a
        // missed update.
        CPlaybackAbility ability;
        ability.InitCameraAbility(Camera(login), nullptr);
        EXPECT_TRUE(ability.GetFishEyeAbility()) << int(item.mount);
        EXPECT_EQ(ability.GetPlaceType(), item.placeType) << int(item.mount);
    }
}

TEST_F(CPlaybackAbilityTest, AFailedMountReadLeavesNoFishEye)
{
    const int login = AddDevice(DaxoSim::DeviceKind::FisheyeCamera, "192.0.2.41");
    DaxoSim::FailConfig(3211, DaxoSim::kErrorRefused);
    CPlaybackAbility ability;
    // A value other than -1 is set first, so the -1 expected below proves that initialising resets
    // it.
    ability.SetPlaceType(2);
    ability.InitCameraAbility(Camera(login), nullptr);
    EXPECT_FALSE(ability.GetFishEyeAbility());
    EXPECT_EQ(ability.GetPlaceType(), -1);
    // One query means that a refused read is not tried again.
    EXPECT_EQ(FishEyeQueries(), 1);
}

TEST_F(CPlaybackAbilityTest, PosPlaybackNeedsTheExactInputKind)
{
    const int login = AddDevice(DaxoSim::DeviceKind::Recorder, "192.0.2.42");
    const struct
    {
        const char* inputs;
        // The near misses rule out looser matching: "pos" would pass a comparison that ignores
        // case, and "POSX" one that looks only at the start. The last entry has no channelInputs
        // key at all, unlike the empty list before it.
        bool pos;
    } cases[] = {{R"("channelInputs": ["ALARM", "POS"])", true},
                 {R"("channelInputs": ["pos"])", false},
                 {R"("channelInputs": ["POSX"])", false},
                 {R"("channelInputs": [])", false},
                 {R"("dynamicAnalysis": true)", false}};
    for (const auto& item : cases)
    {
        // Each round sets the entry for the same address and port again. The assertion matters
        // because a rejected entry could otherwise pass for a device without POS input.
        ASSERT_TRUE(CravelSim::SetDeviceEntry("192.0.2.42", kPort, std::string("{") + item.inputs + "}"));
        CPlaybackAbility ability;
        ability.InitCameraAbility(Camera(login), nullptr);
        EXPECT_EQ(ability.IsSupportPosPlayback(), item.pos) << item.inputs;
    }
}

TEST_F(CPlaybackAbilityTest, TheStorageServerOnlyWidensTheMergedSearchFlags)
{
    const int login = AddDevice(DaxoSim::DeviceKind::Recorder, "192.0.2.42");
    const int serverLogin = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.43");
    // The fake manager maps the GUID to the server's login; this is how the camera's
    // strStorageServerGUID leads to a second device.
    m_norv.AddDevice("server-guid", serverLogin);
    CAbilityProbe ability;
    CameraStruct camera = Camera(login);
    camera.strStorageServerGUID = "server-guid";
    ability.InitCameraAbility(camera, nullptr);

    EXPECT_TRUE(ability.TraversePlaneSearch());
    EXPECT_TRUE(ability.IntrusionSearch());
    EXPECT_EQ(ability.TraversePlaneObjects(), (std::vector<std::string>{"human", "vehicle"}));
    // The server's answers go into the merged flags only. The camera's own recorder has neither
    // ability, so these stay false.
    EXPECT_FALSE(ability.IsSupportTraversePlane());
    EXPECT_FALSE(ability.IsSupportIntrusion());
    EXPECT_TRUE(ability.IsSupportLabel()) << "the camera's own device still answers";

    camera.strStorageServerGUID = "unknown-guid";
    // A fresh probe is needed, because merged flags that are already true can outlive a reset of
    // the same object.
    CAbilityProbe alone;
    alone.InitCameraAbility(camera, nullptr);
    EXPECT_FALSE(alone.TraversePlaneSearch());
}

TEST_F(CPlaybackAbilityTest, ClearingKeepsTheMergedAndCloudFlags)
{
    const int login = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.40");
    CAbilityProbe ability;
    ability.InitCameraAbility(Camera(login), nullptr);
    ability.SetIsQuelt(true);
    // Clearing empties the object list, whereas initialising with a camera without ID keeps it.
    // The search flag stays true either way, so a true flag does not promise a filled list.
    ability.ClearCameraAbility();
    EXPECT_FALSE(ability.IsSupportLabel());
    EXPECT_TRUE(ability.TraversePlaneSearch());
    EXPECT_TRUE(ability.TraversePlaneObjects().empty());
    EXPECT_TRUE(ability.IsQuelt());
}

TEST_F(CPlaybackAbilityTest, RecordAbilitiesTravelWithASavedStatus)
{
    const int login = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.40");
    CPlaybackAbility source;
    source.InitCameraAbility(Camera(login), nullptr);
    CPlaybackAbility target;
    // The target is never initialised from a camera, so what it answers below can come only from
    // the copied record abilities.
    target.SetRecordAbility(source.GetRecordAbility());
    EXPECT_TRUE(target.IsSupportLabel());
    EXPECT_EQ(target.GetConvertAbility(), source.GetConvertAbility());
}

TEST_F(CPlaybackAbilityTest, OnlyTheThirtyATMCodesAreATMRecorders)
{
    CPlaybackAbility ability;
    const std::set<int> atm = {2,    18,   61,   66,   67,   87,   88,   93,   94,   118,
                               119,  171,  172,  2020, 2100, 2102, 2104, 2106, 2108, 2405,
                               2406, 2407, 2408, 2501, 2502, 2503, 2504, 2601, 6301, 6302};
    // The loop starts below zero and runs past 6302, the largest code, so gaps are tested too:
    // 2101 lies between two ATM codes and must be refused.
    for (int code = -3; code <= 7000; ++code)
    {
        EXPECT_EQ(ability.IsATMDevice(code), atm.count(code) == 1) << code;
    }
}

TEST(CTransactionTypeDefTest, ValidTypesPassAndOthersBecomeZero)
{
    using OxelPlayWindow::CTransactionTypeDef;
    // Pairs of input and expected result. 10 still passes and 11 already becomes 0, which pins the
    // upper edge; -1 tests the lower side.
    const int cases[][2] = {{0, 0}, {3, 3}, {10, 10}, {11, 0}, {-1, 0}, {1000, 0}};
    for (const auto& item : cases)
    {
        EXPECT_EQ(CTransactionTypeDef::SwitchTradeType(static_cast<CTransactionTypeDef::Type>(item[0])), item[1])
            << item[0];
    }
}

TEST(CPlaybackAbilityManagerTest, OneEntryPerReversePlayback)
{
    auto* manager = OxelGUIToolkit::CUiSingleton<OxelPlayWindow::CPlaybackAbilityManager>::Instance();
    // These addresses belong to no object and serve only as identities, so the manager may compare
    // the pointers but must not follow them.
    const auto* first = reinterpret_cast<const Rekmo::CBasePlayback*>(0x1000);
    const auto* second = reinterpret_cast<const Rekmo::CBasePlayback*>(0x2000);
    EXPECT_FALSE(manager->IsMaxReversePlayback());
    manager->AddReversePlayback(first);
    // The repeated add must not be counted: a single removal of the same pointer further down has
    // to free the place again.
    manager->AddReversePlayback(first);
    EXPECT_TRUE(manager->IsMaxReversePlayback());
    // Removing a playback that was never added must leave the existing entry in place.
    manager->RemReversePlayback(second);
    EXPECT_TRUE(manager->IsMaxReversePlayback());
    // This also leaves the shared manager empty, which the first expectation of this test relies
    // on when it runs again in the same process.
    manager->RemReversePlayback(first);
    EXPECT_FALSE(manager->IsMaxReversePlayback());
}

TEST_F(CPlaybackAbilityTest, KestrovaPlaybackIsAskedOfTheChannel)
{
    auto* manager = OxelGUIToolkit::CUiSingleton<OxelPlayWindow::CPlaybackAbilityManager>::Instance();
    const int fishEye = AddDevice(DaxoSim::DeviceKind::FisheyeCamera, "192.0.2.41");
    const int recorder = AddDevice(DaxoSim::DeviceKind::Recorder, "192.0.2.42");
    EXPECT_TRUE(manager->iSSupportKestrovaPlayback(Camera(fishEye)));
    // The login is the one that just succeeded, so the answer depends on the channel as well as
    // the device; AddDevice creates only channels 1 and 2.
    EXPECT_FALSE(manager->iSSupportKestrovaPlayback(Camera(fishEye, 9))) << "no such channel";
    EXPECT_FALSE(manager->iSSupportKestrovaPlayback(Camera(recorder)));
    EXPECT_FALSE(manager->iSSupportKestrovaPlayback(Camera(-1)));
}

TEST_F(CPlaybackAbilityTest, RightsAreAskedOfTheFacadeOverTheUsersGrants)
{
    const OxelPlayWindow::CPlaybackPermission permission;
    const CameraStruct camera = Camera(-1);
    CameraStruct dockRecord;
    dockRecord.uiCameraID = 12;
    dockRecord.strCameraName = "Dock";
    const CLiveViewCamera dock(dockRecord);
    // Right 8 is the one CheckDownload asks for. m_system was built over m_users, so the refusal
    // takes effect in the facade's checks.
    m_users.Refuse(8);
    Journal::Clear();

    EXPECT_TRUE(permission.CheckPlayback(camera, nullptr, false));
    EXPECT_TRUE(permission.CheckSnapshot(camera, nullptr, true));
    EXPECT_TRUE(permission.CheckRecord(camera, nullptr, false));
    EXPECT_FALSE(permission.CheckDownload(nullptr, nullptr, true));
    EXPECT_FALSE(permission.CheckDownload(&dock, nullptr, true));
    // Five calls leave four entries. "8, 12, 1" is the download check for the dock camera with ID
    // 12 and the show flag set; the login of -1 in the other camera does not matter for rights.
    EXPECT_THAT(RightChecks(), testing::ElementsAre("7, 7, 0", "3, 7, 1", "9, 7, 0", "8, 12, 1"))
        << "a null camera asks nothing";

    // Ends the test on a wrong count, because the next line reads the first notice.
    ASSERT_EQ(VistrelSim::Notices().size(), 1u) << "the facade tells of the shown refusal";
    EXPECT_EQ(VistrelSim::Notices()[0].kind, VistrelSim::NoticeKind::Notice);

    m_users.Refuse(7);
    EXPECT_FALSE(permission.CheckPlayback(camera, nullptr, false));
    // The count is still the one from the download refusal above, since the notices are not reset
    // in between.
    EXPECT_EQ(VistrelSim::Notices().size(), 1u) << "a silent refusal shows nothing";
}

TEST_F(CPlaybackAbilityTest, ACameraWithoutIDHasNoRight)
{
    const OxelPlayWindow::CPlaybackPermission permission;
    // No right is refused in this test, so the false answers come from the missing ID alone. The
    // show flag is set, yet the facade is not even asked.
    CameraStruct camera = Camera(-1);
    camera.uiCameraID = 0xFFFFFFFF;
    EXPECT_FALSE(permission.CheckPlayback(camera, nullptr, true));
    EXPECT_FALSE(permission.CheckSnapshot(camera, nullptr, true));
    EXPECT_FALSE(permission.CheckRecord(camera, nullptr, true));
    EXPECT_TRUE(RightChecks().empty());
}

TEST(CPlaybackStringTest, TextsAreTheSystemsOwn)
{
    // No fixture is needed, as the texts are read without a facade or device. They are compared
    // whole, so a change of wording or punctuation fails here.
    const OxelPlayWindow::CPlaybackString texts;
    EXPECT_EQ(texts.GetNoDownloadPermission(), "No permission on remote download.");
    EXPECT_EQ(texts.GetDiskEnough(), "Insufficient HDD space.");
    EXPECT_EQ(texts.GetGreaterThan(), "The start time can't be later than or equal to end time.");
}
} // namespace
} // namespace tessel::test
