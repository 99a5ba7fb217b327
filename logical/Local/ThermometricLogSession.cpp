#include "logical/Local/ThermometricLogSession.h"

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
using namespace LocalDBUtil;

namespace
{
const std::size_t kTextLimit = 64;
} // namespace

void ThermometricLogSession::Insert(const ThermometricLogStruct& log)
{
    Conn().Execute("INSERT INTO ThermometricLog (ID, Preset, Region, Time, CurTemperature, IPAdress) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {log.ID, log.Preset, log.Region, DateTime(log.Time), Cut(log.CurTemperature, kTextLimit),
                    Cut(log.IPAdress, kTextLimit)});
}

void ThermometricLogSession::Query(std::vector<ThermometricLogStruct>& out, long from, long to, unsigned int preset,
                                   std::vector<unsigned int>& regions, std::string ipAddress, unsigned long limit)
{
    if (regions.empty())
    {
        return;
    }
    Quarro::CSQLite3Params params = {DateTime(from), DateTime(to), AsColumn(preset), Cut(ipAddress, kTextLimit)};
    for (unsigned int region : regions)
    {
        params.emplace_back(AsColumn(region));
    }
    params.emplace_back(static_cast<long long>(limit));
    // Only placeholders are added to the text; every value is bound.
    const std::string sql = "SELECT * FROM ThermometricLog WHERE Time >= ? AND Time <= ? AND Preset = ? AND "
                            "IPAdress = ? AND Region IN (" +
                            Placeholders(regions.size()) + ") ORDER BY Time, ID LIMIT ?";
    std::vector<ThermometricLogStruct> read;
    const bool ok = Conn().ForEachRow(sql, params,
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          read.emplace_back(row.GetInt(0), row.GetInt(1), row.GetInt(2),
                                                            row.GetDateTime(3), row.GetString(4), row.GetString(5));
                                      });
    if (ok)
    {
        out.insert(out.end(), read.begin(), read.end());
    }
}

void ThermometricLogSession::RemoveBefor(long time)
{
    Conn().Execute("DELETE FROM ThermometricLog WHERE Time < ?", {DateTime(time)});
}

bool ThermometricLogSession::Begin()
{
    return Conn().Begin();
}

bool ThermometricLogSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
