#pragma once

#include <PluginAPI/Entity/CameraStruct.h>

#include <string>

namespace tessel
{
// A cloud camera's state: the camera's record and the cloud account of its channel.
struct QueltCameraStruct : CameraStruct
{
    QueltCameraStruct() = default;
    explicit QueltCameraStruct(const CameraStruct& camera) : CameraStruct(camera) {}

    int iQueltAccountID = -1;
    std::string strAccountName;
    std::string strDeviceInfo;
    bool bEncrypt = false;
};
} // namespace tessel
