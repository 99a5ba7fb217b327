/*
 * Checks that a destroy task keeps coming back on the notification loop until nobody else holds
 * the entity, and only then lets it go there. The probe entity notes its destruction and the
 * thread in a DestroyRecord, and the counting task shows how often the task ran. The fixture has
 * to start the loop before anything is posted.
 */
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/Entity.h"

#include "tests/support/Wait.h"

#include <Tamber/MessageLoop.h>
#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <atomic>

namespace
{
Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}

struct DestroyRecord
{
    std::atomic<bool> destroyed{false};
    std::atomic<bool> onNotifyThread{false};
};

class CProbeEntity : public tessel::CEntity
{
public:
    CProbeEntity(unsigned int id, DestroyRecord& record) : CEntity(id), m_record(record) {}

private:
    ~CProbeEntity() override
    {
        // The thread is noted before destroyed is set. The test waits for destroyed and then reads
        // this flag, so the other order could let it read too early.
        m_record.onNotifyThread = NotifyLoop()->IsCurrentThread();
        m_record.destroyed = true;
    }

    DestroyRecord& m_record;
};

// Counts the runs of the task.
class CCountingDestroyTask : public tessel::CDestroyEntityTask
{
public:
    CCountingDestroyTask(tessel::CEntity* entity, std::atomic<int>& runs) : CDestroyEntityTask(entity), m_runs(runs) {}

    void Exec() override
    {
        // Counts after the base run, so a count of 2 means two finished runs.
        CDestroyEntityTask::Exec();
        ++m_runs;
    }

private:
    std::atomic<int>& m_runs;
};

class DestroyEntityTaskTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(NotifyLoop()->Start()); }
    void TearDown() override { NotifyLoop()->Stop(); }
};

TEST_F(DestroyEntityTaskTest, WaitsForTheLastReferenceAndDestroysTheEntityOnTheNotificationThread)
{
    DestroyRecord record;
    std::atomic<int> runs{0};
    Tamber::CScopedRefptr<tessel::CEntity> held(new CProbeEntity(7, record));
    ASSERT_TRUE(held->IsValid());

    ASSERT_TRUE(NotifyLoop()->PostDelayTask(new CCountingDestroyTask(held.get(), runs)));
    // Already false while the caller still holds its reference: the entity stops being valid long
    // before it is destroyed.
    EXPECT_FALSE(held->IsValid());

    // Runs again and again while the caller still holds its reference; the entity stays readable.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return runs.load() >= 2; }));
    EXPECT_FALSE(record.destroyed);
    EXPECT_EQ(held->GetID(), 7u);

    held = nullptr;
    ASSERT_TRUE(tessel::test::WaitFor([&] { return record.destroyed.load(); }));
    EXPECT_TRUE(record.onNotifyThread);
}
} // namespace
