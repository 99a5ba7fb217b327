#pragma once
// The face detection page over the demo site: the shared form on a frame of its own (the tab's rows of the
// client-action table added as the tab adds them), the seed schedule templates, an administrator of every
// right, and the Lobby NVR's cameras answering face detection in their capability.

#include "ui/EventManagement/FaceEventConfig.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include "tests/ui/EventManagement/EventFormUi.h"

#include <QtWidgets/QFrame>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class IAbstractNorvDevice;
}

namespace tessel::test
{
class CFacePageSiteTest : public CAlarmSiteTest
{
protected:
    static constexpr const char* kEntrance = "Entrance_Lobby NVR";
    static constexpr const char* kReception = "Reception_Lobby NVR";
    static constexpr const char* kGate = "Gate_Yard DVR";
    static constexpr const char* kOffice = "Open Office_Office Camera";
    static constexpr unsigned int kFaceRead = 3352;
    static constexpr unsigned int kFaceWrite = 3353;

    void SetUp() override;
    void TearDown() override;

    unsigned int CameraID(const std::string& name) const;
    static int ChannelOf(const std::string& name);
    // The device record of the camera's device; empty when its login is unknown.
    static AbstractNorvDeviceStruct DeviceOf(const std::string& name);
    // A record of the camera's channel and group as the simulated device keeps it.
    static std::vector<unsigned char> Kept(const std::string& name, unsigned int group);
    static void Keep(const std::string& name, unsigned int group, const tagDAXO_DETECT_FACE& record);
    // Logs the camera's device out and keeps it from logging in again.
    void TakeOffline(const std::string& name);
    // A page shown at its index of the stacked form, with the tables its device fills.
    struct PageTables
    {
        const char* name;
        CBaseEventConfig* page;
        int stacked;
        std::vector<CCheckTableWidget*> tables;
    };
    // Loads the page on the Entrance camera, whose tables list rows, then on the offline Gate camera, whose
    // device offers none of them.
    void ExpectNoRowsOffline(const PageTables& each);

    // Journal: the channel-group conditions of a command, "<login>, <command>, <channel>, <group>".
    static std::vector<std::string> Conditions(const char* call, unsigned int command);
    static int DVRReads(unsigned int command);
    std::vector<unsigned int> LoggedCameras() const;
    std::vector<std::string> Notices() const;

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    QFrame m_frame;
    Ui::CEventManagement m_ui;
    std::unique_ptr<CFaceEventConfig> m_pPage;
    std::vector<IAbstractNorvDevice*> m_copies;
};

// A face record with empty linked lists and the given maxima.
tagDAXO_DETECT_FACE FaceRecord(std::uint32_t maxOutput, std::uint32_t maxRecordChannel);
} // namespace tessel::test
