// What sets regions and channel controllers apart from the other node kinds: the keys that make two
// elements the same one, and what their rows hold.
#include "tests/logical/Nodes/NodeKinds.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "logical/InterfaceSet.h"

#include <Tamber/MessageLoop.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
using namespace tessel;
using namespace tessel::test;

class RegionNodeKindTest : public CNodeKindTest<RegionKind>
{
protected:
    // A copy of the region with this number; the others go back.
    IAbstractRegion* CopyByNumber(int number)
    {
        IAbstractRegion* kept = nullptr;
        for (IAbstractRegion* copy : RegionKind::Copies(m_norv))
        {
            if (kept == nullptr && copy->GetRegionNo() == number)
            {
                kept = copy;
            }
            else
            {
                m_norv.DestroyRegionCopy(copy);
            }
        }
        EXPECT_NE(kept, nullptr) << number;
        return kept;
    }
};

TEST_F(RegionNodeKindTest, ZonesSharingAGUIDAreTwoRegionsAndTheirNumberMakesThemOne)
{
    // Zones of an alarm panel all carry the panel's key as their GUID.
    auto first = RegionKind::Add(m_norv, "panel-7", 1);
    RegionKind::Add(m_norv, "panel-7", 2);
    auto group = NewGroup("G");
    auto one = group->CreateRegion(CopyByNumber(1), kEnd);
    auto two = group->CreateRegion(CopyByNumber(2), kEnd);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(IDs(group), (std::vector<unsigned int>{1, 2}));

    IAbstractRegion* again = CopyByNumber(1);
    EXPECT_FALSE(group->CreateRegion(again, kEnd));
    EXPECT_EQ(LastCode(), RegionKind::kDuplicate);
    m_norv.DestroyRegionCopy(again);

    // The plug-in ID is no key of a region.
    auto elsewhere = std::make_shared<FakeRegionData>();
    elsewhere->stRecord = first->stRecord;
    elsewhere->stRecord.strPluginID = "other-plugin";
    const CFakeRegion candidate(elsewhere);
    EXPECT_TRUE(one->MatchAbstractRegion(&candidate));
    EXPECT_FALSE(two->MatchAbstractRegion(&candidate));
    EXPECT_FALSE(one->MatchAbstractRegion(nullptr));
}

TEST_F(RegionNodeKindTest, TheRecordOfABoundRegionComesFromItsRegionAndItsNode)
{
    auto data = RegionKind::Add(m_norv, "rg-1", 5);
    data->stRecord.iStateValue = 42;
    data->stRecord.usPort = 8000;
    data->stRecord.strSN = "SN-5";
    auto group = NewGroup("Zones");
    auto node = group->CreateRegion(CopyByNumber(5), kEnd);
    ASSERT_TRUE(node);
    data->stRecord.bOnline = false; // the record shows the flag as last reported, not the region's answer now

    const RegionStruct record = node->ToStruct();
    EXPECT_EQ(record.strPluginID, kNorvPlugin);
    EXPECT_EQ(record.uiDeviceID, kDeviceID);
    EXPECT_EQ(record.strDeviceName, "Hall");
    EXPECT_EQ(record.strSN, "SN-5");
    EXPECT_EQ(record.usPort, 8000);
    EXPECT_EQ(record.iGroupID, static_cast<int>(group->GetID()));
    EXPECT_EQ(record.strGroupName, "Zones");
    EXPECT_EQ(record.uiRegionID, node->GetID());
    EXPECT_EQ(record.iRegionNo, 5);
    EXPECT_EQ(record.strRegionName, "Zone5_Hall");
    EXPECT_TRUE(record.bOnline);
    EXPECT_EQ(record.iStateValue, 42);
    EXPECT_EQ(record.uiAbsRegionID, 0xFFFFFFFFu);
}

class ControllerNodeKindTest : public CNodeKindTest<ChannelControllerKind>
{
};

