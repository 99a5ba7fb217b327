#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"

#include "logical/Entity/DatabaseSession/NodeTableSessionImpl.h"

namespace tessel
{
template class CNodeTableSession<ChannelControllerNodeSession, ChannelControllerNodeInfo>;

ChannelControllerNodeInfo::ChannelControllerNodeInfo(unsigned int id, unsigned int groupId, const std::string& name,
                                                     unsigned int absControllerId, const std::string& guid,
                                                     const std::string& pid)
{
    uiID = id;
    uiGroupID = groupId;
    StdStringToFixedText(szName, name);
    uiAbsControllerID = absControllerId;
    StdStringToFixedText(szControllerGUID, guid);
    StdStringToFixedText(szPID, pid);
}

ChannelControllerNodeInfo ChannelControllerNodeSession::ReadRow(const Quarro::CSQLite3Recordset& row)
{
    ChannelControllerNodeInfo node = ReadHead(row);
    node.uiAbsControllerID = static_cast<unsigned int>(row.GetInt(3));
    StdStringToFixedText(node.szControllerGUID, row.GetString(4));
    StdStringToFixedText(node.szPID, row.GetString(5));
    node.iSequence = row.GetInt(6);
    return node;
}

void ChannelControllerNodeSession::Insert(const ChannelControllerNodeInfo& node)
{
    ACSSessionUtil::Conn().Execute(
        "INSERT INTO ChannelControllerNode (ID, GroupID, Name, AbsControllerID, ControllerGUID, PID) VALUES "
        "(?, ?, ?, ?, ?, ?)",
        {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
         AsColumn(node.uiAbsControllerID), FixedTextToStdString(node.szControllerGUID),
         FixedTextToStdString(node.szPID)});
}
} // namespace tessel
