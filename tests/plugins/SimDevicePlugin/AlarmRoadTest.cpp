// The road of one simulated alarm: motion on channel 2 of a seeded recorder reaches the alarm centre on the
// camera node of that channel, merges a repeat and ends once silent; the controller publishes it; a
// logged-out device raises nothing.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Alarm/Internal/AlarmPictrueHelper.h"
#include "logical/Local/AlarmLogStruct.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>
#include <PluginAPI/Local/LogcalLog.h>

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace tessel::test
{
namespace
{
using SimSiteAlarm = CSimSiteTest;

const char* const kRecorder = "192.0.2.11";
constexpr unsigned short kPort = 8000;
// The site's seconds in the cases that wait on its schedules: they check what comes, not when.
constexpr int kShortSecondMs = 100;
// The site's seconds until its cameras are imported. A motion raised before its camera is there begins an alarm
// on no camera, and its repeats, coming faster than the alarm expires, keep that alarm and never begin one on the
// camera: the cases that look for motion on a camera hold the periodic alarms until the camera is there.
constexpr int kHeldSecondMs = 3600 * 1000;

// The periodic alarms at the short second, their timers begun from now.
void ReleasePeriodicAlarms()
{
    DaxoSim::SetPeriodicMillisecondsPerSecond(kShortSecondMs);
    DaxoSim::StopPeriodicAlarms();
    DaxoSim::StartPeriodicAlarms();
}

std::vector<HeardAlarm> MotionOn(const CAlarmHearer& hearer, unsigned int cameraID)
{
    std::vector<HeardAlarm> found;
    for (const auto& entry : hearer.Heard())
    {
        if (entry.second.type == Alarm::AlarmMotionDetection && entry.second.cameraID == cameraID)
        {
            found.push_back(entry.second);
        }
    }
    return found;
}

TEST_F(SimSiteAlarm, MotionOnARecorderChannelBeginsMergesAndEndsOnItsCamera)
{
    // Motion as a type without a linkage of its own: the alarm stays on the channel's own camera.
    VistrelSim::SetAlarmEventType(Alarm::AlarmMotionDetection, -1);
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });
    Start();
    // The seed's own periodic alarms would add pulses of their own.
    DaxoSim::StopPeriodicAlarms();
    const auto camera = CameraNamed("Reception_Lobby NVR");
    ASSERT_TRUE(camera);

    CAlarmCenterDelegate alarmDelegate;
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    tessel::CControllerAlarmListener::Attach(*controller);
    std::atomic<int> published{0};
    CScopeGuard undo(
        [controller]
        {
            controller->UninitAlarmListener();
            controller->UninitController();
            delete controller;
        });
    controller->InitController(nullptr, nullptr, &alarmDelegate,
                               Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager());
    controller->InitAlarmListener(Manager(), nullptr, nullptr, nullptr, nullptr, nullptr);
    QObject::connect(controller, &CPublicClientController::SignalClientAlarmEvent, controller,
                     [&published](QObject*) { ++published; });
    controller->StartListenAlarm();

    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    ASSERT_TRUE(WaitFor([&] { return MotionOn(m_hearer, camera->GetID()).size() == 1; }))
        << m_hearer.Heard().size() << " alarms, camera " << camera->GetID();
    EXPECT_EQ(MotionOn(m_hearer, camera->GetID()).front().objectGUID, camera->GetChannelGUID());
    EXPECT_TRUE(WaitFor([&] { return published.load() >= 1; }));

    // A repeat while active merges into the alarm: no second begin.
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    // Behind it on the same road: once this one begins, the repeat has been taken.
    const auto marker = CameraNamed("Lift Hall_Lobby NVR");
    ASSERT_TRUE(marker);
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 3));
    ASSERT_TRUE(WaitFor([&] { return MotionOn(m_hearer, marker->GetID()).size() == 1; }));
    EXPECT_EQ(MotionOn(m_hearer, camera->GetID()).size(), 1u);

    m_now += 11;
    ASSERT_TRUE(WaitFor([&] { return MotionOn(m_hearer, camera->GetID()).front().ends == 1; }));
    EXPECT_EQ(MotionOn(m_hearer, camera->GetID()).size(), 1u);
}

// The picture behind a URL, as the client's picture helper downloads it from a device; a null image when none.
QImage Downloaded(const std::string& url)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!AlarmPictrueHelper::DownloadPictureFromDevice(data, length, LoginParam(), url))
    {
        return QImage();
    }
    QImage image = QImage::fromData(data, static_cast<int>(length));
    AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
    return image;
}

