// The five node kinds beside cameras, read and copied through the group-manager delegate as a plug-in does.

#include "controller/Plugin/GroupManagerDeletage.h"

#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IRegion.h>

#include "tests/controller/Delegates/DeviceAnswers.h"
#include "tests/logical/Nodes/NodeKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace tessel;
using namespace tessel::test;
using IDList = std::vector<unsigned int>;

// What the delegate offers for each kind, and how its records and copies name their node.
template <class K> struct Through;

template <> struct Through<AlarmInputKind>
{
    using Record = AlarmInputStruct;
    using Copy = IAlarmInput;
    static bool Records(const CGroupManagerDeletage& d, std::vector<Record>& r, unsigned int group)
    {
        return d.GetAlarmInputStructsByGroupID(r, group, true);
    }
    static bool One(const CGroupManagerDeletage& d, Record& r, unsigned int id) { return d.GetAlarmInputStructByID(r, id); }
    static Copy* CopyOne(const CGroupManagerDeletage& d, unsigned int id) { return d.CreateAlarmInputCopy(id); }
    static bool Copies(const CGroupManagerDeletage& d, std::vector<Copy*>& c, unsigned int group)
    {
        return d.CreateAllAlarmInputCopys(c, group, true);
    }
    static bool Destroy(const CGroupManagerDeletage& d, Copy* c) { return d.DestroyAlarmInputCopy(c); }
    static unsigned int IDOf(const Record& r) { return r.uiAlarmInputID; }
    static unsigned int IDOf(const Copy& c) { return c.GetAlarmInputID(); }
};

template <> struct Through<RegionKind>
{
    using Record = RegionStruct;
    using Copy = IRegion;
    static bool Records(const CGroupManagerDeletage& d, std::vector<Record>& r, unsigned int group)
    {
        return d.GetRegionStructsByGroupID(r, group);
    }
    static bool One(const CGroupManagerDeletage& d, Record& r, unsigned int id) { return d.GetRegionStructByRegionID(r, id); }
    static Copy* CopyOne(const CGroupManagerDeletage& d, unsigned int id) { return d.CreateRegionCopy(id); }
    static bool Copies(const CGroupManagerDeletage& d, std::vector<Copy*>& c, unsigned int group)
    {
        return d.CreateAllRegionCopys(c, group);
    }
    static bool Destroy(const CGroupManagerDeletage& d, Copy* c) { return d.DestroyRegionCopy(c); }
    static unsigned int IDOf(const Record& r) { return r.uiRegionID; }
    static unsigned int IDOf(const Copy& c) { return c.GetRegionID(); }
};

template <> struct Through<DoorKind>
{
    using Record = DoorStruct;
    using Copy = IDoor;
    static bool Records(const CGroupManagerDeletage& d, std::vector<Record>& r, unsigned int group)
    {
        return d.GetDoorStructsByGroupID(r, group);
    }
    static bool One(const CGroupManagerDeletage& d, Record& r, unsigned int id) { return d.GetDoorStructByDoorID(r, id); }
    static Copy* CopyOne(const CGroupManagerDeletage& d, unsigned int id) { return d.CreateDoorCopy(id); }
    static bool Copies(const CGroupManagerDeletage& d, std::vector<Copy*>& c, unsigned int group)
    {
        return d.CreateAllDoorCopys(c, group);
    }
    static bool Destroy(const CGroupManagerDeletage& d, Copy* c) { return d.DestroyDoorCopy(c); }
    static unsigned int IDOf(const Record& r) { return r.DoorID; }
    static unsigned int IDOf(const Copy& c) { return c.GetDoorID(); }
};

template <> struct Through<ChannelControllerKind>
{
    using Record = ChannelControllerStruct;
    using Copy = IChannelController;
    static bool Records(const CGroupManagerDeletage& d, std::vector<Record>& r, unsigned int group)
    {
        return d.GetChannelControllerStructsByGroupID(r, group);
    }
    static bool One(const CGroupManagerDeletage& d, Record& r, unsigned int id)
    {
        return d.GetChannelControllerStructByControllerID(r, id);
    }
    static Copy* CopyOne(const CGroupManagerDeletage& d, unsigned int id) { return d.CreateChannelControllerCopy(id); }
    static bool Copies(const CGroupManagerDeletage& d, std::vector<Copy*>& c, unsigned int group)
    {
        return d.CreateAllChannelControllerCopys(c, group);
    }
    static bool Destroy(const CGroupManagerDeletage& d, Copy* c) { return d.DestroyChannelControllerCopy(c); }
    static unsigned int IDOf(const Record& r) { return r.ChannelControllerID; }
    static unsigned int IDOf(const Copy& c) { return c.GetChannelControllerID(); }
};

