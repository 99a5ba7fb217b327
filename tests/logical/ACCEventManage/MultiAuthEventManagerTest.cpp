// The queue of multiple-authentication door requests: what a request takes from its door and the door's time-out,
// its process results and their notifications, the look-ups by position, and the observers on the notify loop.

#include "logical/ACCEventManage/MultiAuthEventManager.h"

#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Gantrel/MultiAuthParamsConfig.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Zebo/Sim.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CMultiAuthEvent;
using Tessel::CMultiAuthEventManager;
using Tessel::CMultiAuthEventMgrObserver;
using EventPtr = Tamber::CScopedRefptr<CMultiAuthEvent>;

constexpr const char* kHost = "acs-host";

Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}

CMultiAuthEventManager* Events()
{
    return Tamber::CSingleton<CMultiAuthEventManager>::Instance();
}

class CMarkTask : public Tamber::CTask
{
public:
    explicit CMarkTask(std::shared_ptr<std::atomic<bool>> done) : m_done(std::move(done)) {}
    void Exec() override { m_done->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_done;
};

bool Drain()
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    NotifyLoop()->PostTask(new CMarkTask(done));
    return WaitFor([&done] { return done->load(); });
}

// What an observer heard, as "state:guid"; it can leave the list from inside a notification.
class CHeard : public CMultiAuthEventMgrObserver
{
public:
    explicit CHeard(std::string name, std::vector<std::string>* order = nullptr, std::mutex* orderMutex = nullptr)
        : m_name(std::move(name)), m_order(order), m_orderMutex(orderMutex)
    {
    }
    void UpdateEventState(const Param& param) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_heard.push_back(std::to_string(param.state) + ":" + param.eventGuid);
        }
        if (m_order != nullptr)
        {
            std::lock_guard<std::mutex> lock(*m_orderMutex);
            m_order->push_back(m_name);
        }
        if (m_pLeaveWith != nullptr)
        {
            Events()->AsyncUnregisterObserver(m_pLeaveWith);
            m_pLeaveWith = nullptr;
        }
    }
    std::vector<std::string> Heard() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_heard;
    }
    CMultiAuthEventMgrObserver* m_pLeaveWith = nullptr;

private:
    std::string m_name;
    std::vector<std::string>* m_order;
    std::mutex* m_orderMutex;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_heard;
};

class MultiAuthEventManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(NotifyLoop()->Start());
        ZeboSim::Reset();
        m_norv.AddDevice(kHost, 1)->stRecord.strDeviceName = "East Gate";
        for (int door = 1; door <= 3; ++door)
        {
            m_norv.AddDoor(kHost, "door-" + std::to_string(door), door)->stRecord.strDoorName =
                "Door " + std::to_string(door);
        }
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
    }
    void TearDown() override
    {
        Events()->ClearEvents();
        EXPECT_TRUE(Drain());
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        ZeboSim::Reset();
        NotifyLoop()->Stop();
    }

    CFakeNorvDeviceManager m_norv{"norv-plugin"};
};

struct TimeoutCase
{
    const char* name;
    int storedTimeout; // -1: the host keeps none
    bool readFails;
    long age; // seconds between the event time and now; negative: in the future
    int expected;
};

