#pragma once
// A site of help-call terminals through the plug-in host, with the facade, the alarm model and an administrator
// holding every right: "Help Point" (device type 149, one camera), "Twin Point" (type 149, two cameras) and
// "Plain Camera" (an ordinary camera).

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <string>

namespace tessel::test
{
class CHelpCallSiteTest : public CAlarmSiteTest
{
protected:
    static constexpr const char* kTerminal = "192.0.2.25";
    static constexpr const char* kTwin = "192.0.2.26";
    static constexpr const char* kPlain = "192.0.2.27";

    void SetUp() override;
    void TearDown() override;
    // Starts the site, the facade and the model.
    void StartSite();

    static AbstractNorvDeviceStruct DeviceAt(const std::string& address);
    static int LoginOf(const std::string& address) { return DeviceAt(address).iUserID; }
    static unsigned int CameraID(const std::string& name);
    // The record the device keeps for a read command.
    static std::vector<unsigned char> Block(const std::string& address, unsigned int command);
    static void SetBlock(const std::string& address, unsigned int command, const std::vector<unsigned char>& block);
    // The journalled calls of this name since the journal was cleared.
    static std::vector<std::string> Calls(const std::string& name);

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
};
} // namespace tessel::test
