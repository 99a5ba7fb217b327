#pragma once

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <string>

namespace tessel
{
// The common head of every node record: the properties of the device that owns the node's element.
struct DeviceElementStruct
{
    DeviceElementStruct() = default;
    DeviceElementStruct(const std::string& pluginId, unsigned int deviceId, int userId, const std::string& deviceName,
                        Device::DeviceCategory category, int companyType, const LoginParam& loginParam, int deviceType,
                        unsigned char charEncodeType, const std::string& sn, const std::string& ipAddress,
                        unsigned short port, int startAChanNo)
        : strPluginID(pluginId), uiDeviceID(deviceId), iUserID(userId), strDeviceName(deviceName),
          eDeviceCategory(category), iCompanyType(companyType), iDeviceType(deviceType),
          byCharEncodeType(charEncodeType), strSN(sn), strIPAddress(ipAddress), usPort(port),
          iStartAChanNo(startAChanNo), stLoginParam(loginParam)
    {
    }

    std::string strPluginID;
    unsigned int uiDeviceID = 0xFFFFFFFF;
    int iUserID = -1;
    std::string strDeviceName;
    Device::DeviceCategory eDeviceCategory = Device::CATEGORY_NONE;
    int iCompanyType = 1;
    int iDeviceType = -1;
    unsigned char byCharEncodeType = 0;
    std::string strSN;
    std::string strIPAddress;
    unsigned short usPort = 0;
    int iStartAChanNo = 0;
    LoginParam stLoginParam;
};
} // namespace tessel
