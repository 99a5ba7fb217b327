#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsPageCommon.h"
#include "ui_FaceCaptureWidgetUI.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtGui/QIcon>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kPieChartIcon[] = ":/Tessel/CutWnd/Images/Public/Icon/\xE9\xA5\xBC\xE5\x9B\xBE\xE5\x9B\xBE\xE6\xA0\x87.png";
const char kExportIcon[] = ":/Tessel/Icon/Images/Public/Icon/ExportData.png";
const char kMaleColor[] = "#febfa9";
const char kFemaleColor[] = "#baaccd";

// The age groups in age order (series, columns and legend rows): their index in the record, colour and legend text.
struct AgeGroup
{
    int nRecordIndex;
    const char* pColor;
    const char* pLegend;
};
const AgeGroup kAgeGroups[8] = {
    {4, "#BF3EFF", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Child %1 ")},
    {0, "#ff9998", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Teenage %1 ")},
    {5, "#B22222", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Adolescent %1 ")},
    {1, "#baaccd", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Youth %1 ")},
    {6, "#9AFF9A", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Prime %1 ")},
    {2, "#cececd", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Middle-aged %1 ")},
    {7, "#8B8B00", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Midage %1 ")},
    {3, "#f5bdaa", QT_TRANSLATE_NOOP("Tessel::CFaceCaptureWidget", "Elderly %1 ")},
};

CFaceCaptureWidget::FileDialogHook& Hook()
{
    static CFaceCaptureWidget::FileDialogHook hook;
    return hook;
}

// The series of one result by data type, in the names' order; none for another data type.
QVector<QVector<double>> RecordSeries(const FaceCaptureResultStruct* result, int dataType)
{
    int count = 0;
    switch (dataType)
    {
    case CFaceCaptureWidget::AgeData:
        count = 8;
        break;
    case CFaceCaptureWidget::GenderData:
        count = 2;
        break;
    case CFaceCaptureWidget::PeopleData:
        count = 1;
        break;
    default:
        return {};
    }
    QVector<QVector<double>> series(count);
    if (result == nullptr)
    {
        return series;
    }
    for (const tagDAXO_FACECAPTURE_STATISTICS_RECORD& record : result->vecData)
    {
        switch (dataType)
        {
        case CFaceCaptureWidget::AgeData:
            for (int k = 0; k < 8; ++k)
            {
                series[k].append(record.dwAgeGroupNum[kAgeGroups[k].nRecordIndex]);
            }
            break;
        case CFaceCaptureWidget::GenderData:
            series[0].append(record.dwMaleNum);
            series[1].append(record.dwFemaleNum);
            break;
        default:
            series[0].append(record.dwPeopleNum);
            break;
        }
    }
    return series;
}

// Adds the people counts of a result position by position, growing the series with its further values.
void AddPeople(QVector<double>& series, const FaceCaptureResultStruct& result)
{
    for (int k = 0; k < result.vecData.size(); ++k)
    {
        const double value = result.vecData.at(k).dwPeopleNum;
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

// The bar groups of series turned on their side: group k holds the k-th value of every series that has one.
QVector<QVector<double>> Sideways(const QVector<QVector<double>>& series, int width)
{
    QVector<QVector<double>> bars;
    for (int k = 0; k < width; ++k)
    {
        QVector<double> group;
        for (const QVector<double>& one : series)
        {
            if (k < one.size())
            {
                group.append(one.at(k));
            }
        }
        bars.append(group);
    }
    return bars;
}
} // namespace

void CFaceCaptureWidget::SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}

CFaceCaptureWidget::CFaceCaptureWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui::FaceCaptureWidgetUI)
{
    InitFaceCaptureResources();
    m_pUi->setupUi(this);
    CFaceCaptureSearchManager::Instance(this);
    connect(m_pUi->m_pBtnSearch, &QPushButton::clicked, this, &CFaceCaptureWidget::OnBtnSearch);
    connect(m_pUi->m_pBtnExport, &QToolButton::clicked, this, &CFaceCaptureWidget::OnBtnExport);
    connect(m_pUi->m_pBtnBarChart, &QToolButton::clicked, this, &CFaceCaptureWidget::OnFaceCaptureShowTypeChanged);
    connect(m_pUi->m_pBtnLineChart, &QToolButton::clicked, this, &CFaceCaptureWidget::OnFaceCaptureShowTypeChanged);
    connect(m_pUi->m_pBtnPieChart, &QToolButton::clicked, this, &CFaceCaptureWidget::OnFaceCaptureShowTypeChanged);
    InitUiParam();
}

CFaceCaptureWidget::~CFaceCaptureWidget()
{
    delete m_pUi;
}

void CFaceCaptureWidget::InitUiParam()
{
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);

    StatisticsPage::FillReportTypes(this, m_pUi->m_pComboReportType, &CFaceCaptureWidget::OnReportTimeTypeChanged);
    StatisticsPage::SetUpDateEdit(m_pUi->m_pDateTimeBeginOne, QDate::currentDate());
    StatisticsPage::SetUpDateEdit(m_pUi->m_pDateTimeBeginTwo, QDate::currentDate());

    QComboBox* counts = m_pUi->m_pComboCountType;
    disconnect(counts, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CFaceCaptureWidget::OnCountTypeChanged);
    counts->clear();
    counts->addItem(tr("MutiChannelSingleTime"), FaceCaptureMutiChannelSingleTime);
    connect(counts, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CFaceCaptureWidget::OnCountTypeChanged);
    counts->setCurrentIndex(0);
    OnCountTypeChanged(0);

    QComboBox* data = m_pUi->m_pComboStatisticsType;
    data->clear();
    data->addItem(tr("Age"), AgeData);
    data->addItem(tr("Gender"), GenderData);
    data->addItem(tr("Number of People"), PeopleData);
    data->setCurrentIndex(0);

    m_pUi->m_pBtnLineChart->hide();
    m_pUi->m_pBtnBarChart->hide();
    m_pUi->m_pBtnPieChart->hide();
    m_pUi->m_pFrameTitle->hide();
    m_pUi->m_pBtnPieChart->setIcon(QIcon(QString::fromUtf8(kPieChartIcon)));
    m_pUi->m_pBtnExport->setIcon(QIcon(QString::fromLatin1(kExportIcon)));

    // Series names are long: a header shows their start and its tooltip the whole name.
    StatisticsPage::SetUpTable(m_pUi->m_pTableViewData, {tr("Time"), tr("Data"), tr("Data")}, {140, 220, 220});

    m_pUi->stackedWidget->setCurrentIndex(2);
    SetChartButtonStyle(true);

    StatisticsPage::SetUpCharts({m_pUi->m_pPageBar, m_pUi->m_pPageLine},
                                m_pUi->m_pPageBar->GetXAxisList(IntelligentType::DailyReport, QDate(), true),
                                tr("hour"), tr("Face Capture Statistics"));
}

int CFaceCaptureWidget::CurrentReportType() const
{
    return m_pUi->m_pComboReportType->currentData(Qt::UserRole).toInt();
}

int CFaceCaptureWidget::CurrentDataType() const
{
    return m_pUi->m_pComboStatisticsType->currentData(Qt::UserRole).toInt();
}

void CFaceCaptureWidget::ShowNotice(const QString& text)
{
    StatisticsPage::ShowNotice(this, text);
}

void CFaceCaptureWidget::SetChartButtonStyle(bool barSelected)
{
    StatisticsPage::SetChartButtonStyle(m_pUi->m_pBtnBarChart, m_pUi->m_pBtnLineChart, barSelected);
}

void CFaceCaptureWidget::OnCountTypeChanged(int index)
{
    if (index < 0)
    {
        return;
    }
    const auto type = static_cast<FaceCaptureModelType>(m_pUi->m_pComboCountType->itemData(index).toInt());
    delete m_pCameraModel;
    m_pCameraModel = new CFaceCaptureCameraModel(StatisticsPage::PluginGroupManager(), this, type);
    m_pUi->pCameraTreeView->setModel(m_pCameraModel);
    m_pUi->pCameraTreeView->m_nCountNodeType = 1;
    m_pUi->pCameraTreeView->setHeaderHidden(true);
    m_pUi->m_pLabelBeginTimeTwo->hide();
    m_pUi->m_pDateTimeBeginTwo->hide();
}

void CFaceCaptureWidget::OnReportTimeTypeChanged(int index)
{
    StatisticsPage::ApplyReportDateFormat(m_pUi->m_pComboReportType, index, m_pUi->m_pDateTimeBeginOne,
                                          m_pUi->m_pDateTimeBeginTwo);
}

void CFaceCaptureWidget::OnDataTypeChanged(int index)
{
    const bool people = m_pUi->m_pComboStatisticsType->itemData(index).toInt() == PeopleData;
    m_pUi->m_pBtnLineChart->setVisible(people);
    m_pUi->m_pBtnBarChart->setVisible(people);
    m_pUi->m_pBtnPieChart->setVisible(!people);
}

bool CFaceCaptureWidget::GetSearchTime(long& begin, long& end, int& reportType, const QDate& date)
{
    reportType = CurrentReportType();
    if (!StatisticsPage::SearchPeriod(reportType, date, m_beginTime, m_endTime, begin, end))
    {
        ShowNotice(tr("The start time should be earlier than end time."));
        return false;
    }
    return true;
}

QList<QString> CFaceCaptureWidget::SeriesNames(const QList<QString>& targets) const
{
    switch (CurrentDataType())
    {
    case AgeData:
        return {tr("Child"), tr("Teenage"),     tr("Adolescent"), tr("Youth"),
                tr("Prime"), tr("Middle-aged"), tr("Midage"),     tr("Elderly")};
    case GenderData:
        return {tr("Male"), tr("Female")};
    default:
    {
        QList<QString> names;
        for (const QString& target : targets)
        {
            names.append(StatisticsPage::LegendName<CFaceCaptureWidget>(target, m_pUi->m_pDateTimeBeginOne->text(),
                                                                        tr("Number of People")));
        }
        return names;
    }
    }
}

bool CFaceCaptureWidget::GetSearchParam(QVector<tessel::CameraStruct>& cameras, long& begin, long& end, int& reportType,
                                        QList<QString>& names)
{
    if (m_pCameraModel == nullptr || !GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return false;
    }
    if (!StatisticsPage::TickedCameras(this, *m_pCameraModel, cameras) || cameras.size() > 2)
    {
        return false;
    }
    QList<QString> targets;
    for (const tessel::CameraStruct& camera : cameras)
    {
        targets.append(OxelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str()));
    }
    names = SeriesNames(targets);
    return true;
}

bool CFaceCaptureWidget::GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                                        QList<QString>& names)
{
    if (m_pCameraModel == nullptr || !GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date()))
    {
        return false;
    }
    if (!StatisticsPage::TickedGroups(this, *m_pCameraModel, groupIDs) || groupIDs.size() > 2)
    {
        return false;
    }
    QList<QString> groups;
    m_pCameraModel->GetCheckedGroupNames(groups);
    const QString data = m_pUi->m_pComboStatisticsType->currentText();
    for (const QString& group : groups)
    {
        names.append(StatisticsPage::LegendName<CFaceCaptureWidget>(group, m_pUi->m_pDateTimeBeginOne->text(), data));
    }
    return true;
}

bool CFaceCaptureWidget::GetSearchParam(tessel::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& names)
{
    if (m_pCameraModel == nullptr)
    {
        return false;
    }
    QVector<tessel::CameraStruct> cameras;
    if (!StatisticsPage::TickedCameras(this, *m_pCameraModel, cameras) || cameras.size() != 1)
    {
        return false;
    }
    camera = cameras.first();
    return BothDates(OxelGUIToolkit::ConvertToUnicode(camera.strCameraName.c_str()), begins, ends, reportType, names);
}

bool CFaceCaptureWidget::GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& names)
{
    if (m_pCameraModel == nullptr)
    {
        return false;
    }
    QVector<unsigned int> groupIDs;
    if (!StatisticsPage::TickedGroups(this, *m_pCameraModel, groupIDs) || groupIDs.size() != 1)
    {
        return false;
    }
    groupID = groupIDs.first();
    QList<QString> groups;
    m_pCameraModel->GetCheckedGroupNames(groups);
    return BothDates(groups.isEmpty() ? QString() : groups.first(), begins, ends, reportType, names);
}

bool CFaceCaptureWidget::BothDates(const QString& target, QVector<long>& begins, QVector<long>& ends, int& reportType,
                                   QList<QString>& names)
{
    const QString data = m_pUi->m_pComboStatisticsType->currentText();
    for (QDateEdit* edit :
         {static_cast<QDateEdit*>(m_pUi->m_pDateTimeBeginOne), static_cast<QDateEdit*>(m_pUi->m_pDateTimeBeginTwo)})
    {
        long begin = 0;
        long end = 0;
        if (!GetSearchTime(begin, end, reportType, edit->date()))
        {
            return false;
        }
        begins.append(begin);
        ends.append(end);
        names.append(StatisticsPage::LegendName<CFaceCaptureWidget>(target, edit->text(), data));
    }
    return true;
}

void CFaceCaptureWidget::OnBtnSearch()
{
    if (m_pCameraModel == nullptr)
    {
        return;
    }
    CFaceCaptureSearchManager* manager = CFaceCaptureSearchManager::Instance(this);
    manager->SetParentWidget(this);
    const auto countType = static_cast<FaceCaptureModelType>(m_pUi->m_pComboCountType->currentData().toInt());
    QList<QString> names;
    int reportType = 0;
    const auto search = [&](auto& target, auto& begins, auto& ends)
    { manager->SearchFaceCaptureData(target, begins, ends, reportType, m_bSmart); };
    if (!StatisticsPage::SearchByCountMode(*this, countType, reportType, names, search))
    {
        return;
    }

    if (CurrentDataType() == PeopleData)
    {
        m_pUi->m_pBtnLineChart->show();
        m_pUi->m_pBtnBarChart->show();
        m_pUi->m_pBtnPieChart->hide();
        m_pUi->m_pLabelTitleOne->clear();
        m_pUi->m_pLabelTitleTwo->clear();
        m_pUi->m_pFrameTitle->show();
        m_pUi->m_pPageBar->SetYAxisTitle(tr("Number of People"));
        m_pUi->m_pPageLine->SetYAxisTitle(tr("Number of People"));
        FaceCaptureShowTypeChangeStyleOfPeople(m_nShowType);
    }
    else
    {
        m_pUi->m_pBtnLineChart->hide();
        m_pUi->m_pBtnBarChart->hide();
        m_pUi->m_pBtnPieChart->hide();
        for (QWidget* row : {m_pUi->m_pLabel1, m_pUi->m_pLabel2, m_pUi->m_pLabel3, m_pUi->m_pLabel4})
        {
            row->hide();
        }
        m_pUi->m_pFrameTitle->hide();
        m_pUi->stackedWidget->setCurrentIndex(2);
    }
    QVector<FaceCaptureResultStruct> results;
    manager->GetFaceCaptureData(results);
    ShowBarCurveChart(results, countType);
}

bool CFaceCaptureWidget::BuildSeries(const QVector<FaceCaptureResultStruct>& results,
                                     const FaceCaptureModelType& countType, int slotCount,
                                     QVector<QVector<double>>& series, QVector<QVector<double>>& bars,
                                     QList<QString>& names)
{
    const int dataType = CurrentDataType();
    const bool validData = dataType == AgeData || dataType == GenderData || dataType == PeopleData;
    int reportType = 0;
    int width = 0;
    auto zeroFill = [&](QVector<double>& one)
    {
        if (one.isEmpty())
        {
            one = QVector<double>(slotCount, 0);
            width = slotCount;
        }
    };
    switch (countType)
    {
    case FaceCaptureMutiChannelSingleTime:
    {
        QVector<tessel::CameraStruct> cameras;
        long begin = 0;
        long end = 0;
        if (!GetSearchParam(cameras, begin, end, reportType, names))
        {
            return false;
        }
        for (const tessel::CameraStruct& camera : cameras)
        {
            const FaceCaptureResultStruct* found = nullptr;
            for (const FaceCaptureResultStruct& result : results)
            {
                if (result.uiCameraID == camera.uiCameraID)
                {
                    found = &result;
                    break;
                }
            }
            for (QVector<double>& one : RecordSeries(found, dataType))
            {
                if (one.isEmpty())
                {
                    one = QVector<double>(slotCount, 0);
                }
                series.append(one);
                if (dataType == PeopleData)
                {
                    bars.append(one);
                }
            }
        }
        return true;
    }
    case FaceCaptureMutiGroupSingleTime:
    {
        QVector<unsigned int> groups;
        long begin = 0;
        long end = 0;
        if (!GetSearchParam(groups, begin, end, reportType, names))
        {
            return false;
        }
        for (unsigned int group : groups)
        {
            QVector<double> one;
            for (const FaceCaptureResultStruct& result : results)
            {
                if (static_cast<unsigned int>(result.nGroupID) == group && dataType == PeopleData)
                {
                    AddPeople(one, result);
                    width = std::max(width, static_cast<int>(result.vecData.size()));
                }
            }
            if (validData)
            {
                zeroFill(one);
                series.append(one);
            }
        }
        break;
    }
    case FaceCaptureSingleChannelMutiTime:
    {
        tessel::CameraStruct camera;
        QVector<long> begins;
        QVector<long> ends;
        if (!GetSearchParam(camera, begins, ends, reportType, names))
        {
            return false;
        }
        for (long begin : begins)
        {
            const FaceCaptureResultStruct* found = nullptr;
            for (const FaceCaptureResultStruct& result : results)
            {
                if (result.llBeginTime == begin)
                {
                    found = &result;
                    break;
                }
            }
            if (!validData)
            {
                continue;
            }
            if (found == nullptr)
            {
                series.append(QVector<double>(slotCount, 0));
                width = slotCount;
                continue;
            }
            width = std::max(width, static_cast<int>(found->vecData.size()));
            series.append(dataType == PeopleData ? RecordSeries(found, PeopleData).first() : QVector<double>());
        }
        break;
    }
    case FaceCaptureSingleGroupMutiTime:
    {
        unsigned int group = 0;
        QVector<long> begins;
        QVector<long> ends;
        if (!GetSearchParam(group, begins, ends, reportType, names))
        {
            return false;
        }
        for (long begin : begins)
        {
            QVector<double> one;
            for (const FaceCaptureResultStruct& result : results)
            {
                if (result.llBeginTime == begin && dataType == PeopleData)
                {
                    AddPeople(one, result);
                    width = std::max(width, static_cast<int>(result.vecData.size()));
                }
            }
            if (validData)
            {
                zeroFill(one);
                series.append(one);
            }
        }
        break;
    }
    default:
        return true;
    }
    if (dataType == PeopleData)
    {
        bars = Sideways(series, width);
    }
    return true;
}

void CFaceCaptureWidget::ShowBarCurveChart(const QVector<FaceCaptureResultStruct>& results,
                                           const FaceCaptureModelType& countType)
{
    CFaceCaptureBarChart* bar = m_pUi->m_pPageBar;
    CFaceCaptureCurveChart* line = m_pUi->m_pPageLine;
    line->ClearData();
    bar->ClearData();
    const int reportType = CurrentReportType();
    int slotCount = 0;
    QDate date;
    QString xTitle;
    switch (reportType)
    {
    case IntelligentType::DailyReport:
        slotCount = 24;
        xTitle = tr("hour");
        break;
    case IntelligentType::WeeklyReport:
        slotCount = 7;
        break;
    case IntelligentType::MonthlyReport:
        date = m_beginTime.date();
        slotCount = date.daysInMonth();
        xTitle = tr("day");
        break;
    case IntelligentType::AnnualReport:
        slotCount = 12;
        xTitle = tr("month");
        break;
    default:
        break;
    }
    if (slotCount > 0)
    {
        const auto type = static_cast<IntelligentType::IntelligentReportType>(reportType);
        const bool hourEnd = reportType == IntelligentType::DailyReport;
        bar->SetXItems(bar->GetXAxisList(type, date, hourEnd));
        bar->SetXAxisTitle(xTitle);
        line->SetXItems(line->GetXAxisList(type, date, hourEnd));
        line->SetXAxisTitle(xTitle);
        if (hourEnd)
        {
            bar->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
            line->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
        }
    }
    const int dataType = CurrentDataType();
    QString yTitle;
    switch (dataType)
    {
    case AgeData:
        yTitle = tr("Age");
        break;
    case GenderData:
        yTitle = tr("Gender");
        break;
    case PeopleData:
        yTitle = tr("Number of People");
        break;
    default:
        break;
    }
    if (!yTitle.isEmpty())
    {
        bar->SetYAxisTitle(yTitle);
        line->SetYAxisTitle(yTitle);
    }

    QVector<QVector<double>> series;
    QVector<QVector<double>> bars;
    QList<QString> names;
    if (!BuildSeries(results, countType, slotCount, series, bars, names))
    {
        return;
    }
    const double maximum = StatisticsPage::LargestValue(series);
    ShowChartTitle(names);
    if (dataType == PeopleData)
    {
        bar->SetBarData(bars, maximum);
        line->SetCurveData(series, maximum);
    }
    ShowTableList(series, names);
    ShowPieChart(results, countType);
}

void CFaceCaptureWidget::ShowChartTitle(const QList<QString>& names)
{
    if (names.isEmpty() || names.size() > 2)
    {
        return;
    }
    m_pUi->m_pLabelTitleOne->setText(names.first());
    m_pUi->m_pLabelTitleOne->setToolTip(names.first());
    const bool two = names.size() == 2;
    if (two)
    {
        m_pUi->m_pLabelTitleTwo->setText(names.at(1));
        m_pUi->m_pLabelTitleTwo->setToolTip(names.at(1));
    }
    m_pUi->m_pLabelTitleTwo->setVisible(two);
    m_pUi->m_pLabelColorTwo->setVisible(two);
}

void CFaceCaptureWidget::ShowTableList(const QVector<QVector<double>>& series, const QList<QString>& names)
{
    if (series.isEmpty() || names.isEmpty())
    {
        return;
    }
    QString first;
    switch (CurrentReportType())
    {
    case IntelligentType::DailyReport:
        first = tr("Time(hour)");
        break;
    case IntelligentType::WeeklyReport:
        first = tr("Time");
        break;
    case IntelligentType::MonthlyReport:
        first = tr("Time(day)");
        break;
    case IntelligentType::AnnualReport:
        first = tr("Time(month)");
        break;
    default:
        break;
    }
    const QStringList rows =
        StatisticsPage::ReportRowLabels<CFaceCaptureWidget>(CurrentReportType(), m_beginTime.date().daysInMonth());
    QStringList header;
    if (!first.isEmpty())
    {
        header << first;
    }
    header << names;
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pTableViewData;
    StatisticsPage::SetTableHeader(table, header);
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 220);
    if (header.size() >= 2)
    {
        table->setColumnWidth(2, 220);
    }
    StatisticsPage::FillTableRows(table, rows, series, names.size());
    m_headerLabels = header;
}

