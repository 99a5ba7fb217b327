#pragma once
// The x-axis labels of a report period, shared by the statistics charts' colour holders.

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"

#include <QtCore/QStringList>

class QDate;

namespace Tessel
{
class CIntelligentTypeChartBase
{
public:
    // One label per slot of the period; the date is read only for monthly reports, the flag (labels naming the
    // hour's end) only for daily ones. Empty for a type outside 1 to 4 and for a monthly report of an invalid date.
    QStringList GetXAxisList(IntelligentType::IntelligentReportType type, const QDate& date, bool hourEnd) const;
};
} // namespace Tessel