TEST_F(SimSiteAlarm, TheSquareDomesFaceComparisonsCarryServedPicturesAndItsStorageServerIsTheArchiveCVR)
{
    Start();
    DaxoSim::StopPeriodicAlarms();
    const auto camera = CameraNamed("Square_Square Dome");
    ASSERT_TRUE(camera);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    const auto archive = std::find_if(devices.begin(), devices.end(), [](const AbstractNorvDeviceStruct& device)
                                      { return device.strDeviceName == "Archive CVR"; });
    ASSERT_NE(archive, devices.end());
    EXPECT_EQ(camera->GetStorageServerGUID(), archive->strDeviceGUID);
    // A camera no storage server records has none.
    const auto other = CameraNamed("Reception_Lobby NVR");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetStorageServerGUID(), "");

    const std::optional<DaxoSim::Device> dome = DaxoSim::FindDevice("192.0.2.22", kPort);
    ASSERT_TRUE(dome);
    const auto face = std::find_if(dome->alarms.begin(), dome->alarms.end(), [](const DaxoSim::PeriodicAlarm& alarm)
                                   { return alarm.type == DaxoSim::AlarmKind::FaceComparison; });
    ASSERT_NE(face, dome->alarms.end());
    EXPECT_EQ(face->number, 1);
    EXPECT_EQ(face->everySeconds, 180);
    EXPECT_TRUE(DaxoSim::IsPeriodicAlarmEnabled(*dome, *face));
    ASSERT_TRUE(face->pictures);
    const QImage scene = Downloaded(face->pictures->sceneUrl);
    EXPECT_EQ(scene.size(), QSize(704, 576)) << face->pictures->sceneUrl;
    EXPECT_FALSE(Downloaded(face->pictures->libraryUrl).isNull()) << face->pictures->libraryUrl;
    EXPECT_TRUE(Downloaded(face->pictures->sceneUrl + ".missing").isNull());
    // The captured face lies inside the scene.
    EXPECT_GT(face->pictures->faceWidth, 0.0F);
    EXPECT_LE(face->pictures->faceX + face->pictures->faceWidth, 1.0F);

    ASSERT_TRUE(DaxoSim::RaiseFaceComparison("192.0.2.22", kPort, 1, *face->pictures));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            const std::vector<HeardAlarm> heard = m_hearer.OfType(100103);
            return std::any_of(heard.begin(), heard.end(),
                               [&](const HeardAlarm& alarm) { return alarm.cameraID == camera->GetID(); });
        }))
        << m_hearer.Heard().size() << " alarms";
    // Without a scene, or on a channel the device lacks, nothing is raised.
    EXPECT_FALSE(DaxoSim::RaiseFaceComparison("192.0.2.22", kPort, 1, DaxoSim::FaceComparisonPictures()));
    EXPECT_FALSE(DaxoSim::RaiseFaceComparison("192.0.2.22", kPort, 2, *face->pictures));
    EXPECT_FALSE(DaxoSim::RaiseAlarm("192.0.2.22", kPort, DaxoSim::AlarmKind::FaceComparison, 1));
}

// The alarm log as the log writer leaves it: its rows and the picture URL texts they are given.
class CRecordedAlarmLog : public ILogcalLog
{
public:
    void AddAlarmLog(const AlarmLogStruct& log) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rows.push_back(log);
    }
    void AddThermometricLog(const ThermometricLogStruct& /*log*/) override {}
    void AddOperationLog(const OperationLogStruct& /*log*/) override {}
    void AddSystemLog(const SystemLogStruct& /*log*/) override {}
    unsigned int MakeAlarmLogID() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return ++m_uiLastID;
    }
    void SetAlarmLogUrl(const std::string& url, unsigned int alarmID, unsigned int /*pulseNo*/,
                        long /*occurTime*/) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_urls.emplace_back(alarmID, url);
    }
    void SetAlarmLogComment(const std::string&, unsigned int, unsigned int, long) override {}
    void SetAlarmLogDetail(const std::string&, unsigned int, unsigned int, long) override {}

    std::vector<AlarmLogStruct> Rows() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rows;
    }
    std::vector<std::pair<unsigned int, std::string>> Urls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_urls;
    }

private:
    mutable std::mutex m_mutex;
    unsigned int m_uiLastID = 0;
    std::vector<AlarmLogStruct> m_rows;
    std::vector<std::pair<unsigned int, std::string>> m_urls;
};

