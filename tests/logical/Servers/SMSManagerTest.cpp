/*
 * Takes the CSMSManager singleton and its servers through creation, modification, deletion,
 * reloading and concurrent use, and checks return values, last error codes, rows of the SMS table
 * and notifications. Two recorders turn each notification into a short string so that whole
 * sequences can be compared. Notifications are delivered on a thread of their own, so a test calls
 * DrainNotifications before it reads a recorder. Memory and table are checked separately, because
 * long names and the authentication flag differ between them.
 */
#include "logical/Entity/SMSManager.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/StreamMediaServer.h"

#include "tests/logical/Servers/ServersTest.h"
#include "tests/support/ScopeGuard.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace tessel;
using Lines = std::vector<std::string>;
using SMSRef = CSMSManager::SMSRef;

// The largest size_t value, passed to CCustomConfig::Init for the arguments a test does not want
// to set.
constexpr size_t kKeep = static_cast<size_t>(-1);

CSMSManager* Manager()
{
    return Tamber::CSingleton<CSMSManager>::Instance();
}

int LastCode()
{
    return Tamber::Error::GetLastError().code;
}

bool OnNotifyThread()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->IsCurrentThread();
}

// "<kind>:<server ID>" per notification; any call off the notification thread is counted apart.
class CManagerRecorder : public ISMSManagerObserver
{
public:
    void UpdateSMSManagerState(const Param& param) override
    {
        // The notification thread appends while the test thread may be reading, so both take the
        // lock. The string starts with the kind: "0:1" is server 1 created, "1:1" is server 1
        // deleted.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::to_string(param.iType) + ":" + std::to_string(param.uiSMSID));
        m_offThread += OnNotifyThread() ? 0 : 1;
    }
    Lines Get() const
    {
        // The copy is made under the lock, so the caller can compare it while further
        // notifications arrive.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    int OffThread() const { return m_offThread; }

private:
    mutable std::mutex m_mutex;
    Lines m_lines;
    int m_offThread = 0;
};

// "<server ID>:<kind>" per notification.
class CServerRecorder : public IStreamMediaServerObserver
{
public:
    void UpdateSMSState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The ID comes first here, the reverse of CManagerRecorder. Kind 0 is a change of name,
        // address or port, 1 of the protocol and 2 of authentication, so "1:2" means
        // authentication changed on server 1.
        m_lines.push_back(std::to_string(param.uiSMSID) + ":" + std::to_string(param.iType));
        m_offThread += OnNotifyThread() ? 0 : 1;
    }
    Lines Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    int OffThread() const { return m_offThread; }

private:
    mutable std::mutex m_mutex;
    Lines m_lines;
    int m_offThread = 0;
};

class SMSManagerTest : public test::CNotifyingServersTest
{
protected:
    void SetUp() override
    {
        // The base is set up before the observer is registered and torn down after it is removed.
        CNotifyingServersTest::SetUp();
        ASSERT_TRUE(Manager()->RegisterObserver(&m_managerRecorder));
    }
    void TearDown() override
    {
        // The manager is a singleton that outlives the fixture, while the recorder is a fixture
        // member, so the pointer has to be withdrawn before the fixture is destroyed.
        Manager()->SyncUnregisterObserver(&m_managerRecorder);
        EXPECT_EQ(m_managerRecorder.OffThread(), 0);
        CNotifyingServersTest::TearDown();
    }

    // A refusal is reported with its code but does not stop the test, so the result can be empty.
    // Check it with ASSERT_TRUE before using it.
    static SMSRef Create(const std::string& name, const std::string& address, unsigned short port)
    {
        SMSRef server = Manager()->CreateStreamMediaServer(name, address, port);
        EXPECT_TRUE(server) << name << " code " << LastCode();
        return server;
    }

    static std::vector<unsigned int> IDs()
    {
        std::vector<SMSRef> servers;
        EXPECT_TRUE(Manager()->GetAllStreamMediaServers(servers));
        std::vector<unsigned int> ids;
        for (const SMSRef& server : servers)
        {
            ids.push_back(server->GetID());
        }
        return ids;
    }

    CManagerRecorder m_managerRecorder;
};

