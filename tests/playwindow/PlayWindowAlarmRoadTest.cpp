// The play-window alarm listener at the end of the road of one simulated alarm: motion on a recorder channel of
// the demo site marks that channel's camera and no other, a repeat or a pulse changes nothing, the end removes
// the mark.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/ClientAlarmEventReader.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using PlayWindowAlarmRoad = CSimSiteTest;
using Listener = OxelPlayWindow::CStreamPlayWindowAlarmListener;

const char* const kRecorder = "192.0.2.11";
constexpr unsigned short kPort = 8000;

struct Heard
{
    std::string channelGUID;
    std::string pluginID;
    int type = -1;
    bool start = false;
    QString name;
};

std::vector<int> Listed(Listener* listener, ICamera* camera)
{
    QList<QVariant> list;
    EXPECT_TRUE(listener->GetCameraAlarmType(camera, list));
    std::vector<int> types;
    for (const QVariant& entry : list)
    {
        types.push_back(entry.value<OxelPlayWindow::AlarmParam>().enumAlarmType);
    }
    return types;
}

TEST_F(PlayWindowAlarmRoad, AMotionAlarmOnACameraIsListedUntilItEnds)
{
    Start();
    // The seed's own periodic alarms would add alarms of their own.
    DaxoSim::StopPeriodicAlarms();
    const auto node = CameraNamed("Reception_Lobby NVR");
    ASSERT_TRUE(node);
    // Motion as a type without a linkage of its own, so the alarm keeps the channel's own camera.
    VistrelSim::SetAlarmEventType(Alarm::AlarmMotionDetection, -1);
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });

    CAlarmCenterDelegate alarmDelegate;
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    tessel::CControllerAlarmListener::Attach(*facade);
    CScopeGuard undo(
        [facade]
        {
            facade->UninitAlarmListener();
            facade->UninitController();
            delete facade;
        });
    facade->InitController(nullptr, nullptr, &alarmDelegate,
                           Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager());
    facade->InitAlarmListener(Manager(), nullptr, nullptr, nullptr, nullptr, nullptr);
    Listener* listener = Listener::Instance();
    std::vector<Heard> heard;
    QObject::connect(listener, &Listener::SignalUpdateAlarmState, facade,
                     [&heard](const std::string& guid, const std::string& pid, Alarm::AlarmType type, bool start,
                              const QString& name) {
                         heard.push_back({guid, pid, type, start, name});
                     });
    facade->StartListenAlarm();
    ICamera* camera = facade->GetICameraByID(node->GetID());
    ASSERT_NE(camera, nullptr);
    const auto other = CameraNamed("Lift Hall_Lobby NVR");
    ASSERT_TRUE(other);
    ICamera* otherCamera = facade->GetICameraByID(other->GetID());
    ASSERT_NE(otherCamera, nullptr);

    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    ASSERT_TRUE(WaitFor([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0].channelGUID, camera->GetChannelGUID());
    EXPECT_EQ(heard[0].pluginID, camera->GetPluginID());
    EXPECT_EQ(heard[0].type, Alarm::AlarmMotionDetection);
    EXPECT_TRUE(heard[0].start);
    EXPECT_EQ(Listed(listener, camera), std::vector<int>{Alarm::AlarmMotionDetection});
    EXPECT_TRUE(Listed(listener, otherCamera).empty()) << "another channel of the same recorder";

    // A repeat while active merges into the alarm; once the marker behind it on the same road is heard, the
    // repeat has been taken.
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 3));
    ASSERT_TRUE(WaitFor([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1].channelGUID, otherCamera->GetChannelGUID());
    EXPECT_EQ(Listed(listener, otherCamera), std::vector<int>{Alarm::AlarmMotionDetection});

    // A pulse of the active alarm, as the facade publishes one, changes nothing.
    CChannelAlarm pulseRecord(Alarm::AlarmMotionDetection, "recorder", "Lobby NVR", Device::ENCODE_DEVICE,
                              camera->GetPluginID(), m_now.load(), camera->GetChannelGUID(), "Reception", 0, 0);
    pulseRecord.SetCameraID(camera->GetCameraID());
    const auto pulse =
        tessel::ClientAlarmEventReader::Read(pulseRecord, Vistrel::CClientAlarmEventPool::ALARM_PULSE, QString());
    emit facade->SignalClientAlarmEvent(pulse.get());
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(Listed(listener, camera), std::vector<int>{Alarm::AlarmMotionDetection});

    // Silent long enough: the alarm ends.
    m_now += 11;
    ASSERT_TRUE(WaitFor([&] { return heard.size() == 4; }));
    const auto end = std::find_if(heard.begin() + 2, heard.end(),
                                  [&](const Heard& h) { return h.channelGUID == camera->GetChannelGUID(); });
    ASSERT_NE(end, heard.end());
    EXPECT_EQ(end->pluginID, camera->GetPluginID());
    EXPECT_EQ(end->type, Alarm::AlarmMotionDetection);
    EXPECT_FALSE(end->start);
    EXPECT_TRUE(Listed(listener, camera).empty());
    EXPECT_FALSE(listener->IsCameraAlarm(camera, Alarm::AlarmMotionDetection));
}
} // namespace
} // namespace tessel::test
