#pragma once
// The bodies of CNodeTableSession; included by the node sessions' sources only.

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"
#include "logical/Entity/DatabaseSession/NodeTableSession.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
// The table names are the sessions' own; no outside text reaches a statement.
template <class Session, class Row>
void CNodeTableSession<Session, Row>::Query(std::vector<Row>& nodes, unsigned int groupId)
{
    ACSSessionUtil::Append(nodes,
                           std::string("SELECT * FROM ") + Session::kTable + " WHERE GroupID = ? ORDER BY Sequence",
                           {AsColumn(groupId)}, &Session::ReadRow);
}

template <class Session, class Row> unsigned int CNodeTableSession<Session, Row>::QueryMaxID()
{
    return ACSSessionUtil::QueryMaxID(Session::kTable);
}

template <class Session, class Row> bool CNodeTableSession<Session, Row>::QueryMaxID(unsigned int& maxId)
{
    return ACSSessionUtil::QueryMaxID(Session::kTable, maxId);
}

template <class Session, class Row>
bool CNodeTableSession<Session, Row>::UpdateName(const std::string& name, unsigned int id)
{
    return ACSSessionUtil::Conn().Execute(std::string("UPDATE ") + Session::kTable + " SET Name = ? WHERE ID = ?",
                                          {name.substr(0, sizeof(Row::szName) - 1), AsColumn(id)});
}

template <class Session, class Row>
bool CNodeTableSession<Session, Row>::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    return ACSSessionUtil::Conn().Execute(std::string("UPDATE ") + Session::kTable + " SET GroupID = ? WHERE ID = ?",
                                          {AsColumn(groupId), AsColumn(id)});
}

template <class Session, class Row>
bool CNodeTableSession<Session, Row>::UpdateSequence(unsigned long sequence, unsigned int id)
{
    return ACSSessionUtil::Conn().Execute(std::string("UPDATE ") + Session::kTable + " SET Sequence = ? WHERE ID = ?",
                                          {AsColumn(sequence), AsColumn(id)});
}

template <class Session, class Row> void CNodeTableSession<Session, Row>::Remove(unsigned int id)
{
    ACSSessionUtil::Conn().Execute(std::string("DELETE FROM ") + Session::kTable + " WHERE ID = ?", {AsColumn(id)});
}

template <class Session, class Row> bool CNodeTableSession<Session, Row>::Begin()
{
    return ACSSessionUtil::Conn().Begin();
}

template <class Session, class Row> bool CNodeTableSession<Session, Row>::Commit()
{
    return ACSSessionUtil::Conn().Commit();
}

template <class Session, class Row> Row CNodeTableSession<Session, Row>::ReadHead(const Quarro::CSQLite3Recordset& row)
{
    Row node;
    node.uiID = static_cast<unsigned int>(row.GetInt(0));
    node.uiGroupID = static_cast<unsigned int>(row.GetInt(1));
    StdStringToFixedText(node.szName, row.GetString(2));
    return node;
}
} // namespace tessel
