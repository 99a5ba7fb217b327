#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataCamera.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CSearchFaceCaptureDataController::CSearchFaceCaptureDataController(QObject* parent)
    : CStatisticsSearchController(parent, new CSearchFaceCaptureDataCamera),
      m_pSource(static_cast<CSearchFaceCaptureDataCamera*>(Source()))
{
}

CSearchFaceCaptureDataController::~CSearchFaceCaptureDataController() = default;

QString CSearchFaceCaptureDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchFaceCaptureDataController::SearchFaceCaptureData(const tessel::ICamera* camera, long begin, long end,
                                                             int reportType, unsigned int groupID, bool flag)
{
    if (!BeginSearch(camera, begin, end))
    {
        return false;
    }
    m_uiGroupID = groupID;
    SearchFaceCaptureDataParam param;
    param.pCamera = camera;
    param.lBegin = begin;
    param.lEnd = end;
    param.nReportType = reportType;
    param.bFlag = flag;
    return StartedSearch(m_pSource->SearchFaceCaptureData(param));
}

void CSearchFaceCaptureDataController::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    data.vecData.clear();
    if (m_bSearching)
    {
        return;
    }
    m_pSource->GetFaceCaptureData(data);
}
} // namespace Tessel