void CFaceCaptureWidget::ShowPieChart(const QVector<FaceCaptureResultStruct>& results,
                                      const FaceCaptureModelType& /*countType*/)
{
    const int dataType = CurrentDataType();
    QWidget* rows[8] = {m_pUi->m_pLabel1, m_pUi->m_pLabel2, m_pUi->m_pLabel3, m_pUi->m_pLabel4,
                        m_pUi->m_pLabel5, m_pUi->m_pLabel6, m_pUi->m_pLabel7, m_pUi->m_pLabel8};
    QLabel* colors[8] = {m_pUi->m_pColorLabel1, m_pUi->m_pColorLabel2, m_pUi->m_pColorLabel3, m_pUi->m_pColorLabel4,
                         m_pUi->m_pColorLabel5, m_pUi->m_pColorLabel6, m_pUi->m_pColorLabel7, m_pUi->m_pColorLabel8};
    QLabel* texts[8] = {m_pUi->m_pTextLabel1, m_pUi->m_pTextLabel2, m_pUi->m_pTextLabel3, m_pUi->m_pTextLabel4,
                        m_pUi->m_pTextLabel5, m_pUi->m_pTextLabel6, m_pUi->m_pTextLabel7, m_pUi->m_pTextLabel8};
    auto colorOf = [](const char* name)
    {
        QColor color;
        color.setNamedColor(QString::fromLatin1(name));
        return color;
    };
    if (dataType == GenderData)
    {
        // The device's 32-bit counters add as they do.
        unsigned int men = 0;
        unsigned int women = 0;
        for (const FaceCaptureResultStruct& result : results)
        {
            for (const tagDAXO_FACECAPTURE_STATISTICS_RECORD& record : result.vecData)
            {
                men += record.dwMaleNum;
                women += record.dwFemaleNum;
            }
        }
        QVector<ColorAndValue> slices;
        if (!results.isEmpty())
        {
            slices.append({colorOf(kMaleColor), static_cast<double>(men)});
            slices.append({colorOf(kFemaleColor), static_cast<double>(women)});
        }
        m_pUi->m_pPieWidget->SetMaxValue(static_cast<double>(men) + static_cast<double>(women), slices);
        for (int row = 0; row < 8; ++row)
        {
            rows[row]->setVisible(row < 2);
        }
        colors[0]->setStyleSheet(QStringLiteral("background-color: %1;}").arg(QString::fromLatin1(kMaleColor)));
        texts[0]->setText(tr("Male %1 ").arg(men));
        colors[1]->setStyleSheet(QStringLiteral("background-color: %1;}").arg(QString::fromLatin1(kFemaleColor)));
        texts[1]->setText(tr("Female %1 ").arg(women));
        return;
    }
    if (dataType != AgeData)
    {
        return;
    }
    unsigned int totals[8] = {};
    for (const FaceCaptureResultStruct& result : results)
    {
        for (const tagDAXO_FACECAPTURE_STATISTICS_RECORD& record : result.vecData)
        {
            for (int k = 0; k < 8; ++k)
            {
                totals[k] += record.dwAgeGroupNum[k];
            }
        }
    }
    QVector<ColorAndValue> slices;
    double maximum = 0;
    for (int k = 0; k < 8; ++k)
    {
        maximum += totals[k];
    }
    if (!results.isEmpty())
    {
        // Slices in record order, each in its age group's colour.
        for (int k = 0; k < 8; ++k)
        {
            for (const AgeGroup& group : kAgeGroups)
            {
                if (group.nRecordIndex == k)
                {
                    slices.append({colorOf(group.pColor), static_cast<double>(totals[k])});
                }
            }
        }
    }
    m_pUi->m_pPieWidget->SetMaxValue(maximum, slices);
    for (int row = 0; row < 8; ++row)
    {
        const AgeGroup& group = kAgeGroups[row];
        rows[row]->show();
        colors[row]->setStyleSheet(QStringLiteral("background-color: %1;}").arg(QString::fromLatin1(group.pColor)));
        texts[row]->setText(tr(group.pLegend).arg(totals[group.nRecordIndex]));
    }
}

