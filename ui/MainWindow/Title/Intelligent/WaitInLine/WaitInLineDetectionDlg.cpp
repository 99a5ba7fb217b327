/*
 * Runs the queue statistics page: it collects ticked regions, thresholds and a date, searches,
 * draws the result and exports it. The controls write into m_param; a search completes it, checks
 * the cameras and passes it to the search manager behind a wait window. A search that is not
 * cancelled copies m_param to m_lastParam and fills either the region results for one shared chart
 * or the level results for one chart per region. Export works from m_lastParam and the stored
 * results, not from the current controls. Titles, ranks and results rely on one common order:
 * cameras, then regions, then levels.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/ExportWaitInLineExcel.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineChartWidget.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionLineChart.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineResources.h"
#include "ui_WaitInLineDetectionDlg.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Common/SafeNamePart.h"

#include <Cravel/JsonCapApp.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// A function-local static, created on first use and shared by all dialogs. While it is empty,
// OnBtnExport opens the normal file dialog.
CWaitInLineDetectionDlg::FileDialogHook& Hook()
{
    static CWaitInLineDetectionDlg::FileDialogHook hook;
    return hook;
}
} // namespace

void CWaitInLineDetectionDlg::SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}

CWaitInLineDetectionDlg::CWaitInLineDetectionDlg(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::WaitInLineDetectionDlg>())
{
    InitHeatMapResources();
    InitWaitInLineResources();
    m_pUi->setupUi(this);
    // The manager and the exporter are children of the dialog, so Qt deletes them with it.
    m_pSearchMgr = new SearchWaitInLineMgr(this);
    m_pExporter = new CExportWaitInLineExcel(this);
    m_pScrollLayout = new QVBoxLayout(m_pUi->scrollChartContents);
    m_pScrollLayout->setContentsMargins(0, 0, 0, 0);
    connect(m_pUi->m_pBtnSearch, SIGNAL(clicked()), this, SLOT(OnBtnSearch()));
    connect(m_pUi->m_pBtnExport, SIGNAL(clicked()), this, SLOT(OnBtnExport()));
    connect(m_pUi->pageScrollChart, SIGNAL(SignalResizeEvent()), this, SLOT(OnScrollChartResize()));
    // Comes last because it fills and connects widgets that setupUi() has to create first.
    InitUiParam();
}

CWaitInLineDetectionDlg::~CWaitInLineDetectionDlg() = default;

void CWaitInLineDetectionDlg::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CWaitInLineDetectionDlg::SetValidators(int maximum)
{
    // The casts give the list one element type, which the loop needs to deduce it.
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_pUi->lineEditLessThan), static_cast<QLineEdit*>(m_pUi->lineEditLeft),
          static_cast<QLineEdit*>(m_pUi->lineEditRight), static_cast<QLineEdit*>(m_pUi->lineEditMoreThan)})
    {
        edit->setValidator(new OxelGUIToolkit::CIntValidator(0, maximum, this));
    }
}

void CWaitInLineDetectionDlg::InitUiParam()
{
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    // Without a plugin manager the model is still created, with a null group manager.
    m_pCameraModel = new CWaitInLineCameraModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this,
                                                kMaxCheckedRegions);
    m_pUi->pCameraTreeView->setModel(m_pCameraModel);
    m_pUi->pCameraTreeView->setHeaderHidden(true);
    // Long camera names scroll sideways instead of being cut.
    m_pUi->pCameraTreeView->header()->setStretchLastSection(false);
    m_pUi->pCameraTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);

    m_pUi->m_pComboReportType->clear();
    m_pUi->m_pComboReportType->addItem(tr("Daily Report"), static_cast<int>(IntelligentType::DailyReport));
    m_pUi->m_pComboReportType->addItem(tr("Weekly Report"), static_cast<int>(IntelligentType::WeeklyReport));
    m_pUi->m_pComboReportType->addItem(tr("Monthly Report"), static_cast<int>(IntelligentType::MonthlyReport));
    // Connected after the items are added; the first addItem() already changes the current index
    // and would call the slot during setup.
    connect(m_pUi->m_pComboReportType, SIGNAL(currentIndexChanged(int)), this, SLOT(OnReportTimeTypeChanged(int)));

    m_pUi->m_pDateTimeBeginOne->setLocale(QLocale::system());
    // The page proposes yesterday, the latest day that is already complete.
    m_pUi->m_pDateTimeBeginOne->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0, 0)));
    m_pUi->m_pDateTimeBeginOne->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    connect(m_pUi->btnGroupStatistics, SIGNAL(buttonClicked(QAbstractButton*)), this,
            SLOT(OnStatisticsTypeChanged(QAbstractButton*)));
    m_param.statisticsType = 0;
    // No click has happened yet, so the slot is called by hand to set the unit label, the limits
    // and the default thresholds.
    OnStatisticsTypeChanged(m_pUi->m_pBtnCountingType);

    connect(m_pUi->btnGroupCompare, SIGNAL(buttonClicked(QAbstractButton*)), this,
            SLOT(OnCompareTypeChanged(QAbstractButton*)));
    m_param.compareType = 0;
    m_pUi->checkNormal->hide();
    m_pUi->checkAlarm->hide();
    m_pUi->checkExp->hide();

    m_pUi->checkNormal->setText(tr("Level %1").arg(1));
    m_pUi->checkAlarm->setText(tr("Level %1").arg(2));
    m_pUi->checkExp->setText(tr("Level %1").arg(3));

    m_pUi->lineEditLessThan->setText(QStringLiteral("300"));
    m_pUi->lineEditRight->setText(QStringLiteral("600"));
    m_pUi->lineEditLeft->setText(QStringLiteral("300"));
    m_pUi->lineEditMoreThan->setText(QStringLiteral("600"));
    SetValidators(3600);

    // An empty daily chart is drawn so that the page shows axes before the first search. Its
    // labels are kept in m_axisLabels like those of a later search.
    CWaitInLineDetectionLineChart* chart = m_pUi->widgetSingleChart->Chart();
    m_axisLabels = chart->GetXAxisList(IntelligentType::DailyReport, QDate(), false);
    chart->SetXItems(m_axisLabels);
    chart->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
    chart->SetYAxisTitle(tr("Total Persons"));
    chart->SetYAxisScale(0, 100);
    chart->DrawReport();
    m_pUi->widgetSingleChart->SetTitle(QStringList());
}

// Comparing regions takes one level for all of them, hence the exclusive radio buttons.
// ShowAsCheckBox is the counterpart for comparing levels, where several may be ticked.
// GetRankParamFromUI reads the set of buttons that matches compareType.
void CWaitInLineDetectionDlg::ShowAsRadioBtn()
{
    for (QWidget* box : {static_cast<QWidget*>(m_pUi->checkNormal), static_cast<QWidget*>(m_pUi->checkAlarm),
                         static_cast<QWidget*>(m_pUi->checkExp)})
    {
        box->hide();
    }
    for (QWidget* radio : {static_cast<QWidget*>(m_pUi->radioBtnNormal), static_cast<QWidget*>(m_pUi->radioBtnAlarm),
                           static_cast<QWidget*>(m_pUi->radioBtnExp)})
    {
        radio->show();
    }
}

void CWaitInLineDetectionDlg::ShowAsCheckBox()
{
    for (QWidget* radio : {static_cast<QWidget*>(m_pUi->radioBtnNormal), static_cast<QWidget*>(m_pUi->radioBtnAlarm),
                           static_cast<QWidget*>(m_pUi->radioBtnExp)})
    {
        radio->hide();
    }
    for (QWidget* box : {static_cast<QWidget*>(m_pUi->checkNormal), static_cast<QWidget*>(m_pUi->checkAlarm),
                         static_cast<QWidget*>(m_pUi->checkExp)})
    {
        box->show();
    }
}

// Type 0 counts persons by waiting time, with thresholds in seconds up to 3600; type 1 measures
// time by queue length, with thresholds in persons up to 60. Switching replaces typed thresholds
// with the defaults, since a number in one unit means nothing in the other.
void CWaitInLineDetectionDlg::OnStatisticsTypeChanged(QAbstractButton* button)
{
    m_param.statisticsType = button == m_pUi->m_pBtnCountingType ? 0 : 1;
    const bool counting = m_param.statisticsType == 0;
    m_pUi->labelRankName->setText((counting ? tr("Waiting Time") : tr("Queue Length")) + QStringLiteral("    (") +
                                  (counting ? tr("s") : tr("persons")) + QStringLiteral(")"));
    if (counting)
    {
        SetValidators(3600);
        m_pUi->lineEditLessThan->setText(QStringLiteral("300"));
        m_pUi->lineEditLeft->setText(QStringLiteral("300"));
        m_pUi->lineEditRight->setText(QStringLiteral("600"));
        m_pUi->lineEditMoreThan->setText(QStringLiteral("600"));
    }
    else
    {
        m_pUi->lineEditLessThan->setText(QStringLiteral("5"));
        m_pUi->lineEditLeft->setText(QStringLiteral("5"));
        m_pUi->lineEditRight->setText(QStringLiteral("10"));
        m_pUi->lineEditMoreThan->setText(QStringLiteral("10"));
        SetValidators(60);
    }
    // The code for comparing levels depends on the statistics type, so it has to be worked out
    // again here.
    OnCompareTypeChanged(nullptr);
}

// Sets compareType to 0 for comparing regions, 1 for comparing levels while counting and 2 for
// comparing levels of queue time. The button is not used, which lets OnStatisticsTypeChanged pass
// null.
void CWaitInLineDetectionDlg::OnCompareTypeChanged(QAbstractButton* /*button*/)
{
    if (m_pUi->radioBtnRegion->isChecked())
    {
        m_param.compareType = 0;
        ShowAsRadioBtn();
        return;
    }
    m_param.compareType = m_param.statisticsType != 0 ? 2 : 1;
    ShowAsCheckBox();
}

