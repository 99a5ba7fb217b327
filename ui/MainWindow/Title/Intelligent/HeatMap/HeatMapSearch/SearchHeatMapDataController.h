#pragma once
// The heat map search controller of one camera, pooled by the heat map search manager.

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchController.h"
#include <PluginAPI/Entity/CameraStruct.h>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CSearchHeatMapDataCamera;

class CSearchHeatMapDataController : public CStatisticsSearchController
{
    Q_OBJECT

public:
    explicit CSearchHeatMapDataController(QObject* parent = nullptr);
    ~CSearchHeatMapDataController() override;

    QString GetSearchFailedUiInfo() const override;

    // False without a signal for a null camera; a refused start shows its box and emits Start, Failed and
    // Complete before returning false.
    bool SearchHeatMapData(const tessel::ICamera* camera, long begin, long end, int reportType);

    // Nothing while the search runs.
    void GetHeatMapData(HeatMapDataStruct& data) const;

    // True: a failure is handed on by SignalSearchError instead of its own error box (false at construction).
    void SetGatherErrors(bool gather) { m_bGatherErrors = gather; }

signals:
    void SignalSearchError(unsigned int cameraID, const QString& cameraName, const QString& errorText,
                           unsigned int module, unsigned int code);

protected:
    void ShowSearchError(unsigned int cameraID, const QString& cameraName, const QString& errorText,
                         unsigned int module, unsigned int code, QWidget* parent) override;

private:
    CSearchHeatMapDataCamera* m_pSource;
    bool m_bGatherErrors = false;
};
} // namespace Tessel
