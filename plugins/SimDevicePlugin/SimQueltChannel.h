#pragma once

#include "logical/Device/AbstractQueltChannel.h"
#include "plugins/SimDevicePlugin/SimQueltData.h"

#include <QueltOpenSDKComm/Sim.h>

#include <memory>
#include <string>

namespace SimDevice
{
// A copy of a video channel of a simulated cloud device. The cloud service holds the device's stream key
// (QueltOpenSDKComm/Sim.h); the channel only checks a key against it.
class CSimQueltChannel final : public tessel::IAbstractQueltChannel
{
public:
    explicit CSimQueltChannel(std::shared_ptr<QueltChannelData> data) : m_data(std::move(data)) {}

    std::string GetPluginID() const override { return kQueltPluginID; }
    unsigned int GetDeviceID() const override { return Record().uiDeviceID; }
    // Cloud devices are not logged in to.
    int GetUserID() const override { return -1; }
    std::string GetDeviceName() const override { return Record().strDeviceName; }
    tessel::Device::DeviceCategory GetDeviceCategoty() const override { return tessel::Device::QUELT_DEVICE; }
    int GetCompanyType() const override { return Record().iCompanyType; }
    tessel::LoginParam GetLoginParam() const override { return tessel::LoginParam(); }
    int GetDeviceType() const override { return -1; }
    unsigned char GetCharEncodeType() const override { return 0; }
    std::string GetSN() const override { return Record().strSN; }
    std::string GetIPAddress() const override { return std::string(); }
    unsigned short GetPort() const override { return 0; }
    int GetStartAChanNo() const override { return 1; }
    bool GetMultiStreamProto() const override { return false; }
    unsigned char GetSupport2() const override { return 0; }
    std::string GetSoftwareVersion() const override { return std::string(); }
    std::string GetDeviceGUID() const override { return std::string(); }

    int GetChannelID() const override { return Record().iChannelID; }
    // Cloud channels are known by their ID alone.
    std::string GetChannelGUID() const override { return std::string(); }
    std::string GetChannelName() const override { return Record().strChannelName; }
    int GetChannelType() const override { return 0; }
    int GetChannelNo() const override { return Record().iChannelNo; }
    std::string GetStorageServerGUID() const override { return std::string(); }
    bool IsEnable() const override { return Record().bEnable; }
    bool IsOnline() const override { return Record().bOnline; }
    tessel::AbstractChannelStruct ToStruct() const override { return Record(); }
    std::string GetCapturePath() const override
    {
        std::lock_guard<std::mutex> lock(m_data->captureMutex);
        return m_data->strCapturePath;
    }
    // The picture comes on the manager's capture thread, reported as state 4.
    bool AsynCapture() override;
    bool SetStorageServerGUID(const std::string&) override { return false; }
    bool IsNameUpdatable() const override { return true; }
    int GetStartDChanNo() const override { return 1; }
    int GetTalkStartDChanNo() const override { return 1; }
    std::string GetStreamKey() const override
    {
        std::lock_guard<std::mutex> lock(m_data->keyMutex);
        return m_data->strStreamKey;
    }
    bool SetStreamKey(const std::string& key) override
    {
        std::lock_guard<std::mutex> lock(m_data->keyMutex);
        m_data->strStreamKey = key;
        return true;
    }
    QueltChannelCapability GetQueltChannelCapability() const override
    {
        QueltChannelCapability capability;
        capability.bSupportBalance = true;
        capability.bSupportHighDefinition = true;
        return capability;
    }
    FECPlaceType GetFECPlaceType() const override { return FEC_PLACE_NONE; }
    bool SetFECPlaceType(FECPlaceType) override { return false; }
    KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override { return KestrovaPlayBackStruct(); }
    bool SetKestrovaPlayBackParam(KestrovaPlayBackStruct) override { return false; }
    bool GetEvent(tessel::TriggerActionStruct& action, tessel::Event::EventType type) const override
    {
        return m_data->events.Read(type, action);
    }
    bool SetEvent(tessel::Event::EventType type, const tessel::TriggerActionStruct& action) override
    {
        return m_data->events.Set(type, action);
    }
    tessel::IAbstractPTZ* GetAbstractPTZ() const override { return &m_data->ptz; }
    void RegisterObserver(tessel::IAbstractChannelObserver* observer) override { m_data->observers.Register(observer); }
    void UnregisterObserver(tessel::IAbstractChannelObserver* observer) override
    {
        m_data->observers.Unregister(observer);
    }

    int GetQueltAccountID() const override { return Record().iQueltAccountID; }
    std::string GetAccountName() const override { return Record().strAccountName; }
    std::string GetDeviceInfo() const override { return Record().strDeviceInfo; }
    std::int64_t GetOpenQueltUserID() const override { return -1; }
    bool IsEncrypt() const override { return Record().bEncrypt; }
    bool IsStreamKeyCorrect(const std::string& key) const override
    {
        return QueltSim::IsStreamKeyCorrect(Record().strSN, key);
    }

private:
    const tessel::AbstractQueltChannelStruct& Record() const { return m_data->record; }

    std::shared_ptr<QueltChannelData> m_data;
};
} // namespace SimDevice
