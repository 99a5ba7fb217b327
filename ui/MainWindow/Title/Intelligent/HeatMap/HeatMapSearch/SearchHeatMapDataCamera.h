#pragma once
// The heat map search source of one camera: it asks the camera's storage server, or else its device, for the heat
// statistics of one period on a worker thread of its own.

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataParam.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <DaxoSDK/DaxoHeatMap.h>
#include <Tamber/NonThreadSafe.h>

namespace Tessel
{
class CSearchHeatMapDataCamera : public CIntelligentSearchData, public Tamber::CNonThreadSafe
{
public:
    CSearchHeatMapDataCamera();
    ~CSearchHeatMapDataCamera() override;
    void ClearData() override;

    // GUI thread: false with the last error set when the request is refused.
    bool SearchHeatMapData(const SearchHeatMapDataParam& param);
    // The worker thread's body.
    void StartSearchEIT(const SearchHeatMapDataParamThread& param);
    // One query of a device or storage server.
    bool SearchHeatMapData(HeatMapDataStruct& data, int loginID, const tagDAXO_HEATMAP_QUERY_COND& condition);
    bool GetStorageServerInfo(int& storageLoginID, unsigned int& storageChannel, bool& storageFlag,
                              const tessel::ICamera* camera);
    // Whether the storage server keeps the channel's statistics (1290, byte 68).
    bool IsSupportAddInfo(int loginID, int channel);
    void GetHeatMapData(HeatMapDataStruct& data) const;
    void DisableParams();

private:
    tagDAXO_HEATMAP_QUERY_COND Condition(const SearchHeatMapDataParamThread& param, unsigned int channel) const;

    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_struCamera;
    HeatMapDataStruct m_struResult;
};
} // namespace Tessel
