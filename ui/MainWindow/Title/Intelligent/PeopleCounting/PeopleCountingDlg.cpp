/*
 * Runs people counting searches and shows the result as bars, lines and a table. The chosen count
 * mode sets up the camera tree and the date fields; a search reads both, lets the search manager
 * fetch the records, sorts each result into fixed time slots and draws one series per legend name.
 * Drawing reads the selection a second time, so names and series must be built in the same order
 * in both places. The period last computed stays in m_beginTime and m_endTime, where the slot
 * count and the export name pick it up.
 */
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsPageCommon.h"
#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "ui_PeopleCountingUi.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtGui/QIcon>

#include <cstring>

namespace Tessel
{
namespace
{
const char kExportIcon[] = ":/Tessel/Icon/Images/Public/Icon/ExportData.png";
constexpr int kChineseLanguage = 1;
// Stored as item data of the statistics box and read back by CurrentStatisticType, so they do not
// depend on the order of the items.
constexpr int kEnter = 0;
constexpr int kExit = 1;
constexpr int kEnterAndExit = 2;

// One hook shared by all pages, created on first use and returned by reference so that
// SetFileDialogHook can replace it.
CPeopleCountingDlg::FileDialogHook& Hook()
{
    static CPeopleCountingDlg::FileDialogHook hook;
    return hook;
}

// Picks one number from a record; exited matters for kEnterAndExit alone. With 12 entered and 9
// exited, kEnter gives 12, kExit gives 9, and kEnterAndExit gives 21, or 9 when exited is set.
double RecordValue(const tagDAXO_PDC_RECORD& record, int statistic, bool exited)
{
    switch (statistic)
    {
    case kEnter:
        return record.dwEnterNum;
    case kExit:
        return record.dwLeaveNum;
    case kEnterAndExit:
        // Entered and exited apart, or their sum as the device's 32-bit counters add.
        return exited ? record.dwLeaveNum : static_cast<std::uint32_t>(record.dwEnterNum + record.dwLeaveNum);
    default:
        return 0;
    }
}

// One series of a single result in record order, or N zeros without one; padded with zeros to N when asked.
QVector<double> SingleSeries(const PeopleCountingResultStruct* result, int statistic, bool exited, int slotCount,
                             bool pad)
{
    QVector<double> series;
    // A search without data still yields a full series of zeros, so the number of series keeps
    // matching the number of legend names.
    if (result == nullptr || result->struData.vecData.isEmpty())
    {
        return QVector<double>(slotCount, 0);
    }
    for (const tagDAXO_PDC_RECORD& record : result->struData.vecData)
    {
        series.append(RecordValue(record, statistic, exited));
    }
    // Padding just lengthens: a series that already has more values than slots is left as it is.
    while (pad && series.size() < slotCount)
    {
        series.append(0);
    }
    return series;
}

// The per-slot sum of the results' values.
QVector<double> SummedSeries(const QVector<const PeopleCountingResultStruct*>& results, int statistic, int slotCount,
                             bool pad)
{
    QVector<double> series;
    for (const PeopleCountingResultStruct* result : results)
    {
        for (int k = 0; k < result->struData.vecData.size(); ++k)
        {
            const double value = RecordValue(result->struData.vecData.at(k), statistic, false);
            // The sum grows to the longest result. Values 1, 2 and then 10, 20, 30 give 11, 22,
            // 30. Adding by position is meaningful because ProcessShowData has put the same slot
            // at the same index in each result.
            if (k < series.size())
            {
                series[k] += value;
            }
            else
            {
                series.append(value);
            }
        }
    }
    if (series.isEmpty())
    {
        return QVector<double>(slotCount, 0);
    }
    while (pad && series.size() < slotCount)
    {
        series.append(0);
    }
    return series;
}
} // namespace

void CPeopleCountingDlg::SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}

