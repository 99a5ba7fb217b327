#include "ui/MainWindow/Title/Intelligent/StatisticsPageCommon.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/Public/PublicWidget/CSVParser.h"

#include <OxelGUIToolkit/TableWidget.h>

#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

#include <atomic>
#include <memory>

namespace Tessel
{
namespace StatisticsPage
{
namespace
{
const char kBarChartIcon[] = ":/Tessel/Icon/Images/Public/Icon/BarChart.png";
const char kLineChartIcon[] = ":/Tessel/Icon/Images/Public/Icon/LineChart.png";
const char kBarSelected[] =
    "QToolButton#m_pBtnBarChart{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnSel.png);}";
const char kBarNormal[] =
    "QToolButton#m_pBtnBarChart{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png);}";
const char kLineSelected[] =
    "QToolButton#m_pBtnLineChart{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnSel.png);}";
const char kLineNormal[] =
    "QToolButton#m_pBtnLineChart{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png);}";
} // namespace

void ReportPeriod(int reportType, const QDate& date, QDate& first, QDate& last)
{
    first = date;
    last = date;
    switch (reportType)
    {
    case IntelligentType::WeeklyReport:
        first = date.addDays(1 - date.dayOfWeek());
        last = date.addDays(7 - date.dayOfWeek());
        break;
    case IntelligentType::MonthlyReport:
        first = QDate(date.year(), date.month(), 1);
        last = QDate(date.year(), date.month(), first.daysInMonth());
        break;
    case IntelligentType::AnnualReport:
        first = QDate(date.year(), 1, 1);
        last = QDate(date.year(), 12, 31);
        break;
    default:
        break;
    }
}

QString ReportDateFormat(int reportType)
{
    switch (reportType)
    {
    case IntelligentType::DailyReport:
    case IntelligentType::WeeklyReport:
        return QStringLiteral("yyyy-MM-dd");
    case IntelligentType::MonthlyReport:
        return QStringLiteral("yyyy-MM");
    case IntelligentType::AnnualReport:
        return QStringLiteral("yyyy");
    default:
        return QString();
    }
}

void SetChartButtonStyle(QToolButton* bar, QToolButton* line, bool barSelected)
{
    bar->setStyleSheet(QString::fromLatin1(barSelected ? kBarSelected : kBarNormal));
    bar->setIcon(QIcon(QString::fromLatin1(kBarChartIcon)));
    line->setStyleSheet(QString::fromLatin1(barSelected ? kLineNormal : kLineSelected));
    line->setIcon(QIcon(QString::fromLatin1(kLineChartIcon)));
}

QList<QStringList> TableRows(const OxelGUIToolkit::CTableWidget& table, int columns)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.TopLevelItemCount(); ++row)
    {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
        {
            cells << table.GetText(row, column);
        }
        rows.append(cells);
    }
    return rows;
}

CsvResult WriteCsv(QWidget* parent, const QString& path, const QList<QStringList>& rows)
{
    CCSVParser writer(parent);
    if (!writer.OpenFile(path))
    {
        return CsvResult::NotOpened;
    }
    // Told on the writing thread, before the write returns.
    auto written = std::make_shared<std::atomic<int>>(0);
    QObject::connect(
        &writer, &CCSVParser::SignalWriteOver, &writer, [written](int result) { written->store(result); },
        Qt::DirectConnection);
    for (const QStringList& row : rows)
    {
        writer.AppendLine(row);
    }
    writer.WriteCSVFileWithChase();
    writer.CloseFile();
    return written->load() != 0 ? CsvResult::Written : CsvResult::Failed;
}
} // namespace StatisticsPage
} // namespace Tessel
