#pragma once

#include <PluginAPI/Entity/DeviceElementStruct.h>
#include <PluginAPI/Entity/StreamDefine.h>

#include <string>

namespace tessel
{
// A camera's state for the user interface and the plug-ins. The defaults are those of a camera with no
// channel bound. The stream key is the stream's encryption key: never logged or shown.
struct CameraStruct : DeviceElementStruct
{
    CameraStruct() { iStartAChanNo = 1; }

    std::string strDeviceGUID;
    unsigned int uiGroupID = 0xFFFFFFFF;
    std::string strGroupName;
    unsigned int uiCameraID = 0xFFFFFFFF;
    std::string strCameraName;
    int iChannelID = -1;
    std::string strChannelGUID;
    int iChannelType = 0;
    int iChannelNo = -1;
    Stream::StreamType eStreamType = Stream::MAIN_STREAM;
    Stream::StreamType ePlaybackStreamType = Stream::MAIN_STREAM;
    Stream::ProtocolType eProtocolType = Stream::PROTOCOL_TCP;
    Stream::PreviewMode ePreviewMode = Stream::PREVIEW_NORMAL;
    Stream::RotateType eRotateType = Stream::ROTATE_NORMAL;
    Stream::StreamProtocolType eStreamProtocolType = Stream::STREAM_PROTOCOL_PRIVATE;
    bool bEnable = false;
    bool bOnline = false;
    int iStartDChanNo = 0;
    int iTalkStartDChanNo = 0;
    std::string strStreamKey;
    std::string strStorageServerGUID;
    unsigned char byCharEncode = 0;
    unsigned int uiDoorID = 0xFFFFFFFF;
    unsigned int uiStreamTypeDisplay = 7;
};
} // namespace tessel
