#pragma once

#include <PluginAPI/Plugin/IAlarmOutput.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CAlarmOutputNode;

// Holds one reference on its node, so the node outlives its deletion for as long as this copy lives and
// keeps answering from the invalidated node (its stored values, device defaults).
class CAlarmOutputNodeDelegate : public IAlarmOutput
{
public:
    explicit CAlarmOutputNodeDelegate(const Tamber::CScopedRefptr<CAlarmOutputNode>& node);
    ~CAlarmOutputNodeDelegate() override;

    unsigned int GetGroupID() const override;
    std::string GetGroupName() const override;
    std::string GetPluginID() const override;
    unsigned int GetAlarmOutputID() const override;
    std::string GetAbstractAlarmOutputGUID() const override;
    std::string GetAlarmOutputName() const override;
    int GetAlarmOutputNo() const override;
    AlarmOutputStruct ToStruct() const override;
    bool RefreshName() override;
    bool IsOnline() const override;
    bool IsOpened() const override;
    bool SetOpened(bool open) override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    bool RegisterObserver(IAlarmOutputObserver* observer) override;
    bool AsyncUnregisterObserver(IAlarmOutputObserver* observer) override;
    bool SyncUnregisterObserver(IAlarmOutputObserver* observer) override;
    std::string GetDeviceGUID() const override;
    unsigned int GetAbstractAlarmOutputID() const override;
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
    Tamber::CScopedRefptr<CAlarmOutputNode> m_pNode;
};
} // namespace tessel
