#include "ui/RecordSchedule/ScheduleTemplate.h"

#include <OxelGUIToolkit/ScheduleWidget.h>

#include <QtWidgets/QWidget>

#include <memory>

namespace Tessel
{
namespace
{
constexpr int kLastScheduleType = CScheduleDbMgr::UnattendedBaggageSchedule;

OxelGUIToolkit::ScheduleWidget::Options OptionOf(CScheduleDbMgr::ScheduleType type)
{
    switch (type)
    {
    case CScheduleDbMgr::RecordSchedule:
        return OxelGUIToolkit::ScheduleWidget::RecordSchedule;
    case CScheduleDbMgr::SnapshotSchedule:
        return OxelGUIToolkit::ScheduleWidget::SnapshotSchedule;
    default:
        return OxelGUIToolkit::ScheduleWidget::EventSchedule;
    }
}
} // namespace

CScheduleTemplate::CScheduleTemplate(QWidget* parent) : QObject(parent), m_pParent(parent) {}

CScheduleTemplate::~CScheduleTemplate() = default;

void CScheduleTemplate::ShowScheduleTemplateDlg(CScheduleDbMgr::ScheduleType type, OxelGUIToolkit::TemplateType index,
                                                bool holiday, int maxSegmentsPerDay)
{
    const bool validIndex = (index >= OxelGUIToolkit::kFirstTemplate && index <= OxelGUIToolkit::kLastTemplate) ||
                            index == OxelGUIToolkit::kCustomTemplate;
    if (type < 0 || type > kLastScheduleType || !validIndex)
    {
        return;
    }
    CScheduleDbMgr* pStore = CScheduleDbMgr::Instance();
    auto pDialog = std::make_unique<OxelGUIToolkit::ScheduleWidget>(OptionOf(type), holiday, m_pParent);
    pDialog->SetMaxItemNum(maxSegmentsPerDay);
    // Loading makes the type and holiday flag the store's current ones, which the save slots write under.
    pDialog->AddScheduleTemplate(pStore->LoadTempFromDatabase(type, holiday));
    pDialog->SetTemplateName(pStore->GetAllTemplateNames(type));
    if (m_bUseCustom)
    {
        pDialog->SetRecordParameters(m_customTemplate, OxelGUIToolkit::kCustomTemplate);
    }
    else if (index == OxelGUIToolkit::kCustomTemplate)
    {
        pDialog->SetRecordParameters(pStore->m_templateMaps.value(type), OxelGUIToolkit::kCustomTemplate);
    }
    else
    {
        pDialog->SetCurrentTemplate(index);
    }
    connect(pDialog.get(), SIGNAL(SignalSaveTemplateModified()), this, SLOT(OnSaveTempModified()));
    connect(pDialog.get(), SIGNAL(SignalSaveTempNameModified()), this, SLOT(OnSaveTempNameModified()));

    const int result = pDialog->exec();
    if (result == QDialog::Accepted && pDialog->GetCurrentTemplate() == OxelGUIToolkit::kCustomTemplate)
    {
        const CScheduleDbMgr::ScheduleType key = m_bUseCustom ? CScheduleDbMgr::StorageServerRecordSchedule : type;
        pStore->m_templateMaps[key] = pDialog->GetRecordParameters();
    }
    m_bUseCustom = false;
}

void CScheduleTemplate::UseCustomTemplate(const OxelGUIToolkit::WeekSchedule& schedule)
{
    m_customTemplate = schedule;
    m_bUseCustom = true;
}

void CScheduleTemplate::OnSaveTempModified()
{
    auto* pDialog = qobject_cast<OxelGUIToolkit::ScheduleWidget*>(sender());
    if (pDialog == nullptr)
    {
        return;
    }
    QList<OxelGUIToolkit::WeekSchedule> templates;
    QList<bool> modified;
    pDialog->GetModifiedTempData(templates, modified);
    CScheduleDbMgr::Instance()->SaveTempToDatabase(templates, modified);
}

void CScheduleTemplate::OnSaveTempNameModified()
{
    auto* pDialog = qobject_cast<OxelGUIToolkit::ScheduleWidget*>(sender());
    if (pDialog == nullptr)
    {
        return;
    }
    QList<QString> names;
    QList<bool> modified;
    pDialog->GetModifiedTempName(names, modified);
    CScheduleDbMgr* pStore = CScheduleDbMgr::Instance();
    pStore->SaveTempNameToDatabase(names, modified);
    emit SignalUpdateTempName(pStore->CurrentScheduleType());
}
} // namespace Tessel
