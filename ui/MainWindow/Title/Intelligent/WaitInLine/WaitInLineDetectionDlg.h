#pragma once
// The queue management page: queue counting per waiting-time level or queue time per queue-length level of the
// ticked camera regions, for a day, a week or a month; one chart of all regions, or one chart per region with
// one curve per level; and the spreadsheet export of the last result.

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineSearchParam.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QVBoxLayout;

namespace Ui
{
class WaitInLineDetectionDlg;
}

namespace Tessel
{
class CExportWaitInLineExcel;
class CWaitInLineCameraModel;
class CWaitInLineChartWidget;
class SearchWaitInLineMgr;

class CWaitInLineDetectionDlg : public QFrame
{
    Q_OBJECT

public:
    static constexpr unsigned int kMaxCheckedRegions = 6;
    // The most UTF-8 bytes of an export path.
    static constexpr int kMaxPathBytes = 218;

    explicit CWaitInLineDetectionDlg(QWidget* parent = nullptr);
    ~CWaitInLineDetectionDlg() override;

    // The save dialog, replaceable by tests: (parent, proposed name, filter) -> chosen path.
    using FileDialogHook = std::function<QString(QWidget* parent, const QString& name, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);

    void InitUiParam();
    void ShowAsRadioBtn();
    void ShowAsCheckBox();
    bool IsCameraCapable();
    // The first checked camera that cannot search (-1: none) and whether it is offline; off the GUI thread.
    void ReadCapabilities();
    bool GetRankParamFromUI();
    QDate GetSearchTime(IntelligentType::IntelligentReportType type, const QDate& date) const;
    bool GetNormalParam(unsigned int& threshold, const QString& rangeText);
    bool GetAlarmParam(unsigned int& from, unsigned int& to, const QString& rangeText);
    bool GetExpParam(unsigned int& threshold, const QString& rangeText);

    void GetTitleFromParam();
    void ShowLineChart();
    void ShowLineChartMulti();
    void SetChartAxisParam(CWaitInLineChartWidget* widget);
    CWaitInLineChartWidget* GetChartWid(unsigned int index);

    // The analysis title of a statistics type; the proposed export name of the last search.
    QString AnalysisTitle(int statisticsType) const;
    QString ProposedFileName() const;

    // For tests and the page's own reading.
    Ui::WaitInLineDetectionDlg* Form() const { return m_pUi.get(); }
    CWaitInLineCameraModel* CameraModel() const { return m_pCameraModel; }
    SearchWaitInLineMgr* SearchManager() const { return m_pSearchMgr; }
    CExportWaitInLineExcel* Exporter() const { return m_pExporter; }
    const WaitInLineSearchParam& EditedParam() const { return m_param; }
    const WaitInLineSearchParam& LastSearchParam() const { return m_lastParam; }
    const QStringList& AxisLabels() const { return m_axisLabels; }
    const QStringList& RegionTitles() const { return m_regionTitles; }
    const QList<QStringList>& RankTitles() const { return m_rankTitles; }
    const std::vector<CWaitInLineChartWidget*>& ChartWidgets() const { return m_chartWidgets; }
    const std::vector<std::vector<unsigned int>>& LastRegionResult() const { return m_regionResult; }
    const std::vector<std::vector<std::vector<unsigned int>>>& LastRankResult() const { return m_rankResult; }

public slots:
    void OnReportTimeTypeChanged(int index);
    void OnStatisticsTypeChanged(QAbstractButton* button);
    void OnCompareTypeChanged(QAbstractButton* button);
    void OnBtnSearch();
    void OnBtnExport();
    void OnScrollChartResize();

private:
    void ShowNotice(const QString& text);
    bool ReadNumber(QWidget* edit, const QString& text, unsigned int& value, const QString& rangeText);
    bool ReadRank(int level, const QString& rangeText, WaitInLineRank& rank);
    void ApplyColorRule(CWaitInLineChartWidget* widget);
    void SetValidators(int maximum);

    std::unique_ptr<Ui::WaitInLineDetectionDlg> m_pUi;
    CWaitInLineCameraModel* m_pCameraModel = nullptr;
    SearchWaitInLineMgr* m_pSearchMgr = nullptr;
    CExportWaitInLineExcel* m_pExporter = nullptr;
    WaitInLineSearchParam m_param;
    int m_nIncapable = -1;
    bool m_bIncapableOffline = false;
    WaitInLineSearchParam m_lastParam;
    QStringList m_axisLabels;
    QStringList m_regionTitles;
    QList<QStringList> m_rankTitles;
    std::vector<CWaitInLineChartWidget*> m_chartWidgets;
    QVBoxLayout* m_pScrollLayout = nullptr;
    QDate m_searchDate;
    std::vector<std::vector<unsigned int>> m_regionResult;
    std::vector<std::vector<std::vector<unsigned int>>> m_rankResult;
};
} // namespace Tessel
