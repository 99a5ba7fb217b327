#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

#include "logical/Entity/DatabaseSession/NodeTableSessionImpl.h"

namespace tessel
{
template class CNodeTableSession<RegionNodeSession, RegionNodeInfo>;

RegionNodeInfo::RegionNodeInfo(unsigned int id, unsigned int groupId, const std::string& name, unsigned int absRegionId,
                               const std::string& pid, const std::string& guid)
{
    uiID = id;
    uiGroupID = groupId;
    StdStringToFixedText(szName, name);
    uiAbsRegionID = absRegionId;
    StdStringToFixedText(szPID, pid);
    StdStringToFixedText(szRegionGUID, guid);
}

RegionNodeInfo RegionNodeSession::ReadRow(const Quarro::CSQLite3Recordset& row)
{
    RegionNodeInfo node = ReadHead(row);
    node.uiAbsRegionID = static_cast<unsigned int>(row.GetInt(3));
    StdStringToFixedText(node.szPID, row.GetString(4));
    node.iSequence = row.GetInt(5);
    StdStringToFixedText(node.szRegionGUID, row.GetString(6));
    return node;
}

void RegionNodeSession::Insert(const RegionNodeInfo& node)
{
    ACSSessionUtil::Conn().Execute(
        "INSERT INTO RegionNode (ID, GroupID, Name, AbsRegionID, PID, Sequence, RegionGUID) VALUES (?, ?, "
        "?, ?, ?, ?, ?)",
        {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName), AsColumn(node.uiAbsRegionID),
         FixedTextToStdString(node.szPID), node.iSequence, FixedTextToStdString(node.szRegionGUID)});
}
} // namespace tessel
