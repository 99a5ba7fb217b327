#include "logical/Local/OperationLogSession.h"

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
using namespace LocalDBUtil;

const std::size_t kNameLimit = 64;

OperationLogStruct ReadRow(const Quarro::CSQLite3Recordset& row)
{
    OperationLogStruct log;
    log.ID = row.GetInt(0);
    log.Type = static_cast<OperationLogStruct::LogType>(row.GetInt(1));
    log.OccurTime = row.GetDateTime(2);
    log.DeviceName = row.GetString(3);
    log.DeviceCategory = static_cast<Device::DeviceCategory>(row.GetInt(4));
    log.GroupName = row.GetString(5);
    log.ElementName = row.GetString(6);
    log.ElementType = static_cast<LocalLog::ElementType>(row.GetInt(7));
    log.ElementID = row.GetInt(8);
    log.UserName = DecryptUserName(row.GetString(9));
    log.UserID = row.GetInt(10);
    log.VideoFileID = row.GetInt(11);
    log.PictureFileID = row.GetInt(12);
    log.DetailInfo = row.GetString(13);
    return log;
}

// userIDs null: every operator.
void Search(std::vector<OperationLogStruct>& out, long from, long to, const std::vector<unsigned int>* userIDs,
            unsigned long limit, unsigned int lastID)
{
    std::string sql = "SELECT * FROM OperationLog WHERE (OccurTime > ? OR (OccurTime = ? AND ID > ?)) AND "
                      "OccurTime <= ?";
    Quarro::CSQLite3Params params = {DateTime(from), DateTime(from), AsColumn(lastID), DateTime(to)};
    if (userIDs != nullptr)
    {
        if (userIDs->empty())
        {
            return;
        }
        // Only placeholders are added to the text; every value is bound.
        sql += " AND UserID IN (" + Placeholders(userIDs->size()) + ")";
        for (unsigned int userID : *userIDs)
        {
            params.emplace_back(AsColumn(userID));
        }
    }
    sql += " ORDER BY OccurTime, ID LIMIT ?";
    params.emplace_back(static_cast<long long>(limit));
    std::vector<OperationLogStruct> read;
    if (Conn().ForEachRow(sql, params, [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadRow(row)); }))
    {
        out.insert(out.end(), read.begin(), read.end());
    }
}
} // namespace

void OperationLogSession::Insert(const OperationLogStruct& log)
{
    std::string userName;
    if (!EncryptUserName(userName, log.UserName))
    {
        return;
    }
    Conn().Execute("INSERT INTO OperationLog (LogType, OccurTime, DeviceName, DeviceCategory, GroupName, ElementName, "
                   "ElementType, ElementID, UserName, UserID, VideoFileID, PictureFileID, DetailInfo) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {static_cast<int>(log.Type), DateTime(log.OccurTime), Cut(log.DeviceName, kNameLimit),
                    static_cast<int>(log.DeviceCategory), Cut(log.GroupName, kNameLimit),
                    Cut(log.ElementName, kNameLimit), static_cast<int>(log.ElementType), log.ElementID, userName,
                    log.UserID, log.VideoFileID, log.PictureFileID, log.DetailInfo});
}

void OperationLogSession::Query(std::vector<OperationLogStruct>& out, long from, long to,
                                const std::vector<unsigned int>& userIDs, unsigned long limit, unsigned int lastID)
{
    Search(out, from, to, &userIDs, limit, lastID);
}

void OperationLogSession::QueryAll(std::vector<OperationLogStruct>& out, long from, long to, unsigned long limit,
                                   unsigned int lastID)
{
    Search(out, from, to, nullptr, limit, lastID);
}

void OperationLogSession::RemoveBefor(long time)
{
    Conn().Execute("DELETE FROM OperationLog WHERE OccurTime < ?", {DateTime(time)});
}

bool OperationLogSession::Begin()
{
    return Conn().Begin();
}

bool OperationLogSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
