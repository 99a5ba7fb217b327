#pragma once
// The schedule template dialog: it shows the stored templates and a custom schedule as a week of
// segments, lets the operator edit the segments of each day, rename a template and save the templates,
// and gives back the schedule shown when it closes. Segments come back exactly as they were given
// unless the operator edited their day.

#include <OxelGUIToolkit/ScheduleData.h>

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

namespace OxelGUIToolkit
{
class CComboBox;
class CLabel;
class CPushButton;
class CTableWidget;
class CValidateLineEdit;

class ScheduleWidget : public QDialog
{
    Q_OBJECT

public:
    // Which segment types are offered: recording (continuous, event, command), snapshot (continuous,
    // event) or event schedules (event only).
    enum Options
    {
        RecordSchedule = 0,
        SnapshotSchedule = 1,
        EventSchedule = 2,
    };

    ScheduleWidget(Options option, bool holiday, QWidget* parent = nullptr);
    ~ScheduleWidget() override;

    // The most segments a day may hold (at least 1).
    void SetMaxItemNum(int count);
    int GetMaxItemNum() const;
    // The stored templates, by template index; at most eleven are taken.
    void AddScheduleTemplate(const QList<WeekSchedule>& templates);
    void SetTemplateName(const QStringList& names);
    // Shows a schedule as the template of that index (1000: the custom schedule); false for an unknown index.
    bool SetRecordParameters(const WeekSchedule& schedule, TemplateType type = kCustomTemplate);
    // Shows a stored template (or 1000, the custom schedule); false for an unknown index.
    bool SetCurrentTemplate(TemplateType type);
    TemplateType GetCurrentTemplate() const;
    // The schedule shown.
    WeekSchedule GetRecordParameters() const;
    // Every stored template with its modified flag, then the custom schedule (never flagged).
    void GetModifiedTempData(QList<WeekSchedule>& templates, QList<bool>& modified) const;
    void GetModifiedTempName(QList<QString>& names, QList<bool>& modified) const;

    // Whether every day of the shown schedule is well formed (periods in order, not overlapping, not too many).
    bool IsScheduleValid() const;

    // 1 when confirmed, 0 otherwise.
    int exec() override;
    void done(int result) override;

signals:
    void SignalSaveTemplateModified();
    void SignalSaveTempNameModified();

private:
    class CWeekView;

    void BuildUi();
    void ShowTemplate(TemplateType type);
    void ShowDay(int day);
    void OnTemplateChosen(int comboIndex);
    void OnSegmentsEdited();
    void OnAddSegment();
    void OnDeleteSegment();
    void OnSaveTemplate();
    void OnConfirm();
    void AddSegmentRow(const ScheduleData& segment);
    void StoreShown();
    void UpdateState();
    QList<int> OfferedTypes() const;
    QString TypeName(int type) const;
    int DayCount() const;

    Options m_eOption;
    bool m_bHoliday;
    int m_iMaxItemNum = 8;
    QList<WeekSchedule> m_templates;
    QList<bool> m_templateModified;
    QStringList m_names;
    QList<bool> m_nameModified;
    WeekSchedule m_custom;
    WeekSchedule m_shown;
    TemplateType m_iCurrent = kCustomTemplate;
    int m_iDay = 0;
    bool m_bFilling = false;
    bool m_bFinished = false;

    CComboBox* m_pTemplateCombo = nullptr;
    CValidateLineEdit* m_pScheduleName = nullptr;
    CPushButton* m_pBtnSaveTemplate = nullptr;
    CWeekView* m_pWeekView = nullptr;
    CComboBox* m_pDayCombo = nullptr;
    CTableWidget* m_pSegmentTable = nullptr;
    CPushButton* m_pBtnAdd = nullptr;
    CPushButton* m_pBtnDelete = nullptr;
    CLabel* m_pErrorLabel = nullptr;
    CPushButton* m_pBtnConfirm = nullptr;
    CPushButton* m_pBtnCancel = nullptr;
};
} // namespace OxelGUIToolkit
