#include "logical/Entity/AlarmOutputGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeGroupImpl.h"

#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

namespace tessel
{
// What the shared node bookkeeping needs to know of the alarm outputs.
struct AlarmOutputGroupTraits
{
    using Node = CAlarmOutputNode;
    using Element = IAbstractAlarmOutput;
    using Row = AlarmOutputNodeInfo;
    using Session = AlarmOutputNodeSession;

    static constexpr int kErrorTreeFull = 224;
    static constexpr int kErrorGroupFull = 225;
    static constexpr int kErrorAlreadyInGroup = 226;
    static constexpr int kErrorNoSuchNode = 227;
    static constexpr int kAdded = IGroupObserver::ALARM_OUTPUT_ADDED;
    static constexpr int kRemoved = IGroupObserver::ALARM_OUTPUT_REMOVED;
    static constexpr int kMoved = IGroupObserver::ALARM_OUTPUT_MOVED;
    static constexpr bool kIdsKeepEntries = false;
    static constexpr bool kGUIDLookupByID = false;

    static std::uint64_t MaxPerGroup()
    {
        return Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxAlarmOutputCountOfGroup();
    }
    static bool TreeFull() { return Tamber::CSingleton<CGroupManager>::Instance()->IsAlarmOutputMaxCount(); }

    static CAlarmOutputNode* FromRow(const Row& row, CGroup* host)
    {
        return new CAlarmOutputNode(row.uiID, FixedTextToStdString(row.szName), host, row.uiAbsAlarmOutputID,
                                    FixedTextToStdString(row.szAlarmOutputGUID), FixedTextToStdString(row.szPID),
                                    static_cast<std::uint64_t>(static_cast<unsigned int>(row.iSequence)));
    }
    static std::string NameOf(const IAbstractAlarmOutput* element)
    {
        return Tamber::StringUtil::StringEraseInvalidChar(element->GetAlarmOutputName() + "_" +
                                                          element->GetDeviceName());
    }
    // From the node's stored values: the element copy may go with a concurrent delete.
    static void InsertRow(const CAlarmOutputNode& node, unsigned int groupId)
    {
        AlarmOutputNodeInfo row(node.GetID(), groupId, node.GetAlarmOutputName(), node.GetAbsAlarmOutputID(),
                                node.GetAbsAlarmOutputGUID(), node.GetPluginID());
        AlarmOutputNodeSession::Insert(row);
    }
    static bool Matches(const CAlarmOutputNode& node, const IAbstractAlarmOutput* element)
    {
        return node.MatchAbstractAlarmOutput(element);
    }
    static std::string GUIDOf(const CAlarmOutputNode& node) { return node.GetAbsAlarmOutputGUID(); }
    static unsigned int OrderKeyOf(const CAlarmOutputNode& node) { return node.GetAlarmOutputID(); }
    static void SetNotifiedID(IGroupObserver::Param& param, unsigned int id) { param.uiElementID = id; }
};

template class CNodeGroup<CAlarmOutputNode, IAbstractAlarmOutput, AlarmOutputGroupTraits>;

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position)
{
    return Nodes().Create(element, position);
}

bool CAlarmOutputGroup::CreateAlarmOutputs(std::vector<unsigned int>& ids,
                                           const std::vector<IAbstractAlarmOutput*>& elements)
{
    return Nodes().CreateMany(ids, elements);
}

bool CAlarmOutputGroup::DeleteAlarmOutput(unsigned int id)
{
    return Nodes().Delete(id);
}

void CAlarmOutputGroup::DeleteAlarmOutputNTS(const NodeRef& node)
{
    Nodes().DeleteNTS(node);
}

bool CAlarmOutputGroup::DeleteAllAlarmOutputs()
{
    return Nodes().DeleteAll();
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::FindAlarmOutputByAlarmOutputID(unsigned int id) const
{
    return Nodes().FindByID(id);
}

CAlarmOutputGroup::NodeRef
CAlarmOutputGroup::FindAlarmOutputByAbstractAlarmOutputGUID(std::string guid, const std::string& pluginId) const
{
    return Nodes().FindByGUID(guid, pluginId);
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::FindAlarmOutputByAbstractAlarmOutputGUID(std::string guid) const
{
    return Nodes().FindByGUID(guid);
}

CAlarmOutputGroup::NodeRef
CAlarmOutputGroup::FindAlarmOutputByAbstractAlarmOutputNTS(IAbstractAlarmOutput* element) const
{
    return Nodes().FindByElementNTS(element);
}

bool CAlarmOutputGroup::FindAlarmOutputByAbastractAlarmOutputId(const NodeRef& node) const
{
    return Nodes().HasKeyOf(node);
}

bool CAlarmOutputGroup::GetAllAlarmOutputs(std::vector<NodeRef>& nodes) const
{
    return Nodes().GetAll(nodes, [](const CAlarmOutputNode&) { return true; });
}

std::uint64_t CAlarmOutputGroup::GetCurrentAlarmOutputCount() const
{
    return Nodes().Count();
}

CAlarmOutputGroup::NodeRef CAlarmOutputGroup::DetachAlarmOutputNode(unsigned int id)
{
    return Nodes().Detach(id);
}

bool CAlarmOutputGroup::AttachAlarmOutputNode(const NodeRef& node, std::uint64_t position)
{
    return Nodes().Attach(node, position);
}

bool CAlarmOutputGroup::ChangeAlarmOutputNodeOrder(unsigned int id, std::uint64_t position)
{
    return Nodes().ChangeOrder(id, position);
}

void CAlarmOutputGroup::DetachAllAbstractAlarmOutputs()
{
    Nodes().DetachAll();
}
} // namespace tessel
