#pragma once
// Fake channels (see FakeDeviceManager.h). CFakeChannel is a plain channel, CFakeQueltChannel a cloud
// channel; both answer from a FakeChannelData that all copies of the channel share.

#include "tests/fakes/FakeElement.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractChannelObserver.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace tessel::test
{
struct FakeChannelData : FakeElementData<AbstractQueltChannelStruct>
{
    // Tells every registered observer the state (on the calling thread).
    void Report(int state)
    {
        IAbstractChannelObserver::Param param;
        param.iState = state;
        observers.Notify(&IAbstractChannelObserver::UpdateChannelState, param);
    }

    CFakeObserverList<IAbstractChannelObserver> observers;

    bool bNameUpdatable = true;
    std::string strCapturePath;
    bool bCaptureAnswer = true;
    std::atomic<int> iCaptureCount{0};
    bool bSetStorageServerAnswer = true; // a true answer also stores the GUID in the record
    std::string strStreamKey;            // SetStreamKey stores the key here on a true answer
    bool bSetStreamKeyAnswer = true;
    IAbstractChannel::QueltChannelCapability stCapability;
    IAbstractChannel::FECPlaceType eFECPlaceType = IAbstractChannel::FEC_PLACE_NONE;
    bool bSetFECPlaceTypeAnswer = true;
    IAbstractChannel::KestrovaPlayBackStruct stKestrova;
    bool bSetKestrovaAnswer = true;
    // SetEvent stores the linkage and answers bEventAnswer; GetEvent answers it for stored event types.
    std::map<int, TriggerActionStruct> mapEvents;
    bool bEventAnswer = true;
    IAbstractPTZ* pPTZ = nullptr;
    // The cloud part, answered by cloud channels only (account, device information and encryption flag
    // are those of stRecord).
    std::int64_t llOpenQueltUserID = -1;

    mutable std::mutex mutex; // guards the texts and the map that the setters change
};

template <class I> class CFakeChannelT : public CFakeElementT<I, FakeChannelData>
{
    using Base = CFakeElementT<I, FakeChannelData>;

public:
    using Base::Base;

    int GetChannelID() const override { return Data().stRecord.iChannelID; }
    std::string GetChannelGUID() const override { return Data().stRecord.strChannelGUID; }
    std::string GetChannelName() const override { return Data().stRecord.strChannelName; }
    int GetChannelType() const override { return Data().stRecord.iChannelType; }
    int GetChannelNo() const override { return Data().stRecord.iChannelNo; }
    std::string GetStorageServerGUID() const override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        return Data().stRecord.strStorageServerGUID;
    }
    bool IsEnable() const override { return Data().stRecord.bEnable; }
    bool IsOnline() const override { return Data().stRecord.bOnline; }
    AbstractChannelStruct ToStruct() const override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        return Data().stRecord;
    }
    std::string GetCapturePath() const override { return Data().strCapturePath; }
    bool AsynCapture() override
    {
        ++Data().iCaptureCount;
        return Data().bCaptureAnswer;
    }
    bool SetStorageServerGUID(const std::string& guid) override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        if (Data().bSetStorageServerAnswer)
        {
            Data().stRecord.strStorageServerGUID = guid;
        }
        return Data().bSetStorageServerAnswer;
    }
    bool IsNameUpdatable() const override { return Data().bNameUpdatable; }
    int GetStartDChanNo() const override { return Data().stRecord.iStartDChanNo; }
    int GetTalkStartDChanNo() const override { return Data().stRecord.iTalkStartDChanNo; }
    std::string GetStreamKey() const override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        return Data().strStreamKey;
    }
    bool SetStreamKey(const std::string& key) override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        if (Data().bSetStreamKeyAnswer)
        {
            Data().strStreamKey = key;
        }
        return Data().bSetStreamKeyAnswer;
    }
    IAbstractChannel::QueltChannelCapability GetQueltChannelCapability() const override { return Data().stCapability; }
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override { return Data().eFECPlaceType; }
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) override
    {
        Data().eFECPlaceType = type;
        return Data().bSetFECPlaceTypeAnswer;
    }
    IAbstractChannel::KestrovaPlayBackStruct GetKestrovaPlayBackParam() const override { return Data().stKestrova; }
    bool SetKestrovaPlayBackParam(IAbstractChannel::KestrovaPlayBackStruct param) override
    {
        if (Data().bSetKestrovaAnswer)
        {
            Data().stKestrova = param;
        }
        return Data().bSetKestrovaAnswer;
    }
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        auto it = Data().mapEvents.find(type);
        if (it == Data().mapEvents.end() || !Data().bEventAnswer)
        {
            return false;
        }
        action = it->second;
        return true;
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override
    {
        std::lock_guard<std::mutex> lock(Data().mutex);
        if (Data().bEventAnswer)
        {
            Data().mapEvents[type] = action;
        }
        return Data().bEventAnswer;
    }
    IAbstractPTZ* GetAbstractPTZ() const override { return Data().pPTZ; }
    void RegisterObserver(IAbstractChannelObserver* observer) override { Data().observers.Register(observer); }
    void UnregisterObserver(IAbstractChannelObserver* observer) override { Data().observers.Unregister(observer); }

protected:
    FakeChannelData& Data() const { return *this->m_data; }
};

class CFakeChannel : public CFakeChannelT<IAbstractChannel>
{
public:
    using CFakeChannelT::CFakeChannelT;
};
} // namespace tessel::test