TEST_F(SMSManagerTest, RefusedCreationsSetTheirCodeAndWriteNothing)
{
    SMSRef first = Create("Relay", "10.0.0.1", 8000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetID(), 1u);
    EXPECT_EQ(first->GetProtocolType(), Stream::PROTOCOL_TCP);
    EXPECT_FALSE(first->EnabledAuthentication());

    struct Case
    {
        std::string name;
        std::string address;
        unsigned short port;
        int code;
    };
    // An empty name, an empty address and port 0 each give 3. The last case is well formed but
    // repeats the address and port of the first server, which gives 108.
    const Case cases[] = {
        {"", "10.0.0.2", 8000, 3},
        {"N", "", 8000, 3},
        {"N", "10.0.0.2", 0, 3},
        {"Other", "10.0.0.1", 8000, 108}, // another name does not matter
    };
    for (const Case& c : cases)
    {
        // Reset for each case, so a code left by the previous one cannot pass for this one's.
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(Manager()->CreateStreamMediaServer(c.name, c.address, c.port)) << c.name << "@" << c.address;
        EXPECT_EQ(LastCode(), c.code) << c.name << "@" << c.address << ":" << c.port;
    }
    EXPECT_EQ(RowCount("SMS"), 1);

    // IsValid is stricter than creation. It refuses a name already in use even with a free
    // address, and an address and port already in use even with a free name, whereas the second
    // "Relay" below is created without trouble.
    EXPECT_FALSE(Manager()->IsValid("Relay", "10.9.9.9", 1));
    EXPECT_FALSE(Manager()->IsValid("N", "10.0.0.1", 8000));
    EXPECT_TRUE(Manager()->IsValid("N", "10.0.0.1", 8001));

    SMSRef second = Create("Relay", "10.0.0.1", 8001); // same address, another port
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetID(), 2u);
    EXPECT_EQ(Manager()->FindStreamMediaServerByID(2), second);
    // Comparing the whole row also shows that it has no column for authentication.
    EXPECT_EQ(StoredRow("SMS", 2),
              (std::map<std::string, std::string>{
                  {"ID", "2"}, {"Name", "Relay"}, {"Address", "10.0.0.1"}, {"Port", "8001"}, {"Protocol", "0"}}));
    DrainNotifications();
    // Only the two successful creations were announced; the four refused ones told nobody.
    EXPECT_EQ(m_managerRecorder.Get(), (Lines{"0:1", "0:2"}));
}

