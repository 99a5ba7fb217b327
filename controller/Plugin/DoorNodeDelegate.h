#pragma once

#include <PluginAPI/Plugin/IDoor.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CDoorNode;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CDoorNodeDelegate : public IDoor
{
public:
    explicit CDoorNodeDelegate(const Tamber::CScopedRefptr<CDoorNode>& node);
    ~CDoorNodeDelegate() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    std::string GetPluginID() const override;
    unsigned int GetDoorID() const override;
    unsigned int GetAbstractDoorID() const override;
    std::string GetAbstractDoorGUID() const override;
    std::string GetDoorName() const override;
    int GetDoorNo() const override;
    DoorStruct ToStruct() const override;
    bool RefreshName() override;
    bool IsOnline() const override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    bool RegisterObserver(IDoorObserver* observer) override;
    bool AsyncUnregisterObserver(IDoorObserver* observer) override;
    bool SyncUnregisterObserver(IDoorObserver* observer) override;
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
    Tamber::CScopedRefptr<CDoorNode> m_pNode;
};
} // namespace tessel
