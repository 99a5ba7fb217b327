#pragma once
// The five node kinds beside cameras, described once for tests that run over all of them, and the
// fixture those tests share: the group-tree fixture with elements of every kind on the device
// "dev-guid" (named "Hall").

#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
inline CGroupManager* Nodes()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

inline CCustomConfig* Limits()
{
    return Tamber::CSingleton<CCustomConfig>::Instance();
}

struct AlarmInputKind
{
    using Node = CAlarmInputNode;
    using Ref = Tamber::CScopedRefptr<CAlarmInputNode>;
    using Element = IAbstractAlarmInput;
    using Data = FakeAlarmInputData;
    static constexpr const char* kTable = "AlarmInputNode";
    // Whether creating several keeps the entries of the ID list where no node was made.
    static constexpr bool kKeepsIDs = false;
    // Elements are named <prefix><number> on the device "Hall".
    static constexpr const char* kNamePrefix = "In";
    static constexpr int kTreeFull = 202, kGroupFull = 213, kDuplicate = 205, kNotFound = 208;
    static constexpr int kAdded = 4, kRemoved = 5, kMoved = 6;
    static constexpr bool kInsertsSequence = false;

    static std::shared_ptr<Data> Add(CFakeNorvDeviceManager& norv, const std::string& guid, int number)
    {
        auto data = norv.AddAlarmInput("dev-guid", guid, number);
        data->stRecord.strAlarmInputName = "In" + std::to_string(number);
        return data;
    }
    static std::vector<Element*> Copies(CFakeNorvDeviceManager& norv)
    {
        std::vector<Element*> copies;
        norv.CreateAlarmInputCopys(copies, "dev-guid");
        return copies;
    }
    static std::string GUIDOf(const Element* element) { return element->GetAlarmInputGUID(); }
    static void Release(CFakeNorvDeviceManager& norv, Element* element) { norv.DestroyAlarmInputCopy(element); }
    static std::uint64_t GroupLimit() { return Limits()->GetMaxAlarmInputCountOfGroup(); }
    static std::uint64_t TreeLimit() { return Limits()->GetMaxAlarmInputCount(); }
    static unsigned int NoticeID(const IGroupObserver::Param& param) { return param.uiAlarmInputID; }
    static std::string NodeGUID(const Node& node) { return node.GetAbsAlarmInputGUID(); }

    static Ref Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateAlarmInput(element, position);
    }
    static bool Creates(CGroup& group, std::vector<unsigned int>& ids, const std::vector<Element*>& elements)
    {
        return group.CreateAlarmInputs(ids, elements);
    }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteAlarmInput(id); }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachAlarmInputNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachAlarmInputNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeAlarmInputNodeOrder(id, position);
    }
    static std::vector<Ref> All(CGroup& group)
    {
        std::vector<Ref> nodes;
        group.GetAllAlarmInputs(nodes, true);
        return nodes;
    }

    static Ref MCreate(Element* element, unsigned int groupId, std::uint64_t position)
    {
        return Nodes()->CreateAlarmInput(element, groupId, position);
    }
    static bool MDelete(unsigned int id) { return Nodes()->DeleteAlarmInput(id); }
    static bool MDelete(unsigned int groupId, unsigned int id) { return Nodes()->DeleteAlarmInput(groupId, id); }
    static Ref MFind(unsigned int id) { return Nodes()->FindAlarmInputNodeByID(id); }
    static bool MFindWithGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int id)
    {
        return Nodes()->FindGroupAndAlarmInputNodeByID(group, node, id);
    }
    static bool MFindInGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int groupId, unsigned int id)
    {
        return Nodes()->FindGroupAndAlarmInputNode(group, node, groupId, id);
    }
    static bool MFindByGUID(CGroupManager::GroupRef& group, Ref& node, const std::string& guid,
                            const std::string& pluginId)
    {
        return Nodes()->FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, node, guid, pluginId);
    }
    static bool MList(std::vector<Ref>& nodes, unsigned int groupId)
    {
        return Nodes()->FindAlarmInputNodesByGroupID(nodes, groupId, true);
    }
    static bool MAttach(unsigned int id, Element* element) { return Nodes()->AttachAbsAlarmInput(id, element); }
    static bool MMove(unsigned int id, unsigned int source, unsigned int target, std::uint64_t position)
    {
        return Nodes()->AlarmInputMoveTo(id, source, target, position);
    }
    static std::uint64_t MCount() { return Nodes()->GetCurrentAlarmInputCount(); }
    static bool MIsMax() { return Nodes()->IsAlarmInputMaxCount(); }
};

