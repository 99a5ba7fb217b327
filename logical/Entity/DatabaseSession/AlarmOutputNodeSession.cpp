#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"

#include "logical/Entity/DatabaseSession/NodeTableSessionImpl.h"

namespace tessel
{
template class CNodeTableSession<AlarmOutputNodeSession, AlarmOutputNodeInfo>;

AlarmOutputNodeInfo::AlarmOutputNodeInfo(unsigned int id, unsigned int groupId, const std::string& name,
                                         unsigned int absAlarmOutputId, const std::string& guid, const std::string& pid)
{
    uiID = id;
    uiGroupID = groupId;
    StdStringToFixedText(szName, name);
    uiAbsAlarmOutputID = absAlarmOutputId;
    StdStringToFixedText(szAlarmOutputGUID, guid);
    StdStringToFixedText(szPID, pid);
}

AlarmOutputNodeInfo AlarmOutputNodeSession::ReadRow(const Quarro::CSQLite3Recordset& row)
{
    AlarmOutputNodeInfo node = ReadHead(row);
    node.uiAbsAlarmOutputID = static_cast<unsigned int>(row.GetInt(3));
    StdStringToFixedText(node.szAlarmOutputGUID, row.GetString(4));
    StdStringToFixedText(node.szPID, row.GetString(5));
    node.iSequence = row.GetInt(6);
    return node;
}

void AlarmOutputNodeSession::Insert(const AlarmOutputNodeInfo& node)
{
    ACSSessionUtil::Conn().Execute(
        "INSERT INTO AlarmOutputNode (ID, GroupID, Name, AbsAlarmOutputID, AlarmOutputGUID, PID) VALUES (?, "
        "?, ?, ?, ?, ?)",
        {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
         AsColumn(node.uiAbsAlarmOutputID), FixedTextToStdString(node.szAlarmOutputGUID),
         FixedTextToStdString(node.szPID)});
}
} // namespace tessel
