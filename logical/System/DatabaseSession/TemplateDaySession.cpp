#include "logical/System/DatabaseSession/TemplateDaySession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/TemplateDay.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

constexpr std::size_t kReservedDays = 8; // the week and the holiday

TemplateDay ReadDay(const Quarro::CSQLite3Recordset& row)
{
    TemplateDay day;
    day.uiID = static_cast<unsigned int>(row.GetInt(0));
    day.iDayNo = row.GetInt(1);
    day.uiPlanTemplateID = static_cast<unsigned int>(row.GetInt(2));
    return day;
}
} // namespace

bool TemplateDaySession::Query(std::vector<TemplateDay>& days, unsigned int templateID)
{
    days.clear();
    days.reserve(kReservedDays);
    return Conn().ForEachRow("SELECT * FROM TemplateDay WHERE PlanTemplateID = ? ORDER BY ROWID", {templateID},
                             [&days](const Quarro::CSQLite3Recordset& row)
                             {
                                 days.push_back(ReadDay(row));
                             });
}

bool TemplateDaySession::QueryAll(std::map<unsigned int, std::vector<TemplateDay>>& days)
{
    days.clear();
    return Conn().ForEachRow("SELECT * FROM TemplateDay ORDER BY ROWID", {},
                             [&days](const Quarro::CSQLite3Recordset& row)
                             {
                                 const TemplateDay day = ReadDay(row);
                                 days[day.uiPlanTemplateID].push_back(day);
                             });
}
} // namespace tessel