void CWaitInLineDetectionDlg::OnReportTimeTypeChanged(int index)
{
    // A combo box reports -1 when it has no current item.
    if (index < 0)
    {
        return;
    }
    const int type = m_pUi->m_pComboReportType->itemData(index).toInt();
    if (type == IntelligentType::DailyReport || type == IntelligentType::WeeklyReport)
    {
        m_pUi->m_pDateTimeBeginOne->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    else if (type == IntelligentType::MonthlyReport)
    {
        // Only the display loses the day; the edit still holds a full date, which GetSearchTime
        // moves to the first of the month.
        m_pUi->m_pDateTimeBeginOne->setDisplayFormat(QStringLiteral("yyyy-MM"));
    }
}

// Moves the picked date to the start of its report period. Qt counts Monday as 1, so a Thursday
// (4) goes back three days to Monday and a Monday stays as it is. An unknown type gives an invalid
// date.
QDate CWaitInLineDetectionDlg::GetSearchTime(IntelligentType::IntelligentReportType type, const QDate& date) const
{
    switch (type)
    {
    case IntelligentType::DailyReport:
        return date;
    case IntelligentType::WeeklyReport:
        return date.addDays(-(date.dayOfWeek() - 1));
    case IntelligentType::MonthlyReport:
        return QDate(date.year(), date.month(), 1);
    default:
        return QDate();
    }
}

// Text that is not an unsigned number, such as an empty field, shows the allowed range at the edit
// and returns false. The range text is only displayed here; the number is not compared with it.
bool CWaitInLineDetectionDlg::ReadNumber(QWidget* edit, const QString& text, unsigned int& value,
                                         const QString& rangeText)
{
    bool ok = false;
    value = text.toUInt(&ok, 10);
    if (!ok)
    {
        OxelGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), rangeText, nullptr);
    }
    return ok;
}

