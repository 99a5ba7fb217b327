#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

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

void RegionNodeSession::Query(std::vector<RegionNodeInfo>& nodes, unsigned int groupId)
{
    std::vector<RegionNodeInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM RegionNode WHERE GroupID = ? ORDER BY Sequence", {AsColumn(groupId)},
                          [&read](const Quarro::CSQLite3Recordset& row)
                          {
                              RegionNodeInfo node;
                              node.uiID = static_cast<unsigned int>(row.GetInt(0));
                              node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                              StdStringToFixedText(node.szName, row.GetString(2));
                              node.uiAbsRegionID = static_cast<unsigned int>(row.GetInt(3));
                              StdStringToFixedText(node.szPID, row.GetString(4));
                              node.iSequence = row.GetInt(5);
                              StdStringToFixedText(node.szRegionGUID, row.GetString(6));
                              read.push_back(node);
                          });
    if (ok)
    {
        nodes.insert(nodes.end(), read.begin(), read.end());
    }
}

unsigned int RegionNodeSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool RegionNodeSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM RegionNode", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void RegionNodeSession::Insert(const RegionNodeInfo& node)
{
    Conn().Execute("INSERT INTO RegionNode (ID, GroupID, Name, AbsRegionID, PID, Sequence, RegionGUID) VALUES (?, ?, "
                   "?, ?, ?, ?, ?)",
                   {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
                    AsColumn(node.uiAbsRegionID), FixedTextToStdString(node.szPID), node.iSequence,
                    FixedTextToStdString(node.szRegionGUID)});
}

bool RegionNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE RegionNode SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(RegionNodeInfo::szName) - 1), AsColumn(id)});
}

bool RegionNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return Conn().Execute("UPDATE RegionNode SET GroupID = ? WHERE ID = ?", {AsColumn(groupId), AsColumn(id)});
}

bool RegionNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return Conn().Execute("UPDATE RegionNode SET Sequence = ? WHERE ID = ?", {AsColumn(sequence), AsColumn(id)});
}

void RegionNodeSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM RegionNode WHERE ID = ?", {AsColumn(id)});
}

bool RegionNodeSession::Begin()
{
    return Conn().Begin();
}

bool RegionNodeSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
