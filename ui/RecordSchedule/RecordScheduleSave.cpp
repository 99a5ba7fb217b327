// Saving and copying of the recording schedule page.
#include "ui/RecordSchedule/RecordSchedule.h"

namespace Tessel
{
void CRecordSchedule::OnBtnSaveClicked() {}

void CRecordSchedule::OnCopyto() {}

bool CRecordSchedule::Save()
{
    return false;
}

void CRecordSchedule::GetConfigParameters() {}

bool CRecordSchedule::IsCameraChanged()
{
    return false;
}

void CRecordSchedule::SaveRemoteParameters() {}

void CRecordSchedule::SaveLocalRemoteParameters() {}

void CRecordSchedule::CopyRemoteParameters() {}
} // namespace Tessel
