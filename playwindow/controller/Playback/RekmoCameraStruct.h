#pragma once
// The camera record a playback-library notice carries, as the system's own record.

#include <PluginAPI/Entity/CameraStruct.h>

#include <Rekmo/CameraRecord.h>

#include <any>

namespace OxelPlayWindow
{
// The library carries the whole record that the system handed it; a notice about a camera it was not handed
// that way still names the camera, its login and its channel.
inline tessel::CameraStruct ToCameraStruct(const Rekmo::CameraRecord& record)
{
    if (const tessel::CameraStruct* whole = std::any_cast<tessel::CameraStruct>(&record.anySystemCamera))
    {
        return *whole;
    }
    tessel::CameraStruct camera;
    camera.uiCameraID = record.uCameraID;
    camera.strCameraName = record.strCameraName;
    camera.iUserID = record.iUserID;
    camera.iChannelNo = record.iChannelNo;
    return camera;
}
} // namespace OxelPlayWindow
