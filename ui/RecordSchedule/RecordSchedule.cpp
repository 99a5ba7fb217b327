#include "ui/RecordSchedule/RecordSchedule.h"

#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "ui_RecordSchedule.h"

#include <cstring>

namespace Tessel
{
CRecordSchedule::CRecordSchedule(QWidget* parent) : QFrame(parent), m_pUi(new Ui_CRecordSchedule)
{
    m_pUi->setupUi(this);
    std::memset(&m_stQuotaCfg, 0, sizeof(m_stQuotaCfg));
}

CRecordSchedule::~CRecordSchedule()
{
    delete m_pUi;
}

void CRecordSchedule::SetConfigable(bool) {}

void CRecordSchedule::UpdateAfterSwitchUser() {}

bool CRecordSchedule::IsWorking() const
{
    return {};
}

bool CRecordSchedule::IsChanged()
{
    return {};
}

void CRecordSchedule::ReStore() {}

void CRecordSchedule::Clear() {}

bool CRecordSchedule::Load()
{
    return {};
}

void CRecordSchedule::ShowCfg() {}

void CRecordSchedule::Update() {}

void CRecordSchedule::SetDVRRecordSchedule() {}

void CRecordSchedule::SetSnapshotSchedule() {}

void CRecordSchedule::UpdateRecordTemplateName() {}

void CRecordSchedule::UpdateSnapshotTemplateName() {}

void CRecordSchedule::GetRemoteParameters() {}

void CRecordSchedule::OnTreeIndexChanged(const QModelIndex&) {}

void CRecordSchedule::OnCurCameraChanged(Vistrel::QID) {}

void CRecordSchedule::OnRowsAboutToBeRemoved(const QModelIndex&, int, int) {}

void CRecordSchedule::OnUpdateTempName(CScheduleDbMgr::ScheduleType) {}

void CRecordSchedule::OnEditRecordTemplate() {}

void CRecordSchedule::OnEditSnapshotTemplate() {}

void CRecordSchedule::OnEditNVRRecordTemplate() {}

void CRecordSchedule::OnDVRRecordScheduleComboBoxIndexChanged(int) {}

void CRecordSchedule::OnSnapshotScheduleComboBoxIndexChanged(int) {}

void CRecordSchedule::OnNVRRecordScheduleComboBoxIndexChanged(int) {}

void CRecordSchedule::OnEnableUseDVRChecked() {}

void CRecordSchedule::OnEnableSnapshotChecked() {}

void CRecordSchedule::OnDVRRecordAdvance() {}

void CRecordSchedule::OnSnapshotAdvance() {}

void CRecordSchedule::OnSupportDeviceTypeUpdated() {}

void CRecordSchedule::OnAlarmCameraTreeSelection(unsigned int) {}

void CRecordSchedule::OnRemoteCfg() {}

void CRecordSchedule::RunWorker(void (CRecordSchedule::*)()) {}

void CRecordSchedule::RunHeldEvents() {}

bool CRecordSchedule::FindCurrentCameraAgain()
{
    return {};
}

QWidget* CRecordSchedule::DialogParent() const
{
    return {};
}

OxelGUIToolkit::WeekSchedule CRecordSchedule::ScheduleOfCombo(int, int, int) const
{
    return {};
}

void CRecordSchedule::FillTemplateNames(class QComboBox*, const QStringList&) {}

void CRecordSchedule::SelectTemplate(class QComboBox*, const OxelGUIToolkit::WeekSchedule&, int, int) {}

void CRecordSchedule::FillCameraParameter(CameraParameterStruct&, tessel::ICamera*) const {}
} // namespace Tessel