TEST_F(MultiAuthEventManagerTest, ARequestTakesItsDoorAndTheTimeLeftOfTheDoorsTimeOut)
{
    const std::vector<TimeoutCase> cases = {
        {"fresh", 30, false, 0, 30},
        {"ten seconds old", 30, false, 10, 20},
        {"exactly expired", 30, false, 30, 0},
        {"older than its time-out", 30, false, 90, 30},
        {"in the future", 30, false, -100, 30},
        {"host keeps none", -1, false, 4, 6},
        {"read fails", 30, true, 0, 0},
    };
    for (const TimeoutCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZeboSim::Reset();
        if (c.storedTimeout >= 0)
        {
            ZeboSim::SetMultiAuthTimeout(kHost, 2, c.storedTimeout);
        }
        if (c.readFails)
        {
            ZeboSim::FailConfigRead(kHost, "4030", -1, 1, 9);
        }
        // The queue's own clock stands still, so that the age is exact.
        const time_t now = 2000000000;
        Events()->SetClock([] { return now; });
        const EventPtr event = Events()->CreateMultiAuthEvent("door-2", now - c.age);
        ASSERT_TRUE(event);
        const int expected = c.expected;
        EXPECT_EQ(event->GetInterval(), expected);
        std::string device;
        std::string door;
        int doorNo = 0;
        time_t when = 0;
        event->GetEventInfo(device, door, when);
        EXPECT_EQ(device, "East Gate");
        EXPECT_EQ(door, "Door 2");
        EXPECT_EQ(when, now - c.age);
        event->GetEventParam(device, doorNo);
        EXPECT_EQ(device, kHost);
        EXPECT_EQ(doorNo, 2);
        EXPECT_EQ(Events()->FindMultiAuthEvent(kHost, "door-2"), event);
        Events()->SetClock(nullptr);
        Events()->ClearEvents();
    }

    // A second later the same request has one second less, and then none: the boundary follows the clock.
    ZeboSim::Reset();
    ZeboSim::SetMultiAuthTimeout(kHost, 2, 30);
    time_t now = 2000000000;
    Events()->SetClock([&now] { return now; });
    CScopeGuard realClock([] { Events()->SetClock(nullptr); });
    const EventPtr counting = Events()->CreateMultiAuthEvent("door-2", now - 29);
    ASSERT_TRUE(counting);
    EXPECT_EQ(counting->GetInterval(), 1);
    ++now;
    EXPECT_EQ(counting->GetIntervalFromDev(2000000000 - 29), 0);
    ++now;
    EXPECT_EQ(counting->GetIntervalFromDev(2000000000 - 29), 30) << "older than its time-out: the whole time-out";
    Events()->ClearEvents();

    // Without the maker-device manager nothing is known of the door.
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    const EventPtr alone = Events()->CreateMultiAuthEvent("door-2", std::time(nullptr));
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->GetInterval(), -1);
    std::string device;
    int doorNo = 0;
    alone->GetEventParam(device, doorNo);
    EXPECT_TRUE(device.empty());
    EXPECT_EQ(doorNo, -1);

    // An unknown door: queued all the same, without countdown, and not found by its door.
    const EventPtr unknown = Events()->CreateMultiAuthEvent("door-9", std::time(nullptr));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->GetInterval(), -1);
    EXPECT_FALSE(Events()->FindMultiAuthEvent(kHost, "door-9"));
    EXPECT_EQ(Events()->FindMultiAuthEvent(unknown->GetEventGuid()), unknown);
}

TEST_F(MultiAuthEventManagerTest, TwoHostsReadOneAfterTheOtherKeepTheirOwnTimeOuts)
{
    m_norv.AddDevice("acs-host-2", 2)->stRecord.strDeviceName = "West Gate";
    m_norv.AddDoor("acs-host-2", "door-w2", 2)->stRecord.strDoorName = "Door 2";
    ZeboSim::SetMultiAuthTimeout(kHost, 2, 45);
    const time_t now = 2000000000;
    Events()->SetClock([] { return now; });
    CScopeGuard realClock([] { Events()->SetClock(nullptr); });

    const EventPtr east = Events()->CreateMultiAuthEvent("door-2", now);
    const EventPtr west = Events()->CreateMultiAuthEvent("door-w2", now);
    ASSERT_TRUE(east && west);
    EXPECT_EQ(east->GetInterval(), 45);
    EXPECT_EQ(west->GetInterval(), 10) << "the second host keeps none: no value of the first stands in";
    EXPECT_EQ(Events()->FindMultiAuthEvent("acs-host-2", "door-w2"), west);
    EXPECT_FALSE(Events()->FindMultiAuthEvent(kHost, "door-w2")) << "a door is found with its own device only";
}