bool CWaitInLineDetectionDlg::GetNormalParam(unsigned int& threshold, const QString& rangeText)
{
    return ReadNumber(m_pUi->lineEditLessThan, m_pUi->lineEditLessThan->text(), threshold, rangeText);
}

bool CWaitInLineDetectionDlg::GetExpParam(unsigned int& threshold, const QString& rangeText)
{
    return ReadNumber(m_pUi->lineEditMoreThan, m_pUi->lineEditMoreThan->text(), threshold, rangeText);
}

bool CWaitInLineDetectionDlg::GetAlarmParam(unsigned int& from, unsigned int& to, const QString& rangeText)
{
    if (!ReadNumber(m_pUi->lineEditLeft, m_pUi->lineEditLeft->text(), from, rangeText) ||
        !ReadNumber(m_pUi->lineEditRight, m_pUi->lineEditRight->text(), to, rangeText))
    {
        return false;
    }
    // Equal ends are refused too: 300 to 300 would be an empty range, while 300 to 301 passes.
    if (from >= to)
    {
        OxelGUIToolkit::CToolTip::ShowText(m_pUi->labelTo->mapToGlobal(QPoint(0, 0)), tr("The range is invalid."),
                                           nullptr);
        return false;
    }
    return true;
}

// Turns the fields of one level into a range, with -1 marking the open side. The counting defaults
// give {-1, 300} for level 1, {300, 600} for level 2 and {600, -1} for level 3. On bad input the
// rank stays untouched and the tooltip has already been shown.
bool CWaitInLineDetectionDlg::ReadRank(int level, const QString& rangeText, WaitInLineRank& rank)
{
    unsigned int first = 0;
    unsigned int second = 0;
    switch (level)
    {
    case 1:
        if (!GetNormalParam(first, rangeText))
        {
            return false;
        }
        rank = {-1, static_cast<std::int32_t>(first)};
        return true;
    case 2:
        if (!GetAlarmParam(first, second, rangeText))
        {
            return false;
        }
        rank = {static_cast<std::int32_t>(first), static_cast<std::int32_t>(second)};
        return true;
    default:
        if (!GetExpParam(first, rangeText))
        {
            return false;
        }
        rank = {static_cast<std::int32_t>(first), -1};
        return true;
    }
}