CPeopleCountingDlg::CPeopleCountingDlg(bool smart, QWidget* parent)
    : QFrame(parent), m_pUi(new Ui::PeopleCountingUi), m_bSmart(smart)
{
    // Comes before setupUi, so that artwork named in the form can be found while the widgets are
    // made.
    InitPeopleCountingResources();
    m_pUi->setupUi(this);
    CPeopleCountingSearchManager::Instance(this);
    connect(m_pUi->m_pBtnSearch, &QPushButton::clicked, this, &CPeopleCountingDlg::OnBtnSearch);
    connect(m_pUi->m_pBtnBarChart, &QToolButton::clicked, this, &CPeopleCountingDlg::OnPeopleCountShowTypeChanged);
    connect(m_pUi->m_pBtnLineChart, &QToolButton::clicked, this, &CPeopleCountingDlg::OnPeopleCountShowTypeChanged);
    connect(m_pUi->m_pBtnExport, &QToolButton::clicked, this, &CPeopleCountingDlg::OnBtnExport);
    // Comes last, since it works on the widgets that setupUi has created.
    InitUiParam();
}

CPeopleCountingDlg::~CPeopleCountingDlg()
{
    // Frees just the holder of the widget pointers; the widgets themselves are children of this
    // frame and go with it.
    delete m_pUi;
}

// Brings the page to its first state: report types, dates, count modes, statistics, table and
// charts. It needs the form to be set up, and it ends with empty charts on a daily axis.
void CPeopleCountingDlg::InitUiParam()
{
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);

    StatisticsPage::FillReportTypes(this, m_pUi->m_pComboReportType, &CPeopleCountingDlg::OnReportTimeTypeChanged);
    // Yesterday and today, so that a daily comparison starts with two different periods, as
    // TwoRanges demands.
    const QDate today = QDate::currentDate();
    StatisticsPage::SetUpDateEdit(m_pUi->m_pDateTimeBeginOne, today.addDays(-1));
    StatisticsPage::SetUpDateEdit(m_pUi->m_pDateTimeBeginTwo, today);

    QComboBox* modes = m_pUi->m_pComboCountType;
    // Detached while the box is filled, because adding the first item moves the index from -1 to 0
    // and would run the slot too early.
    disconnect(modes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CPeopleCountingDlg::OnCountTypeChanged);
    modes->clear();
    // Chinese offers five modes and other languages two, so the same index can mean different
    // modes. That is why the mode is read from the item data and not from the position.
    if (OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance()->GetCurrentLanguage() == kChineseLanguage)
    {
        modes->addItem(tr("MutiChannelSingleTime"), MutiChannelSingleTime);
        modes->addItem(tr("MutiGroupSingleTime"), MutiGroupSingleTime);
        modes->addItem(tr("SingleChannelMutiTime"), SingleChannelMutiTime);
        modes->addItem(tr("SingleChannelSingleTime"), SingleChannelSingleTime);
        modes->addItem(tr("SingleGroupMutiTime"), SingleGroupMutiTime);
    }
    else
    {
        modes->addItem(tr("SingleChannelMutiTime"), SingleChannelMutiTime);
        modes->addItem(tr("SingleChannelSingleTime"), SingleChannelSingleTime);
    }
    connect(modes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CPeopleCountingDlg::OnCountTypeChanged);
    modes->setCurrentIndex(0);
    // Called by hand, because the index is already 0 after filling and setting it again emits no
    // signal; without this call there would be no camera model.
    OnCountTypeChanged(0);

    QComboBox* statistics = m_pUi->m_pComboStatisticsType;
    statistics->clear();
    statistics->addItem(tr("Enter"), kEnter);
    statistics->addItem(tr("Exit"), kExit);
    statistics->addItem(tr("Enter&Exit"), kEnterAndExit);
    statistics->setCurrentIndex(0);

    // Legend names are long: a header shows their start and its tooltip the whole name.
    StatisticsPage::SetUpTable(m_pUi->m_pTableViewData, {tr("Time"), tr("Data"), tr("Data")},
                               {140, 220, 220, 220, 220});

    m_pUi->m_pBtnExport->setIcon(QIcon(QString::fromLatin1(kExportIcon)));
    // Page 0 holds the bars and page 1 the lines, as OnPeopleCountShowTypeChanged also assumes, so
    // the bar button starts as the chosen one.
    m_pUi->stackedWidget->setCurrentIndex(0);
    SetChartButtonStyle(true);

    // The daily axis needs no month, so a null date is passed for it.
    StatisticsPage::SetUpCharts({m_pUi->m_pPageBarChart, m_pUi->m_pPageLineChart},
                                m_pUi->m_pPageBarChart->GetXAxisList(IntelligentType::DailyReport, QDate(), false),
                                tr("hour"), tr("People Entered"));
}