TEST_F(MultiAuthEventManagerTest, TheDoorsTimeOutIsAskedOfItsHostThroughTheGatewaysConfiguration)
{
    ZeboSim::SetMultiAuthTimeout(kHost, 2, 30);
    ZeboSim::SetMultiAuthTimeout(kHost, 3, 50);
    const time_t now = 2000000000;
    Events()->SetClock([] { return now; });
    CScopeGuard realClock([] { Events()->SetClock(nullptr); });

    Journal::Clear();
    const EventPtr event = Events()->CreateMultiAuthEvent("door-2", now - 5);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetInterval(), 25);
    std::vector<std::string> reads;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "Zebo_GetDevConfig")
        {
            reads.push_back(entry.args);
        }
    }
    EXPECT_EQ(reads, std::vector<std::string>{"acs-host, 4030, 2"}) << "one read, of the event's own door";

    // The record goes in with its door and the default, and comes back with the door's time-out only.
    auto* config = Tamber::CSingleton<gnt::CMultiAuthParamsConfig>::Instance();
    gnt::MultiAuthConfigParameters record{3, 0, 10};
    ASSERT_TRUE(config->GetConfigParams(kHost, record));
    EXPECT_EQ(record.doorNo, 3);
    EXPECT_EQ(record.reserved, 0);
    EXPECT_EQ(record.timeout, 50);
    record = {1, 0, 10};
    ASSERT_TRUE(config->GetConfigParams(kHost, record));
    EXPECT_EQ(record.timeout, 10) << "a door the host keeps no time-out for leaves the default";
    EXPECT_FALSE(config->SetConfigParams(kHost, record)) << "the time-out is only read";

    // A refused read leaves no time and the gateway's error on the calling thread; so does a broken reply.
    ZeboSim::FailConfigRead(kHost, "4030", -1, 1, 9);
    Tamber::Error::SetLastError(0, 0);
    EXPECT_EQ(event->GetIntervalFromDev(now - 5), 0);
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 9}));
    ZeboSim::FailConfigRead(kHost, "4030", 0, 0, 0);
    ZeboSim::SetRawReply(kHost, "4030", "<table><data>");
    EXPECT_EQ(event->GetIntervalFromDev(now - 5), 0);
    ZeboSim::SetRawReply(kHost, "4030", "");
    EXPECT_EQ(event->GetIntervalFromDev(now - 5), 25) << "the host answers again";
}

struct ResultCase
{
    const char* name;
    bool startOpen;
    int startInterval;
    int result;
    bool awaiting;
    int processResult;
    int interval;
    const char* posted; // empty: nothing posted
};

TEST_F(MultiAuthEventManagerTest, ProcessResultsChangeTheRequestAndPostTheirNotification)
{
    const std::vector<ResultCase> cases = {
        {"reopen a timed-out one", false, 5, 1, true, 1, 5, "1"},
        {"time out an open one", true, 5, 2, false, 2, -1, "2"},
        {"time out with no time left", true, 0, 2, false, 2, 0, "2"},
        {"time out a closed one", false, 5, 2, false, 3, 5, ""},
        {"ignore", true, 5, 3, false, 3, 5, "3"},
        {"processed", true, 5, 4, false, 4, 5, "5"},
        {"exception", true, 5, 5, false, 5, 5, "6"},
        {"zero", true, 5, 0, true, 1, 5, ""},
        {"six", true, 5, 6, true, 1, 5, ""},
    };
    CHeard heard("heard");
    Events()->RegisterObserver(&heard);
    CScopeGuard leave([&heard] { Events()->SyncUnregisterObserver(&heard); });
    for (const ResultCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const EventPtr event = Events()->CreateMultiAuthEvent("door-1", std::time(nullptr));
        ASSERT_TRUE(event);
        if (!c.startOpen)
        {
            event->SetProcessResult(c.result == 1 ? Tessel::EVENT_TIMEOUT : Tessel::EVENT_IGNORED);
        }
        event->SetInterval(c.startInterval);
        ASSERT_TRUE(Drain());
        const size_t before = heard.Heard().size();
        event->SetProcessResult(static_cast<Tessel::EventProcessEnum>(c.result));
        ASSERT_TRUE(Drain());
        EXPECT_EQ(event->EventEnable(), c.awaiting);
        EXPECT_EQ(event->GetEventProcessResult(), c.processResult);
        EXPECT_EQ(event->GetInterval(), c.interval);
        const std::vector<std::string> now = heard.Heard();
        const std::vector<std::string> posted(now.begin() + static_cast<long>(before), now.end());
        if (*c.posted == '\0')
        {
            EXPECT_TRUE(posted.empty());
        }
        else
        {
            EXPECT_EQ(posted, std::vector<std::string>{std::string(c.posted) + ":" + event->GetEventGuid()});
        }
        Events()->ClearEvents();
    }
}

