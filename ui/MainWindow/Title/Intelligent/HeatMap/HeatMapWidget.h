#pragma once
// The heat map page: cameras ticked in a tree, a report period and a date; the camera's heat picture and a line
// chart of the heat per slot, and the CSV export of the last results.

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtWidgets/QFrame>

#include <functional>

namespace Ui
{
class HeatMapWidgetUI;
}

namespace Tessel
{
class CHeatMapSearchManager;
class CHeatMapCameraModel;

class CHeatMapWidget : public QFrame
{
    Q_OBJECT

public:
    // Answers the export file dialog in place of the operator (tests); empty restores the dialog. Gets the
    // caption, the proposed path and the filter; returns the path, empty for cancel.
    using FileDialogHook = std::function<QString(const QString& caption, const QString& path, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);

    explicit CHeatMapWidget(QWidget* parent = nullptr);
    ~CHeatMapWidget() override;

    void GetSearchTime(long& begin, long& end, int& reportType);
    void ProcessMapData(HeatMapDataStruct& data);
    void ShowSpaceHeatMap(const QMap<unsigned int, HeatMapDataStruct>& data);
    void ShowLineChart(const QMap<unsigned int, HeatMapDataStruct>& data);
    int GetUnitByMaxValue(const QMap<unsigned int, HeatMapDataStruct>& data) const;
    QString ShowStringByDataSize(unsigned int seconds) const;
    QString SetExcelFileName();
    // The export of these results: the file chooser, the rows by the controls as they are now, and the notice of
    // a file that could not be opened or written.
    void ExportHeatMapData(const QMap<unsigned int, HeatMapDataStruct>& results);
    // The rows the export writes for these results by the controls as they are now (header first).
    QList<QStringList> ExportRows(QMap<unsigned int, HeatMapDataStruct> data);
    // The one series the line chart draws: the slot-by-slot sum of every result, divided by the unit.
    static QVector<double> SummedSeries(const QMap<unsigned int, HeatMapDataStruct>& data, double divisor);

    Ui::HeatMapWidgetUI* GetUi() const { return m_pUi; }

public slots:
    void OnSearchBtnClicked();
    void OnHeatMapShowTypeChanged();
    void OnBtnExport();

protected:
    // Each showing asks the devices not answered yet whether they analyse heat.
    void showEvent(QShowEvent* event) override;

private:
    int CurrentReportType() const;
    void ShowNotice(const QString& text);
    void SetShowTypeStyle(bool spaceSelected);

    Ui::HeatMapWidgetUI* m_pUi;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
    int m_nUnit = 0;
};
} // namespace Tessel
