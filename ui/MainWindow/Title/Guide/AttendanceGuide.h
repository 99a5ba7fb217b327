#pragma once
// The attendance set-up guide: names a shift schedule and its type, takes the shift times, derives the clock-in
// and clock-out windows and the thresholds, and hands the schedule to the attendance manager through the finish
// page's link. Run modally; accepted when the manager takes the schedule (or there is no manager).

#include <OxelGUIToolkit/BaseDialog.h>

#include <Vistrel/AttendanceManager.h>

#include <QtCore/QStringList>
#include <QtCore/QTime>

#include <memory>

class Ui_CAttendanceGuideClass;
class QWidget;

namespace Tessel
{
class CAttendanceGuide : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CAttendanceGuide(QWidget* parent);
    ~CAttendanceGuide() override;

    // Minutes from t2 to t1, seconds ignored; negative when t1 is earlier.
    static int GetSubtract(const QTime& t1, const QTime& t2);

    int GetCurrentStep() const { return m_iCurrentStep; }
    // The record the link hands over, as the last pass of step 3 built it.
    const AttendanceScheduleStruct& GetSchedule() const { return m_schedule; }

public slots:
    void OnPrevious();
    void OnNext();
    void OnHome();
    void OnOpenAttendance();
    void OnRefreshUI();

private:
    void InitFirstSetpUI();
    void InitSecondSetpUI();
    void InitThirdSetpUI();
    void SetCurrentStep(int delta);
    void SetTab(int step);
    // 0: the current step may be left; -1 after a tip at the field concerned.
    int CheckUI();
    int CheckFirstSetp();
    int CheckSecondSetp();
    int CheckThirdSetp();
    void SetArrrangeClass(int type);
    void SetDefaultWindows();
    void BuildSchedule(bool mustIn, bool mustOut, int late, int early);
    int ShowTip(QWidget* field, const QString& text);

    QStringList m_strListSteps;
    int m_iStepCount = 0;
    std::unique_ptr<Ui_CAttendanceGuideClass> m_pUi;
    int m_iCurrentStep = 0;
    int m_iArrangeClass = 0;
    QString m_strName;
    CAttendanceManager* m_pAttendanceMgr = nullptr;
    QTime m_morningStart;
    QTime m_morningEnd;
    QTime m_afternoonStart;
    QTime m_afternoonEnd;
    QTime m_shiftStart;
    QTime m_shiftEnd;
    int m_iWindowType = 0;
    AttendanceScheduleStruct m_schedule;
};
} // namespace Tessel
