#pragma once
// The alarm road over the demo site with its help-call terminal and an administrator of every right (the live
// view checks the right to preview): the terminal's record and camera, and help-call rows put into the alarm
// list as the alarm model makes them.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

namespace tessel::test
{
class CAlarmForHelpSiteTest : public CAlarmSiteTest
{
protected:
    static constexpr const char* kTerminalCamera = "Help Point_Car Park Help Point";

    // Starts the road and finds the terminal and its camera.
    void StartTerminal();
    // A begun help call of the terminal's camera, as the alarm list's newest row.
    void AddHelpCallRow(unsigned int alarmIndex, unsigned int cameraID);

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    AbstractNorvDeviceStruct m_terminal;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
};
} // namespace tessel::test