TEST_F(ControllerNodeKindTest, TheRecordOfABoundControllerComesFromItsElementAndItsNode)
{
    auto data = ChannelControllerKind::Add(m_norv, "cc-3", 3);
    data->stRecord.strSN = "SN-3";
    data->stRecord.usPort = 8000;
    auto group = NewGroup("Gates");
    auto node = Create(group, "cc-3");
    ASSERT_TRUE(node);

    const ChannelControllerStruct record = node->ToStruct();
    EXPECT_EQ(record.strPluginID, kNorvPlugin);
    EXPECT_EQ(record.uiDeviceID, kDeviceID);
    EXPECT_EQ(record.strDeviceName, "Hall");
    EXPECT_EQ(record.strSN, "SN-3");
    EXPECT_EQ(record.usPort, 8000);
    EXPECT_EQ(record.GroupID, static_cast<int>(group->GetID()));
    EXPECT_EQ(record.GroupName, "Gates");
    EXPECT_EQ(record.ChannelControllerID, node->GetID());
    EXPECT_EQ(record.ControllerNo, 3);
    EXPECT_EQ(record.ChannelControllerName, "Ctl3_Hall");
    EXPECT_EQ(record.AbsControllerID, 0xFFFFFFFFu);
    EXPECT_TRUE(node->IsOnline());
}

TEST_F(ControllerNodeKindTest, AControllerIsKnownByItsGUIDAndItsPluginIDOnly)
{
    auto data = ChannelControllerKind::Add(m_norv, "cc-1", 1);
    auto group = NewGroup("G");
    auto node = Create(group, "cc-1");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetAbsControllerID(), 0xFFFFFFFFu);
    EXPECT_EQ(Column(ChannelControllerKind::kTable, node->GetID(), "AbsControllerID"), "-1");
    EXPECT_EQ(Column(ChannelControllerKind::kTable, node->GetID(), "ControllerGUID"), "cc-1");

    struct Case
    {
        const char* szPluginID;
        const char* szGUID;
        int iNumber;
        bool bSame;
    };
    const Case cases[] = {
        {kNorvPlugin, "cc-1", 1, true},
        {kNorvPlugin, "cc-1", 9, true}, // the number is no key
        {"other-plugin", "cc-1", 1, false},
        {kNorvPlugin, "cc-2", 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.szPluginID) + " " + c.szGUID + " " + std::to_string(c.iNumber));
        auto twin = std::make_shared<FakeControllerData>();
        twin->stRecord = data->stRecord;
        twin->stRecord.strPluginID = c.szPluginID;
        twin->stRecord.strControllerGUID = c.szGUID;
        twin->stRecord.iControllerNo = c.iNumber;
        const CFakeController candidate(twin);
        EXPECT_EQ(node->MatchAbstractController(&candidate), c.bSame);
    }
    EXPECT_FALSE(node->MatchAbstractController(nullptr));
}

