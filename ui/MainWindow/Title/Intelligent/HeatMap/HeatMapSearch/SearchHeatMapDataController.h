#pragma once
// The heat map search controller of one camera, pooled by the heat map search manager.

#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CSearchHeatMapDataCamera;

class CSearchHeatMapDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchHeatMapDataController(QObject* parent = nullptr);
    // Interrupts, waits for the worker and its notifications, then deletes the source.
    ~CSearchHeatMapDataController() override;

    bool Interrupt() override;
    void ClearData() override;
    void Clear() override;
    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false.
    bool SearchHeatMapData(const tessel::ICamera* camera, long begin, long end, int reportType);

    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    tessel::CameraStruct GetCameraStruct() const { return m_struCamera; }
    long GetBeginTime() const { return m_lBegin; }
    long GetEndTime() const { return m_lEnd; }
    // Nothing while the search runs.
    void GetHeatMapData(HeatMapDataStruct& data) const;

private:
    CSearchHeatMapDataCamera* m_pSource;
    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_struCamera;
    long m_lBegin = -1;
    long m_lEnd = -1;
};
} // namespace Tessel
