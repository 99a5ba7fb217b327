// The facade over the landed group manager and alarm centre with a fake maker-device manager: look-ups and their
// copies, alarm events on the GUI thread, and the alarm centre's look-ups through the facade.

#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/RegionNode.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IRegion.h>

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <atomic>
#include <thread>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

// Lets the alarm centre run its normal course while pictures, URLs and begun alarms handed to the
// uploaders lead to nothing.
class CQuietUploaders : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm* /*alarm*/) override {}
    void FreePic(unsigned int /*picID*/) override {}
    void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
    void RegisterUrlListener(IAlarmListener* /*listener*/) override {}
    void UnregisterUrlListener(IAlarmListener* /*listener*/) override {}
};

// What a receiver on the GUI thread copies out of each pool object.
struct Seen
{
    bool start = false;
    bool pulse = false;
    int type = 0;
    unsigned int cameraID = 0;
    std::string deviceName;
    // The name the alarm itself carries, such as "Cam1". The link camera's name comes from the
    // look-up and reads "Cam1_Hall".
    std::string objectName;
    std::string linkCameraName;
    std::time_t pulseTime = 0;
    std::string detail;
    std::vector<QByteArray> pictures;
    std::vector<AlarmPictureRect> rects;
    // True if the picture lies in another buffer than the fixture's own, so the pool does not
    // merely pass the alarm's pointer on.
    bool pictureCopied = false;
    IntelAlarmInfoStruct intel;
    bool onGuiThread = false;
};

