#pragma once
// Fixture of the stream media server page tests: the resource-model world of the group tests with the maker's
// plug-in, the loaded server manager, and the UI data controller over a user whose rights the test chooses
// (camera rights per camera).

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
// Every right the test grants; camera rights are refused for the cameras listed.
class CSMSUsers : public CFakeUserConfig
{
public:
    CSMSUsers() : CFakeUserConfig(1, "op", UserRole::OPERATOR) {}

    bool VerifyCurrentUserPermission(Permission::Type type, int iParam, int, const std::string&,
                                     const std::string&) const override
    {
        const int right = static_cast<int>(type);
        return m_rights.count(right) > 0 && m_refusedCameras.count(iParam) == 0;
    }

    std::set<int> m_refusedCameras;
};

class CSMSWorld : public CResourceModelTest
{
protected:
    using SMSRef = CSMSManager::SMSRef;

    void SetUp() override
    {
        CResourceModelTest::SetUp();
        StartPlugins({"FakeManagerNorv.so"});
        Tamber::CSingleton<CSMSManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        m_users.m_rights = {302, 301, 5};
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
        Journal::Clear();
    }

    void TearDown() override
    {
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        Tamber::CSingleton<CSMSManager>::Instance()->UninitManager();
        CResourceModelTest::TearDown();
    }

    static CSMSManager* Servers() { return Tamber::CSingleton<CSMSManager>::Instance(); }

    static SMSRef AddServer(const std::string& name, const std::string& address, unsigned short port = 554)
    {
        return Servers()->CreateStreamMediaServer(name, address, port);
    }

    static std::vector<std::string> ServerNames()
    {
        std::vector<SMSRef> servers;
        Servers()->GetAllStreamMediaServers(servers);
        std::vector<std::string> names;
        for (const SMSRef& server : servers)
        {
            names.push_back(server->GetName());
        }
        return names;
    }

    // How often the facade wrote an operation log of that type.
    static int Logs(int type)
    {
        int count = 0;
        for (const auto& entry : Journal::Entries())
        {
            count += entry.name == "WriteLog" && entry.args == std::to_string(type) + ", -1" ? 1 : 0;
        }
        return count;
    }

    CSMSUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
    CPublicClientController* m_pFacade = nullptr;
};
} // namespace tessel::test