// Fills the rank list that belongs to the statistics type and leaves the other one empty.
// Comparing regions adds at most one rank, comparing levels adds one per ticked box. False means
// that the user has been told what is wrong and the search must not start.
bool CWaitInLineDetectionDlg::GetRankParamFromUI()
{
    m_param.waitTimeRanks.clear();
    m_param.countRanks.clear();
    std::vector<WaitInLineRank>* ranks = nullptr;
    QString rangeText;
    if (m_param.statisticsType == 0)
    {
        ranks = &m_param.waitTimeRanks;
        rangeText = QStringLiteral("[0-3600]");
    }
    else if (m_param.statisticsType == 1)
    {
        ranks = &m_param.countRanks;
        rangeText = QStringLiteral("[0-60]");
    }
    else
    {
        return true;
    }
    WaitInLineRank rank;
    if (m_param.compareType == 0)
    {
        int level = 0;
        if (m_pUi->radioBtnNormal->isChecked())
        {
            level = 1;
        }
        else if (m_pUi->radioBtnAlarm->isChecked())
        {
            level = 2;
        }
        else if (m_pUi->radioBtnExp->isChecked())
        {
            level = 3;
        }
        // With no radio button chosen the search goes ahead with an empty rank list.
        if (level == 0)
        {
            return true;
        }
        if (!ReadRank(level, rangeText, rank))
        {
            return false;
        }
        ranks->push_back(rank);
        return true;
    }
    // Comparing levels is valid only as 1 with counting or 2 with queue time, the pairs
    // OnCompareTypeChanged produces.
    if (m_param.compareType != (m_param.statisticsType == 0 ? 1 : 2))
    {
        return true;
    }
    const bool checked[] = {m_pUi->checkNormal->isChecked(), m_pUi->checkAlarm->isChecked(),
                            m_pUi->checkExp->isChecked()};
    bool any = false;
    for (int level = 1; level <= 3; ++level)
    {
        if (!checked[level - 1])
        {
            continue;
        }
        any = true;
        if (!ReadRank(level, rangeText, rank))
        {
            return false;
        }
        // Ranks are added in rising level order. Levels 1 and 3 with the counting defaults give
        // {-1, 300} and {600, -1}, in step with the titles that GetTitleFromParam builds from the
        // same boxes.
        ranks->push_back(rank);
    }
    if (!any)
    {
        ShowNotice(tr("Select a level."));
        return false;
    }
    return true;
}

// Worker side: asks the cameras in order and stops at the first that cannot search; touches no widget.
void CWaitInLineDetectionDlg::ReadCapabilities()
{
    // The outcome is left in members for IsCameraCapable to read after the wait. Both are reset
    // first so that an earlier check cannot show through.
    m_nIncapable = -1;
    m_bIncapableOffline = false;
    for (int i = 0; i < static_cast<int>(m_param.regions.size()); ++i)
    {
        const WaitInLineCameraRegion& region = m_param.regions[static_cast<std::size_t>(i)];
        // Tested before the device is asked, because without a login there is no handle to ask
        // with.
        if (region.userID == -1)
        {
            m_nIncapable = i;
            m_bIncapableOffline = true;
            return;
        }
        Cravel::WaitInLineDataSearchCap cap{std::string()};
        unsigned int error = 0;
        const bool answered =
            Cravel::JsonCapApp::GetWaitInLineDataSearchCap(cap, error, region.userID, region.channelNo);
        // The two statistics types are separate device abilities. A failed query counts as not
        // supported.
        const bool flag = m_param.statisticsType == 0 ? cap.bQueueCountingSupport : cap.bQueueTimeSupport;
        if (!answered || !flag)
        {
            m_nIncapable = i;
            return;
        }
    }
}