// Joins the real alarm centre, group tree and facade over the fake device manager m_norv. An alarm
// pushed into m_center is handled by Run(), reaches the facade's listener, and comes out as a
// signal on the GUI thread, where Record() copies it into m_seen. The tests therefore push, run
// and then wait for m_seen to grow. The alarm centre is shared by the process, so TearDown() has
// to take back what SetUp() installed there.
class ControllerAlarmLookupTest : public test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        test::CGroupTreeTest::SetUp();
        m_center->SetUploaders(&m_uploaders);
        // Time stands still until a test changes m_now, so alarms end without real waiting.
        m_center->SetClock([this] { return m_now.load(); });
        m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // The facade gets its listener before it is initialised, while registration waits for
        // StartListenAlarm(). Tests that only look things up never start it.
        CControllerAlarmListener::Attach(*m_controller);
        m_controller->InitController(nullptr, nullptr, &m_alarmDelegate, &m_groupsDelegate);
        // Only the fake device manager is handed over. The other managers are null, so look-ups
        // that need one of them find nothing.
        m_controller->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The controller is also the receiver, so the connection ends when TearDown() deletes it
        // and no event reaches a fixture that is gone.
        QObject::connect(m_controller, &CPublicClientController::SignalClientAlarmEvent, m_controller,
                         [this](QObject* object) { Record(object); });
        m_group = NewGroup("Yard");
        AddChannel("chan-1", 1);
        // One group with one camera on channel 1 of the device is the tree that the tests start
        // from.
        m_camera = Create(m_group, "chan-1");
        ASSERT_TRUE(m_camera);
    }

    void TearDown() override
    {
        // Alarms left in the shared centre would otherwise run on into the next test.
        m_center->ClearAlarm();
        m_controller->UninitController();
        // The facade is deleted rather than kept, so each test starts with a new one. It goes
        // while the delegates it was given, which are members of the fixture, still exist.
        delete m_controller;
        // The uploaders are a member and the clock captures this fixture, so the shared centre
        // must let go of both before they are destroyed.
        m_center->SetUploaders(nullptr);
        m_center->SetClock(nullptr);
        // The references into the tree are dropped before the base class takes the tree down.
        m_camera = nullptr;
        m_group = nullptr;
        test::CGroupTreeTest::TearDown();
    }

    void Record(QObject* object)
    {
        // The signal carries a plain QObject. The cast gives null for another type, and the ASSERT
        // then leaves Record() without adding an entry, though the test itself runs on.
        const auto* pool = qobject_cast<Vistrel::CClientAlarmEventPool*>(object);
        ASSERT_NE(pool, nullptr);
        Seen seen;
        seen.start = pool->IsAlarmStart();
        seen.pulse = pool->IsAlarmPulse();
        seen.type = pool->GetAlarmType();
        seen.cameraID = pool->GetCameraID();
        seen.deviceName = pool->GetDeviceName().toStdString();
        seen.objectName = pool->GetObjectName().toStdString();
        seen.linkCameraName = pool->GetLinkCameraName().toStdString();
        seen.pulseTime = pool->GetAlarmPulseTime();
        seen.detail = pool->GetAlarmDetail().toStdString();
        for (const auto& picture : pool->GetAlarmPicBufferInfo())
        {
            // QByteArray copies the bytes, so the entry stays valid when the pool object and its
            // buffers are gone.
            seen.pictures.push_back(
                QByteArray(reinterpret_cast<const char*>(picture.pPicData), static_cast<int>(picture.uiPicLen)));
            // The rectangles of all pictures go into one list, which is unambiguous here because
            // the alarms carry one picture at most.
            seen.rects.insert(seen.rects.end(), picture.vecRects.begin(), picture.vecRects.end());
            seen.pictureCopied = picture.pPicData != m_picture;
        }
        // The pool offers the pictures in two forms, which must agree in number.
        EXPECT_EQ(pool->GetAlarmPictures().size(), seen.pictures.size());
        seen.intel = pool->GetIntelAlarmData();
        // The GUI thread is the one that the application object belongs to.
        seen.onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        m_seen.push_back(seen);
    }

    // Makes alarms that differ only in their time and in the name built from it, so that a
    // received event can be traced to its alarm: time 1000 gives "Visitor 1000". The tests hand
    // the result to PushAlarm() and do not delete it.
    IAlarm* HighFrequency(std::time_t time)
    {
        AlarmPictureBufferInfo picture;
        picture.pPicData = m_picture;
        picture.uiPicLen = sizeof(m_picture);
        // These fractions are exact in binary, so the tests can compare them with plain equality.
        picture.vecRects.push_back({0.25F, 0.5F, 0.125F, 0.25F});
        IntelAlarmInfoStruct intel;
        intel.bValid = true;
        intel.fFaceX = 0.25F;
        intel.strName = "Visitor " + std::to_string(time);
        intel.strSimilarity = "87";
        intel.byRes = 3;
        return new CHighFrequencyAlarm("dev-guid", "Hall", Device::ENCODE_DEVICE, kNorvPlugin, time, "chan-1", "Cam1",
                                       time, "seen often", ALARM_NO_ID, {picture}, intel);
    }

    CAlarmCenter* m_center = Tamber::CSingleton<CAlarmCenter>::Instance();
    CQuietUploaders m_uploaders;
    // Starts at the time of the first alarm pushed. It is atomic because the clock function may be
    // called from another thread.
    std::atomic<std::time_t> m_now{1000};
    CAlarmCenterDelegate m_alarmDelegate;
    CGroupManagerDeletage m_groupsDelegate;
    CPublicClientController* m_controller = nullptr;
    GroupRef m_group;
    CameraRef m_camera;
    std::vector<Seen> m_seen;
    unsigned char m_picture[4] = {0xFF, 0xD8, 0x01, 0x02};
};

