// The storage-server block of the recording schedule page.
#include "ui/RecordSchedule/RecordSchedule.h"

namespace Tessel
{
void CRecordSchedule::OnStorageServerChanged(int) {}

void CRecordSchedule::SetNVRRecordSchedule() {}

void CRecordSchedule::GetCVRRelatedHD() {}

void CRecordSchedule::OnRelateHDChanged() {}

void CRecordSchedule::OnEnableNVRChecked() {}

void CRecordSchedule::OnEnableUseNVRChecked() {}

void CRecordSchedule::OnEnablePictureChecked() {}

void CRecordSchedule::OnEnableAddInfoChecked() {}

void CRecordSchedule::OnBtnNVRMgrClick() {}

void CRecordSchedule::OnServerRecordAdvance() {}

void CRecordSchedule::OnQuotaConfig() {}

void CRecordSchedule::GetServerQuotaCfg() {}

void CRecordSchedule::ShowQuotaLabels() {}
} // namespace Tessel