struct RegionKind
{
    using Node = CRegionNode;
    using Ref = Tamber::CScopedRefptr<CRegionNode>;
    using Element = IAbstractRegion;
    using Data = FakeRegionData;
    static constexpr const char* kTable = "RegionNode";
    static constexpr bool kKeepsIDs = false;
    static constexpr const char* kNamePrefix = "Zone";
    static constexpr int kTreeFull = 216, kGroupFull = 217, kDuplicate = 218, kNotFound = 219;
    static constexpr int kAdded = 10, kRemoved = 11, kMoved = 12;
    static constexpr bool kInsertsSequence = true;

    static std::shared_ptr<Data> Add(CFakeNorvDeviceManager& norv, const std::string& guid, int number)
    {
        auto data = norv.AddRegion("dev-guid", guid, number);
        data->stRecord.strRegionName = "Zone" + std::to_string(number);
        return data;
    }
    static std::vector<Element*> Copies(CFakeNorvDeviceManager& norv)
    {
        std::vector<Element*> copies;
        norv.CreateRegionCopys(copies, "dev-guid");
        return copies;
    }
    static std::string GUIDOf(const Element* element) { return element->GetRegionGUID(); }
    static void Release(CFakeNorvDeviceManager& norv, Element* element) { norv.DestroyRegionCopy(element); }
    static std::uint64_t GroupLimit() { return Limits()->GetMaxRegionCountOfGroup(); }
    static std::uint64_t TreeLimit() { return Limits()->GetMaxRegionCount(); }
    static unsigned int NoticeID(const IGroupObserver::Param& param) { return param.uiElementID; }
    static std::string NodeGUID(const Node& node) { return node.GetAbsRegionGUID(); }

    static Ref Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateRegion(element, position);
    }
    static bool Creates(CGroup& group, std::vector<unsigned int>& ids, const std::vector<Element*>& elements)
    {
        return group.CreateRegions(ids, elements);
    }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteRegion(id); }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachRegionNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachRegionNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeRegionNodeOrder(id, position);
    }
    static std::vector<Ref> All(CGroup& group)
    {
        std::vector<Ref> nodes;
        group.GetAllRegions(nodes);
        return nodes;
    }

    static Ref MCreate(Element* element, unsigned int groupId, std::uint64_t position)
    {
        return Nodes()->CreateRegion(element, groupId, position);
    }
    static bool MDelete(unsigned int id) { return Nodes()->DeleteRegion(id); }
    static bool MDelete(unsigned int groupId, unsigned int id) { return Nodes()->DeleteRegion(groupId, id); }
    static Ref MFind(unsigned int id) { return Nodes()->FindRegionNodeByRegionID(id); }
    static bool MFindWithGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int id)
    {
        return Nodes()->FindGroupAndRegionNodeByID(group, node, id);
    }
    static bool MFindInGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int groupId, unsigned int id)
    {
        return Nodes()->FindGroupAndRegionNode(group, node, groupId, id);
    }
    static bool MFindByGUID(CGroupManager::GroupRef& group, Ref& node, const std::string& guid,
                            const std::string& pluginId)
    {
        return Nodes()->FindGroupAndRegionNodeByIAbsRegionGUID(group, node, guid, pluginId);
    }
    static bool MList(std::vector<Ref>& nodes, unsigned int groupId)
    {
        return Nodes()->FindRegionNodesByGroupID(nodes, groupId);
    }
    static bool MAttach(unsigned int id, Element* element) { return Nodes()->AttachAbsRegion(id, element); }
    static bool MMove(unsigned int id, unsigned int source, unsigned int target, std::uint64_t position)
    {
        return Nodes()->RegionNodeMoveTo(id, source, target, position);
    }
    static std::uint64_t MCount() { return Nodes()->GetCurrentRegionInputCount(); }
    static bool MIsMax() { return Nodes()->IsRegionInputMaxCount(); }
};

