#pragma once
// The demo site through the plug-in host: a fresh application folder with the laid-out "Plugin.xml",
// "SimSite.xml" and the built plug-ins, the resource database's tables, the notification and alarm threads and
// the alarm centre running. Start() runs the host and waits for the queued import of the demo site.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "tests/support/AppFolderTest.h"

#include <Tamber/ScopedRefptr.h>

#include <atomic>
#include <cstddef>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
class IAbstractNorvDeviceManager;
class IAbstractQueltManager;
class IClientManagerPluginAPI;
} // namespace tessel

namespace tessel::test
{
// What the alarm centre told, per alarm: its type, camera, object GUID and how many pulses and ends.
struct HeardAlarm
{
    int type = -1;
    unsigned int cameraID = 0;
    std::string objectGUID;
    int pulses = 0;
    int ends = 0;
};

class CAlarmHearer : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override;
    void EndAlarm(const IAlarm* alarm) override;
    void AlarmPulseCallBack(const IAlarm* alarm) override;
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}

    // By alarm ID.
    std::map<unsigned int, HeardAlarm> Heard() const;
    // Those of one alarm type, by alarm ID.
    std::vector<HeardAlarm> OfType(int type) const;

private:
    mutable std::mutex m_mutex;
    std::map<unsigned int, HeardAlarm> m_heard;
};

class CSimSiteTest : public CAppFolderTest
{
public:
    using GroupRef = Tamber::CScopedRefptr<CGroup>;
    static std::vector<GroupRef> Groups();

protected:
    static constexpr const char* kPluginID = "NorvDevicePlugin";
    static constexpr const char* kQueltPluginID = "QueltDevicePlugin";
    // One group per device of the laid-out site: seven recorders, cameras and terminals (the traffic camera last),
    // one cloud camera and the alarm host with its zones.
    static constexpr std::size_t kSiteGroups = 9;
    // The devices the laid-out site adds to the client: those of the groups but the cloud camera, the storage
    // server and the two access controllers, which have no group.
    static constexpr std::size_t kSiteDevices = 11;

    void SetUp() override;
    void TearDown() override;

    // Loads the plug-ins; with importWanted, waits until the demo site's groups are there.
    void Start(bool importWanted = true);
    // Unloads the plug-ins and the group tree, and empties the simulated world, as the end of the process would.
    void Stop();

    static IAbstractNorvDeviceManager* Manager();
    static IAbstractQueltManager* QueltManager();
    static IClientManagerPluginAPI* Plugin();
    static std::vector<std::string> GroupNames();
    // "<group>/<node name>" of every camera, alarm input and output, in tree order.
    static std::vector<std::string> NodeNames();
    static Tamber::CScopedRefptr<CCamera> CameraNamed(const std::string& name);
    // The passwords the demo site file gives.
    std::vector<std::string> SeedPasswords() const;

    std::atomic<std::time_t> m_now{2000000000};
    CAlarmHearer m_hearer;

private:
    bool m_bStarted = false;
};
} // namespace tessel::test