int CPeopleCountingDlg::CurrentReportType() const
{
    return m_pUi->m_pComboReportType->currentData(Qt::UserRole).toInt();
}

int CPeopleCountingDlg::CurrentStatisticType() const
{
    return m_pUi->m_pComboStatisticsType->currentData(Qt::UserRole).toInt();
}

PeopleCountingModelType CPeopleCountingDlg::CurrentMode() const
{
    return static_cast<PeopleCountingModelType>(m_pUi->m_pComboCountType->currentData().toInt());
}

void CPeopleCountingDlg::ShowNotice(const QString& text)
{
    StatisticsPage::ShowNotice(this, text);
}

void CPeopleCountingDlg::SetChartButtonStyle(bool barSelected)
{
    StatisticsPage::SetChartButtonStyle(m_pUi->m_pBtnBarChart, m_pUi->m_pBtnLineChart, barSelected);
}

void CPeopleCountingDlg::OnCountTypeChanged(int index)
{
    // The box reports -1 when it has no current item, and then there is no mode to read.
    if (index < 0)
    {
        return;
    }
    const auto mode = static_cast<PeopleCountingModelType>(m_pUi->m_pComboCountType->itemData(index).toInt());
    // The tree gets a new model for the mode, so ticks made in the previous mode are lost.
    // Deleting the old one first is possible because a Qt item view lets go of a model that is
    // destroyed, and deleting null does nothing.
    delete m_pCameraModel;
    m_pCameraModel = new CPeopleCountingCameraModel(StatisticsPage::PluginGroupManager(), this, mode);
    m_pUi->pCameraTreeView->setModel(m_pCameraModel);
    const bool cameras =
        mode == MutiChannelSingleTime || mode == SingleChannelMutiTime || mode == SingleChannelSingleTime;
    // 1 makes the tree count cameras, 0 makes it count groups.
    m_pUi->pCameraTreeView->m_nCountNodeType = cameras ? 1 : 0;
    m_pUi->pCameraTreeView->setHeaderHidden(true);
    // The second date belongs to the two modes that compare periods; in the others it stays hidden
    // and is not read.
    const bool twoDates = mode == SingleChannelMutiTime || mode == SingleGroupMutiTime;
    m_pUi->m_pLabelBeginTimeTwo->setVisible(twoDates);
    m_pUi->m_pDateTimeBeginTwo->setVisible(twoDates);
}

void CPeopleCountingDlg::OnReportTimeTypeChanged(int index)
{
    StatisticsPage::ApplyReportDateFormat(m_pUi->m_pComboReportType, index, m_pUi->m_pDateTimeBeginOne,
                                          m_pUi->m_pDateTimeBeginTwo);
}

// Works out the period of the selected report type around the date. The result also lands in
// m_beginTime and m_endTime, so each call replaces the period that SlotCount and SetExcelFileName
// use. reportType is set even when the call fails; a failed call shows a notice.
bool CPeopleCountingDlg::GetSearchTime(long& begin, long& end, int& reportType, const QDate& date)
{
    reportType = CurrentReportType();
    if (!StatisticsPage::SearchPeriod(reportType, date, m_beginTime, m_endTime, begin, end))
    {
        ShowNotice(tr("The start time should be earlier than end time."));
        return false;
    }
    return true;
}

QString CPeopleCountingDlg::StatisticName(int statistic) const
{
    switch (statistic)
    {
    case kEnter:
        return tr("People Entered");
    case kExit:
        return tr("People Exited");
    // Stands for the combined statistic, and for a value that the box does not offer.
    default:
        return tr("People Entered&Exited");
    }
}

QString CPeopleCountingDlg::LegendName(const QString& target, const QString& dateText, const QString& statistic) const
{
    return StatisticsPage::LegendName<CPeopleCountingDlg>(target, dateText, statistic);
}