TEST_F(ControllerNodeKindTest, ADeletionRenumbersInMemoryAndTheRowsWaitForTheOrdersToBeSaved)
{
    auto group = NewGroup("G");
    for (int number = 1; number <= 4; ++number)
    {
        const std::string guid = "cc-" + std::to_string(number);
        ChannelControllerKind::Add(m_norv, guid, number);
        ASSERT_TRUE(Create(group, guid));
    }
    ASSERT_TRUE(group->SaveElementsOrders());

    ASSERT_TRUE(group->DeleteChannelController(2));
    EXPECT_EQ(IDs(group), (std::vector<unsigned int>{1, 3, 4}));
    EXPECT_EQ(Sequences(group), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(Column(ChannelControllerKind::kTable, 3, "Sequence"), "2");
    EXPECT_EQ(Column(ChannelControllerKind::kTable, 4, "Sequence"), "3");
    ASSERT_TRUE(group->SaveElementsOrders());
    EXPECT_EQ(Column(ChannelControllerKind::kTable, 3, "Sequence"), "1");
    EXPECT_EQ(Column(ChannelControllerKind::kTable, 4, "Sequence"), "2");
}

// Holds the notification thread until opened.
class CGate : public Tamber::CTask
{
public:
    explicit CGate(std::shared_ptr<std::atomic<bool>> open) : m_open(std::move(open)) {}
    void Exec() override
    {
        WaitFor([this] { return m_open->load(); });
    }

private:
    std::shared_ptr<std::atomic<bool>> m_open;
};

class CRenameRecorder : public IChannelControllerObserver, public IRegionObserver
{
public:
    void UpdateChannelControllerState(const IChannelControllerObserver::Param& /*param*/) override { ++m_calls; }
    void UpdateRegionState(const IRegionObserver::Param& /*param*/) override { ++m_calls; }
    std::atomic<int> m_calls{0};
};

class NodeGoneTest : public CGroupTreeTest
{
};

TEST_F(NodeGoneTest, ARenameOfANodeGoneBeforeItsNoticeRunsReachesNoObserver)
{
    auto group = NewGroup("G");
    CRenameRecorder recorder;
    Tamber::CScopedRefptr<CChannelControllerNode> controller(
        new CChannelControllerNode(41, "cc", group.get(), 0xFFFFFFFF, "cc-guid", kNorvPlugin, 0));
    Tamber::CScopedRefptr<CRegionNode> region(
        new CRegionNode(42, "rg", group.get(), 0xFFFFFFFF, kNorvPlugin, 0, "rg-guid"));
    ASSERT_TRUE(controller->RegisterObserver(&recorder));
    ASSERT_TRUE(region->RegisterObserver(&recorder));

    auto open = std::make_shared<std::atomic<bool>>(false);
    CScopeGuard release([&] { *open = true; });
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(new CGate(open));
    ASSERT_TRUE(controller->SetNickName("cc renamed"));
    ASSERT_TRUE(region->SetNickName("rg renamed"));
    controller = nullptr;
    region = nullptr;
    *open = true;
    DrainNotifications();

    EXPECT_EQ(recorder.m_calls.load(), 0);
}

// An element of a device layer that holds its observer list through a report: while the node leaves
// that list, another thread reads the node as a report in progress would (a rename, an observer
// called at once).
template <class Fake, class Observer> class CProbingElement final : public Fake
{
public:
    using Fake::Fake;

    void RegisterObserver(Observer* /*observer*/) override {}
    void UnregisterObserver(Observer* /*observer*/) override
    {
        m_probe = std::thread(
            [this]
            {
                (void)m_pNode->GetDeviceName();
                m_bAnswered = true;
            });
        m_bReadable = WaitFor([this] { return m_bAnswered.load(); });
    }

    const IAbstractNorvDeviceElement* m_pNode = nullptr;
    std::thread m_probe;
    std::atomic<bool> m_bAnswered{false};
    bool m_bReadable = false;
};

class NodeUnbindTest : public CGroupTreeTest
{
};

TEST_F(NodeUnbindTest, ANodeIsNotLockedWhileItLeavesItsElementsObservers)
{
    auto group = NewGroup("G");
    // The copies go back to a manager of this test alone.
    CFakeNorvDeviceManager spare{kNorvPlugin};
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&spare);
    CScopeGuard restore([this]
                        { Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv); });

    auto controllerData = std::make_shared<FakeControllerData>();
    controllerData->stRecord.strPluginID = kNorvPlugin;
    CProbingElement<CFakeController, IAbstractControllerObserver> controller(controllerData);
    Tamber::CScopedRefptr<CChannelControllerNode> controllerNode(
        new CChannelControllerNode(43, "cc", group.get(), 0xFFFFFFFF, "cc-guid", kNorvPlugin, 0));
    controller.m_pNode = controllerNode.get();
    ASSERT_TRUE(controllerNode->AttachAbsController(&controller));

    auto regionData = std::make_shared<FakeRegionData>();
    regionData->stRecord.strPluginID = kNorvPlugin;
    CProbingElement<CFakeRegion, IAbstractRegionObserver> region(regionData);
    Tamber::CScopedRefptr<CRegionNode> regionNode(
        new CRegionNode(44, "rg", group.get(), 0xFFFFFFFF, kNorvPlugin, 0, "rg-guid"));
    region.m_pNode = regionNode.get();
    ASSERT_TRUE(regionNode->AttachAbsRegion(&region));

    controllerNode->Invalid();
    controller.m_probe.join();
    regionNode->Invalid();
    region.m_probe.join();

    // A node held locked there would wait for the report, and the report for the node.
    EXPECT_TRUE(controller.m_bReadable);
    EXPECT_TRUE(region.m_bReadable);
    EXPECT_EQ(controllerNode->GetAbstractController(), nullptr);
    EXPECT_EQ(regionNode->GetAbstractRegion(), nullptr);
    EXPECT_EQ(spare.ForeignReleases(), 2u);
}
} // namespace
