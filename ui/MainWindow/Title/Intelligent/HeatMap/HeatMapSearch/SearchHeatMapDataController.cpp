#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataCamera.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CSearchHeatMapDataController::CSearchHeatMapDataController(QObject* parent)
    : CStatisticsSearchController(parent, new CSearchHeatMapDataCamera),
      m_pSource(static_cast<CSearchHeatMapDataCamera*>(Source()))
{
}

CSearchHeatMapDataController::~CSearchHeatMapDataController() = default;

QString CSearchHeatMapDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchHeatMapDataController::SearchHeatMapData(const tessel::ICamera* camera, long begin, long end,
                                                     int reportType)
{
    if (!BeginSearch(camera, begin, end))
    {
        return false;
    }
    SearchHeatMapDataParam param;
    param.pCamera = camera;
    param.llBegin = begin;
    param.llEnd = end;
    param.nReportType = reportType;
    return StartedSearch(m_pSource->SearchHeatMapData(param));
}

void CSearchHeatMapDataController::ShowSearchError(unsigned int cameraID, const QString& cameraName,
                                                   const QString& errorText, unsigned int module, unsigned int code,
                                                   QWidget* parent)
{
    if (!m_bGatherErrors)
    {
        CStatisticsSearchController::ShowSearchError(cameraID, cameraName, errorText, module, code, parent);
        return;
    }
    emit SignalSearchError(cameraID, cameraName, errorText, module, code);
}

void CSearchHeatMapDataController::GetHeatMapData(HeatMapDataStruct& data) const
{
    data.Clear();
    if (m_bSearching)
    {
        return;
    }
    m_pSource->GetHeatMapData(data);
}
} // namespace Tessel