struct DoorKind
{
    using Node = CDoorNode;
    using Ref = Tamber::CScopedRefptr<CDoorNode>;
    using Element = IAbstractACSDoor;
    using Data = FakeACSDoorData;
    static constexpr const char* kTable = "DoorNode";
    static constexpr bool kKeepsIDs = true;
    static constexpr const char* kNamePrefix = "Door";
    static constexpr int kTreeFull = 220, kGroupFull = 221, kDuplicate = 222, kNotFound = 223;
    static constexpr int kAdded = 13, kRemoved = 14, kMoved = 15;
    static constexpr bool kInsertsSequence = false;

    static std::shared_ptr<Data> Add(CFakeNorvDeviceManager& norv, const std::string& guid, int number)
    {
        auto data = norv.AddDoor("dev-guid", guid, number);
        data->stRecord.strDoorName = "Door" + std::to_string(number);
        return data;
    }
    static std::vector<Element*> Copies(CFakeNorvDeviceManager& norv)
    {
        std::vector<Element*> copies;
        norv.CreateDoorCopys(copies, "dev-guid", 0);
        return copies;
    }
    static std::string GUIDOf(const Element* element) { return element->GetDoorGUID(); }
    static void Release(CFakeNorvDeviceManager& norv, Element* element) { norv.DestroyDoorCopy(element); }
    static std::uint64_t GroupLimit() { return Limits()->GetMaxDoorCountOfGroup(); }
    static std::uint64_t TreeLimit() { return Limits()->GetMaxDoorCount(); }
    static unsigned int NoticeID(const IGroupObserver::Param& param) { return param.uiElementID; }
    static std::string NodeGUID(const Node& node) { return node.GetAbsDoorGUID(); }

    static Ref Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateDoor(element, position);
    }
    static bool Creates(CGroup& group, std::vector<unsigned int>& ids, const std::vector<Element*>& elements)
    {
        return group.CreateDoors(ids, elements);
    }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteDoor(id); }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachDoorNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachDoorNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeDoorNodeOrder(id, position);
    }
    static std::vector<Ref> All(CGroup& group)
    {
        std::vector<Ref> nodes;
        group.GetAllDoors(nodes);
        return nodes;
    }

    static Ref MCreate(Element* element, unsigned int groupId, std::uint64_t position)
    {
        return Nodes()->CreateDoor(element, groupId, position);
    }
    static bool MDelete(unsigned int id) { return Nodes()->DeleteDoor(id); }
    static bool MDelete(unsigned int groupId, unsigned int id) { return Nodes()->DeleteDoor(groupId, id); }
    static Ref MFind(unsigned int id) { return Nodes()->FindDoorNodeByDoorID(id); }
    static bool MFindWithGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int id)
    {
        return Nodes()->FindGroupAndDoorNodeByID(group, node, id);
    }
    static bool MFindInGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int groupId, unsigned int id)
    {
        return Nodes()->FindGroupAndDoorNode(group, node, groupId, id);
    }
    static bool MFindByGUID(CGroupManager::GroupRef& group, Ref& node, const std::string& guid,
                            const std::string& pluginId)
    {
        return Nodes()->FindGroupAndDoorNodeByIAbsDoorGUID(group, node, guid, pluginId);
    }
    static bool MList(std::vector<Ref>& nodes, unsigned int groupId)
    {
        return Nodes()->FindDoorNodesByGroupID(nodes, groupId);
    }
    static bool MAttach(unsigned int id, Element* element) { return Nodes()->AttachAbsDoor(id, element); }
    static bool MMove(unsigned int id, unsigned int source, unsigned int target, std::uint64_t position)
    {
        return Nodes()->DoorMoveTo(id, source, target, position);
    }
    static std::uint64_t MCount() { return Nodes()->GetCurrentDoorCount(); }
    static bool MIsMax() { return Nodes()->IsDoorMaxCount(); }
};

