#pragma once
// The report periods of the statistics pages and searches.

namespace Tessel
{
namespace IntelligentType
{
enum IntelligentReportType
{
    DailyReport = 1,   // 24 hourly slots
    WeeklyReport = 2,  // Monday to Sunday
    MonthlyReport = 3, // one slot per day of the month
    AnnualReport = 4,  // 12 months
};
} // namespace IntelligentType
} // namespace Tessel
