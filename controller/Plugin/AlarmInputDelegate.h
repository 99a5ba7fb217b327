#pragma once

#include <PluginAPI/Plugin/IAlarmInput.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CAlarmInputNode;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CAlarmInputDelegate : public IAlarmInput
{
public:
    explicit CAlarmInputDelegate(const Tamber::CScopedRefptr<CAlarmInputNode>& node);
    ~CAlarmInputDelegate() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    unsigned int GetAlarmInputID() const override;
    std::string GetAlarmInputName() const override;
    unsigned int GetAbstractAlarmInputID() const override;
    std::string GetAbstractAlarmInputGUID() const override;
    int GetAlarmInputType() const override;
    int GetAlarmInputNo() const override;
    bool IsOnline() const override;
    int GetRelatedChannelNo() const override;
    AlarmInputStruct ToStruct() const override;
    bool RefreshName() override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    bool RegisterObserver(IAlarmInputObserver* observer) override;
    bool AsyncUnregisterObserver(IAlarmInputObserver* observer) override;
    bool SyncUnregisterObserver(IAlarmInputObserver* observer) override;
    std::string GetPluginID() const override;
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
    std::string GetDeviceGUID() const override;

private:
    Tamber::CScopedRefptr<CAlarmInputNode> m_pNode;
};
} // namespace tessel
