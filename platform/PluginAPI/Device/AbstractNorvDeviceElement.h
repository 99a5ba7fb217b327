#pragma once

#include <PluginAPI/Device/AbstractDeviceElement.h>
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <string>

namespace tessel
{
// The properties of the device that owns an element. The resource nodes implement the same queries in
// the same places and forward them to their bound element.
class IAbstractNorvDeviceElement : public IAbstractDeviceElement
{
public:
    ~IAbstractNorvDeviceElement() override = default;

    virtual unsigned int GetDeviceID() const = 0;
    virtual int GetUserID() const = 0;
    virtual std::string GetDeviceName() const = 0;
    virtual Device::DeviceCategory GetDeviceCategoty() const = 0;
    virtual int GetCompanyType() const = 0;
    virtual LoginParam GetLoginParam() const = 0;
    virtual int GetDeviceType() const = 0;
    virtual unsigned char GetCharEncodeType() const = 0;
    virtual std::string GetSN() const = 0;
    virtual std::string GetIPAddress() const = 0;
    virtual unsigned short GetPort() const = 0;
    virtual int GetStartAChanNo() const = 0;
    virtual bool GetMultiStreamProto() const = 0;
    virtual unsigned char GetSupport2() const = 0;
    virtual std::string GetSoftwareVersion() const = 0;
    virtual std::string GetDeviceGUID() const = 0;
};
} // namespace tessel
