// One demo camera's motion alarm along the whole road into the alarm list, the device-offline notice from a
// device-library thread into the alarm centre, and the demo controller's door request with its door's time-out.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"

#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QBrush>

#include <gmock/gmock.h>

#include <thread>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmModel;
using AlarmSiteRoad = CAlarmSiteTest;

class CPlayed final : public Tessel::CAlarmSound
{
public:
    CPlayed(std::vector<std::string>& played, const QString& path) : m_played(played), m_path(path.toStdString()) {}
    void Play() override { m_played.push_back(m_path); }
    void Stop() override {}

private:
    std::vector<std::string>& m_played;
    std::string m_path;
};

TEST_F(AlarmSiteRoad, ADemoCamerasMotionAlarmBecomesARedRowThenItsStopRow)
{
    std::vector<std::string> played;
    Tessel::CAlarmSound::SetFactory([&played](const QString& path) { return std::make_unique<CPlayed>(played, path); });
    CScopeGuard sounds([] { Tessel::CAlarmSound::SetFactory(nullptr); });
    // Motion as a type without a linkage of its own: full linkage.
    VistrelSim::SetAlarmEventType(Alarm::AlarmMotionDetection, -1);
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });
    StartRoad();
    CAlarmModel& model = *m_pModel;
    model.SetAutoPreview(true);
    model.SetOpenVoice(true);
    std::vector<std::string> heard;
    QObject context;
    QObject::connect(&model, &CAlarmModel::SignalAlarmStatusChanged, &context,
                     [&](bool start) { heard.push_back(start ? "status:1" : "status:0"); });
    QObject::connect(&model, &CAlarmModel::SignalUpdateAlarm, &context,
                     [&](unsigned int n) { heard.push_back("update:" + std::to_string(n)); });
    QObject::connect(&model, &CAlarmModel::SignalAutoPreview, &context,
                     [&](unsigned int n) { heard.push_back("preview:" + std::to_string(n)); });
    QString body;
    QObject::connect(&model, &CAlarmModel::SignalAutoEmail, &context,
                     [&](const QString& subject, const QString& text)
                     {
                         heard.push_back("email:" + subject.toStdString());
                         body = text;
                     });

    const auto node = CameraNamed("Reception_Lobby NVR");
    ASSERT_TRUE(node);
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    const auto cell = [&](int column, int role = Qt::DisplayRole) { return model.index(0, column).data(role); };
    EXPECT_EQ(cell(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(cell(0, CAlarmModel::ROLE_SORT).toUInt(), 1001u);
    EXPECT_EQ(cell(2).toString(), QStringLiteral("Encode Device:Lobby NVR Reception_Lobby NVR"));
    EXPECT_EQ(cell(4).toString(), QStringLiteral("Motion Detection Alarm Start"));
    for (int column = 0; column < 9; ++column)
    {
        EXPECT_EQ(cell(column, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0)) << column;
    }
    for (int column : {5, 6, 7})
    {
        EXPECT_TRUE(cell(column, CAlarmModel::ROLE_ICON).isValid()) << column;
    }
    EXPECT_TRUE(cell(5, CAlarmModel::ROLE_USER).toBool());
    EXPECT_EQ(cell(5, CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt(), node->GetID()) << "full linkage, own camera";
    EXPECT_EQ(heard,
              (std::vector<std::string>{"status:1", "update:1", "preview:1", "email:Motion Detection Alarm Start"}));
    EXPECT_EQ(body, "Alarm Time: " + cell(1).toString() + "\nAlarm Source: " + cell(2).toString() +
                        "\nAlarm Detail: " + cell(3).toString());
    const CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(
        played,
        std::vector<std::string>{
            OxelGUIToolkit::GetTargetPathFile(QString::fromStdString(config->GetMotionSoundFile())).toStdString()});

    // A picture the facade announces later lands in the row.
    std::vector<std::string> urls;
    QObject::connect(&model, &CAlarmModel::SignalAlarmUrlUpdate, &context,
                     [&](unsigned int id, unsigned int pulse)
                     { urls.push_back(std::to_string(id) + ":" + std::to_string(pulse)); });
    ICamera* camera = m_controller->GetICameraByID(node->GetID());
    ASSERT_NE(camera, nullptr);
    const unsigned int alarmID = cell(5, CAlarmModel::ROLE_ALARM_ID).toUInt();
    emit m_controller->SignalClientAlarmEventUrl(alarmID, 0, camera->GetChannelGUID(),
                                                 QStringLiteral("http://192.0.2.11/picture/1"), 0, 1);
    EXPECT_EQ(cell(5, CAlarmModel::ROLE_PICTURE_URL).toString(), QStringLiteral("http://192.0.2.11/picture/1"));
    EXPECT_EQ(urls, std::vector<std::string>{std::to_string(alarmID) + ":0"});

    // Silent long enough: the alarm ends.
    heard.clear();
    m_now += 11;
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    EXPECT_EQ(cell(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(cell(4).toString(), QStringLiteral("Motion Detection Alarm Stop"));
    for (int column : {5, 6, 7})
    {
        EXPECT_FALSE(cell(column, CAlarmModel::ROLE_ICON).isValid()) << column;
    }
    EXPECT_EQ(heard, std::vector<std::string>{"status:0"});
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(AlarmSiteRoad, TheDeviceOfflineNoticeOfALibraryThreadReachesTheAlarmCentre)
{
    StartRoad();
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    ASSERT_FALSE(devices.empty());
    const int loginID = devices.front().iUserID;
    ASSERT_GE(loginID, 0);

    Tessel::CAlarmEventAlarmListener* listener = Tessel::CAlarmEventAlarmListener::Instance();
    std::vector<bool> status;
    bool offGuiThread = false;
    QObject context;
    QObject::connect(listener, &Tessel::CAlarmEventAlarmListener::SignalAlarmStatusChanged, &context,
                     [&](bool start)
                     {
                         offGuiThread = offGuiThread || QThread::currentThread() != context.thread();
                         status.push_back(start);
                     });
    std::thread library([this, loginID] { m_controller->SendDeviceOfflineAlarm(loginID, Alarm::AlarmDeviceOffline); });
    library.join();
    ASSERT_TRUE(WaitFor([&] { return !status.empty(); }));
    EXPECT_TRUE(status.front()) << "a pulse-type alarm's start only changes the status";
    EXPECT_FALSE(offGuiThread);
    // Only its pulses are rows.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex cell = m_pModel->index(row, CAlarmModel::COLUMN_PREVIEW);
        EXPECT_EQ(cell.data(CAlarmModel::ROLE_ALARM_TYPE).toInt(), Alarm::AlarmDeviceOffline);
        EXPECT_EQ(cell.data(CAlarmModel::ROLE_ACTION).toInt(), 2);
        EXPECT_EQ(cell.data(CAlarmModel::ROLE_DEVICE_GUID).toString().toStdString(), devices.front().strDeviceGUID);
    }
}
} // namespace
} // namespace tessel::test

// The demo's access controller asks for remote verification at its first door: the alarm model hands the request
// on to the panel's door dialog with the controller and the door.
namespace tessel::test
{
namespace
{
TEST_F(AlarmSiteRoad, TheAccessControllersDoorRequestReachesThePanelAsARemoteOpenRequest)
{
    std::string site = ReadFile("SimSite.xml");
    const std::string slow = "<Alarm Type=\"DoorRequest\" Door=\"1\" Every=\"75\"/>";
    const std::size_t at = site.find(slow);
    ASSERT_NE(at, std::string::npos) << "the laid-out site has a door asking for remote verification";
    site.replace(at, slow.size(), "<Alarm Type=\"DoorRequest\" Door=\"1\" Every=\"1\"/>");
    WriteFile("SimSite.xml", site);
    StartRoad();
    // The site's own periodic events, which the road stops.
    DaxoSim::StartPeriodicAlarms();
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    const auto controller =
        std::find_if(devices.begin(), devices.end(),
                     [](const AbstractNorvDeviceStruct& device) { return device.strDeviceName == "ACS Controller 1"; });
    ASSERT_NE(controller, devices.end());

    std::string deviceGUID;
    std::string doorGUID;
    time_t eventTime = 0;
    QObject context;
    QObject::connect(m_pModel.get(), &CAlarmModel::SignalMultiAuthenOpenDoor, &context,
                     [&](const std::string& device, const std::string& door, time_t when)
                     {
                         if (doorGUID.empty())
                         {
                             deviceGUID = device;
                             doorGUID = door;
                             eventTime = when;
                         }
                     });
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return !doorGUID.empty();
        }));
    EXPECT_EQ(deviceGUID, controller->strDeviceGUID);
    AbstractACSDoorStruct door;
    ASSERT_TRUE(Manager()->GetACSDoorStructByGUID(door, doorGUID));
    EXPECT_EQ(door.strDoorName, "Door 1");
    EXPECT_EQ(door.strDeviceGUID, controller->strDeviceGUID);

    // The request's door gives the operator the 30 seconds its controller keeps, counted from the request.
    auto* events = Tamber::CSingleton<Tessel::CMultiAuthEventManager>::Instance();
    events->SetClock([eventTime] { return eventTime; });
    CScopeGuard restore(
        [events]
        {
            events->SetClock(nullptr);
            events->ClearEvents();
        });
    const auto event = events->CreateMultiAuthEvent(doorGUID, eventTime);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetInterval(), 30);
    EXPECT_EQ(events->FindMultiAuthEvent(deviceGUID, doorGUID), event);
}
} // namespace
} // namespace tessel::test
