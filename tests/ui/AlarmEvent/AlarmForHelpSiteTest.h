#pragma once
// The alarm road over the demo site with its help-call terminal: the terminal's record and camera, and help-call
// rows put into the alarm list as the alarm model makes them.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "logical/Device/AbstractDeviceStruct.h"
#include "logical/System/IUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"

namespace tessel::test
{
// An operator who holds every right: the live view checks the right to preview.
class COperatorWithAllRights : public IUserConfig
{
public:
    bool VerifyCurrentUserPermission(Permission::Type, int, int, const std::string&, const std::string&) const override
    {
        return true;
    }
    bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const override;
    bool RegisterObserver(CUserConfigObserver*) override { return true; }
    bool AsyncUnregisterObserver(CUserConfigObserver*) override { return true; }
    bool SyncUnregisterObserver(CUserConfigObserver*) override { return true; }
};

class CAlarmForHelpSiteTest : public CAlarmSiteTest
{
protected:
    static constexpr const char* kTerminalCamera = "Help Point_Car Park Help Point";

    // Starts the site and the facade with an operator of every right, makes the alarm list and finds the
    // terminal and its camera.
    void StartTerminal();
    // A begun help call of the terminal's camera, as the alarm list's newest row.
    void AddHelpCallRow(unsigned int alarmIndex, unsigned int cameraID);

    COperatorWithAllRights m_operator;
    CUsersSystemManager m_system{&m_operator};
    AbstractNorvDeviceStruct m_terminal;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
};
} // namespace tessel::test
