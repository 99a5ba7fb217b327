#pragma once
// The simulated recorder of the search world with an operator who holds every right, so that playback may
// start: the facade asks the operator's user store.

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/playwindow/controller/Playback/SearchWorld.h"

#include <PluginAPI/System/IUserConfig.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace tessel::test
{
class CPlaybackOperator : public IUserConfig
{
public:
    bool VerifyCurrentUserPermission(Permission::Type, int, int, const std::string&, const std::string&) const override
    {
        return true;
    }
    bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const override
    {
        id = 2;
        name = "op";
        role = UserRole::OPERATOR;
        return true;
    }
    bool RegisterObserver(CUserConfigObserver*) override { return true; }
    bool AsyncUnregisterObserver(CUserConfigObserver*) override { return true; }
    bool SyncUnregisterObserver(CUserConfigObserver*) override { return true; }
};

class CPlaybackWorldTest : public CSearchWorldTest
{
protected:
    void SetUp() override
    {
        CSearchWorldTest::SetUp();
        if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            facade->InitController(&m_system, nullptr, nullptr, nullptr);
        }
    }
    // Whatever plays must be gone before this runs.
    void TearDown() override
    {
        if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            facade->UninitController();
        }
        CSearchWorldTest::TearDown();
    }

private:
    CPlaybackOperator m_operator;
    CUsersSystemManager m_system{&m_operator};
};
} // namespace tessel::test
