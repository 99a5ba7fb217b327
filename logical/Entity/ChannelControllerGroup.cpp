#include "logical/Entity/ChannelControllerGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeGroupImpl.h"

#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

namespace tessel
{
// What the shared node bookkeeping needs to know of the channel controllers.
struct ChannelControllerGroupTraits
{
    using Node = CChannelControllerNode;
    using Element = IAbstractController;
    using Row = ChannelControllerNodeInfo;
    using Session = ChannelControllerNodeSession;

    static constexpr int kErrorTreeFull = 224;
    static constexpr int kErrorGroupFull = 225;
    static constexpr int kErrorAlreadyInGroup = 226;
    static constexpr int kErrorNoSuchNode = 227;
    static constexpr int kAdded = IGroupObserver::CHANNEL_CONTROLLER_ADDED;
    static constexpr int kRemoved = IGroupObserver::CHANNEL_CONTROLLER_REMOVED;
    static constexpr int kMoved = IGroupObserver::CHANNEL_CONTROLLER_MOVED;
    static constexpr bool kIdsKeepEntries = true;
    static constexpr bool kGUIDLookupByID = false;

    static std::uint64_t MaxPerGroup()
    {
        return Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxChannelControllerOfGroup();
    }
    static bool TreeFull() { return Tamber::CSingleton<CGroupManager>::Instance()->IsChannelControllerMaxCount(); }

    static CChannelControllerNode* FromRow(const Row& row, CGroup* host)
    {
        return new CChannelControllerNode(row.uiID, FixedTextToStdString(row.szName), host, row.uiAbsControllerID,
                                          FixedTextToStdString(row.szControllerGUID), FixedTextToStdString(row.szPID),
                                          static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)));
    }
    static std::string NameOf(const IAbstractController* element)
    {
        return Tamber::StringUtil::StringEraseInvalidChar(element->GetControllerName() + "_" +
                                                          element->GetDeviceName());
    }
    // From the node's stored values: the element copy may go with a concurrent delete.
    static void InsertRow(const CChannelControllerNode& node, unsigned int groupId)
    {
        ChannelControllerNodeInfo row(node.GetID(), groupId, node.GetChannelControllerName(), node.GetAbsControllerID(),
                                      node.GetAbsControllerGUID(), node.GetPluginID());
        ChannelControllerNodeSession::Insert(row);
    }
    static bool Matches(const CChannelControllerNode& node, const IAbstractController* element)
    {
        return node.MatchAbstractController(element);
    }
    static std::string GUIDOf(const CChannelControllerNode& node) { return node.GetAbsControllerGUID(); }
    static unsigned int OrderKeyOf(const CChannelControllerNode& node) { return node.GetChannelControllerID(); }
    static void SetNotifiedID(IGroupObserver::Param& param, unsigned int id) { param.uiElementID = id; }
};

template class CNodeGroup<CChannelControllerNode, IAbstractController, ChannelControllerGroupTraits>;

CChannelControllerGroup::NodeRef CChannelControllerGroup::CreateChannelController(IAbstractController* element,
                                                                                  std::uint64_t position)
{
    return Nodes().Create(element, position);
}

bool CChannelControllerGroup::CreateChannelControllers(std::vector<unsigned int>& ids,
                                                       const std::vector<IAbstractController*>& elements)
{
    return Nodes().CreateMany(ids, elements);
}

bool CChannelControllerGroup::DeleteChannelController(unsigned int id)
{
    return Nodes().Delete(id);
}

void CChannelControllerGroup::DeleteChannelControllerNTS(const NodeRef& node)
{
    Nodes().DeleteNTS(node);
}

bool CChannelControllerGroup::DeleteAllChannelControllers()
{
    return Nodes().DeleteAll();
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByChannelControllerID(unsigned int id) const
{
    return Nodes().FindByID(id);
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByAbstractControllerGUID(std::string guid,
                                                                       const std::string& pluginId) const
{
    return Nodes().FindByGUID(guid, pluginId);
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByAbstractControllerGUID(std::string guid) const
{
    return Nodes().FindByGUID(guid);
}

CChannelControllerGroup::NodeRef
CChannelControllerGroup::FindChannelControllerByAbstractControllerNTS(IAbstractController* element) const
{
    return Nodes().FindByElementNTS(element);
}

bool CChannelControllerGroup::FindChannelControllerByAbastractControllerId(const NodeRef& node) const
{
    return Nodes().HasKeyOf(node);
}

bool CChannelControllerGroup::GetAllChannelControllers(std::vector<NodeRef>& nodes) const
{
    return Nodes().GetAll(nodes, [](const CChannelControllerNode&) { return true; });
}

std::uint64_t CChannelControllerGroup::GetCurrentChannelControllerCount() const
{
    return Nodes().Count();
}

CChannelControllerGroup::NodeRef CChannelControllerGroup::DetachChannelControllerNode(unsigned int id)
{
    return Nodes().Detach(id);
}

bool CChannelControllerGroup::AttachChannelControllerNode(const NodeRef& node, std::uint64_t position)
{
    return Nodes().Attach(node, position);
}

bool CChannelControllerGroup::ChangeChannelControllerNodeOrder(unsigned int id, std::uint64_t position)
{
    return Nodes().ChangeOrder(id, position);
}

void CChannelControllerGroup::DetachAllAbstractControllers()
{
    Nodes().DetachAll();
}
} // namespace tessel
