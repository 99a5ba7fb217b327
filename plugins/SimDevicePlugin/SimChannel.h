#pragma once

#include "plugins/SimDevicePlugin/SimElement.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractChannelObserver.h>

namespace SimDevice
{
// A copy of a video channel of a simulated device.
class CSimChannel final : public CSimElementT<tessel::IAbstractChannel>
{
public:
    using CSimElementT::CSimElementT;

    // Unique among the plug-in's channels: the device ID and the channel number.
    int GetChannelID() const override { return static_cast<int>(m_device->stored.uiID * 1000u + m_data->iNo); }
    std::string GetChannelGUID() const override { return m_data->strGUID; }
    std::string GetChannelName() const override { return m_data->strName; }
    int GetChannelType() const override { return 0; }
    int GetChannelNo() const override { return m_data->iNo; }
    std::string GetStorageServerGUID() const override
    {
        std::lock_guard<std::mutex> lock(m_data->captureMutex);
        return m_data->strStorageServerGUID;
    }
    bool IsEnable() const override { return true; }
    bool IsOnline() const override { return Online(); }
    tessel::AbstractChannelStruct ToStruct() const override
    {
        tessel::AbstractChannelStruct record;
        FillHead(record);
        record.iChannelID = GetChannelID();
        record.strChannelGUID = m_data->strGUID;
        record.iChannelNo = m_data->iNo;
        record.strChannelName = m_data->strName;
        record.bEnable = true;
        record.bOnline = Online();
        return record;
    }
    std::string GetCapturePath() const override
    {
        std::lock_guard<std::mutex> lock(m_data->captureMutex);
        return m_data->strCapturePath;
    }
    // Online only: the manager's thread writes the channel's picture as it is now and reports state 4.
    bool AsynCapture() override;
    bool SetStorageServerGUID(const std::string& guid) override
    {
        std::lock_guard<std::mutex> lock(m_data->captureMutex);
        m_data->strStorageServerGUID = guid;
        return true;
    }
    bool IsNameUpdatable() const override { return true; }
    int GetStartDChanNo() const override { return 1; }
    int GetTalkStartDChanNo() const override { return 1; }
    std::string GetStreamKey() const override { return std::string(); }
    bool SetStreamKey(const std::string&) override { return false; }
    QueltChannelCapability GetQueltChannelCapability() const override { return QueltChannelCapability(); }
    FECPlaceType GetFECPlaceType() const override { return FEC_PLACE_NONE; }
    bool SetFECPlaceType(FECPlaceType) override { return false; }
    KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override { return KestrovaPlayBackStruct(); }
    bool SetKestrovaPlayBackParam(KestrovaPlayBackStruct) override { return false; }
    tessel::IAbstractPTZ* GetAbstractPTZ() const override { return &m_data->ptz; }
    void RegisterObserver(tessel::IAbstractChannelObserver* observer) override
    {
        m_data->channelObservers.Register(observer);
    }
    void UnregisterObserver(tessel::IAbstractChannelObserver* observer) override
    {
        m_data->channelObservers.Unregister(observer);
    }
};
} // namespace SimDevice