bool CPeopleCountingDlg::GetSearchParam(QVector<tessel::CameraStruct>& cameras, long& begin, long& end, int& reportType,
                                        QList<QString>& names)
{
    if (m_pCameraModel == nullptr || !GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return false;
    }
    // The charts of this mode compare at most two cameras, so a longer selection ends the search.
    if (!StatisticsPage::TickedCameras(this, *m_pCameraModel, cameras) || cameras.size() > 2)
    {
        return false;
    }
    const QString statistic = StatisticName(CurrentStatisticType());
    for (const tessel::CameraStruct& camera : cameras)
    {
        // Appended in the order of the cameras; ShowBarCurveChart adds the series in that order
        // too, which is what pairs a name with its curve.
        names.append(LegendName(OxelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str()),
                                m_pUi->m_pDateTimeBeginOne->text(), statistic));
    }
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                                        QList<QString>& names)
{
    if (m_pCameraModel == nullptr || !GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return false;
    }
    if (!StatisticsPage::TickedGroups(this, *m_pCameraModel, groupIDs))
    {
        return false;
    }
    QList<QString> groups;
    m_pCameraModel->GetCheckedGroupNames(groups);
    // The names come from a separate query of the model, so they are checked on their own as well
    // as the IDs above.
    if (groups.isEmpty() || groups.size() > 2)
    {
        return false;
    }
    const QString statistic = StatisticName(CurrentStatisticType());
    for (const QString& group : groups)
    {
        names.append(LegendName(group, m_pUi->m_pDateTimeBeginOne->text(), statistic));
    }
    return true;
}

// Computes the periods of both dates, the first date at index 0. The lists are appended to, so
// they have to come in empty. After success the period members hold the second date's period,
// since that one is computed last.
bool CPeopleCountingDlg::TwoRanges(QVector<long>& begins, QVector<long>& ends, int& reportType)
{
    long begin = 0;
    long end = 0;
    if (m_pCameraModel == nullptr || !GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return false;
    }
    begins.append(begin);
    ends.append(end);
    if (!GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginTwo->date()))
    {
        return false;
    }
    // Compares the computed ranges, not the dates, so two different dates that lead to the same
    // report period are refused as well.
    if (begin == begins.first() && end == ends.first())
    {
        ShowNotice(tr("Times should not be same in mutile time search."));
        return false;
    }
    begins.append(begin);
    ends.append(end);
    return true;
}

bool CPeopleCountingDlg::OneCheckedCamera(tessel::CameraStruct& camera)
{
    QVector<tessel::CameraStruct> cameras;
    // Relies on TickedCameras failing when nothing is ticked, as first() below needs a camera in
    // the list.
    if (!StatisticsPage::TickedCameras(this, *m_pCameraModel, cameras) || cameras.size() > 1)
    {
        return false;
    }
    camera = cameras.first();
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(tessel::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& names)
{
    // Runs first because it also makes sure that there is a camera model, which OneCheckedCamera
    // uses without a test.
    if (!TwoRanges(begins, ends, reportType))
    {
        return false;
    }
    if (!OneCheckedCamera(camera))
    {
        return false;
    }
    const QString name = OxelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str());
    const QString one = m_pUi->m_pDateTimeBeginOne->text();
    const QString two = m_pUi->m_pDateTimeBeginTwo->text();
    const int statistic = CurrentStatisticType();
    if (statistic == kEnterAndExit)
    {
        // Four names in the order first date entered, first date exited, second date entered,
        // second date exited. addPeriod appends its series in this order, so a change has to be
        // made in both.
        names << LegendName(name, one, StatisticName(kEnter)) << LegendName(name, one, StatisticName(kExit))
              << LegendName(name, two, StatisticName(kEnter)) << LegendName(name, two, StatisticName(kExit));
    }
    else
    {
        names << LegendName(name, one, StatisticName(statistic)) << LegendName(name, two, StatisticName(statistic));
    }
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& names)
{
    if (!TwoRanges(begins, ends, reportType))
    {
        return false;
    }
    QVector<unsigned int> groupIDs;
    if (!StatisticsPage::TickedGroups(this, *m_pCameraModel, groupIDs))
    {
        return false;
    }
    QList<QString> groups;
    m_pCameraModel->GetCheckedGroupNames(groups);
    // The mode compares periods of one group, so a second ticked group ends the search.
    if (groupIDs.size() > 1 || groups.isEmpty())
    {
        return false;
    }
    groupID = groupIDs.first();
    const QString statistic = StatisticName(CurrentStatisticType());
    // Two names even for "Enter&Exit", because a group's series holds the sum of both directions
    // and is not split as a single camera's is.
    names << LegendName(groups.first(), m_pUi->m_pDateTimeBeginOne->text(), statistic)
          << LegendName(groups.first(), m_pUi->m_pDateTimeBeginTwo->text(), statistic);
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(tessel::CameraStruct& camera, long& begin, long& end, int& reportType,
                                        QList<QString>& names)
{
    if (m_pCameraModel == nullptr || !GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return false;
    }
    if (!OneCheckedCamera(camera))
    {
        return false;
    }
    const QString name = OxelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str());
    const QString one = m_pUi->m_pDateTimeBeginOne->text();
    const int statistic = CurrentStatisticType();
    // One camera and one date give two series with the combined statistic and one series
    // otherwise.
    if (statistic == kEnterAndExit)
    {
        names << LegendName(name, one, StatisticName(kEnter)) << LegendName(name, one, StatisticName(kExit));
    }
    else
    {
        names << LegendName(name, one, StatisticName(statistic));
    }
    return true;
}