struct ChannelControllerKind
{
    using Node = CChannelControllerNode;
    using Ref = Tamber::CScopedRefptr<CChannelControllerNode>;
    using Element = IAbstractController;
    using Data = FakeControllerData;
    static constexpr const char* kTable = "ChannelControllerNode";
    static constexpr bool kKeepsIDs = true;
    static constexpr const char* kNamePrefix = "Ctl";
    static constexpr int kTreeFull = 224, kGroupFull = 225, kDuplicate = 226, kNotFound = 227;
    static constexpr int kAdded = 16, kRemoved = 17, kMoved = 18;
    static constexpr bool kInsertsSequence = false;

    static std::shared_ptr<Data> Add(CFakeNorvDeviceManager& norv, const std::string& guid, int number)
    {
        auto data = norv.AddController("dev-guid", guid, number);
        data->stRecord.strControllerName = "Ctl" + std::to_string(number);
        return data;
    }
    static std::vector<Element*> Copies(CFakeNorvDeviceManager& norv)
    {
        std::vector<Element*> copies;
        norv.CreateControllerCopys(copies, "dev-guid");
        return copies;
    }
    static std::string GUIDOf(const Element* element) { return element->GetControllerGUID(); }
    static void Release(CFakeNorvDeviceManager& norv, Element* element) { norv.DestroyControllerCopy(element); }
    static std::uint64_t GroupLimit() { return Limits()->GetMaxChannelControllerOfGroup(); }
    static std::uint64_t TreeLimit() { return Limits()->GetMaxChannelControllerCount(); }
    static unsigned int NoticeID(const IGroupObserver::Param& param) { return param.uiElementID; }
    static std::string NodeGUID(const Node& node) { return node.GetAbsControllerGUID(); }

    static Ref Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateChannelController(element, position);
    }
    static bool Creates(CGroup& group, std::vector<unsigned int>& ids, const std::vector<Element*>& elements)
    {
        return group.CreateChannelControllers(ids, elements);
    }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteChannelController(id); }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachChannelControllerNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachChannelControllerNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeChannelControllerNodeOrder(id, position);
    }
    static std::vector<Ref> All(CGroup& group)
    {
        std::vector<Ref> nodes;
        group.GetAllChannelControllers(nodes);
        return nodes;
    }

    static Ref MCreate(Element* element, unsigned int groupId, std::uint64_t position)
    {
        return Nodes()->CreateChannelController(element, groupId, position);
    }
    static bool MDelete(unsigned int id) { return Nodes()->DeleteChannelController(id); }
    static bool MDelete(unsigned int groupId, unsigned int id) { return Nodes()->DeleteChannelController(groupId, id); }
    static Ref MFind(unsigned int id) { return Nodes()->FindChannelControllerNodeByChannelControllerID(id); }
    static bool MFindWithGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int id)
    {
        return Nodes()->FindGroupAndChannelControllerNodeByID(group, node, id);
    }
    static bool MFindInGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int groupId, unsigned int id)
    {
        return Nodes()->FindGroupAndChannelControllerNode(group, node, groupId, id);
    }
    static bool MFindByGUID(CGroupManager::GroupRef& group, Ref& node, const std::string& guid,
                            const std::string& pluginId)
    {
        return Nodes()->FindGroupAndChannelControllerNodeByIAbsControllerGUID(group, node, guid, pluginId);
    }
    static bool MList(std::vector<Ref>& nodes, unsigned int groupId)
    {
        return Nodes()->FindChannelControllerNodesByGroupID(nodes, groupId);
    }
    static bool MAttach(unsigned int id, Element* element) { return Nodes()->AttachAbsController(id, element); }
    static bool MMove(unsigned int id, unsigned int source, unsigned int target, std::uint64_t position)
    {
        return Nodes()->ChannelControllerMoveTo(id, source, target, position);
    }
    static std::uint64_t MCount() { return Nodes()->GetCurrentChannelControllerCount(); }
    static bool MIsMax() { return Nodes()->IsChannelControllerMaxCount(); }
};

