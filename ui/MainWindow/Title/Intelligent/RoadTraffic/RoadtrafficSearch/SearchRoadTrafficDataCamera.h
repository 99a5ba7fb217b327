#pragma once
// The road traffic picture search of one camera: it asks the camera's storage server, or else its device, for the
// traffic pictures of a period on a worker thread of its own.

#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataParam.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraSearch.h"

#include <DaxoSDK/DaxoFindPicture.h>
#include <Tamber/NonThreadSafe.h>

namespace Tessel
{
class CSearchRoadTrafficDataCamera : public CStatisticsCameraSearch<RoadTrafficDataStruct>,
                                     public Tamber::CNonThreadSafe
{
public:
    CSearchRoadTrafficDataCamera();
    ~CSearchRoadTrafficDataCamera() override;

    // GUI thread: false with the last error set when the request is refused.
    bool SearchRoadTrafficData(const SearchRoadTrafficDataParam& param);
    // The worker thread's body.
    void StartSearchEIT(const SearchRoadTrafficDataParamThread& param);
    // One picture search of a device or storage server.
    bool SearchRoadTrafficData(RoadTrafficDataStruct& data, int loginID, const DAXO_FIND_PICTURE_PARAM& condition);
    // Whether the channel captures the pictures of the search type (27 to 29).
    bool IsSupportAbility(int loginID, int channel, int searchType);
    void GetRoadTrafficData(RoadTrafficDataStruct& data) const;
    void DisableParams();
};
} // namespace Tessel
