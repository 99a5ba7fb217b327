#pragma once
// Runs the toolkit's schedule template dialog for one page: fills it from the template store, saves what the
// operator saves while it is open, and hands a confirmed custom schedule back through the store's cache.

#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <OxelGUIToolkit/ScheduleData.h>

#include <QtCore/QObject>

class QWidget;

namespace Tessel
{
class CScheduleTemplate : public QObject
{
    Q_OBJECT

public:
    explicit CScheduleTemplate(QWidget* parent);
    ~CScheduleTemplate() override;

    // Modal; returns when the dialog closes. Nothing for a type above 20 or an index other than 0 to 10 or 1000.
    void ShowScheduleTemplateDlg(CScheduleDbMgr::ScheduleType type, OxelGUIToolkit::TemplateType index, bool holiday,
                                 int maxSegmentsPerDay);
    // The next dialog opens on this schedule as the custom one, and a confirmed custom schedule goes under the
    // storage-server key.
    void UseCustomTemplate(const OxelGUIToolkit::WeekSchedule& schedule);

signals:
    void SignalUpdateTempName(CScheduleDbMgr::ScheduleType type);

public slots:
    void OnSaveTempModified();
    void OnSaveTempNameModified();

private:
    QWidget* m_pParent = nullptr;
    OxelGUIToolkit::WeekSchedule m_customTemplate;
    bool m_bUseCustom = false;
};
} // namespace Tessel
