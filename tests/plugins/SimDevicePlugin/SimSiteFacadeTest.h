#pragma once
// The demo site with the facade over it, as the running client has it after the login: an administrator, the
// group manager, and the alarm listening of the device managers.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/GroupManagerDeletage.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace tessel::test
{
class CSimSiteFacadeTest : public CSimSiteTest
{
protected:
    void SetUp() override
    {
        CSimSiteTest::SetUp();
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        Start();
        m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
        m_pFacade->InitAlarmListener(Manager(), nullptr, nullptr, QueltManager(), nullptr, nullptr);
    }

    void TearDown() override
    {
        m_pFacade->UninitAlarmListener();
        m_pFacade->UninitController();
        Stop();
        delete m_pFacade;
        CSimSiteTest::TearDown();
    }

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
    CPublicClientController* m_pFacade = nullptr;
};
} // namespace tessel::test
