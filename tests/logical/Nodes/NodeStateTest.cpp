#include "tests/logical/Nodes/NodeKinds.h"
#include "tests/support/ScopeGuard.h"

#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <Tamber/MessageLoop.h>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <ostream>

namespace
{
using namespace tessel;
using namespace tessel::test;

// One node notification as every kind's observer sees it.
struct Notice
{
    int iKind = -1;
    std::string strName;
    int iNumber = 0; // the number the kind carries: value 1, output, controller, door or region number
    int iValue2 = 0; // alarm inputs: value 2; regions: the state value
    int iValue3 = 0;
    bool bOnNotifyThread = false;
};

class CNoticeList
{
public:
    void Add(Notice notice)
    {
        notice.bOnNotifyThread = Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->IsCurrentThread();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices.push_back(notice);
    }
    std::vector<Notice> Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notices;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Notice> m_notices;
};

class CAlarmInputRecorder : public IAlarmInputObserver, public CNoticeList
{
public:
    void UpdateAlarmInputState(const Param& p) override { Add({p.iType, p.strName, p.iValue1, p.iValue2, p.iValue3}); }
};

class CAlarmOutputRecorder : public IAlarmOutputObserver, public CNoticeList
{
public:
    void UpdateAlarmOutputNodeState(const Param& p) override { Add({p.iType, p.strName, p.iAlarmOutputNo}); }
};

class CControllerRecorder : public IChannelControllerObserver, public CNoticeList
{
public:
    void UpdateChannelControllerState(const Param& p) override { Add({p.Kind, p.Name, p.ControllerNo}); }
};

class CDoorRecorder : public IDoorObserver, public CNoticeList
{
public:
    void UpdateDoorState(const Param& p) override { Add({p.Kind, p.Name, p.DoorNo}); }
};

class CRegionRecorder : public IRegionObserver, public CNoticeList
{
public:
    void UpdateRegionState(const Param& p) override { Add({p.iType, p.strName, p.iRegionNo, p.iStateValue}); }
};

// The device side of each kind: online flag, state reports (with the extra values the kinds carry) and
// the element's name.
void SetOnline(FakeAlarmInputData& data, bool online)
{
    data.stRecord.bOnline = online;
}
void SetOnline(FakeAlarmOutputData& data, bool online)
{
    data.stRecord.bOnline = online;
}
void SetOnline(FakeControllerData& /*data*/, bool /*online*/) {}
void SetOnline(FakeACSDoorData& data, bool online)
{
    data.stRecord.bOnline = online;
}
void SetOnline(FakeRegionData& data, bool online)
{
    data.stRecord.bOnline = online;
}

void Report(FakeAlarmInputData& data, int state)
{
    data.Report({state, 7, 8, 9});
}
void Report(FakeAlarmOutputData& data, int state)
{
    data.Report(state);
}
void Report(FakeControllerData& data, int state)
{
    data.Report(state);
}
void Report(FakeACSDoorData& data, int state)
{
    data.Report(state);
}
void Report(FakeRegionData& data, int state)
{
    data.Report({state, 7});
}

void Rename(FakeAlarmInputData& data, const std::string& name)
{
    data.stRecord.strAlarmInputName = name;
}
void Rename(FakeAlarmOutputData& data, const std::string& name)
{
    data.stRecord.strAlarmOutputName = name;
}
void Rename(FakeControllerData& data, const std::string& name)
{
    data.stRecord.strControllerName = name;
}
void Rename(FakeACSDoorData& data, const std::string& name)
{
    data.stRecord.strDoorName = name;
}
void Rename(FakeRegionData& data, const std::string& name)
{
    data.stRecord.strRegionName = name;
}

// One node of any kind, bound to its element (number 1 of "dev-guid"), with a recorder registered.
class IProbe
{
public:
    virtual ~IProbe() = default;
    virtual bool Ok() const = 0;
    virtual unsigned int NodeID() const = 0;
    virtual void Report(int state) = 0;
    virtual void RenameElement(const std::string& name) = 0;
    virtual bool SetNickName(const std::string& name) = 0;
    virtual bool Online() const = 0;
    virtual std::vector<Notice> Notices() const = 0;
};

template <class K, class Recorder> class CProbe final : public IProbe
{
public:
    CProbe(CFakeNorvDeviceManager& norv, CGroup& group, const std::string& guid, bool online)
    {
        m_data = K::Add(norv, guid, 1);
        SetOnline(*m_data, online);
        typename K::Element* copy = CopyOf<K>(norv, guid);
        m_node = K::Create(group, copy, kEnd);
        if (m_node)
        {
            m_node->RegisterObserver(&m_recorder);
        }
        else
        {
            K::Release(norv, copy);
        }
    }
    ~CProbe() override
    {
        if (m_node)
        {
            m_node->SyncUnregisterObserver(&m_recorder);
        }
    }

    bool Ok() const override { return static_cast<bool>(m_node); }
    unsigned int NodeID() const override { return m_node->GetID(); }
    void Report(int state) override { ::Report(*m_data, state); }
    void RenameElement(const std::string& name) override { ::Rename(*m_data, name); }
    bool SetNickName(const std::string& name) override { return m_node->SetNickName(name); }
    bool Online() const override { return m_node->IsOnline(); }
    std::vector<Notice> Notices() const override { return m_recorder.Get(); }

    std::shared_ptr<typename K::Data> m_data;

private:
    typename K::Ref m_node;
    Recorder m_recorder;
};

class NodeStateTest : public CGroupTreeTest
{
protected:
    std::unique_ptr<IProbe> Probe(const std::string& kind, bool online)
    {
        if (!m_group)
        {
            m_group = NewGroup("Probes");
        }
        // Every probe has an element of its own.
        const std::string guid = "probe" + std::to_string(++m_probes);
        std::unique_ptr<IProbe> probe;
        if (kind == "AlarmInput")
        {
            probe = std::make_unique<CProbe<AlarmInputKind, CAlarmInputRecorder>>(m_norv, *m_group, guid, online);
        }
        else if (kind == "AlarmOutput")
        {
            probe = std::make_unique<CProbe<AlarmOutputKind, CAlarmOutputRecorder>>(m_norv, *m_group, guid, online);
        }
        else if (kind == "ChannelController")
        {
            probe =
                std::make_unique<CProbe<ChannelControllerKind, CControllerRecorder>>(m_norv, *m_group, guid, online);
        }
        else if (kind == "Door")
        {
            probe = std::make_unique<CProbe<DoorKind, CDoorRecorder>>(m_norv, *m_group, guid, online);
        }
        else
        {
            auto made = std::make_unique<CProbe<RegionKind, CRegionRecorder>>(m_norv, *m_group, guid, online);
            made->m_data->stRecord.iStateValue = 42;
            probe = std::move(made);
        }
        EXPECT_TRUE(probe->Ok()) << kind;
        return probe;
    }

