#include "controller/DBOperation/WatchDog.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <zux/Sim.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace tessel::test
{
namespace
{
bool Journalled(const std::string& name, const std::string& args)
{
    const std::vector<Journal::Entry> entries = Journal::Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Journal::Entry& entry) { return entry.name == name && entry.args == args; });
}

// The journal's names from the first of name on.
std::vector<std::string> NamesFrom(const std::string& name)
{
    std::vector<std::string> names = Journal::Names();
    names.erase(names.begin(), std::find(names.begin(), names.end(), name));
    return names;
}

TEST(WatchDogTest, StopsAsSoonAsTheEventIsSet)
{
    const std::pair<const char*, std::function<bool(WatchDog&)>> stops[] = {
        {"UnInit", [](WatchDog& dog) { return dog.UnInit(); }},
        {"Reboot", [](WatchDog& dog) { return dog.Reboot(); }},
    };
    for (const auto& [name, stop] : stops)
    {
        SCOPED_TRACE(name);
        Journal::Clear();
        WatchDog dog;
        ASSERT_TRUE(dog.Init());
        CScopeGuard guard([&dog] { dog.UnInit(); });
        EXPECT_TRUE(stop(dog));
        // The thread's last wait ended by the event, not by its 5000 ms time-out.
        EXPECT_TRUE(Journalled("ZUX_WaitForSingleObject", "5000, 0"));
        EXPECT_FALSE(Journalled("ZUX_WaitForSingleObject", "5000, 1"));
        EXPECT_THAT(NamesFrom("ZUX_SetEvent"),
                    ::testing::ElementsAre("ZUX_SetEvent", "ZUX_WaitForSingleObject", "ZUX_Thread_Wait"));
        EXPECT_TRUE(stop(dog)); // a second stop has no thread to wait for
    }
}

TEST(WatchDogTest, WakesEveryFiveSecondsUntilStopped)
{
    // The 5000 ms asked is journalled; the wait itself ends sooner, so its time-out comes without five seconds.
    ZuxSim::SetLongestWait(50);
    CScopeGuard realWaits([] { ZuxSim::SetLongestWait(0); });
    Journal::Clear();
    WatchDog dog;
    ASSERT_TRUE(dog.Init());
    CScopeGuard guard([&dog] { dog.UnInit(); });
    EXPECT_TRUE(WaitFor([] { return Journalled("ZUX_WaitForSingleObject", "5000, 1"); }));
    guard.Undo();
    EXPECT_TRUE(Journalled("ZUX_WaitForSingleObject", "5000, 0"));
    EXPECT_EQ(Journal::Names().front(), "ZUX_CreateEvent");
}

TEST(WatchDogTest, ADogDestroyedRunningStopsItsThreadFirst)
{
    Journal::Clear();
    {
        WatchDog dog;
        ASSERT_TRUE(dog.Init());
        EXPECT_TRUE(dog.Init()); // one thread per dog
    }
    const std::vector<std::string> names = Journal::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ZUX_Thread_Create"), 1);
    EXPECT_THAT(NamesFrom("ZUX_SetEvent"),
                ::testing::ElementsAre("ZUX_SetEvent", "ZUX_WaitForSingleObject", "ZUX_Thread_Wait", "ZUX_CloseEvent"));
}
} // namespace
} // namespace tessel::test
