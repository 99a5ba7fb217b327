#include "tests/ui/AlarmEvent/AlarmRoadTest.h"

#include "ui/AlarmEvent/AlarmInfoEvent.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/RegionNode.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

namespace tessel::test
{
void CAlarmRoadTest::SetUp()
{
    CGroupTreeTest::SetUp();
    VistrelSim::ClearAlarmEventTypes();
    m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    m_controller->InitController(nullptr, nullptr, nullptr, &m_groupsDelegate);
    m_controller->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_device = m_norv.Device(kDevice);
    ASSERT_TRUE(m_device);
    m_group = NewGroup("Yard");
    m_channel = AddChannel("chan-1", 1);
    m_camera = Create(m_group, "chan-1");
    ASSERT_TRUE(m_camera);

    m_input = m_norv.AddAlarmInput(kDevice, "in-1", 2);
    m_input->stRecord.strAlarmInputName = "Gate contact";
    auto input = m_group->CreateAlarmInput(m_norv.FindAlarmInputByGUID("in-1"), kEnd);
    ASSERT_TRUE(input);
    m_uiInputID = input->GetID();

    m_zone = m_norv.AddRegion(kDevice, "reg-1", 4);
    m_zone->stRecord.strRegionName = "Fence zone";
    ASSERT_TRUE(m_group->CreateRegion(m_norv.FindRegionByGUID("reg-1"), kEnd));

    m_door = m_norv.AddDoor(kDevice, "door-1", 1);
    m_door->stRecord.strDoorName = "Main door";

    m_reader = m_norv.AddCardReader(kDevice, "reader-1", 1);
    m_reader->stRecord.strCardReaderName = "Entry reader";
}

void CAlarmRoadTest::TearDown()
{
    VistrelSim::ClearAlarmEventTypes();
    if (m_controller != nullptr)
    {
        m_controller->UninitAlarmListener();
        m_controller->UninitController();
        delete m_controller;
    }
    m_camera = nullptr;
    m_group = nullptr;
    CGroupTreeTest::TearDown();
}

VistrelSim::AlarmEventValues CAlarmRoadTest::CameraAlarm() const
{
    VistrelSim::AlarmEventValues values;
    values.uiAlarmID = 7;
    values.iAlarmType = 3;
    values.iObjectType = 1;
    values.uiCameraID = m_camera->GetID();
    values.uiLinkCameraID = m_camera->GetID();
    values.strObjectGUID = "chan-1";
    values.strDeviceGUID = kDevice;
    values.strDeviceName = QStringLiteral("recorder");
    values.strPluginID = kNorvPlugin;
    values.tAlarmTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch();
    values.tPulseTime = values.tAlarmTime;
    values.strAlarmDetail = QStringLiteral("motion in the yard");
    return values;
}

VistrelSim::AlarmEventValues CAlarmRoadTest::DeviceAlarm(int type)
{
    VistrelSim::AlarmEventValues values;
    values.uiAlarmID = 9;
    values.iAlarmType = type;
    values.iObjectType = 5;
    values.strDeviceGUID = kDevice;
    values.strDeviceName = QStringLiteral("recorder");
    values.strPluginID = kNorvPlugin;
    values.tAlarmTime = 1000;
    return values;
}

std::unique_ptr<Tessel::CAlarmInfoEvent> CAlarmRoadTest::Record(const VistrelSim::AlarmEventValues& values,
                                                                const TriggerActionStruct& action, int act)
{
    const auto pool = VistrelSim::MakeAlarmEvent(values);
    auto record = std::make_unique<Tessel::CAlarmInfoEvent>(pool.get(), action, act);
    record->m_strDeviceName = QStringLiteral("Hall");
    record->m_strObjectName = QStringLiteral("Cam1_Hall");
    record->m_strCIDCode = values.strCIDCode;
    record->m_vecSubChannelIDs = values.vecSubChannelIDs;
    record->m_iFireScanWaitMode = values.iFireScanWaitMode;
    return record;
}

TriggerActionStruct CAlarmRoadTest::Linkage(unsigned int soundID, bool email, bool video, unsigned int cameraID,
                                            bool enable)
{
    TriggerActionStruct action;
    action.TriggerAlarmSound = soundID != 0;
    action.TriggerSoundID = soundID;
    action.TriggerSendEmail = email;
    action.TriggerVideo = video;
    action.TriggerTVWall = video;
    action.TriggerCameraID = cameraID;
    action.TriggerEnable = enable;
    return action;
}
} // namespace tessel::test
