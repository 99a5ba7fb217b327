#include "ui/MainWindow/Title/Intelligent/StatisticsPageCommon.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/Public/PublicWidget/CSVParser.h"

#include "ui/Public/PublicWidget/Chart/XYChartBase.h"

#include "controller/Plugin/PluginManager.h"

#include <OxelGUIToolkit/TableWidget.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QLocale>
#include <QtGui/QIcon>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidgetItem>
#include <QtWidgets/QToolButton>

#include <algorithm>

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

void ShowNotice(QWidget* page, const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, page, false, false, false);
}

tessel::IGroupManager* PluginGroupManager()
{
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    return plugins != nullptr ? plugins->GetIGroupManager() : nullptr;
}

void SetUpTable(OxelGUIToolkit::CTableWidget* table, const QStringList& labels, std::initializer_list<int> widths)
{
    table->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    table->SetHeaderLabels(labels);
    int column = 0;
    for (int width : widths)
    {
        table->setColumnWidth(column++, width);
    }
}

void SetUpDateEdit(QDateEdit* edit, const QDate& date)
{
    edit->setLocale(QLocale::system());
    edit->setDateTime(QDateTime(date, QTime(0, 0, 0)));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

void ApplyReportDateFormat(const QComboBox* report, int index, QDateEdit* one, QDateEdit* two)
{
    if (index < 0)
    {
        return;
    }
    const QString format = ReportDateFormat(report->itemData(index).toInt());
    if (format.isEmpty())
    {
        return;
    }
    one->setDisplayFormat(format);
    two->setDisplayFormat(format);
}

bool SearchPeriod(int reportType, const QDate& date, QDateTime& beginTime, QDateTime& endTime, long& begin, long& end)
{
    QDate first;
    QDate last;
    ReportPeriod(reportType, date, first, last);
    beginTime = QDateTime(first, QTime(0, 0, 0));
    endTime = QDateTime(last, QTime(23, 59, 59));
    if (endTime < beginTime)
    {
        return false;
    }
    begin = static_cast<long>(beginTime.toTime_t());
    end = static_cast<long>(endTime.toTime_t());
    return true;
}

void SetUpCharts(std::initializer_list<Express::CXYChartBase*> charts, const QStringList& xLabels,
                 const QString& xTitle, const QString& yTitle)
{
    for (Express::CXYChartBase* chart : charts)
    {
        chart->SetXItems(xLabels);
        chart->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
        chart->SetXAxisTitle(xTitle);
        chart->SetYAxisTitle(yTitle);
        chart->SetYAxisScale(0, 100);
    }
}

double LargestValue(const QVector<QVector<double>>& series)
{
    double maximum = 0;
    for (const QVector<double>& one : series)
    {
        for (double value : one)
        {
            maximum = std::max(maximum, value);
        }
    }
    return maximum;
}

void SetTableHeader(OxelGUIToolkit::CTableWidget* table, const QStringList& header)
{
    table->SetHeaderLabels(header);
    for (int column = 0; column < header.size(); ++column)
    {
        table->horizontalHeaderItem(column)->setToolTip(header.at(column));
    }
}

void FillTableRows(OxelGUIToolkit::CTableWidget* table, const QStringList& rows, const QVector<QVector<double>>& series,
                   int columns)
{
    table->Clear();
    for (int row = 0; row < rows.size(); ++row)
    {
        table->AddBottomLevelItem();
        table->SetText(row, 0, rows.at(row));
        for (int k = 0; k < columns; ++k)
        {
            if (k < series.size() && row < series.at(k).size())
            {
                // Counts are whole: every digit shows, and the export keeps it (six significant digits lost them).
                table->SetText(row, k + 1, QString::number(series.at(k).at(row), 'f', 0));
            }
        }
    }
}

QString AskExportPath(QWidget* page, const FileDialogHook& hook, const QString& caption, const QString& name,
                      const QString& filter)
{
    return hook ? hook(caption, name, filter) : QFileDialog::getSaveFileName(page, caption, name, filter);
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
