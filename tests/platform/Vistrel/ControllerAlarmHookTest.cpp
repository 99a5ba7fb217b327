// The facade's listener at the alarm centre: given by whoever makes the facade, registered when listening starts and
// unregistered when it ends, never left behind at the alarm centre.

#include <Vistrel/PublicClientController.h>

#include "logical/Alarm/AlarmListener.h"
#include <PluginAPI/Plugin/IAlarmCenter.h>

#include "tests/support/IdleAlarmListener.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the alarm centre and writes down the calls in order. Listeners appear by number,
// so "register 0" is the first one made by the fixture.
class CRecordingAlarmCenter : public IAlarmCenter
{
public:
    bool RegisterListener(IAlarmListener* listener) override
    {
        calls.push_back("register " + Name(listener));
        return true;
    }
    bool UnregisterListener(IAlarmListener* listener) override
    {
        calls.push_back("unregister " + Name(listener));
        return true;
    }

    std::vector<std::string> calls;
    // A listener's index here is its number in the calls. The pointers are only compared, never
    // followed, so they may outlast their listeners.
    std::vector<const IAlarmListener*> names;

private:
    std::string Name(const IAlarmListener* listener) const
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            if (names[i] == listener)
            {
                return std::to_string(i);
            }
        }
        // Covers null too, so a call with a listener the test did not make shows up in the
        // comparison.
        return "?";
    }
};

class ControllerAlarmHookTest : public ::testing::Test
{
protected:
    std::shared_ptr<IAlarmListener> NewListener()
    {
        auto listener = std::make_shared<tessel::test::CIdleAlarmListener>();
        // Only the address is noted. The caller gets the sole ownership, which the test of the
        // listener's lifetime depends on.
        m_center.names.push_back(listener.get());
        return listener;
    }

    // Lives longer than the controllers, which are local to the test bodies and may still
    // unregister while they are destroyed.
    CRecordingAlarmCenter m_center;
};

TEST_F(ControllerAlarmHookTest, WithoutAListenerNothingIsRegistered)
{
    CPublicClientController controller;
    controller.InitController(nullptr, nullptr, &m_center, nullptr);
    controller.StartListenAlarm();
    controller.UninitAlarmListener();
    controller.UninitController();
    EXPECT_THAT(m_center.calls, IsEmpty());
}

TEST_F(ControllerAlarmHookTest, TheGivenListenerIsRegisteredOnceAndUnregisteredAtTheEnd)
{
    std::weak_ptr<IAlarmListener> held;
    {
        CPublicClientController controller;
        std::shared_ptr<IAlarmListener> listener = NewListener();
        held = listener;
        // Moved in, so that afterwards only the facade holds the listener and the weak pointer
        // tells when it lets go.
        controller.SetAlarmListener(std::move(listener));
        controller.InitController(nullptr, nullptr, &m_center, nullptr);
        EXPECT_THAT(m_center.calls, IsEmpty()) << "not before listening starts";
        controller.StartListenAlarm();
        // A second start while registered must not register again, or one alarm would reach the
        // listener twice.
        controller.StartListenAlarm();
        EXPECT_THAT(m_center.calls, ElementsAre("register 0"));
        controller.UninitAlarmListener();
        EXPECT_THAT(m_center.calls, ElementsAre("register 0", "unregister 0"));
        controller.UninitController();
        EXPECT_FALSE(held.expired()) << "the facade keeps it";
    }
    EXPECT_TRUE(held.expired()) << "it goes with the facade";
    // Destroying the facade after an orderly end adds no second unregister call.
    EXPECT_THAT(m_center.calls, ElementsAre("register 0", "unregister 0"));
}

TEST_F(ControllerAlarmHookTest, AListenerGivenWhileRegisteredTakesTheRegisteredOnesPlace)
{
    CPublicClientController controller;
    controller.SetAlarmListener(NewListener());
    controller.InitController(nullptr, nullptr, &m_center, nullptr);
    controller.StartListenAlarm();
    // No new start is needed. The old listener leaves before the new one enters, so the two are
    // never registered together. Both exist at this moment, so their addresses differ and the
    // numbers are reliable.
    controller.SetAlarmListener(NewListener());
    EXPECT_THAT(m_center.calls, ElementsAre("register 0", "unregister 0", "register 1"));

    // None given while registered: the old one leaves and nothing takes its place.
    controller.SetAlarmListener(nullptr);
    controller.UninitController();
    EXPECT_THAT(m_center.calls, ElementsAre("register 0", "unregister 0", "register 1", "unregister 1"));
}

TEST_F(ControllerAlarmHookTest, TheFacadeGoingUnregistersItsListener)
{
    {
        // Nothing is uninitialised by hand here: the destructor alone must unregister, or the
        // alarm centre would keep a pointer to a listener that is gone.
        CPublicClientController controller;
        controller.SetAlarmListener(NewListener());
        controller.InitController(nullptr, nullptr, &m_center, nullptr);
        controller.StartListenAlarm();
    }
    EXPECT_THAT(m_center.calls, ElementsAre("register 0", "unregister 0"));
}
} // namespace
