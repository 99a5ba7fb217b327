#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataCamera.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CSearchPeopleCountingDataController::CSearchPeopleCountingDataController(QObject* parent)
    : CStatisticsSearchController(parent, new CSearchPeopleCountingDataCamera),
      m_pSource(static_cast<CSearchPeopleCountingDataCamera*>(Source()))
{
}

CSearchPeopleCountingDataController::~CSearchPeopleCountingDataController() = default;

QString CSearchPeopleCountingDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchPeopleCountingDataController::SearchPeopleCountingData(const tessel::ICamera* camera, long begin, long end,
                                                                   int reportType, unsigned int groupID, bool smart)
{
    if (!BeginSearch(camera, begin, end))
    {
        return false;
    }
    m_uiGroupID = groupID;
    SearchPeopleCountingDataParam param;
    param.pCamera = camera;
    param.llBegin = begin;
    param.llEnd = end;
    param.nReportType = reportType;
    param.bSmart = smart;
    return StartedSearch(m_pSource->SearchPeopleCountingData(param));
}

void CSearchPeopleCountingDataController::GetPeopleCountingData(PeopleCountingDataStruct& data) const
{
    data.vecData.clear();
    if (m_bSearching)
    {
        return;
    }
    m_pSource->GetPeopleCountingData(data);
}
} // namespace Tessel