template <> struct Through<AlarmOutputKind>
{
    using Record = AlarmOutputStruct;
    using Copy = IAlarmOutput;
    static bool Records(const CGroupManagerDeletage& d, std::vector<Record>& r, unsigned int group)
    {
        return d.GetAlarmOutputStructsByGroupID(r, group);
    }
    static bool One(const CGroupManagerDeletage& d, Record& r, unsigned int id)
    {
        return d.GetAlarmOutputStructByAlarmOutputID(r, id);
    }
    static Copy* CopyOne(const CGroupManagerDeletage& d, unsigned int id) { return d.CreateAlarmOutputCopy(id); }
    static bool Copies(const CGroupManagerDeletage& d, std::vector<Copy*>& c, unsigned int group)
    {
        return d.CreateAllAlarmOutputCopys(c, group);
    }
    static bool Destroy(const CGroupManagerDeletage& d, Copy* c) { return d.DestroyAlarmOutputCopy(c); }
    static unsigned int IDOf(const Record& r) { return r.uiAlarmOutputID; }
    static unsigned int IDOf(const Copy& c) { return c.GetAlarmOutputID(); }
};

template <class K> class NodeKindsThroughManagerTest : public CNodeKindTest<K>
{
protected:
    using T = Through<K>;

    void SetUp() override
    {
        CNodeKindTest<K>::SetUp();
        for (int number = 1; number <= 3; ++number)
        {
            m_elements.push_back(K::Add(this->m_norv, "e" + std::to_string(number), number));
        }
    }

    static IDList IDsOf(const std::vector<typename T::Record>& records)
    {
        IDList ids;
        for (const typename T::Record& record : records)
        {
            ids.push_back(T::IDOf(record));
        }
        return ids;
    }

    CGroupManagerDeletage m_delegate;
    std::vector<std::shared_ptr<typename K::Data>> m_elements;
};

TYPED_TEST_SUITE(NodeKindsThroughManagerTest, AllNodeKinds, CNodeKindNames);

TYPED_TEST(NodeKindsThroughManagerTest, RecordsAndCopiesFollowTheGroupAndFailuresLeaveTheCallersValues)
{
    using T = Through<TypeParam>;
    const auto group = this->NewGroup("Lobby");
    const auto other = this->NewGroup("Empty");
    // Made out of order, so the group's order is not the order of the IDs.
    const unsigned int second = this->Create(group, "e2")->GetID();
    const unsigned int first = this->Create(group, "e1", 0)->GetID();
    const IDList inGroup{first, second};
    ASSERT_EQ(this->IDs(group), inGroup);

    std::vector<typename T::Record> records(3);
    EXPECT_FALSE(T::Records(this->m_delegate, records, 999));
    EXPECT_EQ(records.size(), 3u);
    ASSERT_TRUE(T::Records(this->m_delegate, records, group->GetID()));
    EXPECT_EQ(this->IDsOf(records), inGroup);
    ASSERT_TRUE(T::Records(this->m_delegate, records, other->GetID()));
    EXPECT_TRUE(records.empty());

    typename T::Record record;
    EXPECT_FALSE(T::One(this->m_delegate, record, 999));
    EXPECT_EQ(T::IDOf(record), 0xFFFFFFFFu);
    ASSERT_TRUE(T::One(this->m_delegate, record, second));
    EXPECT_EQ(T::IDOf(record), second);

    EXPECT_EQ(T::CopyOne(this->m_delegate, 999), nullptr);
    std::unique_ptr<typename T::Copy> copy(T::CopyOne(this->m_delegate, second));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(T::IDOf(*copy), second);
    EXPECT_EQ(copy->GetGroupID(), group->GetID());
    EXPECT_EQ(copy->GetDeviceName(), "Hall");

    // The pointer already in the vector stays the caller's: it still answers after the refill.
    std::vector<typename T::Copy*> copies{copy.get()};
    EXPECT_FALSE(T::Copies(this->m_delegate, copies, 999));
    EXPECT_EQ(copies, std::vector<typename T::Copy*>{copy.get()});
    ASSERT_TRUE(T::Copies(this->m_delegate, copies, group->GetID()));
    IDList copied;
    for (typename T::Copy* each : copies)
    {
        copied.push_back(T::IDOf(*each));
    }
    EXPECT_EQ(copied, inGroup);
    EXPECT_EQ(T::IDOf(*copy), second);
    for (typename T::Copy* each : copies)
    {
        EXPECT_TRUE(T::Destroy(this->m_delegate, each));
    }
    EXPECT_TRUE(T::Destroy(this->m_delegate, nullptr));

    // Every node of the device goes; the copy made before keeps answering its ID.
    this->m_delegate.DeleteAllLogicalResourcesByDevice("dev-guid");
    this->DrainNotifications();
    ASSERT_TRUE(T::Records(this->m_delegate, records, group->GetID()));
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(T::IDOf(*copy), second);
    EXPECT_TRUE(T::Destroy(this->m_delegate, copy.release()));
}