    GroupRef m_group;
    int m_probes = 0;
};

struct StateCase
{
    const char* szKind;
    bool bOnlineBefore;
    std::vector<int> vecStates;
    bool bOnlineAfter;
    std::vector<int> vecKinds; // the notices, in order
    bool bPosted;              // delivered on the notification thread, else at once on the reporting thread
    const char* szHubCall;     // the hub's deletion request, or null
};

std::ostream& operator<<(std::ostream& out, const StateCase& c)
{
    out << c.szKind << " states";
    for (int state : c.vecStates)
    {
        out << " " << state;
    }
    return out;
}

const StateCase kStateCases[] = {
    {"AlarmInput", false, {0}, true, {0}, false, nullptr},
    {"AlarmInput", true, {1}, false, {1}, false, nullptr},
    {"AlarmInput", false, {2}, false, {3}, false, nullptr},
    {"AlarmInput", true, {1000}, false, {}, false, "DeleteAlarmInput"},
    {"AlarmInput", true, {3}, true, {}, false, nullptr},
    {"AlarmOutput", false, {1}, true, {0}, true, nullptr},
    {"AlarmOutput", true, {2}, false, {1}, true, nullptr},
    {"AlarmOutput", true, {4}, true, {4}, true, nullptr},
    {"AlarmOutput", false, {5}, false, {5}, true, nullptr},
    {"AlarmOutput", true, {1000}, false, {1000}, true, nullptr},
    {"AlarmOutput", true, {0}, true, {}, true, nullptr},
    {"ChannelController", true, {1, 2, 1000}, true, {}, true, nullptr},
    {"Door", false, {1}, true, {0}, true, nullptr},
    {"Door", false, {1, 1}, true, {0, 0}, true, nullptr},
    {"Door", true, {2}, false, {1}, true, nullptr},
    {"Door", true, {1000}, false, {1000}, true, nullptr},
    {"Door", true, {0, 4, 5}, true, {}, true, nullptr},
    {"Door", false, {0}, false, {}, true, nullptr},
    {"Region", false, {0}, true, {0}, false, nullptr},
    {"Region", true, {1}, false, {1}, false, nullptr},
    {"Region", false, {2}, false, {2}, false, nullptr},
    {"Region", true, {1000}, false, {}, false, "DeleteRegion"},
    {"Region", true, {3}, true, {}, false, nullptr},
};

TEST_F(NodeStateTest, DeviceStatesSetTheOnlineFlagAndReachTheObserversOnTheirKindsThread)
{
    for (const StateCase& c : kStateCases)
    {
        SCOPED_TRACE(::testing::PrintToString(c));
        auto probe = Probe(c.szKind, c.bOnlineBefore);
        ASSERT_TRUE(probe->Ok());
        const std::size_t hubCalls = m_hub.Calls().size();
        for (int state : c.vecStates)
        {
            probe->Report(state);
        }
        if (!c.bPosted)
        {
            // Delivered before the report returned.
            EXPECT_EQ(probe->Notices().size(), c.vecKinds.size());
        }
        DrainNotifications();

        EXPECT_EQ(probe->Online(), c.bOnlineAfter);
        std::vector<int> kinds;
        for (const Notice& notice : probe->Notices())
        {
            kinds.push_back(notice.iKind);
            EXPECT_EQ(notice.bOnNotifyThread, c.bPosted);
            EXPECT_EQ(notice.strName, "");
            if (notice.iKind == 3 && std::string(c.szKind) == "AlarmInput")
            {
                // A status report carries the device's three numbers.
                EXPECT_EQ(std::vector<int>({notice.iNumber, notice.iValue2, notice.iValue3}),
                          std::vector<int>({7, 8, 9}));
            }
            else if (notice.iKind == 2 && std::string(c.szKind) == "Region")
            {
                // The number the report carries and the region's state value at the time.
                EXPECT_EQ(notice.iNumber, 7);
                EXPECT_EQ(notice.iValue2, 42);
            }
            else if (std::string(c.szKind) == "AlarmInput")
            {
                EXPECT_EQ(std::vector<int>({notice.iNumber, notice.iValue2, notice.iValue3}),
                          std::vector<int>({0, -1, -1}));
            }
            else
            {
                EXPECT_EQ(notice.iNumber, -1);
            }
        }
        EXPECT_EQ(kinds, c.vecKinds);

        const auto calls = m_hub.Calls();
        if (c.szHubCall == nullptr)
        {
            EXPECT_EQ(calls.size(), hubCalls);
        }
        else
        {
            ASSERT_EQ(calls.size(), hubCalls + 1);
            EXPECT_EQ(calls.back().strName, c.szHubCall);
            EXPECT_EQ(calls.back().uiGroupID, m_group->GetID());
            EXPECT_EQ(calls.back().uiNodeID, probe->NodeID());
        }
    }
}

struct RenameCase
{
    const char* szKind;
    const char* szTable;
    bool bByDevice; // the device reports a new name (state 3), else SetNickName
    int iKind;      // the notice's kind
    int iValue2;    // regions: the state value; the others: 0
};

TEST_F(NodeStateTest, RenamesAreStoredAndPostedOnceWithTheElementsNumber)
{
    const RenameCase cases[] = {
        {"AlarmInput", "AlarmInputNode", false, 2, -1},
        {"AlarmOutput", "AlarmOutputNode", true, 3, 0},
        {"ChannelController", "ChannelControllerNode", true, 1, 0},
        {"Door", "DoorNode", true, 3, 0},
        {"Region", "RegionNode", false, 3, 42},
    };
    for (const RenameCase& c : cases)
    {
        SCOPED_TRACE(c.szKind);
        auto probe = Probe(c.szKind, true);
        ASSERT_TRUE(probe->Ok());
        for (int round = 0; round < 2; ++round)
        {
            // The second round finds the name unchanged: nothing is stored or posted.
            if (c.bByDevice)
            {
                probe->RenameElement("Gate");
                probe->Report(3);
            }
            else
            {
                EXPECT_TRUE(probe->SetNickName("Gate_Hall"));
            }
        }
        DrainNotifications();
        const auto notices = probe->Notices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].iKind, c.iKind);
        EXPECT_EQ(notices[0].strName, "Gate_Hall");
        EXPECT_TRUE(notices[0].bOnNotifyThread);
        // The alarm input's rename carries 0 there, the others the element's number (1).
        EXPECT_EQ(notices[0].iNumber, std::string(c.szKind) == "AlarmInput" ? 0 : 1);
        EXPECT_EQ(notices[0].iValue2, c.iValue2);
        EXPECT_EQ(Column(c.szTable, probe->NodeID(), "Name"), "Gate_Hall");
    }
}

