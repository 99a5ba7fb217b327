#pragma once

#include <PluginAPI/Entity/StreamDefine.h>
#include <PluginAPI/Entity/StreamMediaServerStruct.h>

#include <cstdint>
#include <string>

namespace tessel
{
class IStreamMediaServerObserver;

// One stream media server as plug-ins see it. Plug-ins built apart rely on this slot order.
class IStreamMediaServer
{
public:
    virtual ~IStreamMediaServer() = default;
    virtual unsigned int GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetLoginAddress() const = 0;
    virtual std::uint16_t uLoginPort() const = 0;
    virtual Stream::ProtocolType GetProtocolType() const = 0;
    virtual StreamMediaServerStruct ToStruct() const = 0;
    virtual bool RegisterObserver(IStreamMediaServerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IStreamMediaServerObserver* observer) = 0;
};
} // namespace tessel
