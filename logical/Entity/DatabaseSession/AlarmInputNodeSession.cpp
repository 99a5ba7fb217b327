#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}
} // namespace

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

void AlarmInputNodeSession::Query(std::vector<AlarmInputNodeInfo>& nodes, unsigned int groupId)
{
    std::vector<AlarmInputNodeInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM AlarmInputNode WHERE GroupID = ? ORDER BY Sequence", {AsColumn(groupId)},
                          [&read](const Quarro::CSQLite3Recordset& row)
                          {
                              AlarmInputNodeInfo node;
                              node.uiID = static_cast<unsigned int>(row.GetInt(0));
                              node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                              StdStringToFixedText(node.szName, row.GetString(2));
                              node.uiAbsAlarmInputID = static_cast<unsigned int>(row.GetInt(3));
                              StdStringToFixedText(node.szPID, row.GetString(4));
                              node.bIsSubsystem = row.GetInt(5) != 0;
                              node.iSequence = row.GetInt(6);
                              StdStringToFixedText(node.szAlarmInputGUID, row.GetString(7));
                              read.push_back(node);
                          });
    if (ok)
    {
        nodes.insert(nodes.end(), read.begin(), read.end());
    }
}

unsigned int AlarmInputNodeSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool AlarmInputNodeSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM AlarmInputNode", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void AlarmInputNodeSession::Insert(const AlarmInputNodeInfo& node)
{
    Conn().Execute("INSERT INTO AlarmInputNode (ID, GroupID, Name, AbsAlarmInputID, PID, IsSubsystem, AlarmInputGUID) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
                    AsColumn(node.uiAbsAlarmInputID), FixedTextToStdString(node.szPID), AsColumn(node.bIsSubsystem),
                    FixedTextToStdString(node.szAlarmInputGUID)});
}

bool AlarmInputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE AlarmInputNode SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(AlarmInputNodeInfo::szName) - 1), AsColumn(id)});
}

bool AlarmInputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return Conn().Execute("UPDATE AlarmInputNode SET GroupID = ? WHERE ID = ?", {AsColumn(groupId), AsColumn(id)});
}

bool AlarmInputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return Conn().Execute("UPDATE AlarmInputNode SET Sequence = ? WHERE ID = ?", {AsColumn(sequence), AsColumn(id)});
}

void AlarmInputNodeSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM AlarmInputNode WHERE ID = ?", {AsColumn(id)});
}

bool AlarmInputNodeSession::Begin()
{
    return Conn().Begin();
}

bool AlarmInputNodeSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
