#pragma once
// Fixture of the camera edit tests: the resource world with the plug-in host, a logged-in simulated recorder whose
// channels are the cameras' channels, the facade over a user who holds every right but those a test refuses (per
// camera too), and an application folder with its own example picture.

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include "controller/Plugin/GroupManagerDeletage.h"

#include <QtGui/QColor>

#include <functional>
#include <set>
#include <string>
#include <utility>

class CPublicClientController;

namespace tessel::test
{
// Refuses a right for one camera only, beside the rights refused for all.
class CCameraEditUsers : public CFakeUserConfig
{
public:
    CCameraEditUsers() : CFakeUserConfig(2, "op", UserRole::OPERATOR, true) {}
    bool VerifyCurrentUserPermission(Permission::Type type, int param, int other, const std::string& a,
                                     const std::string& b) const override
    {
        return m_refusedForCamera.count({static_cast<int>(type), param}) == 0 &&
               CFakeUserConfig::VerifyCurrentUserPermission(type, param, other, a, b);
    }
    std::set<std::pair<int, int>> m_refusedForCamera; // right, camera ID
};

class CCameraEditWorld : public CResourceModelTest
{
protected:
    static constexpr int kNormalDeviceType = 2100;
    static constexpr int kLiveModeDeviceType = 147;
    static const QColor kExampleColour;

    void SetUp() override;
    void TearDown() override;

    // A camera of the maker's device in group "Yard" on channel `number` of the logged-in recorder: online, device
    // type 147, with the key capability and the key "abc123"; `tweak` changes the channel before the camera is made.
    CameraRef AddCamera(int number, const std::function<void(FakeChannelData&)>& tweak = {});
    std::shared_ptr<FakeChannelData> Channel(int number) const { return m_channels.at(number); }
    // A picture file of one colour.
    static void WritePicture(const std::string& path, const QColor& colour, int width = 160, int height = 120);

    CCameraEditUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
    CPublicClientController* m_pFacade = nullptr;
    GroupRef m_yard;
    int m_iLogin = -1;
    std::map<int, std::shared_ptr<FakeChannelData>> m_channels;
};
} // namespace tessel::test
