#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"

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

void ACSDoorNodeSession::Query(std::vector<ACSDoorNodeInfo>& nodes, unsigned int groupId)
{
    std::vector<ACSDoorNodeInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM DoorNode WHERE GroupID = ? ORDER BY Sequence", {AsColumn(groupId)},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          ACSDoorNodeInfo node;
                                          node.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                                          StdStringToFixedText(node.szName, row.GetString(2));
                                          node.uiAbsDoorID = static_cast<unsigned int>(row.GetInt(3));
                                          StdStringToFixedText(node.szDoorGUID, row.GetString(4));
                                          StdStringToFixedText(node.szPID, row.GetString(5));
                                          node.iSequence = row.GetInt(6);
                                          read.push_back(node);
                                      });
    if (ok)
    {
        nodes.insert(nodes.end(), read.begin(), read.end());
    }
}

unsigned int ACSDoorNodeSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ACSDoorNodeSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM DoorNode", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void ACSDoorNodeSession::Insert(const ACSDoorNodeInfo& node)
{
    Conn().Execute("INSERT INTO DoorNode (ID, GroupID, Name, AbsDoorID, DoorGUID, PID) VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
                    AsColumn(node.uiAbsDoorID), FixedTextToStdString(node.szDoorGUID),
                    FixedTextToStdString(node.szPID)});
}

bool ACSDoorNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE DoorNode SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(ACSDoorNodeInfo::szName) - 1), AsColumn(id)});
}

bool ACSDoorNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return Conn().Execute("UPDATE DoorNode SET GroupID = ? WHERE ID = ?", {AsColumn(groupId), AsColumn(id)});
}

bool ACSDoorNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return Conn().Execute("UPDATE DoorNode SET Sequence = ? WHERE ID = ?", {AsColumn(sequence), AsColumn(id)});
}

void ACSDoorNodeSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM DoorNode WHERE ID = ?", {AsColumn(id)});
}

bool ACSDoorNodeSession::Begin()
{
    return Conn().Begin();
}

bool ACSDoorNodeSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
