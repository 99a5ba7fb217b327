#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QObject>

namespace Tessel
{
QStringList CIntelligentTypeChartBase::GetXAxisList(IntelligentType::IntelligentReportType type, const QDate& date,
                                                    bool hourEnd) const
{
    QStringList labels;
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    switch (type)
    {
    case IntelligentType::DailyReport:
        for (int hour = 0; hour < 24; ++hour)
        {
            labels << (hourEnd ? twoDigits(hour + 1) + QStringLiteral(":00")
                               : twoDigits(hour) + QStringLiteral(":00-") + twoDigits(hour + 1) + QStringLiteral(":00"));
        }
        break;
    case IntelligentType::WeeklyReport:
        labels << QObject::tr("Monday") << QObject::tr("Tuesday") << QObject::tr("Wednesday") << QObject::tr("Thursday")
               << QObject::tr("Friday") << QObject::tr("Saturday") << QObject::tr("Sunday");
        break;
    case IntelligentType::MonthlyReport:
        if (date.isValid())
        {
            for (int day = 1; day <= date.daysInMonth(); ++day)
            {
                labels << twoDigits(day);
            }
        }
        break;
    case IntelligentType::AnnualReport:
        for (int month = 1; month <= 12; ++month)
        {
            labels << twoDigits(month);
        }
        break;
    }
    return labels;
}
} // namespace Tessel