TEST_F(ControllerAlarmLookupTest, ACameraIsTheSameCopyUntilItsNodeIsDeleted)
{
    const unsigned int id = m_camera->GetID();
    ICamera* camera = m_controller->GetICameraByID(id);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCameraName(), "Cam1_Hall");
    EXPECT_EQ(camera->GetChannelGUID(), "chan-1");
    // A look-up answers with the copy it already holds, so callers may compare pointers. The
    // look-up by device and channel number further down leads to the same copy.
    EXPECT_EQ(m_controller->GetICameraByID(id), camera);
    EXPECT_EQ(m_controller->GetICameraByID(id + 100), nullptr);
    EXPECT_EQ(m_controller->GetICameraByDeviceAndChannelNo("dev-guid", Device::ENCODE_DEVICE, 1), camera);
    EXPECT_EQ(m_controller->GetICameraByDeviceAndChannelNo("dev-guid", Device::ENCODE_DEVICE, 2), nullptr);

    // A worker thread meets the same copy while the GUI thread holds it.
    ICamera* fromWorker = nullptr;
    std::thread worker([&] { fromWorker = m_controller->GetICameraByID(id); });
    // The join comes before the read of fromWorker, so the two threads never touch it at once.
    worker.join();
    EXPECT_EQ(fromWorker, camera);

    // The copy goes back once the group reports the removal and the current event has ended; the camera node
    // keeps its channel copy until then.
    ASSERT_TRUE(m_group->DeleteCamera(id));
    // The pointer must survive the deletion itself, because code further up in the same event may
    // still hold it. The release comes in a later turn of the event loop.
    EXPECT_EQ(camera->GetCameraName(), "Cam1_Hall");
    // Outstanding() counts the copies taken from the fake manager and not yet given back. Zero
    // covers the node's channel copy too. From here on the pointer held in camera must not be
    // used.
    EXPECT_TRUE(test::WaitFor([&] { return m_norv.Outstanding() == 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(m_controller->GetICameraByID(id), nullptr);
}

TEST_F(ControllerAlarmLookupTest, TheSharedModelsShowTheTreeUntilUninit)
{
    // Taken before the models exist, because the fixture's own camera already holds copies. Uninit
    // has to bring the count back to this value, not to zero.
    const std::size_t before = m_norv.Outstanding();
    Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(m_controller->GetEncodeGroupMgrModel(), cameras);
    // The model may fill only after it has been handed out, so the camera is waited for and not
    // expected at once.
    EXPECT_TRUE(test::WaitFor([&] { return cameras->FindCameraByCameraID(m_camera->GetID()) != nullptr; }));
    // The top level holds the one group, with the camera beneath it.
    EXPECT_EQ(cameras->rowCount(), 1);
    EXPECT_NE(m_controller->GetAlarmInputGroupMgrModel(), nullptr);
    EXPECT_NE(m_controller->GetRegionGroupMgrModel(), nullptr);
    EXPECT_EQ(m_controller->GetCalvorModel(), nullptr) << "no alarm-panel manager was handed over";

    m_controller->UninitController();
    // After the end the facade must not build a new model on demand.
    EXPECT_EQ(m_controller->GetEncodeGroupMgrModel(), nullptr);
    EXPECT_EQ(m_norv.Outstanding(), before) << "the models' copies went back";
}

TEST_F(ControllerAlarmLookupTest, DevicesAreTheMakersAndGoBackAtUninit)
{
    auto other = m_norv.AddDevice("dev-2", 9);
    other->stRecord.uiDeviceID = 12;
    IAbstractDevice* device = m_controller->GetIDeviceByGUID("dev-guid");
    ASSERT_NE(device, nullptr);
    AbstractNorvDeviceStruct record;
    ASSERT_TRUE(device->ToStruct(record));
    EXPECT_EQ(record.strDeviceName, "Hall");
    // GUID and ID lead to one shared copy, so the device is not copied once per kind of look-up.
    EXPECT_EQ(m_controller->GetIDeviceByID(kDeviceID, Device::ENCODE_DEVICE), device);
    EXPECT_NE(m_controller->GetIDeviceByID(12, Device::ENCODE_DEVICE), nullptr);
    // The category is part of the key: the same ID under another category is a different device.
    EXPECT_EQ(m_controller->GetIDeviceByID(kDeviceID, Device::TRANSPORT_THIRD_PARTY_DEVICE), nullptr);
    EXPECT_EQ(m_controller->GetIDeviceByGUID("unknown"), nullptr);
    EXPECT_EQ(m_controller->GetNorvDeviceManager(), &m_norv);
    const std::size_t deviceCopies = 2;
    // A lower bound only, since the fixture's camera holds copies as well.
    EXPECT_GE(m_norv.Outstanding(), deviceCopies);

    // A device the manager reports removed goes back without waiting for the next look-up.
    m_norv.RemoveDevice("dev-2");
    m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED, "dev-2");
    EXPECT_TRUE(test::WaitFor([&] { return m_norv.CountOf("DestroyDeviceCopy") == 1; }, std::chrono::seconds(20)));
    // The other device keeps its copy, so a removal does not clear all that is held.
    EXPECT_EQ(m_controller->GetIDeviceByGUID("dev-guid"), device);

    m_controller->UninitAlarmListener();
    EXPECT_EQ(m_norv.ObserverCount(), 0u);
    EXPECT_EQ(m_controller->GetIDeviceByGUID("dev-guid"), nullptr);
    EXPECT_EQ(m_controller->GetNorvDeviceManager(), nullptr);
    // One copy went back with the removed device and the second at the end, so none is returned
    // twice or forgotten.
    EXPECT_EQ(m_norv.CountOf("DestroyDeviceCopy"), deviceCopies);
}

TEST_F(ControllerAlarmLookupTest, BeginTwoPulsesAndEndArriveOnTheGuiThread)
{
    m_controller->StartListenAlarm();
    m_center->PushAlarm(HighFrequency(1000));
    // The first alarm yields two events, a begin and a pulse, both of time 1000.
    m_center->Run();
    m_now = 1004;
    m_center->PushAlarm(HighFrequency(1004));
    // The alarm of 1004 finds the first one still running, so it adds a pulse and no second begin.
    m_center->Run();
    m_now = 1014;
    // Nothing new has come for ten seconds, and this run ends the alarm.
    m_center->Run();
    ASSERT_TRUE(test::WaitFor([&] { return m_seen.size() >= 4; }, std::chrono::seconds(20)));
    // The wait stops at four or more. The exact count then rules out a surplus event, such as a
    // begin for the second alarm.
    ASSERT_EQ(m_seen.size(), 4u);

    // Each pair is start and pulse: a begin, two pulses and an end, which has neither flag.
    const std::vector<std::pair<bool, bool>> kinds = {{true, false}, {false, true}, {false, true}, {false, false}};
    for (std::size_t i = 0; i < m_seen.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Seen& seen = m_seen[i];
        EXPECT_EQ(std::make_pair(seen.start, seen.pulse), kinds[i]);
        EXPECT_TRUE(seen.onGuiThread);
        EXPECT_EQ(seen.cameraID, m_camera->GetID());
        EXPECT_EQ(seen.deviceName, "Hall");
        EXPECT_EQ(seen.objectName, "Cam1");
        EXPECT_EQ(seen.linkCameraName, "Cam1_Hall");
        EXPECT_EQ(seen.detail, "seen often");
        // The end event has to carry the picture too. The ASSERT guards the access to the first
        // element below.
        ASSERT_EQ(seen.pictures.size(), 1u);
        EXPECT_EQ(seen.pictures[0], QByteArray("\xFF\xD8\x01\x02", 4));
        EXPECT_TRUE(seen.pictureCopied);
        ASSERT_EQ(seen.rects.size(), 1u);
        EXPECT_EQ(seen.rects[0].fX, 0.25F);
        EXPECT_EQ(seen.rects[0].fHeight, 0.25F);
        EXPECT_TRUE(seen.intel.bValid);
        EXPECT_EQ(seen.intel.fFaceX, 0.25F);
        EXPECT_EQ(seen.intel.strSimilarity, "87");
        EXPECT_EQ(seen.intel.byRes, 3);
    }
    // The begin event shows the data of the alarm that started it, not of the later one.
    EXPECT_EQ(m_seen[0].intel.strName, "Visitor 1000");
    EXPECT_EQ(m_seen[1].pulseTime, 1000);
    EXPECT_EQ(m_seen[2].pulseTime, 1004);
}

TEST_F(ControllerAlarmLookupTest, UrlsArePassedOnAndNothingComesAfterUninit)
{
    std::vector<std::string> urls;
    QObject::connect(m_controller, &CPublicClientController::SignalClientAlarmEventUrl, m_controller,
                     [&](unsigned int, unsigned int, const StrGUID& guid, const QString& url, time_t time, unsigned int)
                     { urls.push_back(guid + " " + url.toStdString() + " " + std::to_string(time)); });
    m_controller->StartListenAlarm();
    m_center->PushAlarm(new CChannelIntelUrlAlarm(static_cast<Alarm::AlarmType>(3), "dev-guid", "Hall",
                                                  Device::ENCODE_DEVICE, kNorvPlugin, 1000, "chan-1", "Cam1", 1000,
                                                  "http://dev/pic", IntelAlarmInfoStruct()));
    m_center->Run();
    // One alarm with a URL gives the URL signal once and two pool events besides, so both counts
    // are awaited before the second part begins.
    ASSERT_TRUE(test::WaitFor([&] { return urls.size() == 1 && m_seen.size() == 2; }, std::chrono::seconds(20)));
    EXPECT_THAT(urls, ElementsAre("chan-1 http://dev/pic 1000"));

    // Queued before the listener goes: dropped at delivery.
    m_center->PushAlarm(new CChannelIntelUrlAlarm(static_cast<Alarm::AlarmType>(3), "dev-guid", "Hall",
                                                  Device::ENCODE_DEVICE, kNorvPlugin, 1001, "chan-1", "Cam1", 1001,
                                                  "http://dev/pic2", IntelAlarmInfoStruct()));
    m_center->Run();
    m_controller->UninitAlarmListener();
    // Time moves well past both alarms, so the centre may end them. Those end events must not come
    // through either.
    m_now = 1030;
    m_center->Run();
    // Gives queued deliveries their chance to arrive. The unchanged counts then mean that they
    // were dropped and are not merely late.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_EQ(m_seen.size(), 2u);
}

TEST_F(ControllerAlarmLookupTest, TheAlarmCentreLinksAccessControlCamerasThroughTheFacade)
{
    // An access-control device with a capture camera of its own.
    m_norv.AddDevice("acs-guid", 8)->stRecord.eDeviceCategory = Device::ACS_DEVICE;
    m_norv.AddChannel("acs-guid", "acs-chan", 1);
    // The capture camera is a normal node of the tree, on channel 1 of the access-control device.
    // The alarms below name it by that number.
    CameraRef capture = Create(m_group, "acs-chan");
    ASSERT_TRUE(capture);
    auto door = m_norv.AddDoor("acs-guid", "door-1", 1);
    TriggerActionStruct linkage;
    // An ID that tells where the camera came from: only the door's linkage can lead to 77.
    linkage.TriggerCameraID = 77;
    // Kept under the event type whose linkage the facade applies to the alarm type.
    door->mapEvents[m_controller->AlarmTypeToEventType(static_cast<Alarm::AlarmType>(3))] = linkage;
    // Builds an alarm for a door. A capture channel of -1 together with no picture ID leaves the
    // door's linkage as the only source of a camera.
    const auto acs = [](const std::string& doorGUID, unsigned int picID, int captureChannel)
    {
        ACSAlarmStruct event;
        event.iCaptureChannel = captureChannel;
        return static_cast<CBaseAlarm*>(new CACSIntelAlarm(static_cast<Alarm::AlarmType>(3), IAlarm::OBJECT_ACS_DOOR,
                                                           doorGUID, ALARM_NO_ID, "acs-guid", "door", "Gate", 1000,
                                                           kNorvPlugin, picID, ALARM_NO_ID, "", &event));
    };
    // Filters nothing out and notes the camera ID that each alarm carries when it begins.
    struct Linked : IAlarmListener
    {
        bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
        bool FilterDevice(unsigned int, const std::string&) const override { return false; }
        bool FilterChannel(unsigned int) const override { return false; }
        bool FilterAlarmInput(unsigned int) const override { return false; }
        void BeginAlarm(const IAlarm* alarm) override { cameras.push_back(alarm->GetCameraID()); }
        void EndAlarm(const IAlarm*) override {}
        void AlarmPulseCallBack(const IAlarm*) override {}
        void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&,
                         unsigned int) override
        {
        }
        std::vector<unsigned int> cameras;
    } listener;
    ASSERT_TRUE(m_center->RegisterListener(&listener));
    m_center->PushAlarm(acs("door-1", ALARM_NO_ID, -1)); // the door's linkage
    m_center->PushAlarm(acs("door-2", 5, 1));            // the capture camera beats an unknown door
    // The camera is settled while an alarm is pushed, not while it is run: the two alarms above
    // keep their cameras although Run() comes after the facade has left.
    m_controller->UninitAlarmListener();
    m_center->PushAlarm(acs("door-3", 6, 1)); // no facade registered: none
    m_center->Run();
    // The listener lives on this function's stack, so it has to leave the shared centre before the
    // function returns.
    m_center->UnregisterListener(&listener);
    // In the order of pushing: the door's linkage, the capture camera, and none. An alarm without
    // a camera still begins.
    EXPECT_THAT(listener.cameras, ElementsAre(77u, capture->GetID(), ALARM_NO_ID));
    // Door look-ups were made for the first two alarms and none for the third, which came after
    // the facade had left.
    EXPECT_EQ(m_norv.CountOf("FindDoorByGUID"), 2u);
    // Only door-1 was found, so there is just one copy to give back. An unknown door yields none.
    EXPECT_EQ(m_norv.CountOf("DestroyDoorCopy"), 1u);
}
TEST_F(ControllerAlarmLookupTest, RegionsAndAlarmInputsAreFoundAndTheCentreLinksARegionsFirstCamera)
{
    auto region = m_norv.AddRegion("dev-guid", "reg-1", 4);
    TriggerMultiCameraActionStruct linkage;
    // Two cameras are linked and the first is the one expected, so 99 must never appear in the
    // result.
    linkage.TriggerCameraIDs = {m_camera->GetID(), 99};
    // The alarms below have type 1600 and find this linkage under event type 400.
    region->mapEvents[400] = linkage;
    IAbstractRegion* regionCopy = m_norv.FindRegionByGUID("reg-1");
    ASSERT_TRUE(m_group->CreateRegion(regionCopy, test::kEnd));
    m_norv.AddAlarmInput("dev-guid", "in-1", 2);
    IAbstractAlarmInput* inputCopy = m_norv.FindAlarmInputByGUID("in-1");
    auto inputNode = m_group->CreateAlarmInput(inputCopy, test::kEnd);
    ASSERT_TRUE(inputNode);

    IRegion* found = m_controller->GetIRegionByDeviceAndRegionNo("dev-guid", Device::ENCODE_DEVICE, 4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRegionNo(), 4);
    EXPECT_EQ(m_controller->GetIRegionByDeviceAndRegionNo("dev-guid", Device::ENCODE_DEVICE, 5), nullptr);
    // This test adds no device "dev-2", so a matching region number alone is not enough.
    EXPECT_EQ(m_controller->GetIRegionByDeviceAndRegionNo("dev-2", Device::ENCODE_DEVICE, 4), nullptr);
    // The ID is that of the node in the tree, while the GUID checked below is that of the device's
    // input.
    IAlarmInput* input = m_controller->GetIAlarmInputByID(inputNode->GetID());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetAbstractAlarmInputGUID(), "in-1");
    EXPECT_EQ(m_controller->GetIAlarmInputByID(inputNode->GetID() + 50), nullptr);

    struct Linked : IAlarmListener
    {
        bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
        bool FilterDevice(unsigned int, const std::string&) const override { return false; }
        bool FilterChannel(unsigned int) const override { return false; }
        bool FilterAlarmInput(unsigned int) const override { return false; }
        void BeginAlarm(const IAlarm* alarm) override { cameras.push_back(alarm->GetCameraID()); }
        void EndAlarm(const IAlarm*) override {}
        void AlarmPulseCallBack(const IAlarm*) override {}
        void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&,
                         unsigned int) override
        {
        }
        std::vector<unsigned int> cameras;
    } listener;
    ASSERT_TRUE(m_center->RegisterListener(&listener));
    // Makes alarms that differ only in the region number, which is what selects the linkage.
    const auto cid = [](unsigned int regionNo)
    {
        return new CDeviceInfoAlarm(static_cast<Alarm::AlarmType>(1600), "dev-guid", "Hall", Device::ENCODE_DEVICE,
                                    kNorvPlugin, 1000, "text", regionNo, "", "", "", ALARM_NO_ID, ALARM_NO_ID, "",
                                    ALARM_NO_ID);
    };
    m_center->PushAlarm(cid(4));
    // The device has no region 5. The alarm must still begin, only without a camera.
    m_center->PushAlarm(cid(5));
    m_center->Run();
    m_center->UnregisterListener(&listener);
    // Region 4 gives the first linked camera and region 5 gives none, in the order of pushing.
    EXPECT_THAT(listener.cameras, ElementsAre(m_camera->GetID(), ALARM_NO_ID));
}
} // namespace
} // namespace tessel