// Reads the selection, searches, sorts the results into slots and draws them. An incomplete
// selection returns before the drawing, so the previous charts stay on view.
void CPeopleCountingDlg::OnBtnSearch()
{
    if (m_pCameraModel == nullptr)
    {
        return;
    }
    CPeopleCountingSearchManager* manager = CPeopleCountingSearchManager::Instance(this);
    manager->SetParentWidget(this);
    const PeopleCountingModelType mode = CurrentMode();
    QList<QString> names;
    int reportType = 0;
    // Generic because the target may be a camera, a group or a list of either. reportType is
    // captured by reference, as it is still 0 here and gets its value while the selection is read,
    // before the search is called.
    const auto search = [&](auto& target, auto& begins, auto& ends)
    { manager->SearchPeopleCountingData(target, begins, ends, reportType, m_bSmart); };
    switch (mode)
    {
    case MutiChannelSingleTime:
    case MutiGroupSingleTime:
    case SingleChannelMutiTime:
    case SingleGroupMutiTime:
        if (!StatisticsPage::SearchByCountMode(*this, mode, reportType, names, search))
        {
            return;
        }
        break;
    // Handled here because this mode reads a single begin and end, which are wrapped into lists of
    // one for the manager.
    case SingleChannelSingleTime:
    {
        tessel::CameraStruct camera;
        long begin = 0;
        long end = 0;
        if (!GetSearchParam(camera, begin, end, reportType, names))
        {
            return;
        }
        manager->SearchPeopleCountingData(camera, QVector<long>{begin}, QVector<long>{end}, reportType, m_bSmart);
        break;
    }
    default:
        return;
    }
    QVector<PeopleCountingResultStruct> results;
    manager->GetPeopleCountingData(results);
    // Changes the results in place; the chart code expects slot grids and not the raw records.
    for (PeopleCountingResultStruct& result : results)
    {
        ProcessShowData(result);
    }
    ShowBarCurveChart(results, mode);
}

