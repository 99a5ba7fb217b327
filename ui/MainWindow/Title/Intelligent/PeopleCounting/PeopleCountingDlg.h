#pragma once
// The people counting page: cameras or groups ticked in a tree, a report period, a mode and one or two dates; the
// counts as bar chart, line chart and table, and the CSV export of the table. One page serves the "Counting" and
// the "PeopleCounting" modules; they differ in the counting mode the devices must offer.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingResultStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <functional>

namespace Ui
{
class PeopleCountingUi;
}

namespace Tessel
{
class CPeopleCountingDlg : public QFrame
{
    Q_OBJECT

public:
    // Answers the export file dialog in place of the operator (tests); empty restores the dialog. Gets the
    // caption, the proposed name and the filter; returns the path, empty for cancel.
    using FileDialogHook = std::function<QString(const QString& caption, const QString& name, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);

    CPeopleCountingDlg(bool smart, QWidget* parent = nullptr);
    ~CPeopleCountingDlg() override;

    bool GetSearchTime(long& begin, long& end, int& reportType, const QDate& date);
    // Modes 1 to 5 in order: cameras, groups, one camera over two dates, one group over two dates, one camera.
    bool GetSearchParam(QVector<tessel::CameraStruct>& cameras, long& begin, long& end, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(tessel::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& names);
    bool GetSearchParam(tessel::CameraStruct& camera, long& begin, long& end, int& reportType, QList<QString>& names);

    // The result side: the slot grid of one result, then the series for the charts, legend and table.
    void ProcessShowData(PeopleCountingResultStruct& result);
    void ShowBarCurveChart(const QVector<PeopleCountingResultStruct>& results, const PeopleCountingModelType& mode);
    void ShowChartTitle(const QList<QString>& titles);
    void ShowTableList(const QVector<QVector<double>>& series, const QList<QString>& titles,
                       const PeopleCountingModelType& mode);

    Ui::PeopleCountingUi* GetUi() const { return m_pUi; }
    CPeopleCountingCameraModel* GetCameraModel() const { return m_pCameraModel; }
    const QStringList& GetHeaderLabels() const { return m_headerLabels; }
    QDateTime GetBeginTime() const { return m_beginTime; }
    QDateTime GetEndTime() const { return m_endTime; }
    bool IsSmart() const { return m_bSmart; }

public slots:
    void OnCountTypeChanged(int index);
    void OnBtnSearch();
    void OnPeopleCountShowTypeChanged();
    void OnReportTimeTypeChanged(int index);
    void OnBtnExport();

private:
    void InitUiParam();
    QString SetExcelFileName();
    int CurrentReportType() const;
    int CurrentStatisticType() const;
    PeopleCountingModelType CurrentMode() const;
    void ShowNotice(const QString& text);
    void SetChartButtonStyle(bool barSelected);
    // The slots of the X axis and the date its monthly labels follow.
    int SlotCount(const PeopleCountingModelType& mode, QDate& monthDate) const;
    QString LegendName(const QString& target, const QString& dateText, const QString& statistic) const;
    QString StatisticName(int statistic) const;
    // The ranges of both dates, refused with the message when they are the same.
    bool TwoRanges(QVector<long>& begins, QVector<long>& ends, int& reportType);
    // The one ticked camera; none gives the message, several refuse without one.
    bool OneCheckedCamera(tessel::CameraStruct& camera);

    Ui::PeopleCountingUi* m_pUi;
    CPeopleCountingCameraModel* m_pCameraModel = nullptr;
    QDateTime m_beginTime;
    QDateTime m_endTime;
    QStringList m_headerLabels;
    bool m_bSmart;
};
} // namespace Tessel
