#pragma once
// The road traffic search controller: one camera's picture search on the GUI thread, its notifications as signals.

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficDataStruct.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <string>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CIntelligentSearchData;

class CSearchRoadTrafficDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchRoadTrafficDataController(QObject* parent = nullptr);
    // Interrupts, waits for the worker and its notifications, then deletes it.
    ~CSearchRoadTrafficDataController() override;

    bool Interrupt() override;
    void ClearData() override;
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false.
    bool SearchRoadTrafficData(const tessel::ICamera* camera, long begin, long end, int searchType,
                               const std::string& plate, int province);

    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    // Nothing while the search runs.
    void GetRoadTrafficData(RoadTrafficDataStruct& data) const;

private:
    CIntelligentSearchData* m_pSource;
    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_struCamera;
};
} // namespace Tessel
