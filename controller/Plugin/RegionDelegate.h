#pragma once

#include <PluginAPI/Plugin/IRegion.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CRegionNode;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CRegionDelegate : public IRegion
{
public:
    explicit CRegionDelegate(const Tamber::CScopedRefptr<CRegionNode>& node);
    ~CRegionDelegate() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    std::string GetPluginID() const override;
    unsigned int GetRegionID() const override;
    unsigned int GetAbstractRegionID() const override;
    std::string GetAbstractRegionGUID() const override;
    std::string GetRegionName() const override;
    int GetRegionNo() const override;
    bool IsOnline() const override;
    RegionStruct ToStruct() const override;
    bool RefreshName() override;
    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) override;
    bool RegisterObserver(IRegionObserver* observer) override;
    bool AsyncUnregisterObserver(IRegionObserver* observer) override;
    bool SyncUnregisterObserver(IRegionObserver* observer) override;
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
    Tamber::CScopedRefptr<CRegionNode> m_pNode;
};
} // namespace tessel
