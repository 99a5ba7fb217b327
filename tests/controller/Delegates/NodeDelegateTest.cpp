#include "controller/Plugin/AlarmInputDelegate.h"
#include "controller/Plugin/AlarmOutputNodeDelegate.h"
#include "controller/Plugin/ChannelControllerNodeDelegate.h"
#include "controller/Plugin/DoorNodeDelegate.h"
#include "controller/Plugin/RegionDelegate.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/RegionNode.h"
#include <PluginAPI/Entity/AlarmOutputObserver.h>
#include <PluginAPI/Entity/ChannelControllerObserver.h>
#include <PluginAPI/Entity/DoorObserver.h>

#include "tests/logical/Views/ViewsTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
using namespace tessel;

constexpr unsigned int kNoGroup = 0xFFFFFFFF;

// The device answers of an unbound node, as seen through a copy and through the node itself.
void ExpectSameDeviceAnswers(const IAbstractNorvDeviceElement& copy, const IAbstractNorvDeviceElement& node)
{
    EXPECT_EQ(copy.GetPluginID(), node.GetPluginID());
    EXPECT_EQ(copy.GetDeviceGUID(), node.GetDeviceGUID());
    EXPECT_EQ(copy.GetDeviceID(), node.GetDeviceID());
    EXPECT_EQ(copy.GetDeviceName(), node.GetDeviceName());
    EXPECT_EQ(copy.GetPort(), node.GetPort());
    EXPECT_EQ(copy.GetStartAChanNo(), node.GetStartAChanNo());
}

class CCountingDoor : public CDoorNode
{
public:
    CCountingDoor(std::atomic<int>& destroyed)
        : CDoorNode(8, "Gate", nullptr, 3, "door-guid", "acs-plugin", 0), m_destroyed(destroyed)
    {
    }

protected:
    ~CCountingDoor() override { ++m_destroyed; }

private:
    std::atomic<int>& m_destroyed;
};

class CCountingOutputObserver : public IAlarmOutputObserver
{
public:
    void UpdateAlarmOutputNodeState(const Param& /*param*/) override { ++calls; }
    std::atomic<int> calls{0};
};

class CCountingDoorObserver : public IDoorObserver
{
public:
    void UpdateDoorState(const Param& /*param*/) override { ++calls; }
    std::atomic<int> calls{0};
};

class CCountingControllerObserver : public IChannelControllerObserver
{
public:
    void UpdateChannelControllerState(const Param& /*param*/) override { ++calls; }
    std::atomic<int> calls{0};
};

// The kinds whose copies work on their node's observer list; a rename tells the observers.
struct OutputList
{
    using Copy = CAlarmOutputNodeDelegate;
    using Observer = CCountingOutputObserver;
    static Tamber::CScopedRefptr<CAlarmOutputNode> Node()
    {
        return new CAlarmOutputNode(2, "Siren", nullptr, 5, "out-guid", "p2", 0);
    }
};

struct DoorList
{
    using Copy = CDoorNodeDelegate;
    using Observer = CCountingDoorObserver;
    static Tamber::CScopedRefptr<CDoorNode> Node() { return new CDoorNode(4, "Gate", nullptr, 7, "door-guid", "p4", 0); }
};

struct ControllerList
{
    using Copy = CChannelControllerNodeDelegate;
    using Observer = CCountingControllerObserver;
    static Tamber::CScopedRefptr<CChannelControllerNode> Node()
    {
        return new CChannelControllerNode(3, "Mux", nullptr, 6, "cc-guid", "p3", 0);
    }
};

// The fixture of the view tests gives the tables and the notification loop.
class NodeDelegateTest : public tessel::test::CViewsTest
{
};

