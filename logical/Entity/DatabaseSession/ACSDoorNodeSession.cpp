#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"

#include "logical/Entity/DatabaseSession/NodeTableSessionImpl.h"

namespace tessel
{
template class CNodeTableSession<ACSDoorNodeSession, ACSDoorNodeInfo>;

ACSDoorNodeInfo::ACSDoorNodeInfo(unsigned int id, unsigned int groupId, const std::string& name, unsigned int absDoorId,
                                 const std::string& guid, const std::string& pid)
{
    uiID = id;
    uiGroupID = groupId;
    StdStringToFixedText(szName, name);
    uiAbsDoorID = absDoorId;
    StdStringToFixedText(szDoorGUID, guid);
    StdStringToFixedText(szPID, pid);
}

ACSDoorNodeInfo ACSDoorNodeSession::ReadRow(const Quarro::CSQLite3Recordset& row)
{
    ACSDoorNodeInfo node = ReadHead(row);
    node.uiAbsDoorID = static_cast<unsigned int>(row.GetInt(3));
    StdStringToFixedText(node.szDoorGUID, row.GetString(4));
    StdStringToFixedText(node.szPID, row.GetString(5));
    node.iSequence = row.GetInt(6);
    return node;
}

void ACSDoorNodeSession::Insert(const ACSDoorNodeInfo& node)
{
    ACSSessionUtil::Conn().Execute(
        "INSERT INTO DoorNode (ID, GroupID, Name, AbsDoorID, DoorGUID, PID) VALUES (?, ?, ?, ?, ?, ?)",
        {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName), AsColumn(node.uiAbsDoorID),
         FixedTextToStdString(node.szDoorGUID), FixedTextToStdString(node.szPID)});
}
} // namespace tessel
