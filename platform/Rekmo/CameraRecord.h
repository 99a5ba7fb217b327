#pragma once
// The values of a system camera the library reads and reports, and the wide-angle playback values, in the
// field names of the system's own records. The library never includes the system: a reader installed by
// whoever hands it cameras (RekmoSim::SetCameraReader) fills the camera values.

#include <any>
#include <string>

namespace Rekmo
{
struct CameraRecord
{
    unsigned int uCameraID = 0xFFFFFFFF;
    std::string strCameraName; // local 8-bit encoding
    int iUserID = -1;          // login handle
    int iChannelNo = 0;
    // The system's whole camera record as the reader gave it; the library only carries it to its observers.
    std::any anySystemCamera;
};

struct KestrovaPlayBackParam
{
    int iExpanded = 0; // non-zero: the wide-angle view is expanded
    int iDisplayMode = 0;
    int iCorrectMode = 0;
};
} // namespace Rekmo
