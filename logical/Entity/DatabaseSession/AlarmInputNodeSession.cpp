#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"

#include "logical/Entity/DatabaseSession/NodeTableSessionImpl.h"

namespace tessel
{
template class CNodeTableSession<AlarmInputNodeSession, AlarmInputNodeInfo>;

AlarmInputNodeInfo::AlarmInputNodeInfo(unsigned int id, unsigned int groupId, const std::string& name,
                                       unsigned int absAlarmInputId, const std::string& pid, const std::string& guid)
{
    uiID = id;
    uiGroupID = groupId;
    StdStringToFixedText(szName, name);
    uiAbsAlarmInputID = absAlarmInputId;
    StdStringToFixedText(szPID, pid);
    StdStringToFixedText(szAlarmInputGUID, guid);
}

AlarmInputNodeInfo AlarmInputNodeSession::ReadRow(const Quarro::CSQLite3Recordset& row)
{
    AlarmInputNodeInfo node = ReadHead(row);
    node.uiAbsAlarmInputID = static_cast<unsigned int>(row.GetInt(3));
    StdStringToFixedText(node.szPID, row.GetString(4));
    node.bIsSubsystem = row.GetInt(5) != 0;
    node.iSequence = row.GetInt(6);
    StdStringToFixedText(node.szAlarmInputGUID, row.GetString(7));
    return node;
}

void AlarmInputNodeSession::Insert(const AlarmInputNodeInfo& node)
{
    ACSSessionUtil::Conn().Execute(
        "INSERT INTO AlarmInputNode (ID, GroupID, Name, AbsAlarmInputID, PID, IsSubsystem, AlarmInputGUID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
         AsColumn(node.uiAbsAlarmInputID), FixedTextToStdString(node.szPID), AsColumn(node.bIsSubsystem),
         FixedTextToStdString(node.szAlarmInputGUID)});
}
} // namespace tessel
