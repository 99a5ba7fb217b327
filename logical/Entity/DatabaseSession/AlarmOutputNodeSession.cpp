#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"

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

void AlarmOutputNodeSession::Query(std::vector<AlarmOutputNodeInfo>& nodes, unsigned int groupId)
{
    std::vector<AlarmOutputNodeInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM AlarmOutputNode WHERE GroupID = ? ORDER BY Sequence", {AsColumn(groupId)},
                          [&read](const Quarro::CSQLite3Recordset& row)
                          {
                              AlarmOutputNodeInfo node;
                              node.uiID = static_cast<unsigned int>(row.GetInt(0));
                              node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                              StdStringToFixedText(node.szName, row.GetString(2));
                              node.uiAbsAlarmOutputID = static_cast<unsigned int>(row.GetInt(3));
                              StdStringToFixedText(node.szAlarmOutputGUID, row.GetString(4));
                              StdStringToFixedText(node.szPID, row.GetString(5));
                              node.iSequence = row.GetInt(6);
                              read.push_back(node);
                          });
    if (ok)
    {
        nodes.insert(nodes.end(), read.begin(), read.end());
    }
}

unsigned int AlarmOutputNodeSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool AlarmOutputNodeSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM AlarmOutputNode", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void AlarmOutputNodeSession::Insert(const AlarmOutputNodeInfo& node)
{
    Conn().Execute("INSERT INTO AlarmOutputNode (ID, GroupID, Name, AbsAlarmOutputID, AlarmOutputGUID, PID) VALUES (?, "
                   "?, ?, ?, ?, ?)",
                   {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
                    AsColumn(node.uiAbsAlarmOutputID), FixedTextToStdString(node.szAlarmOutputGUID),
                    FixedTextToStdString(node.szPID)});
}

bool AlarmOutputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE AlarmOutputNode SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(AlarmOutputNodeInfo::szName) - 1), AsColumn(id)});
}

bool AlarmOutputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return Conn().Execute("UPDATE AlarmOutputNode SET GroupID = ? WHERE ID = ?", {AsColumn(groupId), AsColumn(id)});
}

bool AlarmOutputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return Conn().Execute("UPDATE AlarmOutputNode SET Sequence = ? WHERE ID = ?", {AsColumn(sequence), AsColumn(id)});
}

void AlarmOutputNodeSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM AlarmOutputNode WHERE ID = ?", {AsColumn(id)});
}

bool AlarmOutputNodeSession::Begin()
{
    return Conn().Begin();
}

bool AlarmOutputNodeSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