TEST_F(MultiAuthEventManagerTest, PositionsAndTheNextRequestAwaitingADecision)
{
    const EventPtr e1 = Events()->CreateMultiAuthEvent("door-1", std::time(nullptr));
    const EventPtr e2 = Events()->CreateMultiAuthEvent("door-2", std::time(nullptr));
    const EventPtr e3 = Events()->CreateMultiAuthEvent("door-3", std::time(nullptr));
    int position = 0;
    EXPECT_EQ(Events()->GetNextMultiAuthEvent(e1->GetEventGuid(), position), e2);
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(Events()->GetNextMultiAuthEvent(e3->GetEventGuid(), position));
    EXPECT_EQ(position, -1);
    EXPECT_FALSE(Events()->GetPreviousMultiAuthEvent(e1->GetEventGuid(), position));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(Events()->GetPreviousMultiAuthEvent(e3->GetEventGuid(), position), e2);
    EXPECT_EQ(position, 2);

    e1->SetProcessResult(Tessel::EVENT_IGNORED);
    e3->SetProcessResult(Tessel::EVENT_PROCESSED);
    EXPECT_EQ(Events()->GetValidEventCount(), 1);
    EXPECT_FALSE(Events()->GetNextValidMultiAuthEvent(e2->GetEventGuid(), position)) << "never the given one";
    EXPECT_EQ(position, -1);
    EXPECT_EQ(Events()->GetNextValidMultiAuthEvent(e3->GetEventGuid(), position), e2) << "wraps round";
    EXPECT_EQ(position, 2);
    EXPECT_EQ(Events()->GetNextValidMultiAuthEvent("no such guid", position), e2);

    Events()->RemoveEvent(e2->GetEventGuid());
    EXPECT_EQ(Events()->GetCurEventPos(e3->GetEventGuid()), 2);
    EXPECT_EQ(Events()->GetCurEventPos(e2->GetEventGuid()), -1);
    EXPECT_TRUE(e2->GetEventGuid().size() > 0) << "still usable while held";

    Events()->ClearEvents();
    std::vector<EventPtr> all{e1};
    EXPECT_FALSE(Events()->GetAllAuthEvent(all));
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(Events()->GetEventCount(), 0);
}

TEST_F(MultiAuthEventManagerTest, ARemovedOrClearedRequestIsInvalidButStaysWithItsHolder)
{
    CHeard heard("heard");
    ASSERT_TRUE(Events()->RegisterObserver(&heard));
    CScopeGuard leave([&heard] { Events()->SyncUnregisterObserver(&heard); });
    EventPtr e1 = Events()->CreateMultiAuthEvent("door-1", std::time(nullptr));
    EventPtr e2 = Events()->CreateMultiAuthEvent("door-2", std::time(nullptr));
    ASSERT_TRUE(e1 && e2);
    ASSERT_TRUE(Drain());

    Events()->RemoveEvent(e1->GetEventGuid());
    ASSERT_TRUE(Drain());
    EXPECT_EQ(heard.Heard().back(), "4:" + e1->GetEventGuid());
    EXPECT_FALSE(e1->IsValid());
    EXPECT_TRUE(e2->IsValid());
    EXPECT_EQ(Events()->GetEventCount(), 1);
    // The delayed destroy task holds it beside the test, and lets go only as its last holder.
    EXPECT_FALSE(e1->HasOneRef());
    std::string deviceGuid;
    std::string doorGuid;
    e1->GetGuids(deviceGuid, doorGuid);
    EXPECT_EQ(doorGuid, "door-1");
    e1 = nullptr;

    const std::size_t before = heard.Heard().size();
    Events()->ClearEvents();
    ASSERT_TRUE(Drain());
    EXPECT_EQ(heard.Heard().size(), before) << "clearing announces nothing";
    EXPECT_FALSE(e2->IsValid());
    EXPECT_EQ(Events()->GetEventCount(), 0);
    e2->GetGuids(deviceGuid, doorGuid);
    EXPECT_EQ(doorGuid, "door-2");
}