bool CWaitInLineDetectionDlg::IsCameraCapable()
{
    // The devices are asked behind the wait, so a slow one does not freeze the window.
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CWaitInLineDetectionDlg::ReadCapabilities, this, QString::fromLatin1(kLoading), tr("Processing..."));
    // A negative index means that no camera was turned down.
    if (m_nIncapable < 0)
    {
        return true;
    }
    // The index points into m_param.regions, so the list must stay as it was when ReadCapabilities
    // ran.
    const WaitInLineCameraRegion& region = m_param.regions[static_cast<std::size_t>(m_nIncapable)];
    const QString name = OxelGUIToolkit::ConvertToUnicode(region.cameraName.c_str(), nullptr);
    ShowNotice(name + QStringLiteral(":") +
               (m_bIncapableOffline ? tr("Camera is offline.") : tr("Device doesn't support this function.")));
    return false;
}

// Collects the parameters, searches behind the wait window and shows the outcome. The regions have
// to be read first, since the capability check, the titles and the search all work from
// m_param.regions.
void CWaitInLineDetectionDlg::OnBtnSearch()
{
    m_param.regions.clear();
    m_pCameraModel->GetCheckedRegionStructs(m_param.regions);
    if (m_param.regions.empty())
    {
        ShowNotice(tr("Select a region."));
        return;
    }
    // The cameras are checked first, so threshold messages appear only once every chosen camera
    // can do the search.
    if (!IsCameraCapable() || !GetRankParamFromUI())
    {
        return;
    }
    m_param.reportType = m_pUi->m_pComboReportType->currentData().toInt();
    m_searchDate = GetSearchTime(static_cast<IntelligentType::IntelligentReportType>(m_param.reportType),
                                 m_pUi->m_pDateTimeBeginOne->date());
    // The quoted part of the format is copied as literal text, so the time is midnight whatever
    // the edit holds.
    m_param.searchTime = m_searchDate.toString(QStringLiteral("yyyy-MM-dd'T00:00:00.000Z'")).toUtf8().toStdString();
    // Reads the level boxes again, so it belongs after GetRankParamFromUI has accepted them.
    GetTitleFromParam();
    m_pSearchMgr->SetParams(m_param);
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pSearchMgr, &SearchWaitInLineMgr::Search, SLOT(OnCancelSearch()), this, QString::fromLatin1(kLoading),
        tr("Searching..."));
    // Returning here keeps the drawn chart, the stored results and m_lastParam of the previous
    // search.
    if (m_pSearchMgr->Canceled())
    {
        return;
    }
    // A failure only adds a notice. The code below still takes over what the manager holds and
    // redraws, so the chart does not go on showing the previous search.
    if (!m_pSearchMgr->Success())
    {
        const unsigned int code = m_pSearchMgr->LastError();
        if (code == 0)
        {
            ShowNotice(tr("Unknown error."));
        }
        else if (code == SearchWaitInLineMgr::kNoData)
        {
            ShowNotice(tr("No Data."));
        }
        else
        {
            ShowNotice(tr("Error code is") + tr(":%1").arg(code));
        }
    }
    // The type buttons change m_param at once, without a search. The copy records what the stored
    // results were searched with, and export depends on it.
    m_lastParam = m_param;
    if (m_param.compareType == 0)
    {
        m_regionResult = m_pSearchMgr->GetMultiRegionResult();
        ShowLineChart();
    }
    else
    {
        m_rankResult = m_pSearchMgr->GetMultiRegionMultiRankResult();
        ShowLineChartMulti();
    }
}

