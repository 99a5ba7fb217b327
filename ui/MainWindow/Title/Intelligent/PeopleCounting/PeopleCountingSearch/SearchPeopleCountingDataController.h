#pragma once
// The people counting search controller of one camera, pooled by the people counting search managers.

#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingDataStruct.h"

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CSearchPeopleCountingDataCamera;

class CSearchPeopleCountingDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchPeopleCountingDataController(QObject* parent = nullptr);
    // Interrupts, waits for the worker and its notifications, then deletes the source.
    ~CSearchPeopleCountingDataController() override;

    bool Interrupt() override;
    void ClearData() override;
    // Keeps the group ID.
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false.
    bool SearchPeopleCountingData(const tessel::ICamera* camera, long begin, long end, int reportType,
                                  unsigned int groupID, bool smart);

    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    long GetBeginTime() const { return m_lBegin; }
    long GetEndTime() const { return m_lEnd; }
    unsigned int GetGroupID() const { return m_uiGroupID; }
    // Nothing while the search runs.
    void GetPeopleCountingData(PeopleCountingDataStruct& data) const;

private:
    CSearchPeopleCountingDataCamera* m_pSource;
    const tessel::ICamera* m_pCamera = nullptr;
    unsigned int m_uiGroupID = 0xFFFFFFFFu;
    tessel::CameraStruct m_struCamera;
    long m_lBegin = -1;
    long m_lEnd = -1;
};
} // namespace Tessel
