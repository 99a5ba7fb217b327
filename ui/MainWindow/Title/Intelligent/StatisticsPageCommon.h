#pragma once
// What the statistics pages share: the period of a report, the date format of its editors, the chart buttons'
// look, the dispatch of the four count modes to the page's parameters and its manager, and the CSV export.

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class QToolButton;
class QWidget;

namespace OxelGUIToolkit
{
class CTableWidget;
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
} // namespace StatisticsPage
} // namespace Tessel
