#pragma once
// What the download of an event's linked recordings reports, camera by camera, on one of the library's threads.

#include <Rekmo/CameraRecord.h>

#include <ctime>
#include <string>

namespace Rekmo
{
class CEventDownloaderObserver
{
public:
    // The seven download states are the library's own; anything else is not a state.
    enum StateType : int
    {
        EVENT_DOWNLOAD_STATE_0 = 0,
        EVENT_DOWNLOAD_STATE_1 = 1,
        EVENT_DOWNLOAD_STATE_2 = 2,
        EVENT_DOWNLOAD_STATE_3 = 3,
        EVENT_DOWNLOAD_STATE_4 = 4,
        EVENT_DOWNLOAD_STATE_5 = 5,
        EVENT_DOWNLOAD_STATE_6 = 6,
    };

    struct Param
    {
        StateType eState = EVENT_DOWNLOAD_STATE_0;
        CameraRecord stCamera;
        int iEventDownloadIndex = -1;
        int iEventDownloadPercent = 0;
        int iCurDownloadLinkCameraIndex = 0;
        int iCurDownloadLinkCameraCount = 0;
        std::string strVideoFilePath; // local 8-bit encoding, as are all texts here
        std::time_t tBeginTime = -1;
        std::time_t tEndTime = -1;
        std::string strPictureFilePath;
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    virtual ~CEventDownloaderObserver() = default;
    virtual void UpdateEventDownloadState(const Param& param) = 0;
};
} // namespace Rekmo