// Replaces the records of a result with one record per time slot, so that a position in the list
// stands for an hour, weekday, day or month. Indices start at 0: hour 0 goes to slot 0, a
// Wednesday to 2, day 31 to 30 and December to 11.
void CPeopleCountingDlg::ProcessShowData(PeopleCountingResultStruct& result)
{
    // The chart's slots: a monthly grid of two dates takes the longer month, whichever date the search read last,
    // so that neither loses days.
    QDate monthDate;
    const int slotCount = SlotCount(CurrentMode(), monthDate);
    // An unknown report type has no slots, and the records stay as they came.
    if (slotCount == 0)
    {
        return;
    }
    tagDAXO_PDC_RECORD empty;
    // Slots without a record keep this zeroed one and so count as 0 in charts and sums.
    std::memset(&empty, 0, sizeof(empty));
    QVector<tagDAXO_PDC_RECORD> grid(slotCount, empty);
    for (const tagDAXO_PDC_RECORD& record : result.struData.vecData)
    {
        const tagDAXO_TIME_EX& time = record.struStartTime;
        int slot = -1;
        switch (CurrentReportType())
        {
        case IntelligentType::DailyReport:
            slot = time.byHour;
            break;
        case IntelligentType::WeeklyReport:
        {
            const QDate date(time.wYear, time.byMonth, time.byDay);
            // QDate counts Monday as 1 and Sunday as 7; an impossible date is marked -1 and
            // dropped below.
            slot = date.isValid() ? date.dayOfWeek() - 1 : -1;
            break;
        }
        case IntelligentType::MonthlyReport:
            slot = time.byDay - 1;
            break;
        case IntelligentType::AnnualReport:
            slot = time.byMonth - 1;
            break;
        default:
            break;
        }
        // A record outside the grid (hour above 23, month above 12, a day the month lacks) has no slot.
        if (slot >= 0 && slot < slotCount)
        {
            // If two records share a slot, the later one in the list wins; they are not added.
            grid[slot] = record;
        }
    }
    result.struData.vecData = grid;
}

// Gives the number of slots for the report type, and for a monthly report also the date whose
// month sets the axis. monthDate is null for the other types, and an unknown type returns 0.
int CPeopleCountingDlg::SlotCount(const PeopleCountingModelType& mode, QDate& monthDate) const
{
    monthDate = QDate();
    switch (CurrentReportType())
    {
    case IntelligentType::DailyReport:
        return 24;
    case IntelligentType::WeeklyReport:
        return 7;
    case IntelligentType::MonthlyReport:
        if (mode == SingleChannelMutiTime || mode == SingleGroupMutiTime)
        {
            const QDate one = m_pUi->m_pDateTimeBeginOne->date();
            const QDate two = m_pUi->m_pDateTimeBeginTwo->date();
            // Dates in a 28-day February and in March give March and 31 slots. With months of
            // equal length the second date is taken, which changes nothing in the count.
            monthDate = one.daysInMonth() > two.daysInMonth() ? one : two;
        }
        else
        {
            // Uses the month of the last computed period, so GetSearchTime has to have run before.
            monthDate = m_beginTime.date();
        }
        return monthDate.daysInMonth();
    case IntelligentType::AnnualReport:
        return 12;
    default:
        return 0;
    }
}