struct AlarmOutputKind
{
    using Node = CAlarmOutputNode;
    using Ref = Tamber::CScopedRefptr<CAlarmOutputNode>;
    using Element = IAbstractAlarmOutput;
    using Data = FakeAlarmOutputData;
    static constexpr const char* kTable = "AlarmOutputNode";
    static constexpr bool kKeepsIDs = false;
    static constexpr const char* kNamePrefix = "Out";
    static constexpr int kTreeFull = 224, kGroupFull = 225, kDuplicate = 226, kNotFound = 227;
    static constexpr int kAdded = 19, kRemoved = 20, kMoved = 21;
    static constexpr bool kInsertsSequence = false;

    static std::shared_ptr<Data> Add(CFakeNorvDeviceManager& norv, const std::string& guid, int number)
    {
        auto data = norv.AddAlarmOutput("dev-guid", guid, number);
        data->stRecord.strAlarmOutputName = "Out" + std::to_string(number);
        return data;
    }
    static std::vector<Element*> Copies(CFakeNorvDeviceManager& norv)
    {
        std::vector<Element*> copies;
        norv.CreateAlarmOutputCopys(copies, "dev-guid", 0);
        return copies;
    }
    static std::string GUIDOf(const Element* element) { return element->GetAlarmOutputGUID(); }
    static void Release(CFakeNorvDeviceManager& norv, Element* element) { norv.DestroyAlarmOutputCopy(element); }
    static std::uint64_t GroupLimit() { return Limits()->GetMaxAlarmOutputCountOfGroup(); }
    static std::uint64_t TreeLimit() { return Limits()->GetMaxAlarmOutputCount(); }
    static unsigned int NoticeID(const IGroupObserver::Param& param) { return param.uiElementID; }
    static std::string NodeGUID(const Node& node) { return node.GetAbsAlarmOutputGUID(); }

    static Ref Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateAlarmOutput(element, position);
    }
    static bool Creates(CGroup& group, std::vector<unsigned int>& ids, const std::vector<Element*>& elements)
    {
        return group.CreateAlarmOutputs(ids, elements);
    }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteAlarmOutput(id); }
    static Ref Detach(CGroup& group, unsigned int id) { return group.DetachAlarmOutputNode(id); }
    static bool Attach(CGroup& group, const Ref& node, std::uint64_t position)
    {
        return group.AttachAlarmOutputNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, unsigned int id, std::uint64_t position)
    {
        return group.ChangeAlarmOutputNodeOrder(id, position);
    }
    static std::vector<Ref> All(CGroup& group)
    {
        std::vector<Ref> nodes;
        group.GetAllAlarmOutputs(nodes);
        return nodes;
    }

    static Ref MCreate(Element* element, unsigned int groupId, std::uint64_t position)
    {
        return Nodes()->CreateAlarmOutput(element, groupId, position);
    }
    static bool MDelete(unsigned int id) { return Nodes()->DeleteAlarmOutput(id); }
    static bool MDelete(unsigned int groupId, unsigned int id) { return Nodes()->DeleteAlarmOutput(groupId, id); }
    static Ref MFind(unsigned int id) { return Nodes()->FindAlarmOutputNodeByAlarmOutputID(id); }
    static bool MFindWithGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int id)
    {
        return Nodes()->FindGroupAndAlarmOutputNodeByID(group, node, id);
    }
    static bool MFindInGroup(CGroupManager::GroupRef& group, Ref& node, unsigned int groupId, unsigned int id)
    {
        return Nodes()->FindGroupAndAlarmOutputNode(group, node, groupId, id);
    }
    static bool MFindByGUID(CGroupManager::GroupRef& group, Ref& node, const std::string& guid,
                            const std::string& pluginId)
    {
        return Nodes()->FindGroupAndAlarmOutputNodeByIAbsAlarmOutputGUID(group, node, guid, pluginId);
    }
    static bool MList(std::vector<Ref>& nodes, unsigned int groupId)
    {
        return Nodes()->FindAlarmOutputNodesByGroupID(nodes, groupId);
    }
    static bool MAttach(unsigned int id, Element* element) { return Nodes()->AttachAbsAlarmOutput(id, element); }
    static bool MMove(unsigned int id, unsigned int source, unsigned int target, std::uint64_t position)
    {
        return Nodes()->AlarmOutputMoveTo(id, source, target, position);
    }
    static std::uint64_t MCount() { return Nodes()->GetCurrentAlarmOutputCount(); }
    static bool MIsMax() { return Nodes()->IsAlarmOutputMaxCount(); }
};

