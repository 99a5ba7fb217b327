#include "logical/Entity/DoorGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeGroupImpl.h"

#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

namespace tessel
{
// What the shared node bookkeeping needs to know of the doors.
struct DoorGroupTraits
{
    using Node = CDoorNode;
    using Element = IAbstractACSDoor;
    using Row = ACSDoorNodeInfo;
    using Session = ACSDoorNodeSession;

    static constexpr int kErrorTreeFull = 220;
    static constexpr int kErrorGroupFull = 221;
    static constexpr int kErrorAlreadyInGroup = 222;
    static constexpr int kErrorNoSuchNode = 223;
    static constexpr int kAdded = IGroupObserver::DOOR_ADDED;
    static constexpr int kRemoved = IGroupObserver::DOOR_REMOVED;
    static constexpr int kMoved = IGroupObserver::DOOR_MOVED;
    static constexpr bool kIdsKeepEntries = true;
    static constexpr bool kGUIDLookupByID = false;

    static std::uint64_t MaxPerGroup()
    {
        return Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxDoorCountOfGroup();
    }
    static bool TreeFull() { return Tamber::CSingleton<CGroupManager>::Instance()->IsDoorMaxCount(); }

    static CDoorNode* FromRow(const Row& row, CGroup* host)
    {
        return new CDoorNode(row.uiID, FixedTextToStdString(row.szName), host, row.uiAbsDoorID,
                             FixedTextToStdString(row.szDoorGUID), FixedTextToStdString(row.szPID),
                             static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)));
    }
    static std::string NameOf(const IAbstractACSDoor* element)
    {
        return Tamber::StringUtil::StringEraseInvalidChar(element->GetDoorName() + "_" + element->GetDeviceName());
    }
    // From the node's stored values: the element copy may go with a concurrent delete.
    static void InsertRow(const CDoorNode& node, unsigned int groupId)
    {
        ACSDoorNodeInfo row(node.GetID(), groupId, node.GetDoorName(), node.GetAbsDoorID(), node.GetAbsDoorGUID(),
                            node.GetPluginID());
        ACSDoorNodeSession::Insert(row);
    }
    static bool Matches(const CDoorNode& node, const IAbstractACSDoor* element)
    {
        return node.MatchAbstractDoor(element);
    }
    static std::string GUIDOf(const CDoorNode& node) { return node.GetAbsDoorGUID(); }
    static unsigned int OrderKeyOf(const CDoorNode& node) { return node.GetDoorID(); }
    static void SetNotifiedID(IGroupObserver::Param& param, unsigned int id) { param.uiElementID = id; }
};

template class CNodeGroup<CDoorNode, IAbstractACSDoor, DoorGroupTraits>;

CDoorGroup::NodeRef CDoorGroup::CreateDoor(IAbstractACSDoor* element, std::uint64_t position)
{
    return Nodes().Create(element, position);
}

bool CDoorGroup::CreateDoors(std::vector<unsigned int>& ids, const std::vector<IAbstractACSDoor*>& elements)
{
    return Nodes().CreateMany(ids, elements);
}

bool CDoorGroup::DeleteDoor(unsigned int id)
{
    return Nodes().Delete(id);
}

void CDoorGroup::DeleteDoorNTS(const NodeRef& node)
{
    Nodes().DeleteNTS(node);
}

bool CDoorGroup::DeleteAllDoors()
{
    return Nodes().DeleteAll();
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByDoorID(unsigned int id) const
{
    return Nodes().FindByID(id);
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByAbstractDoorGUID(std::string guid, const std::string& pluginId) const
{
    return Nodes().FindByGUID(guid, pluginId);
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByAbstractDoorGUID(std::string guid) const
{
    return Nodes().FindByGUID(guid);
}

CDoorGroup::NodeRef CDoorGroup::FindDoorByAbstractDoorNTS(IAbstractACSDoor* element) const
{
    return Nodes().FindByElementNTS(element);
}

bool CDoorGroup::FindDoorByAbastractDoorId(const NodeRef& node) const
{
    return Nodes().HasKeyOf(node);
}

bool CDoorGroup::GetAllDoors(std::vector<NodeRef>& nodes) const
{
    return Nodes().GetAll(nodes, [](const CDoorNode&) { return true; });
}

std::uint64_t CDoorGroup::GetCurrentDoorCount() const
{
    return Nodes().Count();
}

CDoorGroup::NodeRef CDoorGroup::DetachDoorNode(unsigned int id)
{
    return Nodes().Detach(id);
}

bool CDoorGroup::AttachDoorNode(const NodeRef& node, std::uint64_t position)
{
    return Nodes().Attach(node, position);
}

bool CDoorGroup::ChangeDoorNodeOrder(unsigned int id, std::uint64_t position)
{
    return Nodes().ChangeOrder(id, position);
}

void CDoorGroup::DetachAllAbstractDoors()
{
    Nodes().DetachAll();
}
} // namespace tessel
