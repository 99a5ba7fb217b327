#include "ui/OxelApplication/ExitSharedMemory.h"

#include "tests/support/LogCapture.h"
#include "tests/support/OwnTemporaryFolder.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Segments.h"

#include <QtCore/QSharedMemory>
#include <QtCore/QSystemSemaphore>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tessel::test
{
namespace
{
using Tessel::CExitSharedMemory;

bool SegmentExists()
{
    QSharedMemory probe(CExitSharedMemory::Name());
    return probe.attach(QSharedMemory::ReadOnly);
}

// Each case names a segment of its own: the client's name is the same on the whole machine, and a client
// running there holds it.
class ExitSharedMemoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int count = 0;
        CExitSharedMemory::SetNameForTests(QStringLiteral("ipc_Tessel_exitsm_test_%1_%2").arg(::getpid()).arg(++count));
    }
    void TearDown() override { CExitSharedMemory::SetNameForTests(QString()); }
};

TEST(ExitSharedMemoryKeyTest, TheClientsSegmentNameIsFixed)
{
    EXPECT_STREQ(CExitSharedMemory::Key(), "ipc_Tessel_exitsm_681F6062-93D7-420A-B4A4-C7BB697236D3");
    EXPECT_EQ(CExitSharedMemory::Name(), QString::fromLatin1(CExitSharedMemory::Key()));
}

TEST_F(ExitSharedMemoryTest, SegmentExistsBetweenCreateAndDestory)
{
    CLogCapture log;
    CExitSharedMemory exit;
    CScopeGuard guard([&exit] { exit.Destory(); });
    exit.Destory();
    EXPECT_FALSE(SegmentExists());
    exit.Create();
    EXPECT_TRUE(SegmentExists());
    QSharedMemory probe(CExitSharedMemory::Name());
    ASSERT_TRUE(probe.attach(QSharedMemory::ReadOnly));
    EXPECT_GE(probe.size(), 64);
    probe.detach();
    exit.Create(); // a second Create is a no-op
    EXPECT_TRUE(log.LinesAt("ERROR").empty());
    exit.Destory();
    EXPECT_FALSE(SegmentExists());
}

TEST_F(ExitSharedMemoryTest, StaleSegmentOfACrashedRunIsReplaced)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Created and left behind without detaching, as a crashed client leaves it.
        auto* memory = new QSharedMemory(CExitSharedMemory::Name());
        _exit(memory->create(64) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    CLogCapture log;
    CExitSharedMemory exit;
    CScopeGuard guard([&exit] { exit.Destory(); });
    exit.Create();
    EXPECT_TRUE(log.LinesAt("ERROR").empty());
    EXPECT_TRUE(SegmentExists());
    exit.Destory();
    EXPECT_FALSE(SegmentExists());
}

TEST_F(ExitSharedMemoryTest, SegmentInUseIsLoggedAndStartUpGoesOn)
{
    QSharedMemory holder(CExitSharedMemory::Name());
    ASSERT_TRUE(holder.create(64));
    CLogCapture log;
    CExitSharedMemory exit;
    CScopeGuard guard([&exit] { exit.Destory(); });
    exit.Create();
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Failed to create ExitSharedMemory.");
    exit.Create();
    EXPECT_EQ(log.LinesAt("ERROR").size(), 1u);
}
// Creates `memory`, over a leftover of another run under the same system key if need be: such a segment goes
// when its last user lets go.
bool CreateOverLeftover(QSharedMemory& memory)
{
    if (memory.create(64))
    {
        return true;
    }
    QSharedMemory stale(memory.key());
    return memory.error() == QSharedMemory::AlreadyExists && stale.attach() && stale.detach() && memory.create(64);
}

// What a killed client left under its temporary folder's keys goes with the folder; a segment that a running
// process holds stays.
TEST(LeftoverSegmentsTest, WhatAKilledProcessLeftGoesAndWhatARunningOneHoldsStays)
{
    // Qt keys its segments by files in the temporary folder.
    const COwnTemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString left = QStringLiteral("tessel_left_%1").arg(::getpid());
    const QString held = QStringLiteral("tessel_held_%1").arg(::getpid());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Ended without a word, holding its semaphore, as a killed client ends.
        auto* memory = new QSharedMemory(left);
        auto* semaphore = new QSystemSemaphore(left, 1, QSystemSemaphore::Create);
        const bool made = CreateOverLeftover(*memory);
        _exit(made && semaphore->acquire() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QSharedMemory holder(held);
    ASSERT_TRUE(CreateOverLeftover(holder));
    // Whether the system still has what Qt keyed by the key file whose name begins with `prefix`.
    auto kept = [&folder](const std::string& prefix, bool semaphore)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
        {
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
            {
                const key_t key = QtKeyOf(entry.path());
                return semaphore ? semget(key, 0, 0) != -1 : shmget(key, 0, 0) != -1;
            }
        }
        return false;
    };
    ASSERT_TRUE(kept("qipc_sharedmemory_tesselleft", false));
    ASSERT_TRUE(kept("qipc_systemsem_tesselleft", true));

    RemoveLeftoverSegments(folder.path().toStdString());
    EXPECT_FALSE(kept("qipc_sharedmemory_tesselleft", false));
    EXPECT_FALSE(kept("qipc_systemsem_tesselleft", true));
    EXPECT_TRUE(kept("qipc_sharedmemory_tesselheld", false));
    EXPECT_TRUE(kept("qipc_systemsem_tesselheld", true));
    QSharedMemory again(left);
    EXPECT_TRUE(again.create(64)) << again.errorString().toStdString();
    again.detach();
    QSharedMemory probe(held);
    EXPECT_TRUE(probe.attach());
    probe.detach();
}
} // namespace
} // namespace tessel::test
