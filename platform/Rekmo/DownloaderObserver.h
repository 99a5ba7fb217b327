#pragma once
// What a file download reports, on one of the library's threads.

#include <Rekmo/CameraRecord.h>

#include <ctime>
#include <string>

namespace Rekmo
{
class CDownloaderObserver
{
public:
    // The seven download states are the library's own; anything else is not a state.
    enum StateType : int
    {
        DOWNLOAD_STATE_0 = 0,
        DOWNLOAD_STATE_1 = 1,
        DOWNLOAD_STATE_2 = 2,
        DOWNLOAD_STATE_3 = 3,
        DOWNLOAD_STATE_4 = 4,
        DOWNLOAD_STATE_5 = 5,
        DOWNLOAD_STATE_6 = 6,
    };

    struct Param
    {
        StateType eState = DOWNLOAD_STATE_0;
        CameraRecord stCamera;
        int iDownloadFileIndex = -1;
        int iDownloadPercent = -1;
        std::string strVideoFileName; // local 8-bit encoding, as are all texts here
        std::string strVideoFilePath;
        std::time_t tBeginTime = -1;
        std::time_t tEndTime = -1;
        std::string strPictureFileName;
        std::string strPictureFilePath;
        int iErrorModule = 0;
        int iErrorCode = 0;
    };

    virtual ~CDownloaderObserver() = default;
    virtual void UpdateDownloadState(const Param& param) = 0;
};
} // namespace Rekmo
