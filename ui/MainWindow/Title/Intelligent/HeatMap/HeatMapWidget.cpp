#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsPageCommon.h"
#include "ui_HeatMapWidgetUI.h"

#include "controller/Plugin/PluginManager.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QLocale>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cmath>

namespace Tessel
{
namespace
{
const char kLineChartIcon[] = ":/Tessel/Icon/Images/Public/Icon/LineChart.png";
const char kPictureIcon[] = ":/Tessel/Icon/Images/Public/Icon/Image.png";
const char kExportIcon[] = ":/Tessel/Icon/Images/Public/Icon/ExportData.png";
const char kSpaceSelected[] =
    "QToolButton#m_pBtnSpace{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnSel.png);}";
const char kTimeSelected[] =
    "QToolButton#m_pBtnTime{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnSel.png);}";
const char kSpaceNormal[] =
    "QToolButton#m_pBtnSpace{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png);}";
const char kTimeNormal[] =
    "QToolButton#m_pBtnTime{border-image: url(:/Tessel/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png);}";
constexpr int kPicturePage = 0;
constexpr int kLineChartPage = 1;
const double kDivisors[] = {1, 60, 3600, 86400};

CHeatMapWidget::FileDialogHook& Hook()
{
    static CHeatMapWidget::FileDialogHook hook;
    return hook;
}
} // namespace

void CHeatMapWidget::SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}

CHeatMapWidget::CHeatMapWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui::HeatMapWidgetUI)
{
    InitHeatMapResources();
    m_pUi->setupUi(this);
    CHeatMapSearchManager::Instance(this);
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Instance(
        plugins != nullptr ? plugins->GetIGroupManager() : nullptr, static_cast<QObject*>(this));
    if (model != nullptr)
    {
        m_pUi->pCameraTreeView->setModel(model);
        m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);
        m_pUi->pCameraTreeView->setHeaderHidden(true);
    }
    connect(m_pUi->pSearchBtn, &QPushButton::clicked, this, &CHeatMapWidget::OnSearchBtnClicked);
    connect(m_pUi->m_pBtnSpace, &QToolButton::clicked, this, &CHeatMapWidget::OnHeatMapShowTypeChanged);
    connect(m_pUi->m_pBtnTime, &QToolButton::clicked, this, &CHeatMapWidget::OnHeatMapShowTypeChanged);
    connect(m_pUi->m_pBtnExport, &QToolButton::clicked, this, &CHeatMapWidget::OnBtnExport);

    m_pUi->m_pDateTimeBegin->setLocale(QLocale::system());
    m_pUi->m_pDateTimeBegin->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0, 0)));
    m_pUi->m_pDateTimeBegin->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    m_pUi->m_pComboReportType->addItem(tr("Daily Report"), IntelligentType::DailyReport);
    m_pUi->m_pComboReportType->addItem(tr("Weekly Report"), IntelligentType::WeeklyReport);
    m_pUi->m_pComboReportType->addItem(tr("Monthly Report"), IntelligentType::MonthlyReport);
    m_pUi->m_pComboReportType->addItem(tr("Annual Report"), IntelligentType::AnnualReport);

    m_pUi->m_pBtnExport->setIcon(QIcon(QString::fromLatin1(kExportIcon)));
    m_pUi->m_pStackedWidget->setCurrentIndex(kLineChartPage);
    SetShowTypeStyle(false);

    CHeatMapCurveChart* chart = m_pUi->m_pPageLineChart;
    chart->SetXItems(chart->GetXAxisList(IntelligentType::DailyReport, QDate(), true));
    chart->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
    chart->SetXAxisTitle(tr("hour"));
    chart->SetYAxisTitle(tr("Heat value"));
    chart->SetYAxisScale(0, 100);
    m_pUi->m_pLabelHeatMapPic->setText(tr("Please select one camera to search"));
}

CHeatMapWidget::~CHeatMapWidget()
{
    delete m_pUi;
}

void CHeatMapWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (CHeatMapSearchManager* manager = OxelGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::Current())
    {
        manager->CheckHeatMapAbility();
    }
}

int CHeatMapWidget::CurrentReportType() const
{
    return m_pUi->m_pComboReportType->currentData(Qt::UserRole).toInt();
}