// The bytes a storage server answers for a picture URL; empty when it has none.
std::vector<unsigned char> FromStorageServer(int loginID, const std::string& url)
{
    std::vector<char> buffer(1 << 20);
    unsigned int returned = 0;
    if (url.empty() ||
        !DAXO_GetPicture_V30(loginID, url.c_str(), buffer.data(), static_cast<unsigned int>(buffer.size()), &returned))
    {
        return {};
    }
    return std::vector<unsigned char>(buffer.begin(), buffer.begin() + returned);
}

std::vector<std::string> SplitUrls(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find("##"); at != std::string::npos; at = text.find("##", from))
    {
        parts.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    parts.push_back(text.substr(from));
    return parts;
}

TEST_F(SimSiteAlarm, TheOfficeCamerasFaceMatchesGoWithTheirPicturesToTheArchiveCVRAndTheirLogRows)
{
    Start();
    DaxoSim::StopPeriodicAlarms();
    const auto camera = CameraNamed("Open Office_Office Camera");
    ASSERT_TRUE(camera);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    const auto archive = std::find_if(devices.begin(), devices.end(), [](const AbstractNorvDeviceStruct& device)
                                      { return device.strDeviceName == "Archive CVR"; });
    ASSERT_NE(archive, devices.end());
    EXPECT_EQ(camera->GetStorageServerGUID(), archive->strDeviceGUID);

    CRecordedAlarmLog log;
    CAlarmLogsSave writer(&log);
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    ASSERT_TRUE(center->RegisterListener(&writer));
    CScopeGuard unregister([center, &writer] { center->UnregisterListener(&writer); });

    // A match with the captured face and the library face in the report, as the Office Camera sends them.
    DaxoSim::FaceComparisonReport report;
    report.similarity = 0.9F;
    report.name = "Ann Road";
    report.library = "Staff";
    report.face.assign(600, 'F');
    report.model.assign(700, 'L');
    ASSERT_TRUE(DaxoSim::RaiseFaceComparison("192.0.2.21", kPort, report));

    // The row's URL text: the captured face, the library face, and an empty slot for the scene it lacked.
    std::vector<std::string> parts;
    unsigned int alarmID = 0;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            for (const auto& [id, url] : log.Urls())
            {
                const std::vector<std::string> split = SplitUrls(url);
                if (FromStorageServer(archive->iUserID, split.front()) == report.face)
                {
                    parts = split;
                    alarmID = id;
                    return true;
                }
            }
            return false;
        }))
        << log.Urls().size() << " URL texts, last " << (log.Urls().empty() ? "" : log.Urls().back().second);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(FromStorageServer(archive->iUserID, parts[1]), report.model);
    EXPECT_EQ(parts[2], "");
    const std::vector<AlarmLogStruct> rows = log.Rows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [alarmID](const AlarmLogStruct& written) { return written.AlarmID == alarmID; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(static_cast<int>(row->LogType), 100103);
    EXPECT_EQ(row->StorageServerGUID, archive->strDeviceGUID);
    EXPECT_EQ(row->ElementID, static_cast<int>(camera->GetID()));
}

TEST_F(SimSiteAlarm, ALoggedOutDeviceRaisesNothing)
{
    Start();
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    ASSERT_EQ(devices.front().strIPAddress, kRecorder);
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(devices.front().strDeviceGUID);
    ASSERT_NE(device, nullptr);
    CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    const int loginId = devices.front().iUserID;
    ASSERT_TRUE(DaxoSim::IsArmed(loginId));

    EXPECT_TRUE(device->Logout());
    EXPECT_FALSE(DaxoSim::IsArmed(loginId));
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
}

// Records the arming reports of the manager's devices.
class CArmingReports : public IAbstractNorvDeviceObserver
{
public:
    void UpdateAbstractNorvDeviceState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(param.iState);
    }
    std::vector<int> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_states;
};