TEST_F(NodeStateTest, TheAlarmInputAndTheRegionAskTheElementBeforeTakingItsName)
{
    auto input = Probe("AlarmInput", true);
    auto region = Probe("Region", true);
    auto* inputProbe = static_cast<CProbe<AlarmInputKind, CAlarmInputRecorder>*>(input.get());
    auto* regionProbe = static_cast<CProbe<RegionKind, CRegionRecorder>*>(region.get());
    inputProbe->m_data->bNameUpdatable = false;
    regionProbe->m_data->bNameUpdatable = false;
    auto inputNode = AlarmInputKind::MFind(input->NodeID());
    auto regionNode = RegionKind::MFind(region->NodeID());
    EXPECT_FALSE(inputNode->RefreshName());
    EXPECT_FALSE(regionNode->RefreshName());

    inputProbe->m_data->bNameUpdatable = true;
    regionProbe->m_data->bNameUpdatable = true;
    input->RenameElement("Gate");
    region->RenameElement("Gate");
    EXPECT_TRUE(inputNode->RefreshName());
    EXPECT_TRUE(regionNode->RefreshName());
    EXPECT_EQ(inputNode->GetAlarmInputName(), "Gate_Hall");
    EXPECT_EQ(regionNode->GetRegionName(), "Gate_Hall");
    DrainNotifications();
}

