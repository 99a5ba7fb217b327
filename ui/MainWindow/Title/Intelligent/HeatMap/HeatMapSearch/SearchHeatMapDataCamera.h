#pragma once
// The heat map search source of one camera: it asks the camera's storage server, or else its device, for the heat
// statistics of one period on a worker thread of its own.

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataParam.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraSearch.h"

#include <DaxoSDK/DaxoHeatMap.h>
#include <Tamber/NonThreadSafe.h>

namespace Tessel
{
class CSearchHeatMapDataCamera : public CStatisticsCameraSearch<HeatMapDataStruct>, public Tamber::CNonThreadSafe
{
public:
    // What a camera's device tells of its heat map analysis.
    enum class HeatMapAbility
    {
        Unread,  // neither capability could be read: the code says why
        Absent,  // read, and no heat map analysis
        Present, // the device can be asked
    };
    // The camera's own device only, storage servers aside. Blocks on the device: not on the GUI thread.
    static HeatMapAbility DeviceHeatMapAbility(int loginID, int channel, unsigned int& error);
    // The code of an answer that found no heat map analysis (module 1).
    static constexpr int kErrorNoAnalysis = 23;

    CSearchHeatMapDataCamera();
    ~CSearchHeatMapDataCamera() override;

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
};
} // namespace Tessel
