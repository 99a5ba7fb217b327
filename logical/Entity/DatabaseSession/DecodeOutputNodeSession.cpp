#include "logical/Entity/DatabaseSession/DecodeOutputNodeSession.h"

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

DecodeOutputNodeInfo::DecodeOutputNodeInfo(unsigned int id, unsigned int groupId, const std::string& name,
                                           unsigned int absDecodeOutputId, const std::string& pid)
{
    uiID = id;
    uiGroupID = groupId;
    StdStringToFixedText(szName, name);
    uiAbsDecodeOutputID = absDecodeOutputId;
    StdStringToFixedText(szPID, pid);
}

void DecodeOutputNodeSession::Query(std::vector<DecodeOutputNodeInfo>& nodes, unsigned int groupId)
{
    std::vector<DecodeOutputNodeInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM DecodeOutputNode WHERE GroupID = ? ORDER BY Sequence", {AsColumn(groupId)},
                          [&read](const Quarro::CSQLite3Recordset& row)
                          {
                              DecodeOutputNodeInfo node;
                              node.uiID = static_cast<unsigned int>(row.GetInt(0));
                              node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
                              StdStringToFixedText(node.szName, row.GetString(2));
                              node.uiAbsDecodeOutputID = static_cast<unsigned int>(row.GetInt(3));
                              StdStringToFixedText(node.szPID, row.GetString(4));
                              node.bIsSubsystem = row.GetInt(5) != 0;
                              node.iSequence = row.GetInt(6);
                              read.push_back(node);
                          });
    if (ok)
    {
        nodes.insert(nodes.end(), read.begin(), read.end());
    }
}

unsigned int DecodeOutputNodeSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool DecodeOutputNodeSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM DecodeOutputNode", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void DecodeOutputNodeSession::Insert(const DecodeOutputNodeInfo& node)
{
    Conn().Execute("INSERT INTO DecodeOutputNode (ID, GroupID, Name, AbsDecodeOutputID, PID, IsSubsystem) VALUES (?, "
                   "?, ?, ?, ?, ?)",
                   {AsColumn(node.uiID), AsColumn(node.uiGroupID), FixedTextToStdString(node.szName),
                    AsColumn(node.uiAbsDecodeOutputID), FixedTextToStdString(node.szPID), AsColumn(node.bIsSubsystem)});
}

void DecodeOutputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    Conn().Execute("UPDATE DecodeOutputNode SET Name = ? WHERE ID = ?",
                   {name.substr(0, sizeof(DecodeOutputNodeInfo::szName) - 1), AsColumn(id)});
}

void DecodeOutputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    Conn().Execute("UPDATE DecodeOutputNode SET GroupID = ? WHERE ID = ?", {AsColumn(groupId), AsColumn(id)});
}

void DecodeOutputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    Conn().Execute("UPDATE DecodeOutputNode SET Sequence = ? WHERE ID = ?", {AsColumn(sequence), AsColumn(id)});
}

void DecodeOutputNodeSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM DecodeOutputNode WHERE ID = ?", {AsColumn(id)});
}

bool DecodeOutputNodeSession::Begin()
{
    return Conn().Begin();
}

bool DecodeOutputNodeSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
