#include "tests/ui/AlarmEvent/DoorRequestWorld.h"

#include "logical/InterfaceSet.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"

#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
CSystemManager* Settings()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}
} // namespace

void CDoorRequestWorld::SetUp()
{
    CSystemTableTest::SetUp();
    StartNotifyLoop();
    Settings()->InitManager();
    m_users.InitConfig();
    ASSERT_NE(m_users.CreateUser("root", "p-root", UserRole::SUPER_USER), nullptr);
    ASSERT_NE(m_users.CreateUser("op", "p-op", UserRole::OPERATOR), nullptr);
    LoginAs("root");
    m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    m_controller->InitController(&m_system, nullptr, nullptr, nullptr);

    m_norv.AddDevice(kHost, 1)->stRecord.strDeviceName = "East Gate";
    m_norv.AddDevice(kOtherHost, 2)->stRecord.strDeviceName = "West Gate";
    m_norv.AddDoor(kHost, kDoor1, 1)->stRecord.strDoorName = "Door 1";
    m_norv.AddDoor(kHost, kDoor2, 2)->stRecord.strDoorName = "Door 2";
    m_norv.AddDoor(kOtherHost, kForeignDoor, 1)->stRecord.strDoorName = "Store";
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);

    ZeboSim::Reset();
    GantrelSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
}

void CDoorRequestWorld::TearDown()
{
    Events()->ClearEvents();
    EXPECT_TRUE(DrainNotifyLoop());
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    if (m_controller != nullptr)
    {
        m_controller->UninitController();
        delete m_controller;
    }
    m_users.UserLogout();
    m_users.UninitConfig();
    Settings()->UninitManager();
    OxelGUIToolkitSim::Reset();
    ZeboSim::Reset();
    GantrelSim::Reset();
    CSystemTableTest::TearDown();
}

Tessel::CMultiAuthEventManager* CDoorRequestWorld::Events()
{
    return Tamber::CSingleton<Tessel::CMultiAuthEventManager>::Instance();
}

void CDoorRequestWorld::LoginAs(const std::string& user)
{
    m_users.UserLogout();
    ASSERT_TRUE(m_users.UserLogin(user, "p-" + user));
}

int CDoorRequestWorld::LogRecords(int type)
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        count += entry.name == "WriteLog" && entry.args == std::to_string(type) + ", -1" ? 1 : 0;
    }
    return count;
}
} // namespace tessel::test
