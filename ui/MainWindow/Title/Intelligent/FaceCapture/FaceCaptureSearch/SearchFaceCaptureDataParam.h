#pragma once
// The start request of one camera's face capture search, and the worker's own copy of what it needs.

namespace tessel
{
class ICamera;
}

namespace Tessel
{
struct SearchFaceCaptureDataParam
{
    const tessel::ICamera* pCamera = nullptr;
    long lBegin = -1;
    long lEnd = -1;
    int nReportType = 0;
    // Carried along; the search does not read it.
    bool bFlag = false;
};

struct SearchFaceCaptureDataParamThread
{
    int nLoginID = -1;
    int nChannel = -1;
    int nStorageLoginID = -1;
    unsigned int uiStorageChannel = 0xFFFFFFFFu;
    long lBegin = -1;
    long lEnd = -1;
    int nReportType = 0;
    bool bFlag = false;
};
} // namespace Tessel
