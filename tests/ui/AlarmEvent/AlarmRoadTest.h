#pragma once
// Fixture of the alarm road tests: the facade over the landed group manager with a fake maker-device manager,
// one group with a camera on channel "chan-1" of device "dev-guid" ("Hall"), a door, a card reader, an alarm input
// and a zone of that device, each with the linkage of its own event types; alarm events made with every value chosen.

#include "tests/logical/Groups/GroupTreeTest.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <Vistrel/Sim.h>

#include <QtCore/QObject>

#include <memory>
#include <string>

class CPublicClientController;

namespace Tessel
{
class CAlarmInfoEvent;
}

namespace tessel::test
{
class CAlarmRoadTest : public CGroupTreeTest
{
public:
    static constexpr const char* kDevice = "dev-guid";

    void SetUp() override;
    void TearDown() override;

    // A start of the camera's motion alarm (type 3), alarm ID 7, at 2026-01-02 03:04:05 local time.
    VistrelSim::AlarmEventValues CameraAlarm() const;
    // A device-level alarm of the device (no object).
    static VistrelSim::AlarmEventValues DeviceAlarm(int type);
    // A record as the listener would make it, for the model's own tests.
    static std::unique_ptr<Tessel::CAlarmInfoEvent> Record(const VistrelSim::AlarmEventValues& values,
                                                           const TriggerActionStruct& action, int act);
    static TriggerActionStruct Linkage(unsigned int soundID, bool email, bool video, unsigned int cameraID,
                                       bool enable = false);

    CGroupManagerDeletage m_groupsDelegate;
    CPublicClientController* m_controller = nullptr;
    GroupRef m_group;
    CameraRef m_camera;
    std::shared_ptr<FakeChannelData> m_channel;
    std::shared_ptr<FakeNorvDeviceData> m_device;
    std::shared_ptr<FakeAlarmInputData> m_input;
    unsigned int m_uiInputID = 0;
    std::shared_ptr<FakeRegionData> m_zone;
    std::shared_ptr<FakeACSDoorData> m_door;
    std::shared_ptr<FakeACSCardReaderData> m_reader;
};
} // namespace tessel::test
