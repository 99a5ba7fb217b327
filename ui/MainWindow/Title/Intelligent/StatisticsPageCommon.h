#pragma once
// What the statistics pages share: the period of a report, the date format of its editors, the chart buttons'
// look, the dispatch of the four count modes to the page's parameters and its manager, and the CSV export.

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/TableWidget.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QComboBox>

#include <functional>
#include <initializer_list>

class QDateEdit;
class QToolButton;
class QWidget;

namespace Express
{
class CXYChartBase;
}

namespace tessel
{
class IGroupManager;
}

namespace Tessel
{
namespace StatisticsPage
{
// The first and last day of the report period that holds the date (the date itself for a daily report).
void ReportPeriod(int reportType, const QDate& date, QDate& first, QDate& last);

// The display format of the date editors for the report type; empty for an unknown type.
QString ReportDateFormat(int reportType);

// The bar and line chart buttons, the selected one highlighted.
void SetChartButtonStyle(QToolButton* bar, QToolButton* line, bool barSelected);

// A notice at the lower right of the screen, from the page.
void ShowNotice(QWidget* page, const QString& text);

// The group manager of the plug-in manager, for the camera tree's model; null without the plug-in manager.
tessel::IGroupManager* PluginGroupManager();

// The four report types in the combo, texts in the page's translation context, with changed connected to the
// combo's index once they are in.
template <class Page> void FillReportTypes(Page* page, QComboBox* combo, void (Page::*changed)(int))
{
    QObject::disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), page, changed);
    combo->clear();
    combo->addItem(Page::tr("Daily Report"), IntelligentType::DailyReport);
    combo->addItem(Page::tr("Weekly Report"), IntelligentType::WeeklyReport);
    combo->addItem(Page::tr("Monthly Report"), IntelligentType::MonthlyReport);
    combo->addItem(Page::tr("Annual Report"), IntelligentType::AnnualReport);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), page, changed);
}

// The table's start: long labels elided on the right, the header labels and the widths of the first columns.
void SetUpTable(OxelGUIToolkit::CTableWidget* table, const QStringList& labels, std::initializer_list<int> widths);

// A date editor in the system's locale on the day, shown as a daily report's date.
void SetUpDateEdit(QDateEdit* edit, const QDate& date);

// The date editors shown in the format of the report type at the combo's index; nothing for an unknown one.
void ApplyReportDateFormat(const QComboBox* report, int index, QDateEdit* one, QDateEdit* two);

// The first and last second of the report period that holds the date into beginTime and endTime, and as times into
// begin and end; false, leaving begin and end, when the period ends before it begins.
bool SearchPeriod(int reportType, const QDate& date, QDateTime& beginTime, QDateTime& endTime, long& begin, long& end);

// The charts' start: the x-axis labels and titles, two-line labels, and the scale 0 to 100.
void SetUpCharts(std::initializer_list<Express::CXYChartBase*> charts, const QStringList& xLabels,
                 const QString& xTitle, const QString& yTitle);

// The largest value of the series, 0 for none.
double LargestValue(const QVector<QVector<double>>& series);

// The legend and column name of a series in the page's translation context: the target, "Time" with the date as
// shown, and what the series counts.
template <class Page> QString LegendName(const QString& target, const QString& dateText, const QString& what)
{
    return target + QStringLiteral(" ") + Page::tr("Time") + dateText + QStringLiteral(" ") + what;
}

// The cameras ticked in the page's camera tree; none gives the page's notice and false.
template <class Page, class Model> bool TickedCameras(Page* page, Model& model, QVector<tessel::CameraStruct>& cameras)
{
    cameras.clear();
    model.GetCheckedCameraStructs(cameras);
    if (cameras.isEmpty())
    {
        ShowNotice(page, Page::tr("There is not a camera to search."));
        return false;
    }
    return true;
}

// The groups ticked in the page's camera tree; none gives the page's notice and false.
template <class Page, class Model> bool TickedGroups(Page* page, Model& model, QVector<unsigned int>& groupIDs)
{
    groupIDs.clear();
    model.GetCheckedGroupIDs(groupIDs);
    if (groupIDs.isEmpty())
    {
        ShowNotice(page, Page::tr("There is not a group to search."));
        return false;
    }
    return true;
}

// The row labels of a table of the report type, texts in the page's translation context: the 24 hour ranges, the
// weekdays, the days 1 to days, or the months; none for an unknown type.
template <class Page> QStringList ReportRowLabels(int reportType, int days)
{
    QStringList rows;
    switch (reportType)
    {
    case IntelligentType::DailyReport:
        for (int hour = 0; hour < 24; ++hour)
        {
            rows << QStringLiteral("%1:00-%2:00")
                        .arg(hour, 2, 10, QLatin1Char('0'))
                        .arg(hour + 1, 2, 10, QLatin1Char('0'));
        }
        break;
    case IntelligentType::WeeklyReport:
        rows << Page::tr("Monday") << Page::tr("Tuesday") << Page::tr("Wednesday") << Page::tr("Thursday")
             << Page::tr("Friday") << Page::tr("Saturday") << Page::tr("Sunday");
        break;
    case IntelligentType::MonthlyReport:
        for (int day = 1; day <= days; ++day)
        {
            rows << QString::number(day);
        }
        break;
    case IntelligentType::AnnualReport:
        rows << Page::tr("January") << Page::tr("February") << Page::tr("March") << Page::tr("April") << Page::tr("May")
             << Page::tr("June") << Page::tr("July") << Page::tr("August") << Page::tr("September")
             << Page::tr("October") << Page::tr("November") << Page::tr("December");
        break;
    default:
        break;
    }
    return rows;
}

