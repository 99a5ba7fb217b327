#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/PluginManager.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <gtest/gtest.h>

namespace tessel::test
{
void CAlarmSiteTest::SetUp()
{
    CSimSiteTest::SetUp();
}

void CAlarmSiteTest::TearDown()
{
    m_pModel.reset();
    if (m_controller != nullptr)
    {
        m_controller->UninitAlarmListener();
        m_controller->UninitController();
        delete m_controller;
        m_controller = nullptr;
    }
    CSimSiteTest::TearDown();
}

void CAlarmSiteTest::StartRoad(std::size_t groups, ISystemManager* system)
{
    Start(false);
    ASSERT_TRUE(WaitFor([groups] { return Groups().size() == groups; })) << Groups().size();
    // Only the alarms the test raises.
    DaxoSim::StopPeriodicAlarms();
    m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    tessel::CControllerAlarmListener::Attach(*m_controller);
    m_controller->InitController(system, nullptr, &m_alarmDelegate,
                                 Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager());
    m_controller->InitAlarmListener(Manager(), nullptr, nullptr, nullptr, nullptr, nullptr);
    m_pModel = std::make_unique<Tessel::CAlarmModel>();
    m_controller->StartListenAlarm();
}
} // namespace tessel::test
