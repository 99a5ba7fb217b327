#pragma once
// A site with one access-control host of two doors behind the maker-device manager, a facade over the real
// settings with a super user and an operator without rights, the notify loop running and the stand-ins reset.

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/logical/System/SystemTableTest.h"

#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/System/UserConfig.h"

#include <Tamber/ScopedRefptr.h>

#include <QtCore/QString>

#include <string>
#include <vector>

class CPublicClientController;

namespace tessel::test
{
class CDoorRequestWorld : public CSystemTableTest
{
protected:
    static constexpr const char* kHost = "acs-host-1";
    static constexpr const char* kOtherHost = "acs-host-2";
    static constexpr const char* kDoor1 = "door-guid-1";
    static constexpr const char* kDoor2 = "door-guid-2";
    static constexpr const char* kForeignDoor = "door-guid-9";

    void SetUp() override;
    void TearDown() override;

    static Tessel::CMultiAuthEventManager* Events();
    // Logs in "root" (every right) or "op" (none).
    void LoginAs(const std::string& user);
    // Operation-log records of the type written since the last journal clear.
    static int LogRecords(int type);

    // The settings of the system manager, with the test's own users.
    class CSettings final : public ISystemManager
    {
    public:
        explicit CSettings(IUserConfig* users) : m_pUsers(users) {}
        ISystemConfig* GetSystemConfig() const override { return m_real.GetSystemConfig(); }
        IEmailConfig* GetEmailConfig() const override { return m_real.GetEmailConfig(); }
        IJoystickConfig* GetJoystickConfig() const override { return m_real.GetJoystickConfig(); }
        IKeyboardConfig* GetKeyboardConfig() const override { return m_real.GetKeyboardConfig(); }
        IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return m_real.GetUSBKeyboardConfig(); }
        IUserConfig* GetUserConfig() const override { return m_pUsers; }
        IUserConfigKelva* GetUserConfigKelva() const override { return m_real.GetUserConfigKelva(); }
        IToolbarConfig* GetToolbarConfig() const override { return m_real.GetToolbarConfig(); }

    private:
        CSystemManagerDelegate m_real;
        IUserConfig* m_pUsers;
    };

    CFakeNorvDeviceManager m_norv{"norv-plugin"};
    CUserConfig m_users;
    CSettings m_system{&m_users};
    CPublicClientController* m_controller = nullptr;
};
} // namespace tessel::test
