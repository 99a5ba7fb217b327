#pragma once
// The recording schedule page's record of one camera: the current camera and every copy target. A value type.

#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/LoginParam.h>
#include <PluginAPI/Entity/StreamMediaServerStruct.h>

#include <string>

namespace Tessel
{
struct CameraParameterStruct
{
    tessel::CameraStruct stCamera;
    tessel::LoginParam stLoginParam;
    std::string strStorageServerGUID;
    int nStorageServerUserID = -1;
    int nSMSID = -1;
    tessel::StreamMediaServerStruct stStreamMediaServer;
};
} // namespace Tessel