void CHeatMapWidget::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CHeatMapWidget::SetShowTypeStyle(bool spaceSelected)
{
    m_pUi->m_pBtnSpace->setStyleSheet(QString::fromLatin1(spaceSelected ? kSpaceSelected : kSpaceNormal));
    m_pUi->m_pBtnSpace->setIcon(QIcon(QString::fromLatin1(kPictureIcon)));
    m_pUi->m_pBtnTime->setStyleSheet(QString::fromLatin1(spaceSelected ? kTimeNormal : kTimeSelected));
    m_pUi->m_pBtnTime->setIcon(QIcon(QString::fromLatin1(kLineChartIcon)));
}

void CHeatMapWidget::OnSearchBtnClicked()
{
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
    if (model == nullptr)
    {
        return;
    }
    QVector<tessel::CameraStruct> cameras;
    model->GetCheckedCameraStructs(cameras);
    if (cameras.isEmpty())
    {
        ShowNotice(tr("There is not a camera to search."));
        return;
    }
    if (cameras.size() > 1)
    {
        ShowNotice(tr("Only choose one camera can show heat map picture."));
    }
    m_pUi->m_pLabelHeatMapPic->clear();
    long begin = 0;
    long end = 0;
    int reportType = 0;
    GetSearchTime(begin, end, reportType);
    CHeatMapSearchManager* manager = OxelGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::Instance(this);
    manager->SearchHeatMapData(cameras, begin, end, reportType);
    QMap<unsigned int, HeatMapDataStruct> results;
    manager->GetHeatMapData(results);
    for (auto it = results.begin(); it != results.end(); ++it)
    {
        ProcessMapData(it.value());
    }
    if (cameras.size() == 1)
    {
        m_pUi->m_pBtnSpace->show();
        ShowSpaceHeatMap(results);
    }
    else
    {
        m_pUi->m_pBtnSpace->hide();
        m_pUi->m_pStackedWidget->setCurrentIndex(kLineChartPage);
        SetShowTypeStyle(false);
    }
    ShowLineChart(results);
}

void CHeatMapWidget::GetSearchTime(long& begin, long& end, int& reportType)
{
    const QDate date = m_pUi->m_pDateTimeBegin->date();
    reportType = CurrentReportType();
    QDate first;
    QDate last;
    StatisticsPage::ReportPeriod(reportType, date, first, last);
    m_dtBegin = QDateTime(first, QTime(0, 0, 0));
    m_dtEnd = QDateTime(last, QTime(23, 59, 59));
    begin = static_cast<long>(m_dtBegin.toTime_t());
    end = static_cast<long>(m_dtEnd.toTime_t());
}

void CHeatMapWidget::ProcessMapData(HeatMapDataStruct& data)
{
    const int type = CurrentReportType();
    QMap<int, double> normalised;
    int first = 1;
    int last = 0;
    switch (type)
    {
    case IntelligentType::DailyReport:
        first = 0;
        last = 23;
        break;
    case IntelligentType::WeeklyReport:
        last = 7;
        break;
    case IntelligentType::MonthlyReport:
        last = m_dtBegin.date().daysInMonth();
        break;
    case IntelligentType::AnnualReport:
        last = 12;
        break;
    default:
        return;
    }
    for (int slot = first; slot <= last; ++slot)
    {
        normalised.insert(slot, 0);
    }
    const QDate date = m_pUi->m_pDateTimeBegin->date();
    const QDate monday = date.addDays(-(date.dayOfWeek() - 1));
    for (auto it = data.mapData.constBegin(); it != data.mapData.constEnd(); ++it)
    {
        int slot = it.key();
        if (type == IntelligentType::WeeklyReport)
        {
            int weekday = 0;
            if (it.key() >= monday.day())
            {
                weekday = monday.dayOfWeek() + (it.key() - monday.day());
            }
            else
            {
                const QDate next = monday.addMonths(1);
                weekday = QDate(next.year(), next.month(), it.key()).dayOfWeek();
            }
            if (weekday >= 1 && weekday <= 7)
            {
                slot = weekday;
            }
        }
        normalised.insert(slot, it.value());
    }
    data.mapData = normalised;
}

void CHeatMapWidget::ShowSpaceHeatMap(const QMap<unsigned int, HeatMapDataStruct>& data)
{
    if (data.size() != 1)
    {
        m_pUi->m_pLabelHeatMapPic->setText(tr("Please select one camera to search"));
        return;
    }
    const HeatMapDataStruct& result = data.first();
    if (!result.HasPicture())
    {
        return;
    }
    m_pUi->m_pLabelHeatMapPic->clear();
    QPixmap picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(result.picture.constData()),
                         std::min<unsigned int>(result.uiPicLen, static_cast<unsigned int>(result.picture.size())));
    if (!picture.isNull())
    {
        const QSize label = m_pUi->m_pLabelHeatMapPic->size();
        const QSize size(std::min(picture.width(), label.width()), std::min(picture.height(), label.height()));
        m_pUi->m_pLabelHeatMapPic->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    m_pUi->m_pLabelHigh->setText(tr("High(%1)").arg(ShowStringByDataSize(result.uiMaxHeatValue)));
    m_pUi->m_pLabelLow->setText(tr("Low(%1)").arg(ShowStringByDataSize(result.uiMinHeatValue)));
}