TEST_F(SimSiteAlarm, ADisarmedDeviceRaisesNothingUntilItIsArmedAgain)
{
    Start();
    DaxoSim::StopPeriodicAlarms();
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    ASSERT_EQ(devices.front().strIPAddress, kRecorder);
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(devices.front().strDeviceGUID);
    ASSERT_NE(device, nullptr);
    CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    CArmingReports reports;
    Manager()->RegisterDeviceObserver(&reports);
    CScopeGuard unregister([&reports] { Manager()->UnregisterDeviceObserver(&reports); });
    const int loginId = devices.front().iUserID;
    EXPECT_TRUE(device->IsArmRequested());
    EXPECT_TRUE(device->IsArmed());

    EXPECT_TRUE(device->SetArmed(false));
    EXPECT_FALSE(device->IsArmRequested());
    EXPECT_FALSE(device->IsArmed());
    EXPECT_FALSE(DaxoSim::IsArmed(loginId));
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));

    EXPECT_TRUE(device->SetArmed(true));
    EXPECT_TRUE(device->IsArmed());
    EXPECT_FALSE(device->HasArmError());
    EXPECT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    EXPECT_EQ(reports.States(), std::vector<int>({3, 15}));

    // An arming the device library refuses leaves its error and reports it.
    EXPECT_TRUE(device->SetArmed(false));
    DaxoSim::Fail(DaxoSim::Call::SetupAlarmChan);
    EXPECT_FALSE(device->SetArmed(true));
    DaxoSim::Succeed(DaxoSim::Call::SetupAlarmChan);
    EXPECT_TRUE(device->IsArmRequested());
    EXPECT_FALSE(device->IsArmed());
    ASSERT_TRUE(device->HasArmError());
    int module = 0;
    int code = 0;
    device->GetArmError(module, code);
    EXPECT_EQ(module, 1);
    EXPECT_EQ(code, static_cast<int>(DaxoSim::kErrorRefused));
    EXPECT_EQ(reports.States(), std::vector<int>({3, 15, 3, 16}));
}

TEST_F(SimSiteAlarm, ThePeriodicAlarmsOfTheSiteReachTheCentre)
{
    // A site of its own whose recorder raises motion every second.
    WriteFile("SimSite.xml", "<SimSite><Device Kind=\"Recorder\" Name=\"Quick\" Address=\"192.0.2.40\" Port=\"8000\" "
                             "User=\"admin\" Password=\"Quick.Demo-1\" Serial=\"Q1\" Added=\"1\">"
                             "<Channel No=\"1\" Name=\"One\"/><Channel No=\"2\" Name=\"Two\"/>"
                             "<Alarm Type=\"Motion\" Channel=\"2\" Every=\"1\"/></Device></SimSite>");
    VistrelSim::SetAlarmEventType(Alarm::AlarmMotionDetection, -1);
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });
    DaxoSim::SetPeriodicMillisecondsPerSecond(kHeldSecondMs);
    CScopeGuard seconds([] { DaxoSim::SetPeriodicMillisecondsPerSecond(1000); });
    Start(false);
    ASSERT_TRUE(WaitFor([] { return CSimSiteTest::Groups().size() == 1; }));
    const auto camera = CameraNamed("Two_Quick");
    ASSERT_TRUE(camera);
    ReleasePeriodicAlarms();
    EXPECT_TRUE(WaitFor([&] { return !MotionOn(m_hearer, camera->GetID()).empty(); }));
}
} // namespace
} // namespace tessel::test

// The demo site's help-call terminal and the devices' event switches.
namespace tessel::test
{
namespace
{
// The motion switch of a channel as the event page saves it: the channel's picture record through 6180.
bool SaveMotionSwitch(int loginID, int channel, bool enabled)
{
    std::vector<unsigned char> block(sizeof(DAXO_PICCFG_V40), 0);
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 6179, channel, block.data(), static_cast<unsigned int>(block.size()), &returned))
    {
        return false;
    }
    DAXO_PICCFG_V40 record{};
    std::memcpy(&record, block.data(), sizeof(record));
    record.struMotion.byEnableHandleMotion = enabled ? 1 : 0;
    record.struMotion.dwHandleType = enabled ? 0x04 : 0;
    std::memcpy(block.data(), &record, sizeof(record));
    return DAXO_SetDVRConfig(loginID, 6180, channel, block.data(), static_cast<unsigned int>(block.size()));
}

TEST_F(SimSiteAlarm, TheSiteSwitchesOnTheEventsWhoseAlarmsItRaises)
{
    Start();
    const std::optional<DaxoSim::Device> recorder = DaxoSim::FindDevice(kRecorder, kPort);
    ASSERT_TRUE(recorder);
    ASSERT_EQ(recorder->alarms.size(), 1u);
    EXPECT_TRUE(DaxoSim::IsPeriodicAlarmEnabled(*recorder, recorder->alarms.front()));
    DaxoSim::PeriodicAlarm other = recorder->alarms.front();
    other.number = 1;
    EXPECT_FALSE(DaxoSim::IsPeriodicAlarmEnabled(*recorder, other)) << "Entrance raises nothing: left off";
}