void CFaceCaptureWidget::OnFaceCaptureShowTypeChanged()
{
    QObject* button = sender();
    if (button == m_pUi->m_pBtnBarChart)
    {
        m_nShowType = 0;
        m_pUi->stackedWidget->setCurrentIndex(0);
        SetChartButtonStyle(true);
    }
    else if (button == m_pUi->m_pBtnLineChart)
    {
        m_nShowType = 1;
        m_pUi->stackedWidget->setCurrentIndex(1);
        SetChartButtonStyle(false);
    }
    else if (button == m_pUi->m_pBtnPieChart)
    {
        m_pUi->stackedWidget->setCurrentIndex(2);
    }
}

void CFaceCaptureWidget::FaceCaptureShowTypeChangeStyleOfPeople(int showType)
{
    m_pUi->stackedWidget->setCurrentIndex(showType == 0 ? 0 : 1);
    SetChartButtonStyle(showType == 0);
}

QString CFaceCaptureWidget::SetExcelFileName()
{
    long begin = 0;
    long end = 0;
    int reportType = 0;
    GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date());
    return StatisticsPage::ReportFileName<CFaceCaptureWidget>(CurrentReportType(), m_beginTime, m_endTime);
}

void CFaceCaptureWidget::OnBtnExport()
{
    // The proposed name is also the dialog's caption.
    StatisticsPage::ExportTable(
        this, *m_pUi->m_pTableViewData, m_headerLabels, QString(), [this] { return SetExcelFileName(); }, Hook());
}
} // namespace Tessel
