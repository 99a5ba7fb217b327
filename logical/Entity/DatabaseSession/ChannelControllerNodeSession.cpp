#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"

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

void ChannelControllerNodeSession::Query(std::vector<ChannelControllerNodeInfo>& nodes, unsigned int groupId)
{
    std::vector<ChannelControllerNodeInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM ChannelControllerNode WHERE GroupID = ? ORDER BY Sequence",
                                      {AsColumn(groupId)},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          ChannelControllerNodeInfo node;
                                          node.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                                          StdStringToFixedText(node.szName, row.GetString(2));
                                          node.uiAbsControllerID = static_cast<unsigned int>(row.GetInt(3));
                                          StdStringToFixedText(node.szControllerGUID, row.GetString(4));
                                          StdStringToFixedText(node.szPID, row.GetString(5));
                                          node.iSequence = row.GetInt(6);
                                          read.push_back(node);
                                      });
    if (ok)
    {
        nodes.insert(nodes.end(), read.begin(), read.end());
    }
}

unsigned int ChannelControllerNodeSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ChannelControllerNodeSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ChannelControllerNode", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void ChannelControllerNodeSession::Insert(const ChannelControllerNodeInfo& node)
{
    Conn().Execute("INSERT INTO ChannelControllerNode (ID, GroupID, Name, AbsControllerID, ControllerGUID, PID) VALUES "
                   "(?, ?, ?, ?, ?, ?)",
                   {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
                    AsColumn(node.uiAbsControllerID), FixedTextToStdString(node.szControllerGUID),
                    FixedTextToStdString(node.szPID)});
}

bool ChannelControllerNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE ChannelControllerNode SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(ChannelControllerNodeInfo::szName) - 1), AsColumn(id)});
}

bool ChannelControllerNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return Conn().Execute("UPDATE ChannelControllerNode SET GroupID = ? WHERE ID = ?",
                          {AsColumn(groupId), AsColumn(id)});
}

bool ChannelControllerNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return Conn().Execute("UPDATE ChannelControllerNode SET Sequence = ? WHERE ID = ?",
                          {AsColumn(sequence), AsColumn(id)});
}

void ChannelControllerNodeSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ChannelControllerNode WHERE ID = ?", {AsColumn(id)});
}

bool ChannelControllerNodeSession::Begin()
{
    return Conn().Begin();
}

bool ChannelControllerNodeSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
