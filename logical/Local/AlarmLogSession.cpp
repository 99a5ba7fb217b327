#include "logical/Local/AlarmLogSession.h"

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encoding.h>

#include <iterator>

namespace tessel
{
namespace
{
using namespace LocalDBUtil;

const std::size_t kNameLimit = 64;
const std::size_t kCommentLimit = 256;
const std::size_t kPictureUrlLimit = 256;
const std::size_t kDetailLimit = 512;
const unsigned int kNoLogID = 0xFFFFFFFF;

// The rows of one search mostly repeat a few operators: a stored name is decrypted again only when it changes.
class CUserNames
{
public:
    const std::string& Decrypted(const std::string& stored)
    {
        if (!m_read || stored != m_stored)
        {
            m_name = DecryptUserName(stored);
            m_stored = stored;
            m_read = true;
        }
        return m_name;
    }

private:
    bool m_read = false;
    std::string m_stored;
    std::string m_name;
};

AlarmLogStruct ReadRow(const Quarro::CSQLite3Recordset& row, CUserNames& names)
{
    AlarmLogStruct log;
    log.ID = static_cast<unsigned int>(row.GetInt(0));
    log.LogType = static_cast<Alarm::AlarmType>(row.GetInt(1));
    log.OccurTime = row.GetDateTime(2);
    log.DeviceName = row.GetString(3);
    log.DeviceGUID = row.GetString(20);
    log.DeviceCategory = static_cast<Device::DeviceCategory>(row.GetInt(5));
    log.GroupName = row.GetString(6);
    log.ElementName = row.GetString(7);
    log.ElementType = static_cast<LocalLog::ElementType>(row.GetInt(8));
    log.ElementID = row.GetInt(9);
    log.UserName = names.Decrypted(row.GetString(10));
    log.UserID = row.GetInt(11);
    log.RelatedChannelNames = row.GetString(12);
    log.RelatedHDDNames = row.GetString(13);
    log.Comment = row.GetString(14);
    log.PictureUrl = row.GetString(15);
    log.AlarmID = static_cast<unsigned int>(row.GetInt(16));
    log.StorageServerGUID = row.GetString(21);
    log.PulseNo = static_cast<unsigned int>(row.GetInt(18));
    log.DetailInfo = Tamber::UTF8ToLocal(row.GetString(19));
    log.StorageServerID = row.GetInt(17);
    return log;
}

// The conditions of Query, which every search starts with; the rows found are appended only when the
// whole query succeeded.
void Search(std::vector<AlarmLogStruct>& out, std::string conditions, Quarro::CSQLite3Params params, long from, long to,
            const std::vector<unsigned int>& userIDs, unsigned long limit, unsigned int lastID)
{
    if (userIDs.empty())
    {
        return;
    }
    Quarro::CSQLite3Params bound = {DateTime(from), DateTime(from), AsColumn(lastID), DateTime(to)};
    for (unsigned int userID : userIDs)
    {
        bound.emplace_back(AsColumn(userID));
    }
    bound.insert(bound.end(), params.begin(), params.end());
    bound.emplace_back(static_cast<long long>(limit));
    // Only placeholders are added to the text; every value is bound.
    const std::string sql = "SELECT * FROM AlarmLog WHERE (OccurTime > ? OR (OccurTime = ? AND ID > ?)) AND "
                            "OccurTime <= ? AND UserID IN (" +
                            Placeholders(userIDs.size()) + ")" + conditions + " ORDER BY OccurTime, ID LIMIT ?";
    std::vector<AlarmLogStruct> read;
    CUserNames names;
    if (Conn().ForEachRow(
            sql, bound, [&read, &names](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadRow(row, names)); }))
    {
        out.insert(out.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
}

// The row by its ID, or the rows of that occurred time, alarm and pulse.
void UpdateColumn(const char* column, const std::string& value, unsigned int logID, unsigned int alarmID,
                  unsigned int pulseNo, long occurTime)
{
    // The column is one of the constants of the callers, never outside input.
    const std::string set = std::string("UPDATE AlarmLog SET ") + column + " = ?";
    if (logID == kNoLogID)
    {
        Conn().Execute(set + " WHERE OccurTime = ? AND AlarmID = ? AND PulseNo = ?",
                       {value, DateTime(occurTime), AsColumn(alarmID), AsColumn(pulseNo)});
    }
    else
    {
        Conn().Execute(set + " WHERE ID = ?", {value, AsColumn(logID)});
    }
}
} // namespace

void AlarmLogSession::Insert(const AlarmLogStruct& log)
{
    std::string userName;
    if (!EncryptUserName(userName, log.UserName))
    {
        return;
    }
    Conn().Execute("INSERT INTO AlarmLog (ID, LogType, OccurTime, DeviceName, DeviceID, DeviceCategory, GroupName, "
                   "ElementName, ElementType, ElementID, UserName, UserID, RelatedChannelNames, RelatedHDDNames, "
                   "Comment, PictureUrl, AlarmID, StorageServerID, PulseNo, DetailInfo, DeviceGUID, "
                   "StorageServerGUID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(log.ID),
                    static_cast<int>(log.LogType),
                    DateTime(log.OccurTime),
                    Cut(log.DeviceName, kNameLimit),
                    -1,
                    static_cast<int>(log.DeviceCategory),
                    Cut(log.GroupName, kNameLimit),
                    Cut(log.ElementName, kNameLimit),
                    static_cast<int>(log.ElementType),
                    log.ElementID,
                    userName,
                    log.UserID,
                    log.RelatedChannelNames,
                    log.RelatedHDDNames,
                    Cut(log.Comment, kCommentLimit),
                    Cut(log.PictureUrl, kPictureUrlLimit),
                    AsColumn(log.AlarmID),
                    log.StorageServerID,
                    AsColumn(log.PulseNo),
                    Tamber::LocalToUTF8(Cut(log.DetailInfo, kDetailLimit)),
                    Cut(log.DeviceGUID, kNameLimit),
                    Cut(log.StorageServerGUID, kNameLimit)});
}

void AlarmLogSession::UpdateComment(const std::string& comment, unsigned int alarmID, unsigned int pulseNo,
                                    long occurTime)
{
    UpdateColumn("Comment", Cut(comment, kCommentLimit), kNoLogID, alarmID, pulseNo, occurTime);
}

void AlarmLogSession::UpdateDetail(const std::string& detail, unsigned int logID, unsigned int alarmID,
                                   unsigned int pulseNo, long occurTime)
{
    UpdateColumn("DetailInfo", Tamber::LocalToUTF8(Cut(detail, kDetailLimit)), logID, alarmID, pulseNo, occurTime);
}

void AlarmLogSession::UpdateAlarmPicUrl(const std::string& url, unsigned int logID, unsigned int alarmID,
                                        unsigned int pulseNo, long occurTime)
{
    UpdateColumn("PictureUrl", url, logID, alarmID, pulseNo, occurTime);
}

void AlarmLogSession::RemoveBefor(long time)
{
    Conn().Execute("DELETE FROM AlarmLog WHERE OccurTime < ?", {DateTime(time)});
}

unsigned int AlarmLogSession::QueryMaxAlarmID()
{
    unsigned int maxId = 0;
    return QueryMaxAlarmID(maxId) ? maxId : 0;
}

bool AlarmLogSession::QueryMaxAlarmID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM AlarmLog", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void AlarmLogSession::Query(std::vector<AlarmLogStruct>& out, long from, long to,
                            const std::vector<unsigned int>& userIDs, unsigned long limit, unsigned int lastID)
{
    Search(out, "", {}, from, to, userIDs, limit, lastID);
}

void AlarmLogSession::QueryEx(std::vector<AlarmLogStruct>& out, long from, long to,
                              const std::vector<unsigned int>& userIDs, unsigned long limit, Alarm::AlarmType type,
                              const std::string& deviceGUID, std::string deviceName, std::string detail,
                              unsigned int lastID)
{
    std::string conditions = " AND LogType = ?";
    Quarro::CSQLite3Params params = {static_cast<int>(type)};
    if (!deviceGUID.empty())
    {
        conditions += " AND DeviceGUID = ?";
        params.emplace_back(deviceGUID);
    }
    if (!deviceName.empty())
    {
        conditions += " AND DeviceName LIKE ?";
        params.emplace_back("%" + deviceName + "%");
    }
    if (!detail.empty())
    {
        conditions += " AND DetailInfo LIKE ?";
        params.emplace_back("%" + Tamber::LocalToUTF8(detail) + "%");
    }
    Search(out, conditions, params, from, to, userIDs, limit, lastID);
}

bool AlarmLogSession::Begin()
{
    return Conn().Begin();
}

bool AlarmLogSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
