#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace TESSEL
{
namespace
{
tessel::CEntityDBConn& Conn()
{
    return *Tamber::CSingleton<tessel::CEntityDBConn>::Instance();
}

std::string Joined(const std::vector<int>& numbers)
{
    std::string text;
    tessel::JoinIntVector(text, numbers, ',');
    return text;
}

std::vector<int> Split(const std::string& text)
{
    std::vector<int> numbers;
    tessel::SplitIntVector(numbers, text, ',');
    return numbers;
}

bool QueryRules(const std::string& sql, const Quarro::CSQLite3Params& params,
                std::vector<CrossDeviceLinkCfgStruct>& out, bool& found)
{
    found = false;
    return Conn().ForEachRow(sql, params,
                             [&out, &found](const Quarro::CSQLite3Recordset& row)
                             {
                                 CrossDeviceLinkCfgStruct rule;
                                 SetStructData(rule, row);
                                 out.push_back(rule);
                                 found = true;
                             });
}

int Count(const std::string& sql, const Quarro::CSQLite3Params& params, int failure)
{
    int count = failure;
    bool read = false;
    const bool ran = Conn().ForEachRow(sql, params,
                                       [&count, &read](const Quarro::CSQLite3Recordset& row)
                                       {
                                           if (!read)
                                           {
                                               count = row.GetInt("Count");
                                               read = true;
                                           }
                                       });
    return ran && read ? count : failure;
}

Quarro::CSQLite3Params SourceAndTargetHost(const CrossDeviceLinkCfgStruct& rule)
{
    return {rule.Source.IdSourceHost, rule.Source.iProMode, rule.Source.iEventSourceID, rule.Source.CardNo,
            rule.Source.iMainType,    rule.Source.iSubType, rule.Target.IdTargetHost};
}

Quarro::CSQLite3Params Lists(const CrossDeviceLinkCfgTargetStruct& target)
{
    return {Joined(target.LinkAlarmOut), Joined(target.LinkDoorOpen), Joined(target.LinkDoorClose),
            Joined(target.LinkDoorOpenAlways), Joined(target.LinkDoorCloseAlways)};
}
} // namespace

void SetStructData(CrossDeviceLinkCfgStruct& rule, const Quarro::CSQLite3Recordset& row)
{
    rule.Id = row.GetString("Id");
    rule.Source.IdSourceHost = row.GetString("IdSourceHost");
    rule.Source.iProMode = row.GetInt("iProMode");
    rule.Source.iEventSourceID = row.GetInt("iEventSourceID");
    rule.Source.CardNo = row.GetString("CardNo");
    rule.Source.iMainType = row.GetInt("iMainType");
    rule.Source.iSubType = row.GetInt("iSubType");
    rule.Target.IdTargetHost = row.GetString("IdTargetHost");
    rule.Target.LinkAlarmOut = Split(row.GetString("LinkAlarmOut"));
    rule.Target.LinkDoorOpen = Split(row.GetString("LinkDoorOpen"));
    rule.Target.LinkDoorClose = Split(row.GetString("LinkDoorClose"));
    rule.Target.LinkDoorOpenAlways = Split(row.GetString("LinkDoorOpenAlways"));
    rule.Target.LinkDoorCloseAlways = Split(row.GetString("LinkDoorCloseAlways"));
}

bool CrossDeviceLinkCfgSession::QueryAllLink(std::vector<CrossDeviceLinkCfgStruct>& out)
{
    bool found = false;
    return QueryRules("SELECT * FROM CrossDeviceLinkCfg ORDER BY IdSourceHost ASC", {}, out, found);
}

bool CrossDeviceLinkCfgSession::QueryLinkById(const std::string& id, CrossDeviceLinkCfgStruct& out)
{
    std::vector<CrossDeviceLinkCfgStruct> rules;
    bool found = false;
    if (!QueryRules("SELECT * FROM CrossDeviceLinkCfg WHERE Id = ?", {id}, rules, found))
    {
        return false;
    }
    if (found)
    {
        out = rules.front();
    }
    return true;
}

bool CrossDeviceLinkCfgSession::QueryLinkBySourceHostId(const std::string& host,
                                                        std::vector<CrossDeviceLinkCfgStruct>& out)
{
    bool found = false;
    return QueryRules("SELECT DISTINCT * FROM CrossDeviceLinkCfg WHERE IdSourceHost = ? OR IdTargetHost = ?",
                      {host, host}, out, found) &&
           found;
}

bool CrossDeviceLinkCfgSession::QueryLinkByCardNo(std::vector<CrossDeviceLinkCfgStruct>& out, const std::string& cardNo)
{
    bool found = false;
    return QueryRules("SELECT DISTINCT * FROM CrossDeviceLinkCfg WHERE CardNo = ?", {cardNo}, out, found) && found;
}

bool CrossDeviceLinkCfgSession::AddLink(const CrossDeviceLinkCfgStruct& rule)
{
    Quarro::CSQLite3Params params = {rule.Id};
    for (Quarro::CSQLite3Value& value : SourceAndTargetHost(rule))
    {
        params.push_back(value);
    }
    for (Quarro::CSQLite3Value& value : Lists(rule.Target))
    {
        params.push_back(value);
    }
    return Conn().Execute("INSERT INTO CrossDeviceLinkCfg (Id, IdSourceHost, iProMode, iEventSourceID, CardNo, "
                          "iMainType, iSubType, IdTargetHost, LinkAlarmOut, LinkDoorOpen, LinkDoorClose, "
                          "LinkDoorOpenAlways, LinkDoorCloseAlways) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          params);
}

bool CrossDeviceLinkCfgSession::ModifyLink(const CrossDeviceLinkCfgStruct& rule)
{
    Quarro::CSQLite3Params params = SourceAndTargetHost(rule);
    for (Quarro::CSQLite3Value& value : Lists(rule.Target))
    {
        params.push_back(value);
    }
    params.push_back(rule.Id);
    return Conn().Execute("UPDATE CrossDeviceLinkCfg SET IdSourceHost = ?, iProMode = ?, iEventSourceID = ?, "
                          "CardNo = ?, iMainType = ?, iSubType = ?, IdTargetHost = ?, LinkAlarmOut = ?, "
                          "LinkDoorOpen = ?, LinkDoorClose = ?, LinkDoorOpenAlways = ?, LinkDoorCloseAlways = ? "
                          "WHERE Id = ?",
                          params);
}

bool CrossDeviceLinkCfgSession::DeleteLinkById(const std::string& id)
{
    return Conn().Execute("DELETE FROM CrossDeviceLinkCfg WHERE Id = ?", {id});
}

bool CrossDeviceLinkCfgSession::CheckUnique(std::string& existingId, const CrossDeviceLinkCfgStruct& rule)
{
    bool found = false;
    std::string id;
    const bool ran = Conn().ForEachRow("SELECT Id FROM CrossDeviceLinkCfg WHERE IdSourceHost = ? AND iProMode = ? AND "
                                       "iEventSourceID = ? AND CardNo = ? AND iMainType = ? AND iSubType = ? AND "
                                       "IdTargetHost = ?",
                                       SourceAndTargetHost(rule),
                                       [&found, &id](const Quarro::CSQLite3Recordset& row)
                                       {
                                           if (!found)
                                           {
                                               id = row.GetString("Id");
                                               found = true;
                                           }
                                       });
    if (ran && found)
    {
        existingId = id;
        return false;
    }
    return true;
}

int CrossDeviceLinkCfgSession::GetLinkCount()
{
    return Count("SELECT COUNT(*) AS Count FROM CrossDeviceLinkCfg", {}, 200);
}

int CrossDeviceLinkCfgSession::GetLinkCount(const std::string& host)
{
    return Count("SELECT COUNT(*) AS Count FROM CrossDeviceLinkCfg WHERE IdSourceHost = ? OR IdTargetHost = ?",
                 {host, host}, 50);
}
} // namespace TESSEL
