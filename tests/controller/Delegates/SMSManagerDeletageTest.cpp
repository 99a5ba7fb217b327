#include "controller/Plugin/SMSManagerDeletage.h"
#include "controller/Plugin/StreamMediaServerDelegate.h"

#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServerObserver.h"
#include <PluginAPI/Entity/SMSManagerObserver.h>

#include "tests/logical/Views/ViewsTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

CSMSManager* Servers()
{
    return Tamber::CSingleton<CSMSManager>::Instance();
}

class CCountingManagerObserver : public ISMSManagerObserver
{
public:
    void UpdateSMSManagerState(const Param& param) override
    {
        if (param.iType == SMS_DELETED)
        {
            ++deleted;
        }
    }
    std::atomic<int> deleted{0};
};

class CCountingServerObserver : public IStreamMediaServerObserver
{
public:
    void UpdateSMSState(const Param& /*param*/) override { ++calls; }
    std::atomic<int> calls{0};
};

// The fixture of the view tests gives the tables and the notification loop.
class SMSManagerDeletageTest : public tessel::test::CViewsTest
{
protected:
    unsigned int Create(const std::string& name, unsigned short port)
    {
        const CSMSManager::SMSRef server = Servers()->CreateStreamMediaServer(name, "10.0.0.1", port);
        return server ? server->GetID() : 0;
    }

    CSMSManagerDeletage m_delegate;
};

TEST_F(SMSManagerDeletageTest, WithNoServersTheListsAreTrueAndEmptied)
{
    std::vector<StreamMediaServerStruct> records(2);
    IStreamMediaServer* kept = nullptr;
    std::vector<IStreamMediaServer*> copies{kept};

    EXPECT_TRUE(m_delegate.GetAllSMSStructs(records));
    EXPECT_THAT(records, IsEmpty());
    EXPECT_TRUE(m_delegate.CreateAllSMSCopys(copies));
    EXPECT_THAT(copies, IsEmpty());
}

TEST_F(SMSManagerDeletageTest, RecordsAndCopiesFollowTheManagerInIDOrder)
{
    const unsigned int first = Create("north", 554);
    const unsigned int second = Create("south", 555);
    ASSERT_NE(first, 0u);

    std::vector<StreamMediaServerStruct> records;
    ASSERT_TRUE(m_delegate.GetAllSMSStructs(records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].uiSMSID, second);
    EXPECT_EQ(records[1].strName, "south");

    StreamMediaServerStruct one;
    ASSERT_TRUE(m_delegate.GetSMSStructByID(one, first));
    EXPECT_EQ(one.strAddress, "10.0.0.1");
    EXPECT_EQ(one.usPort, 554);

    // A copy the caller already holds stays alive and its own through the refill.
    std::unique_ptr<IStreamMediaServer> held(m_delegate.CreateSMSCopy(second));
    ASSERT_NE(held, nullptr);
    std::vector<IStreamMediaServer*> copies{held.get()};
    ASSERT_TRUE(m_delegate.CreateAllSMSCopys(copies));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[1], held.get());
    EXPECT_EQ(held->GetName(), "south");
    EXPECT_TRUE(m_delegate.DestroySMSCopy(held.release()));
    EXPECT_EQ(copies[0]->GetID(), first);
    EXPECT_EQ(copies[0]->GetLoginAddress(), "10.0.0.1");
    EXPECT_EQ(copies[0]->uLoginPort(), 554);
    EXPECT_EQ(copies[1]->ToStruct().strName, "south");
    EXPECT_EQ(static_cast<CStreamMediaServerDelegate*>(copies[0])->GetPluginID(), "");
    for (IStreamMediaServer* copy : copies)
    {
        EXPECT_TRUE(m_delegate.DestroySMSCopy(copy));
    }
    EXPECT_TRUE(m_delegate.DestroySMSCopy(nullptr));
}

TEST_F(SMSManagerDeletageTest, AnUnknownIDLeavesTheRecordAndGivesNoCopy)
{
    Create("north", 554);
    StreamMediaServerStruct record;
    record.strName = "untouched";

    EXPECT_FALSE(m_delegate.GetSMSStructByID(record, 99));
    EXPECT_EQ(record.strName, "untouched");
    EXPECT_EQ(m_delegate.CreateSMSCopy(99), nullptr);
}

TEST_F(SMSManagerDeletageTest, ACopyOutlivesTheDeletionAndObserversHearThroughTheDelegates)
{
    const unsigned int id = Create("north", 554);
    CCountingManagerObserver managerObserver;
    CCountingServerObserver serverObserver;
    EXPECT_FALSE(m_delegate.RegisterObserver(nullptr));
    ASSERT_TRUE(m_delegate.RegisterObserver(&managerObserver));
    tessel::test::CScopeGuard unregisterManagerObserver([&] { m_delegate.SyncUnregisterObserver(&managerObserver); });
    std::unique_ptr<IStreamMediaServer> copy(m_delegate.CreateSMSCopy(id));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->RegisterObserver(&serverObserver));
    tessel::test::CScopeGuard unregisterServerObserver(
        [&]
        {
            if (copy)
            {
                copy->SyncUnregisterObserver(&serverObserver);
            }
        });

    ASSERT_TRUE(Servers()->FindStreamMediaServerByID(id)->ModifyBasicInfo("renamed", "10.0.0.1", 554));
    ASSERT_TRUE(Servers()->DeleteStreamMediaServer(id));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return managerObserver.deleted == 1 && serverObserver.calls > 0; }));
    DrainNotifications();

    // The delayed destruction has run for the manager's reference; the copy's keeps the server alive.
    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetName(), "renamed");
    EXPECT_TRUE(copy->SyncUnregisterObserver(&serverObserver));
    EXPECT_TRUE(m_delegate.SyncUnregisterObserver(&managerObserver));
    EXPECT_TRUE(m_delegate.DestroySMSCopy(copy.release()));
}
} // namespace