TEST_F(SMSManagerTest, TheServerPastTheLimitIsRefusedWith118)
{
    // Ports 8000 to 8015 on one address keep the 16 servers distinct, so none is refused as a
    // duplicate.
    for (unsigned short i = 0; i < 16; ++i)
    {
        ASSERT_TRUE(Create("S" + std::to_string(i), "10.0.0.1", static_cast<unsigned short>(8000 + i)));
    }
    // Valid in every other respect, so only the limit of 16 can refuse it.
    EXPECT_FALSE(Manager()->CreateStreamMediaServer("Fresh", "10.7.7.7", 554));
    EXPECT_EQ(LastCode(), 118);
    EXPECT_FALSE(Manager()->CreateStreamMediaServer("", "", 0)); // the limit is checked first
    EXPECT_EQ(LastCode(), 118);
    EXPECT_EQ(Manager()->GetStreamMediaServerCount(), 16u);
    EXPECT_EQ(IDs(), (std::vector<unsigned int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(RowCount("SMS"), 16);
}

TEST_F(SMSManagerTest, ModificationsWriteTheRowAndTellOnlyRealChanges)
{
    SMSRef a = Create("A", "10.0.0.1", 8000);
    SMSRef b = Create("B", "10.0.0.2", 8000);
    ASSERT_TRUE(a && b);
    CServerRecorder recorder;
    ASSERT_TRUE(a->RegisterObserver(&recorder));
    // Declared after the recorder and so destroyed before it. The server therefore drops its
    // pointer in time, even when a failed ASSERT leaves the test early.
    tessel::test::CScopeGuard unregisterRecorder([&] { a->SyncUnregisterObserver(&recorder); });

    EXPECT_TRUE(a->ModifyBasicInfo("B", "10.0.0.1", 8000)); // another server's name is allowed
    EXPECT_TRUE(a->ModifyBasicInfo("B", "10.0.0.1", 8000)); // nothing changes: nothing told
    struct Case
    {
        std::string address;
        unsigned short port;
        int code;
    };
    for (const Case& c : {Case{"10.0.0.1", 0, 3}, Case{"", 8000, 3}, Case{"10.0.0.2", 8000, 108}})
    {
        EXPECT_FALSE(a->ModifyBasicInfo("X", c.address, c.port)) << c.address << ":" << c.port;
        EXPECT_EQ(LastCode(), c.code) << c.address << ":" << c.port;
    }
    // A refused call applies nothing, not even the name "X", which was acceptable by itself.
    EXPECT_EQ(a->GetName(), "B");
    EXPECT_EQ(a->GetAddress(), "10.0.0.1");
    EXPECT_EQ(a->GetPort(), 8000);

    EXPECT_TRUE(a->ModifyBasicInfo("A2", "10.0.0.3", 9000));
    a->ModifyProtocolType(Stream::PROTOCOL_UDP);
    // Setting the current value again must not notify; the repeated SetAuthEnabled below checks
    // the same.
    a->ModifyProtocolType(Stream::PROTOCOL_UDP);
    a->SetAuthEnabled(true);
    a->SetAuthEnabled(true);

    const StreamMediaServerStruct record = a->ToStruct();
    EXPECT_EQ(record.uiSMSID, a->GetID());
    EXPECT_EQ(record.strName, "A2");
    EXPECT_EQ(record.strAddress, "10.0.0.3");
    EXPECT_EQ(record.usPort, 9000);
    EXPECT_EQ(record.eProtocolType, Stream::PROTOCOL_UDP);
    EXPECT_EQ(StoredRow("SMS", a->GetID()),
              (std::map<std::string, std::string>{
                  {"ID", "1"}, {"Name", "A2"}, {"Address", "10.0.0.3"}, {"Port", "9000"}, {"Protocol", "1"}}));
    EXPECT_EQ(b->GetName(), "B");

    DrainNotifications();
    // Two basic changes (A to B, then A2 with its new address and port), one protocol change and
    // one authentication change. The three repeats and the three refusals add nothing.
    EXPECT_EQ(recorder.Get(), (Lines{"1:0", "1:0", "1:1", "1:2"}));
    EXPECT_EQ(recorder.OffThread(), 0);
}

TEST_F(SMSManagerTest, DeletionTellsTheObserversAndLeavesHeldServersReadableButFrozen)
{
    SMSRef a = Create("A", "10.0.0.1", 8000);
    ASSERT_TRUE(Create("B", "10.0.0.2", 8000));
    ASSERT_TRUE(a);

    ASSERT_TRUE(Manager()->DeleteStreamMediaServer(1));

    EXPECT_FALSE(Manager()->FindStreamMediaServerByID(1));
    EXPECT_EQ(IDs(), (std::vector<unsigned int>{2}));
    EXPECT_TRUE(StoredRow("SMS", 1).empty());
    // The reference held by the test keeps the object alive after deletion. Its getters still
    // answer, but a modification fails with 2 even though the new address is free.
    EXPECT_FALSE(a->IsValid());
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_FALSE(a->ModifyBasicInfo("A", "10.0.0.9", 8000));
    EXPECT_EQ(LastCode(), 2);
    // Its old address and port are free again.
    EXPECT_TRUE(Create("C", "10.0.0.1", 8000));

    Tamber::Error::SetLastError(0, 77);
    // An unknown ID is refused without touching the last error code, so the marker 77 stays.
    EXPECT_FALSE(Manager()->DeleteStreamMediaServer(99));
    EXPECT_EQ(LastCode(), 77);

    DrainNotifications();
    // The server created after the deletion gets ID 3, one more than the largest ID left in the
    // table, so the freed ID 1 is not reused.
    EXPECT_EQ(m_managerRecorder.Get(), (Lines{"0:1", "0:2", "1:1", "0:3"}));
}

TEST_F(SMSManagerTest, SavedServersLoadAtInitAndUninitLetsThemGo)
{
    Manager()->InitManager();
    EXPECT_TRUE(Manager()->IsInitedManager());
    // Longer than the 64 characters the table keeps: the object shows all 70 until it is loaded
    // again.
    const std::string longName(70, 'n');
    SMSRef a = Create(longName, "10.0.0.1", 8000);
    ASSERT_TRUE(a && Create("B", "10.0.0.2", 8000));
    a->ModifyProtocolType(Stream::PROTOCOL_UDP);
    a->SetAuthEnabled(true);
    EXPECT_EQ(a->GetName(), longName);

    Manager()->UninitManager();
    EXPECT_FALSE(Manager()->IsInitedManager());
    EXPECT_EQ(Manager()->GetStreamMediaServerCount(), 0u);
    EXPECT_EQ(a->GetName(), longName) << "a held server stays readable";
    // The manager's list is empty at this point, yet the server gets ID 3, because the next ID is
    // taken from the table, where rows 1 and 2 remain.
    SMSRef early = Create("C", "10.0.0.3", 8000); // before loading: kept through it

    Manager()->InitManager();
    // A repeated call must not load the rows again, or the IDs would appear twice in the list.
    Manager()->InitManager();
    EXPECT_EQ(IDs(), (std::vector<unsigned int>{1, 2, 3}));
    SMSRef loaded = Manager()->FindStreamMediaServerByID(1);
    ASSERT_TRUE(loaded);
    // Loading builds new objects from the rows, so the server held since before UninitManager is
    // no longer the one the manager returns.
    EXPECT_NE(loaded, a);
    EXPECT_EQ(loaded->GetName(), std::string(64, 'n'));
    EXPECT_EQ(loaded->GetAddress(), "10.0.0.1");
    EXPECT_EQ(loaded->GetPort(), 8000);
    EXPECT_EQ(loaded->GetProtocolType(), Stream::PROTOCOL_UDP);
    // It was switched on before the reload, but the row does not hold the flag, so it comes back
    // off. The protocol is stored and survives.
    EXPECT_FALSE(loaded->EnabledAuthentication());
    EXPECT_EQ(Manager()->FindStreamMediaServerByID(3), early);

    DrainNotifications();
    EXPECT_EQ(m_managerRecorder.Get(), (Lines{"0:1", "0:2", "0:3"})) << "loading tells nobody";
}

TEST_F(SMSManagerTest, ConcurrentCreationsTakeDistinctIDs)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 5;
    // Raises the server limit to 8 * 5 = 40; with the 16 seen above, most of the threads'
    // creations would be refused.
    Tamber::CSingleton<CCustomConfig>::Instance()->Init(kKeep, kKeep, kKeep, kThreads * kEach, kKeep, kKeep, nullptr);
    std::vector<std::thread> threads;
    std::mutex idsMutex;
    // A multiset keeps repeats, so two servers given the same ID would show. A refused creation is
    // entered as 0.
    std::multiset<unsigned int> ids;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < kEach; ++i)
                {
                    // Each thread has five ports of its own, from 1000 for the first up to 1039
                    // for the last, so no creation is refused as a duplicate.
                    const auto port = static_cast<unsigned short>(1000 + t * kEach + i);
                    SMSRef server = Manager()->CreateStreamMediaServer("S", "10.0.0.1", port);
                    // Locked only after the creation, so the creations themselves can overlap.
                    std::lock_guard<std::mutex> lock(idsMutex);
                    ids.insert(server ? server->GetID() : 0);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::multiset<unsigned int> expected;
    for (unsigned int id = 1; id <= kThreads * kEach; ++id)
    {
        expected.insert(id);
    }
    // Equal only if each ID from 1 to 40 occurs exactly once, with no gap, repeat or 0.
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(RowCount("SMS"), kThreads * kEach);
    // The address and port are unused, so the 118 can come only from the limit of 40 being
    // reached.
    EXPECT_FALSE(Manager()->CreateStreamMediaServer("S", "10.0.0.2", 1));
    EXPECT_EQ(LastCode(), 118);
}

TEST_F(SMSManagerTest, AnUnreadableLargestIDRefusesTheCreation)
{
    // Makes the largest ID unreadable. Creation must then fail with 1, add no server in memory and
    // notify nobody.
    Execute("DROP TABLE SMS");
    EXPECT_FALSE(Manager()->CreateStreamMediaServer("A", "10.0.0.1", 8000));
    EXPECT_EQ(LastCode(), 1);
    EXPECT_EQ(Manager()->GetStreamMediaServerCount(), 0u);
    DrainNotifications();
    EXPECT_TRUE(m_managerRecorder.Get().empty());
}
} // namespace