// Builds names in the order of the search regions. A camera "Hall" with regions 1 and 3 gives
// "Hall_Region 1" and "Hall_Region 3"; with levels 1 and 2 ticked, the first region also gets the
// list "Hall_Region 1_Level 1", "Hall_Region 1_Level 2". Region titles are built in both modes
// because the export names its sheets after them when comparing levels.
void CWaitInLineDetectionDlg::GetTitleFromParam()
{
    m_regionTitles.clear();
    const bool levels = m_param.compareType != 0;
    if (levels)
    {
        m_rankTitles.clear();
    }
    const bool checked[] = {m_pUi->checkNormal->isChecked(), m_pUi->checkAlarm->isChecked(),
                            m_pUi->checkExp->isChecked()};
    for (const WaitInLineCameraRegion& camera : m_param.regions)
    {
        const QString name = OxelGUIToolkit::ConvertToUnicode(camera.cameraName.c_str(), nullptr);
        for (int region : camera.regionIDs)
        {
            const QString title = name + QStringLiteral("_") + tr("Region %1").arg(region);
            m_regionTitles << title;
            if (!levels)
            {
                continue;
            }
            QStringList rankTitles;
            for (int level = 1; level <= 3; ++level)
            {
                if (checked[level - 1])
                {
                    rankTitles << title + QStringLiteral("_") + tr("Level %1").arg(level);
                }
            }
            m_rankTitles << rankTitles;
        }
    }
}

void CWaitInLineDetectionDlg::SetChartAxisParam(CWaitInLineChartWidget* widget)
{
    if (widget == nullptr)
    {
        return;
    }
    CWaitInLineDetectionLineChart* chart = widget->Chart();
    // Charts are reused from search to search, so the old curves go first.
    chart->ClearData();
    bool labels = true;
    switch (m_param.reportType)
    {
    case IntelligentType::DailyReport:
        m_axisLabels = chart->GetXAxisList(IntelligentType::DailyReport, QDate(), false);
        chart->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
        break;
    case IntelligentType::WeeklyReport:
        m_axisLabels = chart->GetXAxisList(IntelligentType::WeeklyReport, QDate(), false);
        break;
    case IntelligentType::MonthlyReport:
        // The monthly axis alone is given a date, the first of the searched month, because months
        // differ in length.
        m_axisLabels = chart->GetXAxisList(IntelligentType::MonthlyReport, m_searchDate, false);
        break;
    default:
        labels = false;
        break;
    }
    if (labels)
    {
        chart->SetXItems(m_axisLabels);
    }
    if (m_param.statisticsType == 0)
    {
        chart->SetYAxisTitle(tr("Total Persons"));
    }
    else if (m_param.statisticsType == 1)
    {
        chart->SetYAxisTitle(tr("Duration") + QStringLiteral(" (") + tr("s") + QStringLiteral(")"));
    }
}

// When levels are compared, colours follow the ticked levels; otherwise the six default colours
// tell the regions apart.
void CWaitInLineDetectionDlg::ApplyColorRule(CWaitInLineChartWidget* widget)
{
    if (m_param.compareType != 0)
    {
        widget->SetColorMode(true, m_pUi->checkNormal->isChecked(), m_pUi->checkAlarm->isChecked(),
                             m_pUi->checkExp->isChecked());
    }
    else
    {
        widget->SetColorMode(false, false, false, false);
    }
}

void CWaitInLineDetectionDlg::ShowLineChart()
{
    m_pUi->stackedWidget->setCurrentWidget(m_pUi->widgetSingleChart);
    CWaitInLineChartWidget* widget = m_pUi->widgetSingleChart;
    SetChartAxisParam(widget);
    ApplyColorRule(widget);
    widget->Chart()->SetCurveData(m_regionResult);
    widget->SetTitle(m_regionTitles);
}

// Draws one chart per region and reuses the widgets of earlier searches. After five regions, a
// search with two redraws the first two and hides the other three.
void CWaitInLineDetectionDlg::ShowLineChartMulti()
{
    m_pUi->stackedWidget->setCurrentWidget(m_pUi->pageScrollChart);
    for (std::size_t i = 0; i < m_rankResult.size(); ++i)
    {
        CWaitInLineChartWidget* widget = GetChartWid(static_cast<unsigned int>(i));
        SetChartAxisParam(widget);
        ApplyColorRule(widget);
        widget->Chart()->SetCurveData(m_rankResult[i]);
        if (static_cast<int>(i) < m_rankTitles.size())
        {
            widget->SetTitle(m_rankTitles.at(static_cast<int>(i)));
        }
        widget->show();
    }
    for (std::size_t i = m_rankResult.size(); i < m_chartWidgets.size(); ++i)
    {
        m_chartWidgets[i]->hide();
    }
    m_pUi->scrollArea->verticalScrollBar()->setValue(0);
}

