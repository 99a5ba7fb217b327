#pragma once
// A live-view controller over the simulated world: a recorder with four channels logged in, cameras of its
// channels that the preview library reads, the facade with a logged-in user whose refused rights a test
// chooses, and the notices and dialogs recorded instead of shown.

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/support/AppFolderTest.h"

#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"

#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/IUserConfig.h>

#include <Journal/Journal.h>

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CLiveViewController;
class CLiveViewMenuMgr;
class CPublicClientController;

namespace tessel::test
{
// The logged-in operator: every right, but those refused.
class CLiveViewUsers : public IUserConfig
{
public:
    // Refused on every camera.
    void Refuse(int right);
    // Refused on one camera.
    void Refuse(int right, unsigned int cameraID);
    void Clear();

    bool VerifyCurrentUserPermission(Permission::Type type, int iParam, int, const std::string&,
                                     const std::string&) const override;
    bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const override;
    bool RegisterObserver(CUserConfigObserver*) override { return true; }
    bool AsyncUnregisterObserver(CUserConfigObserver*) override { return true; }
    bool SyncUnregisterObserver(CUserConfigObserver*) override { return true; }

private:
    mutable std::mutex m_mutex;
    std::set<std::pair<int, int>> m_refused; // (right, camera ID or -1 for all)
};

class CLiveViewPlugin : public CLiveViewControllerPlugin
{
public:
    void Add(ICamera* camera) { m_cameras[camera->GetCameraID()] = camera; }
    void Remove(unsigned int cameraID) { m_cameras.erase(cameraID); }
    ICamera* ConverIdToPointer(unsigned int cameraID) const override;

private:
    std::map<unsigned int, ICamera*> m_cameras;
};

class CLiveViewWorldTest : public CAppFolderTest
{
protected:
    static constexpr const char* kRecorderAddress = "192.0.2.30";
    static constexpr unsigned short kPort = 8000;
    static constexpr int kChannels = 4;

    void SetUp() override;
    void TearDown() override;

    // A camera of the recorder's channel, known to the plug-in and the preview library.
    CLiveViewCamera& AddCamera(unsigned int cameraID, const std::string& name, int channel);
    // The controller of the test's play window; made once, deleted at TearDown or by DeleteController.
    CLiveViewController& Controller(bool withMenu = true);
    void DeleteController();
    CLiveViewMenuMgr* Menu() const { return m_pMenu; }

    // The journal entries of one name, their arguments in order.
    static std::vector<std::string> Calls(const std::string& name);
    // The operation log types written, in order.
    static std::vector<int> LogTypes();

    int LoginID() const { return m_iLogin; }

    CLiveViewUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CLiveViewPlugin m_plugin;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<QWidget> m_pPlayWindow;
    QWidget* m_pDisplay = nullptr;

private:
    std::vector<std::unique_ptr<CLiveViewCamera>> m_cameras;
    CLiveViewController* m_pController = nullptr;
    CLiveViewMenuMgr* m_pMenu = nullptr;
    int m_iLogin = -1;
};
} // namespace tessel::test