TEST_F(NodeStateTest, AnObserverMayLeaveFromInsideItsOwnCallback)
{
    class CLeaving : public IRegionObserver
    {
    public:
        explicit CLeaving(CRegionNode* node) : m_node(node) {}
        void UpdateRegionState(const Param& /*param*/) override
        {
            ++m_calls;
            EXPECT_TRUE(m_node->AsyncUnregisterObserver(this));
        }
        int m_calls = 0;

    private:
        CRegionNode* m_node;
    };
    auto probe = Probe("Region", true);
    auto node = RegionKind::MFind(probe->NodeID());
    CLeaving leaving(node.get());
    ASSERT_TRUE(node->RegisterObserver(&leaving));
    tessel::test::CScopeGuard unregisterLeaving([&] { node->SyncUnregisterObserver(&leaving); });
    probe->Report(1);
    probe->Report(0);
    EXPECT_EQ(leaving.m_calls, 1);
    EXPECT_EQ(probe->Notices().size(), 2u);
}

TEST_F(NodeStateTest, LinkageAndOutputControlGoThroughTheBoundElementOnly)
{
    auto output = Probe("AlarmOutput", true);
    auto door = Probe("Door", true);
    auto region = Probe("Region", true);
    auto outputNode = AlarmOutputKind::MFind(output->NodeID());
    auto doorNode = DoorKind::MFind(door->NodeID());
    auto regionNode = RegionKind::MFind(region->NodeID());
    auto& outputData = *static_cast<CProbe<AlarmOutputKind, CAlarmOutputRecorder>*>(output.get())->m_data;
    auto& doorData = *static_cast<CProbe<DoorKind, CDoorRecorder>*>(door.get())->m_data;
    auto& regionData = *static_cast<CProbe<RegionKind, CRegionRecorder>*>(region.get())->m_data;

    EXPECT_TRUE(outputNode->SetOpened(true));
    EXPECT_TRUE(outputNode->IsOpened());
    TriggerActionStruct action;
    action.TriggerCameraID = 9;
    EXPECT_TRUE(doorNode->SetEvent(static_cast<Event::EventType>(5), action));
    TriggerActionStruct read;
    EXPECT_TRUE(doorNode->GetEvent(read, static_cast<Event::EventType>(5)));
    EXPECT_EQ(read.TriggerCameraID, 9u);
    doorNode->SetDoorVisible(true);
    EXPECT_TRUE(doorData.bVisible.load());
    TriggerMultiCameraActionStruct linkage;
    EXPECT_TRUE(regionNode->SetEvent(static_cast<Event::EventType>(400), linkage));
    EXPECT_EQ(regionData.iSetEventCount.load(), 1);

    // Unbound (as after a restart until the plug-in host binds them): false, nothing reaches a device.
    Restart();
    outputNode = AlarmOutputKind::MFind(output->NodeID());
    doorNode = DoorKind::MFind(door->NodeID());
    regionNode = RegionKind::MFind(region->NodeID());
    EXPECT_FALSE(outputNode->SetOpened(false));
    EXPECT_FALSE(outputNode->IsOpened());
    TriggerActionStruct untouched;
    untouched.TriggerCameraID = 77;
    EXPECT_FALSE(doorNode->GetEvent(untouched, static_cast<Event::EventType>(5)));
    EXPECT_EQ(untouched.TriggerCameraID, 77u);
    doorNode->SetDoorVisible(false);
    EXPECT_FALSE(doorNode->SetEvent(static_cast<Event::EventType>(5), action));
    TriggerMultiCameraActionStruct untouchedLinkage;
    untouchedLinkage.TriggerAlarmSound = true;
    EXPECT_FALSE(regionNode->GetEvent(untouchedLinkage, static_cast<Event::EventType>(400)));
    EXPECT_TRUE(untouchedLinkage.TriggerAlarmSound);
    EXPECT_FALSE(regionNode->SetEvent(static_cast<Event::EventType>(400), linkage));
    EXPECT_EQ(regionData.iSetEventCount.load(), 1);
    EXPECT_EQ(outputData.iSetOpenedCount.load(), 1);
    EXPECT_EQ(doorData.iSetVisibleCount.load(), 1);
    EXPECT_EQ(regionData.iGetEventCount.load(), 0);
    EXPECT_FALSE(doorNode->IsOnline());
}