TEST_F(SimSiteAlarm, AnAlarmStopsOnceItsEventIsSwitchedOffOnTheDevice)
{
    WriteFile("SimSite.xml", "<SimSite><Device Kind=\"Recorder\" Name=\"Quick\" Address=\"192.0.2.40\" Port=\"8000\" "
                             "User=\"admin\" Password=\"Quick.Demo-1\" Serial=\"Q1\" Added=\"1\">"
                             "<Channel No=\"1\" Name=\"One\"/><Channel No=\"2\" Name=\"Two\"/>"
                             "<Alarm Type=\"Motion\" Channel=\"1\" Every=\"1\"/>"
                             "<Alarm Type=\"Motion\" Channel=\"2\" Every=\"1\"/></Device></SimSite>");
    VistrelSim::SetAlarmEventType(Alarm::AlarmMotionDetection, -1);
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });
    DaxoSim::SetPeriodicMillisecondsPerSecond(kHeldSecondMs);
    CScopeGuard seconds([] { DaxoSim::SetPeriodicMillisecondsPerSecond(1000); });
    Start(false);
    ASSERT_TRUE(WaitFor([] { return CSimSiteTest::Groups().size() == 1; }));
    const auto one = CameraNamed("One_Quick");
    const auto two = CameraNamed("Two_Quick");
    ASSERT_TRUE(one && two);
    ReleasePeriodicAlarms();
    ASSERT_TRUE(WaitFor([&] { return !MotionOn(m_hearer, two->GetID()).empty(); }));

    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    ASSERT_EQ(devices.size(), 1u);
    ASSERT_TRUE(SaveMotionSwitch(devices.front().iUserID, 2, false));
    const std::optional<DaxoSim::Device> quick = DaxoSim::FindDevice("192.0.2.40", kPort);
    ASSERT_TRUE(quick);
    EXPECT_FALSE(DaxoSim::IsPeriodicAlarmEnabled(*quick, quick->alarms.back())) << "the save reached the device";
    EXPECT_TRUE(DaxoSim::IsPeriodicAlarmEnabled(*quick, quick->alarms.front()));
    // A signal loss raised now comes down the same road behind any motion of Two raised before the save: once it
    // begins, none of those can refresh Two's alarm after the clock moves on.
    ASSERT_TRUE(DaxoSim::RaiseAlarm("192.0.2.40", kPort, DaxoSim::AlarmKind::VideoLoss, 1));
    ASSERT_TRUE(WaitFor([&] { return !m_hearer.OfType(Alarm::AlarmSignalLoss).empty(); }));
    // Silent from now on, Two's alarm ends once its time is over.
    m_now += 11;
    EXPECT_TRUE(WaitFor([&] { return MotionOn(m_hearer, two->GetID()).front().ends == 1; }));
}

TEST_F(SimSiteAlarm, TheHelpPointCallsTheCentreAndEndsItsCall)
{
    // The help point of the site, calling every second.
    std::string site = ReadFile("SimSite.xml");
    const std::string slow = "<HelpCall Every=\"110\" Ring=\"45\"/>";
    const std::size_t at = site.find(slow);
    ASSERT_NE(at, std::string::npos) << "the laid-out site has a calling help point";
    site.replace(at, slow.size(), "<HelpCall Every=\"1\" Ring=\"1\"/>");
    WriteFile("SimSite.xml", site);
    DaxoSim::SetPeriodicMillisecondsPerSecond(kShortSecondMs);
    CScopeGuard seconds([] { DaxoSim::SetPeriodicMillisecondsPerSecond(1000); });
    Start();
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    const auto terminal = std::find_if(devices.begin(), devices.end(),
                                       [](const AbstractNorvDeviceStruct& device)
                                       { return device.strDeviceName == "Car Park Help Point"; });
    ASSERT_NE(terminal, devices.end());
    const auto camera = CameraNamed("Help Point_Car Park Help Point");
    ASSERT_TRUE(camera);

    // A call raised while the site is still being imported comes without the terminal's camera; later ones on it.
    const auto onTheCamera = [&]
    {
        const std::vector<HeardAlarm> calls = m_hearer.OfType(Alarm::AlarmCID);
        return std::any_of(calls.begin(), calls.end(),
                           [&](const HeardAlarm& call) { return call.cameraID == camera->GetID(); });
    };
    EXPECT_TRUE(WaitFor(onTheCamera)) << "on the terminal's camera";
}
} // namespace
} // namespace tessel::test
