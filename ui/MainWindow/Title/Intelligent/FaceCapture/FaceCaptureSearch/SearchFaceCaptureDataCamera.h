#pragma once
// The face capture search source of one camera: it asks the camera's storage server or else its device for the
// face capture statistics of one period (remote configuration 3715), on a worker thread of its own.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataParam.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraSearch.h"

#include <DaxoSDK/DaxoFaceCaptureStatistics.h>
#include <Tamber/NonThreadSafe.h>

namespace Tessel
{
class CSearchFaceCaptureDataCamera : public CStatisticsCameraSearch<FaceCaptureDataStruct>,
                                     public Tamber::CNonThreadSafe
{
public:
    CSearchFaceCaptureDataCamera();
    // Waits for a running search, then forgets the camera and the records.
    ~CSearchFaceCaptureDataCamera() override;

    // GUI thread: false with the last error set when the request is refused.
    bool SearchFaceCaptureData(const SearchFaceCaptureDataParam& param);
    void GetFaceCaptureData(FaceCaptureDataStruct& data) const;
    void DisableParams();
    // Whether the storage server keeps the channel's statistics (1290, byte 68).
    bool IsSupportAddInfo(int loginID, unsigned int channel);

    // The worker thread's body.
    void StartSearchEIT(const SearchFaceCaptureDataParamThread& param);
    // One exchange with a device or storage server; false when the login is -1 (no error recorded).
    bool SearchFaceCaptureData(FaceCaptureDataStruct& data, int loginID,
                               const tagDAXO_FACECAPTURE_STATISTICS_COND& condition);

private:
    bool GetStorageServerInfo(int& storageLoginID, unsigned int& storageChannel, const tessel::ICamera* camera);
};
} // namespace Tessel