TYPED_TEST(NodeKindsThroughManagerTest, ACopyAnswersEveryDeviceQueryAsItsBoundNodeDoes)
{
    using T = Through<TypeParam>;
    const auto group = this->NewGroup("Lobby");
    const auto node = this->Create(group, "e1");
    ASSERT_TRUE(node);
    GiveDistinctDeviceAnswers(*this->m_elements[0]);

    std::unique_ptr<typename T::Copy> copy(T::CopyOne(this->m_delegate, node->GetID()));
    ASSERT_NE(copy, nullptr);
    ExpectDistinctDeviceAnswers(*copy, *this->m_elements[0]);
    EXPECT_EQ(copy->GetDeviceGUID(), "dev-guid");
    EXPECT_EQ(copy->GetGroupName(), "Lobby");
    EXPECT_TRUE(T::Destroy(this->m_delegate, copy.release()));

    // The records carry the same device fields, through the single read and the group's list.
    typename T::Record one;
    ASSERT_TRUE(T::One(this->m_delegate, one, node->GetID()));
    std::vector<typename T::Record> listed;
    ASSERT_TRUE(T::Records(this->m_delegate, listed, group->GetID()));
    ASSERT_EQ(listed.size(), 1u);
    for (const DeviceElementStruct& record : {static_cast<const DeviceElementStruct&>(one),
                                              static_cast<const DeviceElementStruct&>(listed[0])})
    {
        EXPECT_EQ(record.uiDeviceID, 101u);
        EXPECT_EQ(record.iUserID, 102);
        EXPECT_EQ(record.iCompanyType, 103);
        EXPECT_EQ(record.iDeviceType, 104);
        EXPECT_EQ(record.strSN, "SN-106");
        EXPECT_EQ(record.strIPAddress, "10.1.1.7");
        EXPECT_EQ(record.usPort, 8008);
        EXPECT_EQ(record.iStartAChanNo, 109);
        EXPECT_EQ(record.stLoginParam.strAddress, "login.example");
    }
}

class AlarmInputsThroughManagerTest : public NodeKindsThroughManagerTest<AlarmInputKind>
{
};

TEST_F(AlarmInputsThroughManagerTest, InputsOfType4AreListedOnlyWhenAllAreAskedFor)
{
    const auto group = NewGroup("Lobby");
    IDList all;
    for (const char* guid : {"e1", "e2", "e3"})
    {
        all.push_back(Create(group, guid)->GetID());
    }
    m_elements[1]->stRecord.iAlarmInputType = 4;
    const IDList withoutType4{all[0], all[2]};

    std::vector<AlarmInputStruct> records;
    ASSERT_TRUE(m_delegate.GetAlarmInputStructsByGroupID(records, group->GetID(), false));
    EXPECT_EQ(IDsOf(records), withoutType4);
    ASSERT_TRUE(m_delegate.GetAlarmInputStructsByGroupID(records, group->GetID(), true));
    EXPECT_EQ(IDsOf(records), all);

    for (bool listAll : {false, true})
    {
        std::vector<IAlarmInput*> copies;
        ASSERT_TRUE(m_delegate.CreateAllAlarmInputCopys(copies, group->GetID(), listAll));
        IDList copied;
        for (IAlarmInput* copy : copies)
        {
            copied.push_back(copy->GetAlarmInputID());
            EXPECT_TRUE(m_delegate.DestroyAlarmInputCopy(copy));
        }
        EXPECT_EQ(copied, listAll ? all : withoutType4);
    }
}
} // namespace