QVector<double> CHeatMapWidget::SummedSeries(const QMap<unsigned int, HeatMapDataStruct>& data, double divisor)
{
    QVector<double> series;
    bool firstResult = true;
    for (const HeatMapDataStruct& result : data)
    {
        const QList<double> values = result.mapData.values(); // ascending key order
        if (firstResult)
        {
            for (double value : values)
            {
                series.append(value / divisor);
            }
            firstResult = false;
            continue;
        }
        for (int i = 0; i < series.size() && i < values.size(); ++i)
        {
            series[i] += values.at(i) / divisor;
        }
    }
    return series;
}

void CHeatMapWidget::ShowLineChart(const QMap<unsigned int, HeatMapDataStruct>& data)
{
    CHeatMapCurveChart* chart = m_pUi->m_pPageLineChart;
    chart->ClearData();
    switch (CurrentReportType())
    {
    case IntelligentType::DailyReport:
        chart->SetXItems(chart->GetXAxisList(IntelligentType::DailyReport, QDate(), true));
        chart->SetChartAttribute(Express::CChartData::TwoLineXItems, true);
        chart->SetXAxisTitle(tr("hour"));
        break;
    case IntelligentType::WeeklyReport:
        chart->SetXItems(chart->GetXAxisList(IntelligentType::WeeklyReport, QDate(), false));
        chart->SetXAxisTitle(QString());
        break;
    case IntelligentType::MonthlyReport:
        chart->SetXItems(chart->GetXAxisList(IntelligentType::MonthlyReport, m_dtBegin.date(), false));
        chart->SetXAxisTitle(tr("day"));
        break;
    case IntelligentType::AnnualReport:
        chart->SetXItems(chart->GetXAxisList(IntelligentType::AnnualReport, QDate(), false));
        chart->SetXAxisTitle(tr("month"));
        break;
    default:
        break;
    }
    m_nUnit = GetUnitByMaxValue(data);
    const QString units[] = {tr("(Second(s))"), tr("(Minute(s))"), tr("(Hour(s))"), tr("(Day(s))")};
    chart->SetYAxisTitle(tr("Heat value") + units[m_nUnit]);
    QVector<QVector<double>> curves;
    if (!data.isEmpty())
    {
        curves.append(SummedSeries(data, kDivisors[m_nUnit]));
    }
    chart->SetCurveData(curves);
}

int CHeatMapWidget::GetUnitByMaxValue(const QMap<unsigned int, HeatMapDataStruct>& data) const
{
    long long highest = 0;
    for (const HeatMapDataStruct& result : data)
    {
        for (double value : result.mapData)
        {
            highest = std::max(highest, static_cast<long long>(std::trunc(value)));
        }
    }
    if (highest < 300)
    {
        return 0;
    }
    if (highest < 18000)
    {
        return 1;
    }
    return highest < 432000 ? 2 : 3;
}

QString CHeatMapWidget::ShowStringByDataSize(unsigned int seconds) const
{
    QString text;
    unsigned int rest = seconds;
    if (rest >= 86400)
    {
        text += QString::number(rest / 86400) + tr("Day(s)");
        rest %= 86400;
    }
    if (rest >= 3600)
    {
        text += QString::number(rest / 3600) + tr("hour(s)");
        rest %= 3600;
    }
    if (rest >= 60)
    {
        text += QString::number(rest / 60) + tr("minute(s)");
        rest %= 60;
    }
    return text + QString::number(rest) + tr("second(s)");
}

void CHeatMapWidget::OnHeatMapShowTypeChanged()
{
    const bool space = sender() == m_pUi->m_pBtnSpace;
    m_pUi->m_pStackedWidget->setCurrentIndex(space ? kPicturePage : kLineChartPage);
    SetShowTypeStyle(space);
}

