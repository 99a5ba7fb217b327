// The portable runtime's events, threads and file access checks.

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <zux/zux.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace
{
// Checks the portable runtime through its return codes: events that reset by themselves or stay
// set, a thread released by an event, and file access rights. Null handles and bad arguments have
// to come back as codes and not crash. Scope guards release events and threads when a check leaves
// a test early.
TEST(ZuxEventTest, AutomaticEventsResetOnTheWaitTheyEnd)
{
    ZUX_Event event = ZUX_CreateEvent(0);
    ASSERT_NE(event, nullptr);
    tessel::test::CScopeGuard close([event] { ZUX_CloseEvent(event); });
    EXPECT_EQ(ZUX_WaitForSingleObject(event, 0), ZUX_WAIT_TIMEOUT);
    EXPECT_EQ(ZUX_SetEvent(event), 0);
    EXPECT_EQ(ZUX_WaitForSingleObject(event, 0), ZUX_WAIT_OBJECT_0);
    EXPECT_EQ(ZUX_WaitForSingleObject(event, 0), ZUX_WAIT_TIMEOUT);

    ZUX_Event manual = ZUX_CreateEvent(1);
    ASSERT_NE(manual, nullptr);
    tessel::test::CScopeGuard closeManual([manual] { ZUX_CloseEvent(manual); });
    ZUX_SetEvent(manual);
    EXPECT_EQ(ZUX_WaitForSingleObject(manual, 0), ZUX_WAIT_OBJECT_0);
    EXPECT_EQ(ZUX_WaitForSingleObject(manual, 0), ZUX_WAIT_OBJECT_0);

    EXPECT_EQ(ZUX_WaitForSingleObject(nullptr, 0), -1);
    EXPECT_EQ(ZUX_SetEvent(nullptr), -1);
    EXPECT_EQ(ZUX_CloseEvent(nullptr), 0);
}

// Shared by the test and its thread. The flag is atomic because one writes it while the other
// reads it.
struct Handoff
{
    ZUX_Event go = nullptr;
    std::atomic<bool> waiting{false};
};

int WaitForGo(void* argument)
{
    auto* handoff = static_cast<Handoff*>(argument);
    handoff->waiting.store(true);
    // The value returned here comes out of ZUX_Thread_Wait(), so 42 shows that the event ended the
    // wait.
    return ZUX_WaitForSingleObject(handoff->go, ZUX_INFINITE) == ZUX_WAIT_OBJECT_0 ? 42 : -1;
}

TEST(ZuxThreadTest, AThreadWaitingOnAnEventEndsWhenItIsSet)
{
    Handoff handoff;
    handoff.go = ZUX_CreateEvent(0);
    ASSERT_NE(handoff.go, nullptr);
    tessel::test::CScopeGuard close([&handoff] { ZUX_CloseEvent(handoff.go); });
    ZUX_Thread thread = ZUX_Thread_Create(&WaitForGo, &handoff, nullptr);
    ASSERT_NE(thread, nullptr);
    // On an early exit the event is set first, or joining the thread could block forever. This
    // guard is declared after the one that closes the event, so it runs before it.
    tessel::test::CScopeGuard join(
        [&thread, &handoff]
        {
            ZUX_SetEvent(handoff.go);
            ZUX_Thread_Wait(thread);
        });
    // The flag is raised just before the wait starts. Setting the event a little early does no
    // harm, as it stays set until a wait takes it.
    EXPECT_TRUE(tessel::test::WaitFor([&handoff] { return handoff.waiting.load(); }));
    ZUX_SetEvent(handoff.go);
    int result = 0;
    EXPECT_EQ(ZUX_Thread_Wait(thread, &result), 0);
    thread = nullptr;
    // The thread has been joined already, so the guard must not join it again.
    join.Undo();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ZUX_Thread_Create(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(ZUX_Thread_Wait(nullptr), -1);
}

class ZuxAccessFileTest : public tessel::test::CAppFolderTest
{
};

TEST_F(ZuxAccessFileTest, ChecksExistenceAndRights)
{
    WriteFile("plain.txt", "x");
    // Replaces all permissions with read for the owner, which makes the execute check below fail.
    std::filesystem::permissions(PathOf("plain.txt"), std::filesystem::perms::owner_read);
    const std::string plain = PathOf("plain.txt");
    EXPECT_EQ(ZUX_AccessFile(plain.c_str(), ZUX_ACCESS_EXIST), 0);
    EXPECT_EQ(ZUX_AccessFile(plain.c_str(), ZUX_ACCESS_READ), 0);
    EXPECT_EQ(ZUX_AccessFile(plain.c_str(), ZUX_ACCESS_EXECUTE), -1);
    EXPECT_EQ(ZUX_AccessFile(PathOf("missing").c_str(), ZUX_ACCESS_EXIST), -1);
    EXPECT_NE(ZUX_GetLastError(), 0);
    EXPECT_EQ(ZUX_AccessFile(AppFolder().c_str(), ZUX_ACCESS_WRITE | ZUX_ACCESS_READ), 0);
    EXPECT_EQ(ZUX_AccessFile(PathOf("missing/plain.txt").c_str(), ZUX_ACCESS_WRITE), -1);
    EXPECT_EQ(ZUX_AccessFile(nullptr, ZUX_ACCESS_EXIST), -1);
    EXPECT_EQ(ZUX_AccessFile(plain.c_str(), 8), -1);
}
} // namespace