// Draws the slot grids: sets up the axes, collects one series per legend name for the mode, and
// passes them to both charts and the table. It reads the selection again for names, IDs and
// periods, and finds the results that belong to them.
void CPeopleCountingDlg::ShowBarCurveChart(const QVector<PeopleCountingResultStruct>& results,
                                           const PeopleCountingModelType& mode)
{
    CPeopleCountingMultiBarChart* bar = m_pUi->m_pPageBarChart;
    CPeopleCountingLineChart* line = m_pUi->m_pPageLineChart;
    // Cleared before the selection is read, so the early returns below leave empty charts and not
    // old curves.
    line->ClearData();
    bar->ClearData();
    const int reportType = CurrentReportType();
    QDate monthDate;
    const int slotCount = SlotCount(mode, monthDate);
    QString xTitle;
    switch (reportType)
    {
    case IntelligentType::DailyReport:
        xTitle = tr("hour");
        break;
    case IntelligentType::MonthlyReport:
        xTitle = tr("day");
        break;
    case IntelligentType::AnnualReport:
        xTitle = tr("month");
        break;
    // A weekly report gets no axis title, just its labels.
    default:
        break;
    }
    // Guards the cast below, and depends on the report types being numbered without gaps from
    // daily to annual.
    if (reportType >= IntelligentType::DailyReport && reportType <= IntelligentType::AnnualReport)
    {
        const QStringList labels =
            bar->GetXAxisList(static_cast<IntelligentType::IntelligentReportType>(reportType), monthDate, false);
        for (Express::CXYChartBase* chart :
             {static_cast<Express::CXYChartBase*>(line), static_cast<Express::CXYChartBase*>(bar)})
        {
            chart->SetXAxisTitle(xTitle);
            chart->SetXItems(labels);
            if (reportType == IntelligentType::DailyReport)
            {
                chart->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
            }
        }
    }
    const int statistic = CurrentStatisticType();
    line->SetYAxisTitle(StatisticName(statistic));
    bar->SetYAxisTitle(StatisticName(statistic));

    QVector<QVector<double>> series;
    QList<QString> titles;
    // Returns a pointer into results, which stays valid as the list is not changed here, or null
    // when nothing matches; SingleSeries turns null into zeros.
    const auto firstOf = [&results](const std::function<bool(const PeopleCountingResultStruct&)>& match)
    {
        for (const PeopleCountingResultStruct& result : results)
        {
            if (match(result))
            {
                return &result;
            }
        }
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // requires.
        return static_cast<const PeopleCountingResultStruct*>(nullptr);
    };
    const auto allOf = [&results](const std::function<bool(const PeopleCountingResultStruct&)>& match)
    {
        QVector<const PeopleCountingResultStruct*> found;
        for (const PeopleCountingResultStruct& result : results)
        {
            if (match(result))
            {
                found.append(&result);
            }
        }
        return found;
    };
    // Modes 3 and 5: entered and exited apart with "Enter&Exit".
    const auto addPeriod = [&](const PeopleCountingResultStruct* result)
    {
        if (statistic == kEnterAndExit)
        {
            series.append(SingleSeries(result, kEnter, false, slotCount, true));
            // With exited set, the combined statistic yields the exits alone, so this is the
            // second curve of the pair.
            series.append(SingleSeries(result, kEnterAndExit, true, slotCount, true));
        }
        else
        {
            series.append(SingleSeries(result, statistic, false, slotCount, true));
        }
    };
    switch (mode)
    {
    case MutiChannelSingleTime:
    {
        QVector<tessel::CameraStruct> cameras;
        long begin = 0;
        long end = 0;
        int type = 0;
        if (!GetSearchParam(cameras, begin, end, type, titles))
        {
            return;
        }
        for (const tessel::CameraStruct& camera : cameras)
        {
            const unsigned int id = camera.uiCameraID;
            // Results are matched by camera ID and not by position, so a camera without a result
            // shows zeros instead of taking another camera's curve.
            series.append(
                SingleSeries(firstOf([id](const PeopleCountingResultStruct& r) { return r.uiCameraID == id; }),
                             statistic, false, slotCount, false));
        }
        break;
    }
    case MutiGroupSingleTime:
    {
        QVector<unsigned int> groups;
        long begin = 0;
        long end = 0;
        int type = 0;
        if (!GetSearchParam(groups, begin, end, type, titles))
        {
            return;
        }
        for (unsigned int group : groups)
        {
            // A group can have several results, and those with its ID are added slot by slot into
            // one curve.
            series.append(
                SummedSeries(allOf([group](const PeopleCountingResultStruct& r) { return r.uiGroupID == group; }),
                             statistic, slotCount, false));
        }
        break;
    }
    case SingleChannelMutiTime:
    {
        tessel::CameraStruct camera;
        QVector<long> begins;
        QVector<long> ends;
        int type = 0;
        if (!GetSearchParam(camera, begins, ends, type, titles))
        {
            return;
        }
        for (long begin : begins)
        {
            // The periods concern one camera, so the begin time tells them apart. It is computed
            // anew from the date fields and has to equal the one that the search used.
            addPeriod(firstOf([begin](const PeopleCountingResultStruct& r) { return r.llBeginTime == begin; }));
        }
        break;
    }
    case SingleGroupMutiTime:
    {
        unsigned int group = 0;
        QVector<long> begins;
        QVector<long> ends;
        int type = 0;
        if (!GetSearchParam(group, begins, ends, type, titles))
        {
            return;
        }
        for (long begin : begins)
        {
            // The begin time is enough to select by, because this mode searches one group; what
            // matches is summed.
            series.append(
                SummedSeries(allOf([begin](const PeopleCountingResultStruct& r) { return r.llBeginTime == begin; }),
                             statistic, slotCount, true));
        }
        break;
    }
    case SingleChannelSingleTime:
    {
        tessel::CameraStruct camera;
        long begin = 0;
        long end = 0;
        int type = 0;
        if (!GetSearchParam(camera, begin, end, type, titles))
        {
            return;
        }
        addPeriod(firstOf([begin](const PeopleCountingResultStruct& r) { return r.llBeginTime == begin; }));
        break;
    }
    default:
        return;
    }
    // Taken over all series, so that the bars share one scale.
    const double maximum = StatisticsPage::LargestValue(series);
    ShowChartTitle(titles);
    line->SetCurveData(series);
    bar->SetCurveData(series, maximum);
    ShowTableList(series, titles, mode);
}

