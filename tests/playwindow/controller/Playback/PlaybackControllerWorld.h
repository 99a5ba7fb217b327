#pragma once
// A camera playback controller over the simulated recorder: the operator's rights held by a user store of the
// test's own, a window to play into, two short record files of channel 1, and the controller's own reports
// (its event records and the signals it emits) recorded in order on the GUI thread.

#include "tests/playwindow/controller/Playback/SearchWorld.h"

#include "tests/fakes/FakeUsersSystemManager.h"

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"

#include <PluginAPI/System/IUserConfig.h>

#include <Rekmo/PlaybackFile.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
// The operator holds every right but those refused (3 snapshot, 7 playback, 9 record).
class CPlaybackRights : public IUserConfig
{
public:
    void Refuse(int right) { m_refused.insert(right); }
    void GrantAll() { m_refused.clear(); }
    bool VerifyCurrentUserPermission(Permission::Type type, int, int, const std::string&,
                                     const std::string&) const override;
    bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const override;
    bool RegisterObserver(CUserConfigObserver*) override { return true; }
    bool AsyncUnregisterObserver(CUserConfigObserver*) override { return true; }
    bool SyncUnregisterObserver(CUserConfigObserver*) override { return true; }

private:
    std::set<int> m_refused;
};

// A camera whose device kind, rotation and channel the test chooses.
class CPlaybackCamera : public RekmoTest::CFakeCamera
{
public:
    explicit CPlaybackCamera(const CameraStruct& record) : CFakeCamera(record) {}
    Device::DeviceCategory GetDeviceCategoty() const override { return category; }
    int GetDeviceType() const override { return deviceType; }
    Stream::RotateType GetRotateType() const override { return rotation; }

    Device::DeviceCategory category = Device::ENCODE_DEVICE;
    int deviceType = 0;
    Stream::RotateType rotation = Stream::ROTATE_NORMAL;
};

// What one controller reported, in order.
class CControllerReports : public QObject
{
public:
    explicit CControllerReports(OxelPlayWindow::CBaseCameraPlaybackController& controller);
    std::vector<int> States() const { return m_states; }
    bool Has(int state) const;
    int Count(int state) const;
    std::vector<OxelPlayWindow::CPlaybackRemoteEvent> Events() const { return m_events; }
    std::vector<std::pair<int, int>> QueltExceptions() const { return m_quelt; }
    std::vector<long> OSDTimes() const { return m_osd; }
    int ParamChanges() const { return m_paramChanges; }

private:
    std::vector<int> m_states;
    std::vector<OxelPlayWindow::CPlaybackRemoteEvent> m_events;
    std::vector<std::pair<int, int>> m_quelt;
    std::vector<long> m_osd;
    int m_paramChanges = 0;
};

class CPlaybackControllerTest : public CSearchWorldTest
{
protected:
    static constexpr unsigned int kCameraID = 101;

    void SetUp() override;
    void TearDown() override;

    // A camera of channel 1 named "Hall"; the record may be changed before the first controller plays it.
    CPlaybackCamera& Hall();
    // A controller playing into its own window, with the camera and the files set.
    std::unique_ptr<OxelPlayWindow::CBaseCameraPlaybackController> Controller();
    std::vector<Rekmo::CPlaybackFile*> Files() const;
    // The journal's calls of that name, their arguments in order.
    static std::vector<std::string> Calls(const std::string& name);
    // Waits until the controller has handled a notice of that own state.
    static bool Handled(const CControllerReports& reports, int state);

    // The files: [10:00:00, 10:00:04] and [10:00:10, 10:00:14] of the 14th.
    long m_tBegin = 0;
    CPlaybackRights m_rights;
    CUsersSystemManager m_system{&m_rights};

private:
    std::vector<std::unique_ptr<Rekmo::CPlaybackFile>> m_files;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    std::unique_ptr<CPlaybackCamera> m_pHall;
};
} // namespace tessel::test
