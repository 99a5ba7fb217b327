#include "logical/Entity/DatabaseSession/GroupSession.h"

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

void GroupSession::Query(std::vector<GroupInfo>& groups)
{
    std::vector<GroupInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM Grouping ORDER BY Sequence", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          GroupInfo group;
                                          group.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          StdStringToFixedText(group.szName, row.GetString(1));
                                          group.iIsThirdParty = row.GetInt(2);
                                          group.iSequence = row.GetInt(3);
                                          read.push_back(group);
                                      });
    if (ok)
    {
        groups.insert(groups.end(), read.begin(), read.end());
    }
}

unsigned int GroupSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool GroupSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM Grouping", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool GroupSession::Insert(const GroupInfo& group)
{
    return Conn().Execute("INSERT INTO Grouping (ID, Name, IsThirdParty) VALUES (?, ?, ?)",
                          {AsColumn(group.uiID), FixedTextToStdString(group.szName), group.iIsThirdParty});
}

bool GroupSession::UpdateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE Grouping SET Name = ? WHERE ID = ?",
                          {name.substr(0, sizeof(GroupInfo::szName) - 1), AsColumn(id)});
}

void GroupSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    Conn().Execute("UPDATE Grouping SET Sequence = ? WHERE ID = ?", {AsColumn(sequence), AsColumn(id)});
}

bool GroupSession::Remove(unsigned int id)
{
    return Conn().Execute("DELETE FROM Grouping WHERE ID = ?", {AsColumn(id)});
}

bool GroupSession::Begin()
{
    return Conn().Begin();
}

bool GroupSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