// A fresh copy of the element of kind K with the GUID; the other copies listed with it go back at once.
template <class K> typename K::Element* CopyOf(CFakeNorvDeviceManager& norv, const std::string& guid)
{
    typename K::Element* kept = nullptr;
    for (typename K::Element* copy : K::Copies(norv))
    {
        if (kept == nullptr && K::GUIDOf(copy) == guid)
        {
            kept = copy;
        }
        else
        {
            K::Release(norv, copy);
        }
    }
    EXPECT_NE(kept, nullptr) << guid;
    return kept;
}

// The group-tree fixture for one kind K.
template <class K> class CNodeKindTest : public CGroupTreeTest
{
protected:
    using Ref = typename K::Ref;
    using Element = typename K::Element;

    Element* Copy(const std::string& guid) { return CopyOf<K>(m_norv, guid); }

    // The group creates a node for a fresh copy; a refused copy goes back.
    Ref Create(const GroupRef& group, const std::string& guid, std::uint64_t position = kEnd)
    {
        Element* copy = Copy(guid);
        Ref node = K::Create(*group, copy, position);
        if (!node)
        {
            K::Release(m_norv, copy);
        }
        return node;
    }

    static std::vector<unsigned int> IDs(const GroupRef& group)
    {
        std::vector<unsigned int> ids;
        for (const Ref& node : K::All(*group))
        {
            ids.push_back(node->GetID());
        }
        return ids;
    }

    static std::vector<std::uint64_t> Sequences(const GroupRef& group)
    {
        std::vector<std::uint64_t> sequences;
        for (const Ref& node : K::All(*group))
        {
            sequences.push_back(node->GetSequence());
        }
        return sequences;
    }

    // "<kind>:<node ID>@<sequence>" of this kind's notifications, the sequence as -1 when none.
    static std::vector<std::string> Notices(const CGroupRecorder& recorder)
    {
        std::vector<std::string> lines;
        for (const auto& entry : recorder.Entries())
        {
            const std::uint64_t sequence = entry.param.ullSequence;
            lines.push_back(std::to_string(entry.param.iType) + ":" + std::to_string(K::NoticeID(entry.param)) + "@" +
                            (sequence == kEnd ? "-1" : std::to_string(sequence)));
        }
        return lines;
    }

    // Rows of this kind written straight into the table: IDs first, first + 1 ... in the group; the tree
    // loads them at the next Restart.
    static void InsertRows(unsigned int groupId, unsigned int first, std::uint64_t count)
    {
        Execute("WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) +
                " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(first + count - 1) + ") INSERT INTO " +
                K::kTable + " (ID, GroupID, Name, PID) " + "SELECT i, " + std::to_string(groupId) +
                ", 'row', 'elsewhere' FROM n");
    }

    static int LastCode() { return Tamber::Error::GetLastError().code; }
};

using AllNodeKinds = ::testing::Types<AlarmInputKind, RegionKind, DoorKind, ChannelControllerKind, AlarmOutputKind>;

// The names gtest gives the kinds in test names.
class CNodeKindNames
{
public:
    template <class K> static std::string GetName(int) { return K::kTable; }
};
} // namespace tessel::test