// Writes the legend names beside their colour marks. The modes produce one, two or four names, so
// labels three and four appear together. With no names, or more than four, the legend stays as it
// was.
void CPeopleCountingDlg::ShowChartTitle(const QList<QString>& titles)
{
    const int count = titles.size();
    if (count == 0 || count > 4)
    {
        return;
    }
    QLabel* labels[] = {m_pUi->m_pLabelTitleOne, m_pUi->m_pLabelTitleTwo, m_pUi->m_pLabelTitleThree,
                        m_pUi->m_pLabelTitleFour};
    for (int i = 0; i < count; ++i)
    {
        labels[i]->setText(titles.at(i));
        // The tooltip repeats the name, as a long one may not fit the label.
        labels[i]->setToolTip(titles.at(i));
    }
    m_pUi->m_pLabelTitleTwo->setVisible(count >= 2);
    m_pUi->m_pLabelColorTwo->setVisible(count >= 2);
    m_pUi->m_pLabelTitleThree->setVisible(count >= 4);
    m_pUi->m_pLabelColorThree->setVisible(count >= 4);
    m_pUi->m_pLabelTitleFour->setVisible(count >= 4);
    m_pUi->m_pLabelColorFour->setVisible(count >= 4);
}

// Fills the table with a row per time slot, and a column for the time followed by one per series.
// Without series or names the previous table stays.
void CPeopleCountingDlg::ShowTableList(const QVector<QVector<double>>& series, const QList<QString>& titles,
                                       const PeopleCountingModelType& mode)
{
    if (series.isEmpty() || titles.isEmpty())
    {
        return;
    }
    QDate monthDate;
    // The rows use the same slot count as the series, so in a comparison of two months they too
    // follow the longer one.
    const QStringList rows =
        StatisticsPage::ReportRowLabels<CPeopleCountingDlg>(CurrentReportType(), SlotCount(mode, monthDate));
    QStringList header;
    header << tr("Time") << titles;
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pTableViewData;
    StatisticsPage::SetTableHeader(table, header);
    table->setColumnWidth(0, 120);
    for (int column = 1; column <= titles.size(); ++column)
    {
        table->setColumnWidth(column, 220);
    }
    StatisticsPage::FillTableRows(table, rows, series, 4);
    // Kept for the export, which needs the whole names, whereas the table shows their start.
    m_headerLabels = header;
}

void CPeopleCountingDlg::OnPeopleCountShowTypeChanged()
{
    // Serves both buttons and tells them apart by the sender; whatever is not the bar button
    // selects the lines.
    const bool bar = sender() == m_pUi->m_pBtnBarChart;
    m_pUi->stackedWidget->setCurrentIndex(bar ? 0 : 1);
    SetChartButtonStyle(bar);
}

QString CPeopleCountingDlg::SetExcelFileName()
{
    // The name tells the period of the last search, or of the last name asked for.
    const int type = CurrentReportType();
    // Copied before GetSearchTime below, which overwrites both members with the period of the
    // first date field. An invalid period gives an empty name.
    const QDateTime from = m_beginTime;
    const QDateTime to = m_endTime;
    long begin = 0;
    long end = 0;
    int reportType = 0;
    if (!GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return QString();
    }
    return StatisticsPage::ReportFileName<CPeopleCountingDlg>(type, from, to);
}

void CPeopleCountingDlg::OnBtnExport()
{
    // Passes the name as a callback, so its period check and the notice run when ExportTable asks
    // for the name and not before.
    StatisticsPage::ExportTable(
        this, *m_pUi->m_pTableViewData, m_headerLabels, tr("Export PeopleCounting Data"),
        [this] { return SetExcelFileName(); }, Hook());
}
} // namespace Tessel
