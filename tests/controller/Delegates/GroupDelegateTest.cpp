#include "controller/Plugin/GroupDelegate.h"

#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include <PluginAPI/Entity/GroupObserver.h>

#include "tests/logical/Views/ViewsTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
using namespace tessel;

class CRenameCounter : public IGroupObserver
{
public:
    void UpdateGroupState(const Param& param) override
    {
        if (param.iType == 0)
        {
            ++renames;
        }
    }
    std::atomic<int> renames{0};
};

// The fixture of the view tests gives the tables and the notification loop.
class GroupDelegateTest : public tessel::test::CViewsTest
{
protected:
    static CGroupManager* Groups() { return Tamber::CSingleton<CGroupManager>::Instance(); }
};

TEST_F(GroupDelegateTest, ACopyAnswersThroughItsGroupAndOutlivesTheDeletion)
{
    Groups()->InitManager();
    const unsigned int id = Groups()->CreateGroup("Lobby", true, 0)->GetID();
    std::unique_ptr<IGroup> copy(new CGroupDelegate(Groups()->FindGroupByID(id)));
    CRenameCounter observer;
    EXPECT_FALSE(copy->RegisterObserver(nullptr));
    ASSERT_TRUE(copy->RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver(
        [&]
        {
            if (copy)
            {
                copy->SyncUnregisterObserver(&observer);
            }
        });

    ASSERT_TRUE(Groups()->FindGroupByID(id)->SetName("Hall"));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return observer.renames == 1; }));
    EXPECT_EQ(copy->GetName(), "Hall");
    EXPECT_TRUE(copy->IsThirdParty());
    EXPECT_EQ(copy->ToStruct().strGroupName, "Hall");

    ASSERT_TRUE(copy->SyncUnregisterObserver(&observer));
    ASSERT_TRUE(Groups()->DeleteGroup(id));
    DrainNotifications();
    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetName(), "Hall");
    copy.reset();
    Groups()->UninitManager();
}
} // namespace
