#pragma once

#include <PluginAPI/Plugin/IChannelController.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CChannelControllerNode;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CChannelControllerNodeDelegate : public IChannelController
{
public:
    explicit CChannelControllerNodeDelegate(const Tamber::CScopedRefptr<CChannelControllerNode>& node);
    ~CChannelControllerNodeDelegate() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    std::string GetPluginID() const override;
    unsigned int GetChannelControllerID() const override;
    unsigned int GetAbsControllerID() const override;
    std::string GetAbstractControllerGUID() const override;
    std::string GetControllerName() const override;
    int GetControllerNo() const override;
    ChannelControllerStruct ToStruct() const override;
    bool RefreshName() override;
    bool RegisterObserver(IChannelControllerObserver* observer) override;
    bool AsyncUnregisterObserver(IChannelControllerObserver* observer) override;
    bool SyncUnregisterObserver(IChannelControllerObserver* observer) override;
    std::string GetDeviceGUID() const override;
    unsigned int GetDeviceID() const override;
    int GetUserID() const override;
    std::string GetDeviceName() const override;
    Device::DeviceCategory GetDeviceCategoty() const override;
    int GetCompanyType() const override;
    LoginParam GetLoginParam() const override;
    int GetDeviceType() const override;
    unsigned char GetCharEncodeType() const override;
    std::string GetSN() const override;
    std::string GetIPAddress() const override;
    unsigned short GetPort() const override;
    int GetStartAChanNo() const override;
    bool GetMultiStreamProto() const override;
    unsigned char GetSupport2() const override;
    std::string GetSoftwareVersion() const override;

private:
    Tamber::CScopedRefptr<CChannelControllerNode> m_pNode;
};
} // namespace tessel
