#include "logical/Alarm/AlarmFactoryHelper.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include "logical/Common/CallbackGuard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <Tamber/Singleton.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Task classes of these tests only, so that their pools start empty.
struct RawPoolProbe : CRawAlarmRecord<std::array<char, 16>>
{
};
using CPoolProbeTask = CRawAlarmTask<RawPoolProbe>;

struct RawProbe : CRawAlarmRecord<std::array<char, 16>>
{
    int iExtra = -1;
};
using CProbeTask = CRawAlarmTask<RawProbe>;

TEST(AlarmTaskPoolTest, GrowsByThirtyTwoThenSixtyFourAndReusesChunks)
{
    EXPECT_EQ(CPoolProbeTask::NextPoolBlockSize(), 32u);
    std::vector<CPoolProbeTask*> inFlight;
    for (int i = 0; i < 33; ++i)
    {
        inFlight.push_back(CPoolProbeTask::Take("probe", 0, [](const RawPoolProbe&) {}));
        ASSERT_NE(inFlight.back(), nullptr);
        // The first task made the first block; the 33rd the second.
        EXPECT_EQ(CPoolProbeTask::NextPoolBlockSize(), i < 32 ? 64u : 128u);
    }
    const std::set<CPoolProbeTask*> chunks(inFlight.begin(), inFlight.end());
    for (CPoolProbeTask* task : inFlight)
    {
        delete task;
    }
    inFlight.clear();
    for (int i = 0; i < 33; ++i)
    {
        inFlight.push_back(CPoolProbeTask::Take("probe", 0, [](const RawPoolProbe&) {}));
    }
    EXPECT_EQ(CPoolProbeTask::NextPoolBlockSize(), 128u);
    EXPECT_EQ(std::set<CPoolProbeTask*>(inFlight.begin(), inFlight.end()), chunks);
    for (CPoolProbeTask* task : inFlight)
    {
        delete task;
    }
}

TEST(AlarmTaskTest, TakeRecordTaskCopiesOrRefuses)
{
    DAXO_ALARMER alarmer;
    std::memset(&alarmer, 0, sizeof(alarmer));
    alarmer.lUserID = 9;
    char info[20];
    for (int i = 0; i < 20; ++i)
    {
        info[i] = static_cast<char>(i + 1);
    }
    const auto produce = [](const RawProbe&) {};

    CLogCapture log;
    // Longer records give their head; Exactly takes only the record's own length, and says nothing else.
    CProbeTask* task = TakeRecordTask<RawProbe>("probe", produce, 0x77, &alarmer, info, 20);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetRaw().iCommand, 0x77);
    EXPECT_EQ(task->GetRaw().GetLoginID(), 9);
    EXPECT_EQ(task->GetRaw().struRecord[15], 16);
    EXPECT_EQ(task->GetRaw().iExtra, -1);
    delete task;
    EXPECT_EQ(TakeRecordTask<RawProbe>("probe", produce, 0x77, &alarmer, info, 20, RecordLength::Exactly), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());

    EXPECT_EQ(TakeRecordTask<RawProbe>("probe", produce, 0x77, &alarmer, info, 15), nullptr);
    EXPECT_EQ(TakeRecordTask<RawProbe>("probe", produce, 0x77, nullptr, info, 16), nullptr);
    EXPECT_EQ(TakeRecordTask<RawProbe>("probe", produce, 0x77, &alarmer, nullptr, 16, RecordLength::Exactly), nullptr);
    EXPECT_THAT(log.LinesAt("ERROR"), SizeIs(3));
}

TEST(AlarmTaskTest, ProductionThatRunsOutOfMemoryDiscardsWhatItMade)
{
    CLogCapture log;
    int made = 0;
    CProbeTask* task = CProbeTask::Take("probe", 0,
                                        [&made](const RawProbe&)
                                        {
                                            std::vector<IAlarm*> alarms;
                                            CAlarmListGuard guard(alarms);
                                            AlarmFactoryHelper::AppendAlarm(
                                                alarms, new CNoneObjectAlarm(static_cast<Alarm::AlarmType>(1), "d", "d",
                                                                             Device::ENCODE_DEVICE, "p", 1));
                                            ++made;
                                            throw std::bad_alloc();
                                        });
    ASSERT_NE(task, nullptr);
    task->Exec(); // the record made is deleted by the guard (a leak would fail under the sanitizer)
    delete task;
    EXPECT_EQ(made, 1);
    EXPECT_THAT(log.LinesAt("ERROR"), SizeIs(1));
}

struct ThrowCase
{
    const char* name;
    std::function<void()> raise;
    const char* said; // in the log line
};

const ThrowCase kThrowCases[] = {
    {"StandardException", [] { throw std::runtime_error("Exceeded stackLimit"); }, "Exceeded stackLimit"},
    {"OtherException", [] { throw 7; }, "unknown exception"},
};

// Whatever a production throws ends in the task with one line naming the factory; the alarm work thread
// goes on with the next task.
TEST(AlarmTaskTest, ProductionThatThrowsIsCaughtWithALogLine)
{
    auto* loop = Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance();
    loop->Start();
    struct Stop
    {
        CMessageLoopForAlarmFactory* loop;
        ~Stop() { loop->Stop(); }
    } stop{loop};
    ASSERT_TRUE(loop->IsRunning());
    for (const ThrowCase& c : kThrowCases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        std::atomic<bool> next{false};
        ASSERT_TRUE(PostAlarmTask(CProbeTask::Take("CProbeFactory", 0, [&c](const RawProbe&) { c.raise(); })));
        ASSERT_TRUE(PostAlarmTask(CProbeTask::Take("CProbeFactory", 0, [&next](const RawProbe&) { next = true; })));
        ASSERT_TRUE(WaitFor([&] { return next.load(); }, std::chrono::seconds(30)));
        const auto lines = log.LinesAt("ERROR");
        ASSERT_THAT(lines, SizeIs(1));
        EXPECT_THAT(lines[0].message, HasSubstr("CProbeFactory"));
        EXPECT_THAT(lines[0].message, HasSubstr(c.said));
    }
}

// A library's callback entry ends every exception with one line, so none unwinds into the library.
TEST(CallbackGuardTest, EveryExceptionEndsWithALogLine)
{
    for (const ThrowCase& c : kThrowCases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        GuardCallback("[Probe]", "ProbeCallBack", c.raise);
        const auto lines = log.LinesAt("ERROR");
        ASSERT_THAT(lines, SizeIs(1));
        EXPECT_EQ(lines[0].category, "[Probe]");
        EXPECT_THAT(lines[0].message, HasSubstr("ProbeCallBack"));
        EXPECT_THAT(lines[0].message, HasSubstr(c.said));
    }
    CLogCapture log;
    bool ran = false;
    GuardCallback("[Probe]", "ProbeCallBack", [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(AlarmTaskTest, StoppedWorkThreadTakesNoTask)
{
    auto* loop = Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance();
    loop->Start();
    loop->Stop();
    bool ran = false;
    EXPECT_FALSE(PostAlarmTask(CProbeTask::Take("probe", 0, [&ran](const RawProbe&) { ran = true; })));
    loop->Start();
    loop->Stop();
    EXPECT_FALSE(ran);

    loop->Start();
    EXPECT_TRUE(PostAlarmTask(CProbeTask::Take("probe", 0, [&ran](const RawProbe&) { ran = true; })));
    loop->Stop();
    EXPECT_TRUE(ran);
}
} // namespace
} // namespace tessel::test