TEST_F(NodeDelegateTest, CopiesOfUnboundNodesAnswerTheirStoredValuesAndTheDeviceDefaults)
{
    Tamber::CScopedRefptr<CAlarmInputNode> input(new CAlarmInputNode(1, "Hall", nullptr, 4, "p1", 0, "in-guid"));
    Tamber::CScopedRefptr<CAlarmOutputNode> output(new CAlarmOutputNode(2, "Siren", nullptr, 5, "out-guid", "p2", 0));
    Tamber::CScopedRefptr<CChannelControllerNode> controller(
        new CChannelControllerNode(3, "Mux", nullptr, 6, "cc-guid", "p3", 0));
    Tamber::CScopedRefptr<CDoorNode> door(new CDoorNode(4, "Gate", nullptr, 7, "door-guid", "p4", 0));
    Tamber::CScopedRefptr<CRegionNode> region(new CRegionNode(5, "Zone", nullptr, 8, "p5", 0, "zone-guid"));

    CAlarmInputDelegate inputCopy(input);
    CAlarmOutputNodeDelegate outputCopy(output);
    CChannelControllerNodeDelegate controllerCopy(controller);
    CDoorNodeDelegate doorCopy(door);
    CRegionDelegate regionCopy(region);

    EXPECT_EQ(inputCopy.GetAlarmInputID(), 1u);
    EXPECT_EQ(inputCopy.GetAlarmInputName(), "Hall");
    EXPECT_EQ(inputCopy.GetAbstractAlarmInputGUID(), "in-guid");
    EXPECT_EQ(outputCopy.GetAlarmOutputID(), 2u);
    EXPECT_EQ(outputCopy.GetAbstractAlarmOutputID(), 5u);
    EXPECT_EQ(outputCopy.GetAbstractAlarmOutputGUID(), "out-guid");
    EXPECT_EQ(controllerCopy.GetControllerName(), "Mux");
    EXPECT_EQ(controllerCopy.GetAbstractControllerGUID(), "cc-guid");
    EXPECT_EQ(doorCopy.GetAbstractDoorID(), 7u);
    EXPECT_EQ(regionCopy.GetAbstractRegionGUID(), "zone-guid");
    EXPECT_EQ(regionCopy.GetRegionName(), "Zone");

    const IGroupElement* grouped[] = {&inputCopy, &outputCopy, &controllerCopy, &doorCopy, &regionCopy};
    for (const IGroupElement* copy : grouped)
    {
        EXPECT_EQ(copy->GetGroupID(), kNoGroup);
    }
    ExpectSameDeviceAnswers(inputCopy, *input);
    ExpectSameDeviceAnswers(outputCopy, *output);
    ExpectSameDeviceAnswers(controllerCopy, *controller);
    ExpectSameDeviceAnswers(doorCopy, *door);
    ExpectSameDeviceAnswers(regionCopy, *region);
    EXPECT_EQ(outputCopy.GetPluginID(), "p2");
    EXPECT_EQ(doorCopy.GetDeviceGUID(), door->GetDeviceGUID());

    EXPECT_FALSE(doorCopy.RegisterObserver(nullptr));
    EXPECT_FALSE(inputCopy.RegisterObserver(nullptr));
}

TEST_F(NodeDelegateTest, TheNodeGoesOnlyWithTheLastCopy)
{
    std::atomic<int> destroyed{0};
    std::unique_ptr<IDoor> copy;
    {
        Tamber::CScopedRefptr<CDoorNode> door(new CCountingDoor(destroyed));
        copy.reset(new CDoorNodeDelegate(door));
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(copy->GetDoorID(), 8u);
    EXPECT_EQ(copy->GetDoorName(), "Gate");
    copy.reset();
    EXPECT_EQ(destroyed, 1);
}

template <class List> class ObserverListDelegateTest : public NodeDelegateTest
{
};

using ObserverLists = ::testing::Types<OutputList, DoorList, ControllerList>;
TYPED_TEST_SUITE(ObserverListDelegateTest, ObserverLists);

TYPED_TEST(ObserverListDelegateTest, AnObserverRegisteredTwiceLosesOneEntryPerUnregistration)
{
    const auto node = TypeParam::Node();
    typename TypeParam::Copy copy(node);
    typename TypeParam::Observer observer;
    EXPECT_FALSE(copy.RegisterObserver(nullptr));
    EXPECT_FALSE(copy.AsyncUnregisterObserver(nullptr));
    ASSERT_TRUE(copy.RegisterObserver(&observer));
    ASSERT_TRUE(copy.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver(
        [&]
        {
            // Both entries.
            copy.SyncUnregisterObserver(&observer);
            copy.SyncUnregisterObserver(&observer);
        });

    ASSERT_TRUE(node->SetNickName("One"));
    this->DrainNotifications();
    EXPECT_EQ(observer.calls, 2);

    EXPECT_TRUE(copy.AsyncUnregisterObserver(&observer));
    ASSERT_TRUE(node->SetNickName("Two"));
    this->DrainNotifications();
    EXPECT_EQ(observer.calls, 3);

    EXPECT_TRUE(copy.SyncUnregisterObserver(&observer));
    ASSERT_TRUE(node->SetNickName("Three"));
    this->DrainNotifications();
    EXPECT_EQ(observer.calls, 3);
    // One that is not registered any more leaves as well.
    EXPECT_TRUE(copy.SyncUnregisterObserver(&observer));
    EXPECT_TRUE(copy.AsyncUnregisterObserver(&observer));
}
} // namespace