// The header of the table, each label also its column's tooltip.
void SetTableHeader(OxelGUIToolkit::CTableWidget* table, const QStringList& header);

// The table's rows anew: the row label, then in column k + 1 the row's value of series k, for the first columns
// series that have one, as whole counts.
void FillTableRows(OxelGUIToolkit::CTableWidget* table, const QStringList& rows, const QVector<QVector<double>>& series,
                   int columns);

// The proposed export file name of the report type, in the page's translation context: the report's name and the
// first day, and for the longer reports the last day; empty for an unknown type.
template <class Page> QString ReportFileName(int reportType, const QDateTime& beginTime, const QDateTime& endTime)
{
    const QString from = beginTime.toString(QStringLiteral("yyyyMMdd"));
    const QString to = endTime.toString(QStringLiteral("yyyyMMdd"));
    switch (reportType)
    {
    case IntelligentType::DailyReport:
        return Page::tr("Daily Report") + QStringLiteral("_") + from;
    case IntelligentType::WeeklyReport:
        return Page::tr("Weekly Report") + QStringLiteral("_") + from + QStringLiteral("_") + to;
    case IntelligentType::MonthlyReport:
        return Page::tr("Monthly Report") + QStringLiteral("_") + from + QStringLiteral("_") + to;
    case IntelligentType::AnnualReport:
        return Page::tr("Annual Report") + QStringLiteral("_") + from + QStringLiteral("_") + to;
    default:
        return QString();
    }
}

// The count modes the pages share, with the values of their mode enums.
enum CountMode
{
    CamerasOnePeriod = 1,
    GroupsOnePeriod = 2,
    CameraTwoPeriods = 3,
    GroupTwoPeriods = 4,
};

// Reads the page's parameters of the count mode and hands them to search as (cameras or groups, begin, end) or
// (camera or group, begins, ends); false when the mode is none of the four or the page refuses its parameters.
template <class Page, class Search>
bool SearchByCountMode(Page& page, int mode, int& reportType, QList<QString>& names, Search&& search)
{
    switch (mode)
    {
    case CamerasOnePeriod:
    {
        QVector<tessel::CameraStruct> cameras;
        long begin = 0;
        long end = 0;
        if (!page.GetSearchParam(cameras, begin, end, reportType, names))
        {
            return false;
        }
        search(cameras, begin, end);
        return true;
    }
    case GroupsOnePeriod:
    {
        QVector<unsigned int> groups;
        long begin = 0;
        long end = 0;
        if (!page.GetSearchParam(groups, begin, end, reportType, names))
        {
            return false;
        }
        search(groups, begin, end);
        return true;
    }
    case CameraTwoPeriods:
    {
        tessel::CameraStruct camera;
        QVector<long> begins;
        QVector<long> ends;
        if (!page.GetSearchParam(camera, begins, ends, reportType, names))
        {
            return false;
        }
        search(camera, begins, ends);
        return true;
    }
    case GroupTwoPeriods:
    {
        unsigned int group = 0;
        QVector<long> begins;
        QVector<long> ends;
        if (!page.GetSearchParam(group, begins, ends, reportType, names))
        {
            return false;
        }
        search(group, begins, ends);
        return true;
    }
    default:
        return false;
    }
}

// The rows of the table, the cells of the header's columns each.
QList<QStringList> TableRows(const OxelGUIToolkit::CTableWidget& table, int columns);

enum class CsvResult
{
    NotOpened, // the file is open elsewhere
    Written,
    Failed,
};
// Writes the rows to the CSV file at path.
CsvResult WriteCsv(QWidget* parent, const QString& path, const QList<QStringList>& rows);

// Answers the export file dialog in place of the operator: gets the caption, the proposed name and the filter and
// returns the path, empty for cancel.
using FileDialogHook = std::function<QString(const QString& caption, const QString& name, const QString& filter)>;

// The path the operator chose in the save dialog, or the hook's answer; empty for cancel.
QString AskExportPath(QWidget* page, const FileDialogHook& hook, const QString& caption, const QString& name,
                      const QString& filter);

// Asks for a CSV file, through the hook when there is one, and writes the header and the table's rows to it, with the
// notices of the page's translation context: none to export, the file open elsewhere, written, or failed. The
// proposed name comes from nameOf once there is something to export; the caption is that name when empty.
template <class Page, class NameOf>
void ExportTable(Page* page, const OxelGUIToolkit::CTableWidget& table, const QStringList& header,
                 const QString& caption, NameOf&& nameOf, const FileDialogHook& hook)
{
    if (table.TopLevelItemCount() < 1)
    {
        ShowNotice(page, Page::tr("There is no data to be exported."));
        return;
    }
    const QString name = nameOf();
    const QString filter = Page::tr("Files") + QStringLiteral("(*.csv)");
    const QString path = AskExportPath(page, hook, caption.isEmpty() ? name : caption, name, filter);
    if (path.isEmpty())
    {
        return;
    }
    const CsvResult result = WriteCsv(page, path, QList<QStringList>{header} + TableRows(table, header.size()));
    ShowNotice(page, result == CsvResult::NotOpened ? Page::tr("File has opened, please close it first and try again.")
                     : result == CsvResult::Written ? Page::tr("Backup successful.")
                                                    : Page::tr("Export failed."));
}
} // namespace StatisticsPage
} // namespace Tessel