QString CHeatMapWidget::SetExcelFileName()
{
    long begin = 0;
    long end = 0;
    int type = CurrentReportType();
    GetSearchTime(begin, end, type);
    const QString from = m_dtBegin.toString(QStringLiteral("yyyyMMdd"));
    const QString to = m_dtEnd.toString(QStringLiteral("yyyyMMdd"));
    switch (type)
    {
    case IntelligentType::DailyReport:
        return tr("Daily Report") + QStringLiteral("_") + from;
    case IntelligentType::WeeklyReport:
        return tr("Weekly Report") + QStringLiteral("_") + from + QStringLiteral("_") + to;
    case IntelligentType::MonthlyReport:
        return tr("Monthly Report") + QStringLiteral("_") + from + QStringLiteral("_") + to;
    case IntelligentType::AnnualReport:
        return tr("Annual Report") + QStringLiteral("_") + from + QStringLiteral("_") + to;
    default:
        return QString();
    }
}

QList<QStringList> CHeatMapWidget::ExportRows(QMap<unsigned int, HeatMapDataStruct> data)
{
    QList<QStringList> rows;
    for (auto it = data.begin(); it != data.end(); ++it)
    {
        ProcessMapData(it.value());
    }
    const QString unitNames[] = {tr("Second(s)"), tr("Minute(s)"), tr("Hour(s)"), tr("Day(s)")};
    const int unit = std::max(0, std::min(m_nUnit, 3));
    const QString dataTitle = tr("Data") + QStringLiteral("(%1)").arg(unitNames[unit]);
    const double divisor = kDivisors[unit];
    const int type = CurrentReportType();
    QStringList labels;
    switch (type)
    {
    case IntelligentType::DailyReport:
        rows.append({tr("Time(hour)"), dataTitle});
        for (int hour = 0; hour < 24; ++hour)
        {
            labels << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
        }
        break;
    case IntelligentType::WeeklyReport:
        rows.append({tr("Time"), dataTitle});
        labels << tr("Mon.") << tr("Tue.") << tr("Wed.") << tr("Thu.") << tr("Fri.") << tr("Sat.") << tr("Sun.");
        break;
    case IntelligentType::MonthlyReport:
        rows.append({tr("Time(day)"), dataTitle});
        for (int day = 1; day <= m_dtBegin.date().daysInMonth(); ++day)
        {
            labels << QString::number(day);
        }
        break;
    case IntelligentType::AnnualReport:
        rows.append({tr("Time(month)"), dataTitle});
        labels << tr("Jan.") << tr("Feb.") << tr("Mar.") << tr("Apr.") << tr("May.") << tr("Jun.") << tr("Jul.")
               << tr("Aug.") << tr("Sep.") << tr("Oct.") << tr("Nov.") << tr("Dec.");
        break;
    default:
        return rows;
    }
    const auto cell = [divisor](double value) { return QString::number(value / divisor, 'g', 6); };
    for (const HeatMapDataStruct& result : data)
    {
        const QList<double> values = result.mapData.values();
        if (type == IntelligentType::DailyReport)
        {
            // Each label names the end of its hour: midnight ("00:00") carries the last hour and comes first.
            if (values.size() > 23)
            {
                rows.append({labels.at(0), cell(values.at(23))});
            }
            for (int i = 1; i < values.size() && i < labels.size(); ++i)
            {
                rows.append({labels.at(i), cell(values.at(i - 1))});
            }
            continue;
        }
        for (int i = 0; i < values.size() && i < labels.size(); ++i)
        {
            rows.append({labels.at(i), cell(values.at(i))});
        }
    }
    return rows;
}

void CHeatMapWidget::OnBtnExport()
{
    CHeatMapSearchManager* manager = OxelGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::Instance(this);
    QMap<unsigned int, HeatMapDataStruct> results;
    manager->GetHeatMapData(results);
    ExportHeatMapData(results);
}

void CHeatMapWidget::ExportHeatMapData(const QMap<unsigned int, HeatMapDataStruct>& results)
{
    if (results.isEmpty())
    {
        ShowNotice(tr("There is no data to be exported."));
        return;
    }
    const QString name = SetExcelFileName();
    const QString filter = tr("Files") + QStringLiteral("(*.csv)");
    const QString path = Hook() ? Hook()(name, name, filter) : QFileDialog::getSaveFileName(this, name, name, filter);
    if (path.isEmpty())
    {
        return;
    }
    switch (StatisticsPage::WriteCsv(this, path, ExportRows(results)))
    {
    case StatisticsPage::CsvResult::NotOpened:
        ShowNotice(tr("File has opened, please close it first and try again."));
        break;
    case StatisticsPage::CsvResult::Failed:
        // A file left short must not pass for the export.
        ShowNotice(tr("Export failed."));
        break;
    case StatisticsPage::CsvResult::Written:
        break;
    }
}
} // namespace Tessel