// The kinds that keep an online flag: a node rebuilt from its row is offline until it is bound, takes the
// element's state when bound, and keeps its last state once deleted. A rename while unbound carries -1 as
// the element's number.
class NodeOnlineTest : public NodeStateTest
{
protected:
    // secondValue: what the kind carries beside the number in an unbound rename (a region's state value).
    template <class K, class Recorder> void CheckLife(bool numberedRename, int secondValue = 0)
    {
        auto data = K::Add(m_norv, "life", 1);
        SetOnline(*data, true);
        auto group = NewGroup("Life");
        typename K::Element* copy = CopyOf<K>(m_norv, "life");
        const typename K::Ref created = K::Create(*group, copy, kEnd);
        ASSERT_TRUE(created);
        const unsigned int id = created->GetID();
        EXPECT_TRUE(created->IsOnline());

        Restart();
        typename K::Ref node = K::MFind(id);
        ASSERT_TRUE(node);
        EXPECT_FALSE(node->IsOnline());
        Recorder recorder;
        ASSERT_TRUE(node->RegisterObserver(&recorder));
        tessel::test::CScopeGuard unregister([&] { node->SyncUnregisterObserver(&recorder); });
        EXPECT_TRUE(node->SetNickName("Spare"));
        DrainNotifications();
        if (numberedRename)
        {
            const auto notices = recorder.Get();
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].strName, "Spare");
            EXPECT_EQ(notices[0].iNumber, -1);
            EXPECT_EQ(notices[0].iValue2, secondValue);
        }

        ASSERT_TRUE(K::MAttach(id, CopyOf<K>(m_norv, "life")));
        EXPECT_TRUE(node->IsOnline());
        ASSERT_TRUE(K::MDelete(id));
        EXPECT_FALSE(node->IsValid());
        EXPECT_TRUE(node->IsOnline());
        EXPECT_EQ(m_norv.Outstanding(), 0u);
    }
};

TEST_F(NodeOnlineTest, AlarmInput)
{
    CheckLife<AlarmInputKind, CAlarmInputRecorder>(false);
}

TEST_F(NodeOnlineTest, AlarmOutput)
{
    CheckLife<AlarmOutputKind, CAlarmOutputRecorder>(true);
}

TEST_F(NodeOnlineTest, Door)
{
    CheckLife<DoorKind, CDoorRecorder>(true);
}

TEST_F(NodeOnlineTest, Region)
{
    CheckLife<RegionKind, CRegionRecorder>(true, -1);
}
} // namespace
