#pragma once
// The face capture statistics page: one or two cameras ticked in a tree, a report period, a date and a data type
// (age groups, genders or people); the counts as pie (age groups, genders) or bar and line chart (people), the
// table, and the CSV export of the table.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureResultStruct.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <functional>

namespace Ui
{
class FaceCaptureWidgetUI;
}

namespace Tessel
{
class CFaceCaptureWidget : public QFrame
{
    Q_OBJECT

public:
    // Answers the export file dialog in place of the operator (tests); empty restores the dialog. Gets the
    // caption, the proposed name and the filter; returns the path, empty for cancel.
    using FileDialogHook = std::function<QString(const QString& caption, const QString& name, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);

    enum DataType
    {
        AgeData = 0,
        GenderData = 1,
        PeopleData = 2,
    };

    explicit CFaceCaptureWidget(QWidget* parent = nullptr);
    ~CFaceCaptureWidget() override;

    bool GetSearchTime(long& begin, long& end, int& reportType, const QDate& date);
    // Count types 1 to 4 in order: cameras, groups, one camera over both dates, one group over both dates.
    bool GetSearchParam(QVector<tessel::CameraStruct>& cameras, long& begin, long& end, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(tessel::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& names);

    // The result side.
    void ShowBarCurveChart(const QVector<FaceCaptureResultStruct>& results, const FaceCaptureModelType& countType);
    void ShowChartTitle(const QList<QString>& names);
    void ShowTableList(const QVector<QVector<double>>& series, const QList<QString>& names);
    void ShowPieChart(const QVector<FaceCaptureResultStruct>& results, const FaceCaptureModelType& countType);

    Ui::FaceCaptureWidgetUI* GetUi() const { return m_pUi; }
    CFaceCaptureCameraModel* GetCameraModel() const { return m_pCameraModel; }
    const QStringList& GetHeaderLabels() const { return m_headerLabels; }
    QDateTime GetBeginTime() const { return m_beginTime; }
    QDateTime GetEndTime() const { return m_endTime; }
    int GetShowType() const { return m_nShowType; }

public slots:
    void OnCountTypeChanged(int index);
    void OnReportTimeTypeChanged(int index);
    void OnFaceCaptureShowTypeChanged();
    void OnBtnExport();
    void OnBtnSearch();
    void FaceCaptureShowTypeChangeStyleOfPeople(int showType);
    void OnDataTypeChanged(int index);

private:
    void InitUiParam();
    QString SetExcelFileName();
    int CurrentReportType() const;
    int CurrentDataType() const;
    void ShowNotice(const QString& text);
    void SetChartButtonStyle(bool barSelected);
    // The names of the data type's series; people series are named per target.
    QList<QString> SeriesNames(const QList<QString>& targets) const;
    // The ranges of both dates, each with the target's name for the data type.
    bool BothDates(const QString& target, QVector<long>& begins, QVector<long>& ends, int& reportType,
                   QList<QString>& names);
    // The series of the count type with their bar groups and names; false when the page's parameters are refused.
    bool BuildSeries(const QVector<FaceCaptureResultStruct>& results, const FaceCaptureModelType& countType,
                     int slotCount, QVector<QVector<double>>& series, QVector<QVector<double>>& bars,
                     QList<QString>& names);

    Ui::FaceCaptureWidgetUI* m_pUi;
    CFaceCaptureCameraModel* m_pCameraModel = nullptr;
    QDateTime m_beginTime;
    QDateTime m_endTime;
    QStringList m_headerLabels;
    bool m_bSmart = false;
    int m_nShowType = 0;
};
} // namespace Tessel
