#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/TemplatePeriod.h"

#include <Quarro/SQLite3.h>
#include <Tamber/TimeUtil.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

TemplatePeriod ReadPeriod(const Quarro::CSQLite3Recordset& row)
{
    TemplatePeriod period;
    period.uiID = static_cast<unsigned int>(row.GetInt(0));
    period.tBeginTime = row.GetTime(1);
    period.tEndTime = row.GetTime(2);
    period.iPeriodType = row.GetInt(3);
    period.uiTemplateDayID = static_cast<unsigned int>(row.GetInt(4));
    period.bEnable = row.GetInt(5) != 0;
    return period;
}
} // namespace

bool TemplatePeriodSession::Query(std::vector<TemplatePeriod>& periods, unsigned int dayID)
{
    periods.clear();
    return Conn().ForEachRow("SELECT * FROM TemplatePeriod WHERE TemplateDayID = ? ORDER BY ROWID", {dayID},
                             [&periods](const Quarro::CSQLite3Recordset& row)
                             {
                                 periods.push_back(ReadPeriod(row));
                             });
}

bool TemplatePeriodSession::QueryAll(std::map<unsigned int, std::vector<TemplatePeriod>>& periods)
{
    periods.clear();
    return Conn().ForEachRow("SELECT * FROM TemplatePeriod ORDER BY ROWID", {},
                             [&periods](const Quarro::CSQLite3Recordset& row)
                             {
                                 const TemplatePeriod period = ReadPeriod(row);
                                 periods[period.uiTemplateDayID].push_back(period);
                             });
}

unsigned int TemplatePeriodSession::QueryMaxID()
{
    unsigned int maxID = 0;
    return QueryMaxID(maxID) ? maxID : 0;
}

bool TemplatePeriodSession::QueryMaxID(unsigned int& maxID)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM TemplatePeriod ", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxID = largest;
    }
    return ok;
}

bool TemplatePeriodSession::Insert(const TemplatePeriod& period)
{
    return Conn().Execute("INSERT INTO TemplatePeriod (ID, BeginTime, EndTime, PeriodType, TemplateDayID, Enable) "
                          "VALUES (?, ?, ?, ?, ?, ?)",
                          {period.uiID, Tamber::TimeUtil::TimeT2StrTime(period.tBeginTime),
                           Tamber::TimeUtil::TimeT2StrTime(period.tEndTime), period.iPeriodType, period.uiTemplateDayID,
                           period.bEnable ? 1 : 0});
}

bool TemplatePeriodSession::RemoveByDayID(unsigned int dayID)
{
    return Conn().Execute("DELETE FROM TemplatePeriod WHERE TemplateDayID = ?", {dayID});
}
} // namespace tessel
