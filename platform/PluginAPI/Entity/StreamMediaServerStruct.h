#pragma once

#include <PluginAPI/Entity/StreamDefine.h>

#include <string>

namespace tessel
{
// What a stream media server hands out, by value. The authentication flag is not part of it.
struct StreamMediaServerStruct
{
    unsigned int uiSMSID = 0xFFFFFFFF;
    std::string strName;
    std::string strAddress;
    unsigned short usPort = 0;
    Stream::ProtocolType eProtocolType = Stream::PROTOCOL_TCP;
};
} // namespace tessel