TEST_F(MultiAuthEventManagerTest, LaterObserversComeFirstAndOneLeavingDuringAPassIsNotCalledAgain)
{
    std::vector<std::string> order;
    std::mutex orderMutex;
    CHeard early("early", &order, &orderMutex);
    CHeard late("late", &order, &orderMutex);
    Events()->RegisterObserver(&early);
    Events()->RegisterObserver(&late);
    CScopeGuard leave(
        [&]
        {
            Events()->SyncUnregisterObserver(&late);
            Events()->SyncUnregisterObserver(&early);
        });
    // The later one, called first, takes the earlier one out in the middle of the pass.
    late.m_pLeaveWith = &early;
    const EventPtr event = Events()->CreateMultiAuthEvent("door-1", std::time(nullptr));
    ASSERT_TRUE(Drain());
    event->SetProcessResult(Tessel::EVENT_IGNORED);
    ASSERT_TRUE(Drain());
    {
        std::lock_guard<std::mutex> lock(orderMutex);
        EXPECT_EQ(order, (std::vector<std::string>{"late", "late"}));
    }
    EXPECT_TRUE(early.Heard().empty());
    Events()->RemoveEvent(event->GetEventGuid());
    ASSERT_TRUE(Drain());
    EXPECT_EQ(late.Heard().back(), "4:" + event->GetEventGuid());
}
// Holds its pass until released, and tells on which thread it ran.
class CHolding : public CMultiAuthEventMgrObserver
{
public:
    void UpdateEventState(const Param&) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_thread = std::this_thread::get_id();
        m_bInPass = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_bReleased; });
        m_bInPass = false;
        ++m_iCalls;
        if (m_bLeaveSelf)
        {
            Events()->AsyncUnregisterObserver(this);
        }
    }
    bool WaitInPass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_bInPass; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }
    bool InPass() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bInPass;
    }
    int Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iCalls;
    }
    std::thread::id Thread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread;
    }
    bool m_bLeaveSelf = false;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bInPass = false;
    bool m_bReleased = false;
    int m_iCalls = 0;
    std::thread::id m_thread;
};

TEST_F(MultiAuthEventManagerTest, PassesRunOnTheNotifyLoopAndASynchronousLeaveWaitsForTheRunningPass)
{
    CHolding holding;
    Events()->RegisterObserver(&holding);
    CScopeGuard leave(
        [&]
        {
            holding.Release();
            Events()->SyncUnregisterObserver(&holding);
        });
    const EventPtr event = Events()->CreateMultiAuthEvent("door-1", std::time(nullptr));
    ASSERT_TRUE(event);
    ASSERT_TRUE(holding.WaitInPass());
    EXPECT_NE(holding.Thread(), std::this_thread::get_id()) << "never inside the call";

    auto left = std::async(std::launch::async, [&] { return Events()->SyncUnregisterObserver(&holding); });
    EXPECT_EQ(left.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout) << "the pass still runs";
    holding.Release();
    ASSERT_EQ(left.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(left.get());
    EXPECT_FALSE(holding.InPass());
    event->SetProcessResult(Tessel::EVENT_IGNORED);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(holding.Calls(), 1) << "gone after the synchronous leave";
}

TEST_F(MultiAuthEventManagerTest, AnObserverLeavingItselfDuringItsUpdateIsGoneAfterwards)
{
    CHolding self;
    self.m_bLeaveSelf = true;
    self.Release();
    CHeard other("other");
    Events()->RegisterObserver(&other);
    Events()->RegisterObserver(&self);
    CScopeGuard leave(
        [&]
        {
            Events()->SyncUnregisterObserver(&self);
            Events()->SyncUnregisterObserver(&other);
        });
    const EventPtr event = Events()->CreateMultiAuthEvent("door-1", std::time(nullptr));
    ASSERT_TRUE(Drain());
    event->SetProcessResult(Tessel::EVENT_PROCESSED);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(self.Calls(), 1);
    EXPECT_EQ(other.Heard(), (std::vector<std::string>{"1:" + event->GetEventGuid(), "5:" + event->GetEventGuid()}))
        << "the others go on being called";
}
} // namespace
} // namespace tessel::test
