#include "logical/Local/SystemLogSession.h"

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
using namespace LocalDBUtil;

void SystemLogSession::Insert(const SystemLogStruct& log)
{
    std::string userName;
    if (!EncryptUserName(userName, log.UserName))
    {
        return;
    }
    Conn().Execute("INSERT INTO SystemLog (LogType, OccurTime, UserName, UserID) VALUES (?, ?, ?, ?)",
                   {static_cast<int>(log.Type), DateTime(log.OccurTime), userName, log.UserID});
}

void SystemLogSession::Query(std::vector<SystemLogStruct>& out, long from, long to,
                             const std::vector<unsigned int>& userIDs, unsigned long limit, unsigned int lastID)
{
    if (userIDs.empty())
    {
        return;
    }
    Quarro::CSQLite3Params params = {DateTime(from), DateTime(from), AsColumn(lastID), DateTime(to)};
    for (unsigned int userID : userIDs)
    {
        params.emplace_back(AsColumn(userID));
    }
    params.emplace_back(static_cast<long long>(limit));
    // Only placeholders are added to the text; every value is bound.
    const std::string sql = "SELECT * FROM SystemLog WHERE (OccurTime > ? OR (OccurTime = ? AND ID > ?)) AND "
                            "OccurTime <= ? AND UserID IN (" +
                            Placeholders(userIDs.size()) + ") ORDER BY OccurTime, ID LIMIT ?";
    std::vector<SystemLogStruct> read;
    const bool ok = Conn().ForEachRow(sql, params,
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          SystemLogStruct log;
                                          log.ID = row.GetInt(0);
                                          log.Type = static_cast<SystemLogStruct::LogType>(row.GetInt(1));
                                          log.OccurTime = row.GetDateTime(2);
                                          log.UserName = DecryptUserName(row.GetString(3));
                                          log.UserID = row.GetInt(4);
                                          read.push_back(log);
                                      });
    if (ok)
    {
        out.insert(out.end(), read.begin(), read.end());
    }
}

void SystemLogSession::RemoveBefor(long time)
{
    Conn().Execute("DELETE FROM SystemLog WHERE OccurTime < ?", {DateTime(time)});
}

bool SystemLogSession::Begin()
{
    return Conn().Begin();
}

bool SystemLogSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
