#pragma once
// Fixture of the device tools' tests: the resource-model world with fake maker devices, the UI data controller
// over them with an administrator of every right, and the UI device manager made over its models.

#include "controller/Plugin/GroupManagerDeletage.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <Vistrel/Sim.h>

#include <memory>
#include <string>
#include <vector>

class CPublicClientController;

namespace tessel::test
{
class CToolsTest : public CResourceModelTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Called by SetUp before the controller lists the devices.
    virtual void AddDevices() {}

    std::shared_ptr<FakeNorvDeviceData> AddDevice(const std::string& guid, const std::string& name, int loginMode,
                                                  int loginID = 1);

    static CPublicClientController* Facade();
    // The texts of the notices of one kind, in order.
    static std::vector<std::string> Texts(VistrelSim::NoticeKind kind);
    // The operation log rows written ("type, object").
    static std::vector<std::string> LogRows();
    // The client configuration's edition number, in a document of the test's folder; TearDown gives the defaults
    // back.
    void SetEdition(int edition);

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
};
} // namespace tessel::test