// Returns the chart at the index or appends one new chart. The index may therefore be at most the
// current count, which holds as the caller counts up from 0.
CWaitInLineChartWidget* CWaitInLineDetectionDlg::GetChartWid(unsigned int index)
{
    if (index < m_chartWidgets.size())
    {
        return m_chartWidgets[index];
    }
    auto* widget = new CWaitInLineChartWidget(nullptr);
    // The minimum height makes several charts scroll instead of being squeezed into the page.
    widget->setMinimumHeight(630);
    // The layout puts the widget under scrollChartContents, which then owns it; the vector holds
    // plain pointers.
    m_pScrollLayout->addWidget(widget);
    m_chartWidgets.push_back(widget);
    return widget;
}

void CWaitInLineDetectionDlg::OnScrollChartResize()
{
    // Only the width is fixed, so the contents can still grow in height with the number of charts.
    m_pUi->scrollChartContents->setFixedWidth(m_pUi->pageScrollChart->width() - 20);
}

QString CWaitInLineDetectionDlg::AnalysisTitle(int statisticsType) const
{
    return statisticsType == 1 ? tr("Queue Status Analysis") : tr("Queuing-Up Time Analysis");
}

// Joins the analysis name and the region titles, for example "Queue Status Analysis_Hall_Region
// 1".
QString CWaitInLineDetectionDlg::ProposedFileName() const
{
    QString name = AnalysisTitle(m_lastParam.statisticsType);
    for (const QString& title : m_regionTitles)
    {
        name += QStringLiteral("_") + title;
    }
    // Camera names are outside text: the proposal never names another folder.
    return QString::fromStdString(tessel::SafeNamePart(name.toStdString()));
}

// Asks for a path, loads the exporter with the stored results and writes behind the wait window.
// Nothing is searched again.
void CWaitInLineDetectionDlg::OnBtnExport()
{
    const QString title = AnalysisTitle(m_lastParam.statisticsType);
    const QString filter = QStringLiteral("Excel(*.xls)");
    const QString name = ProposedFileName();
    QString path = Hook() ? Hook()(this, name, filter) : QFileDialog::getSaveFileName(this, QString(), name, filter);
    // An empty path means that the user closed the dialog without choosing.
    if (path.isEmpty())
    {
        return;
    }
    // The limit counts UTF-8 bytes, not characters; a Chinese character usually takes three.
    if (path.toUtf8().size() > kMaxPathBytes)
    {
        ShowNotice(tr("File path is too long."));
        return;
    }
    // The dialog returns the name as typed: the workbook keeps the extension spreadsheet programs look for.
    if (!path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
    {
        path += QStringLiteral(".xls");
    }
    // The searched mode decides which result is exported, even if the compare buttons have been
    // switched since.
    if (m_lastParam.compareType == 0)
    {
        if (m_regionResult.empty())
        {
            ShowNotice(tr("There is no data to be exported."));
            return;
        }
        m_pExporter->SetSheetName(title);
        m_pExporter->SetMultiRegionTitle(m_regionTitles);
        m_pExporter->SetMultiRegionData(m_regionResult);
    }
    else
    {
        // A level search that found nothing keeps one empty entry per region.
        const bool none =
            std::all_of(m_rankResult.begin(), m_rankResult.end(),
                        [](const std::vector<std::vector<unsigned int>>& entry) { return entry.empty(); });
        // all_of is also true for an empty list, so having no entries at all ends here as well.
        if (none)
        {
            ShowNotice(tr("There is no data to be exported."));
            return;
        }
        // Comparing levels gives one sheet per region, named by its title, with the level titles
        // heading the series inside.
        m_pExporter->SetMultiSheetName(m_regionTitles);
        m_pExporter->SetMultiRegionMultiRankTitle(m_rankTitles);
        m_pExporter->SetMultiRegionMultiRankData(m_rankResult);
    }
    // An earlier file of the name stays until the new workbook replaces it whole.
    m_pExporter->SetParam(path, m_lastParam);
    // The labels were set when the chart was last drawn, so the rows of the workbook follow its
    // time axis.
    m_pExporter->SetDataHeader(m_axisLabels);
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pExporter, &CExportWaitInLineExcel::Export, this, QString::fromLatin1(kLoading), tr("Exporting..."));
    ShowNotice(m_pExporter->Failed() ? tr("Export failed.") : tr("Export succeeded."));
}
} // namespace Tessel
