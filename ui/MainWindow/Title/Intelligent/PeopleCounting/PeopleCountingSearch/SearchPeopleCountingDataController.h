#pragma once
// The people counting search controller of one camera, pooled by the people counting search managers.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchController.h"
#include <PluginAPI/Entity/CameraStruct.h>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CSearchPeopleCountingDataCamera;

class CSearchPeopleCountingDataController : public CStatisticsSearchController
{
    Q_OBJECT

public:
    explicit CSearchPeopleCountingDataController(QObject* parent = nullptr);
    ~CSearchPeopleCountingDataController() override;

    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false.
    bool SearchPeopleCountingData(const tessel::ICamera* camera, long begin, long end, int reportType,
                                  unsigned int groupID, bool smart);

    // The group of the last search; Clear keeps it.
    unsigned int GetGroupID() const { return m_uiGroupID; }
    // Nothing while the search runs.
    void GetPeopleCountingData(PeopleCountingDataStruct& data) const;

private:
    CSearchPeopleCountingDataCamera* m_pSource;
    unsigned int m_uiGroupID = 0xFFFFFFFFu;
};
} // namespace Tessel
