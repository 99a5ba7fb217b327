#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataCamera.h"

#include <zux/MutexGuard.h>

namespace Tessel
{
CSearchFaceCaptureDataCamera::CSearchFaceCaptureDataCamera() = default;

CSearchFaceCaptureDataCamera::~CSearchFaceCaptureDataCamera()
{
    ClearData();
}

void CSearchFaceCaptureDataCamera::ClearData()
{
    zux::CMutexGuard guard(&m_dataMutex);
    m_struResult.vecData.clear();
}

void CSearchFaceCaptureDataCamera::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    data.vecData.clear();
    zux::CMutexGuard guard(&m_dataMutex);
    data = m_struResult;
}
} // namespace Tessel
