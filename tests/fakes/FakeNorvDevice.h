#pragma once

#include "logical/Device/AbstractSlave.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>

#include <Quarro/SQlite3Error.h>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
// One device of a CFakeNorvDeviceManager, shared by the manager and every copy of the device.
struct FakeNorvDeviceData
{
    AbstractNorvDeviceStruct stRecord; // stRecord.iUserID is the login ID
    // Element records that device copies answer by number.
    std::map<unsigned int, AbstractAlarmInputStruct> mapAlarmInputs;
    std::map<unsigned int, AbstractACSDoorStruct> mapDoors;
    std::map<unsigned int, AbstractACSCardReaderStruct> mapCardReaders;
    std::map<unsigned int, AbstractRegionStruct> mapRegions;
    // The manager's lists of the device.
    std::vector<AbstractAlarmInputStruct> vecWirelessAlarmInputs;
    std::vector<AbstractAlarmInputStruct> vecHelpAlarmInputs;
    std::vector<AbstractDecodeOutputStruct> vecDecodeOutputs;
    // What device copies answer of the device's slaves and of its own slave part (null: no slave).
    std::vector<std::string> vecSlaveDeviceGUIDs;
    std::shared_ptr<IAbstractSlave> pSlave;
    // Copies answer ToStruct with false, leaving the record as it was.
    bool bKeepsNoRecord = false;
    // The linkage of the device's own events that GetEvent answers; set before the copies are used.
    std::map<int, TriggerActionStruct> mapEvents;

    // Login answers iLoginAnswer, or -1 when bLoginFails; when loginGate is valid it first waits for it, so a test
    // can hold a login in progress. Set them before the login starts.
    std::atomic<int> iLoginAnswer{1};
    std::atomic<bool> bLoginFails{false};
    std::shared_future<void> loginGate;
    std::atomic<int> iLoginCount{0};
    std::atomic<int> iLogoutCount{0};
    std::atomic<int> iRefreshCount{0};
    // RefreshDevice counts here and then runs onRefresh when set (set before the copies are used).
    std::atomic<int> iDeviceRefreshCount{0};
    std::function<void()> onRefresh;
    int iLoginAccess = 1;
    // The intercom and talk abilities copies answer (none by default); set them before the copies are used.
    std::vector<unsigned char> vecIntercomAbility;
    bool bWorkStatusAbilityRead = false;
    int iWorkStatusAbility = 0;
    std::string strVoiceTalkAbility;
    unsigned int uiVoiceTalkChannels = 0;
    bool bProxyWebConfig = false;
    // Arming: what the copies answer; SetArmed keeps the request and, unless it is to fail (bArmFails) or to
    // throw (bArmThrows, a database error), sets bArmed to it. Every call counts.
    bool bArmRequested = false;
    bool bArmed = false;
    int iArmErrorModule = 0; // 0: no error
    int iArmErrorCode = 0;
    bool bArmFails = false;
    bool bArmThrows = false;
    std::vector<bool> vecSetArmedCalls;
    // Access-control lists: copies answer the zones and alarm inputs, the manager the rest by device GUID.
    NumberedNames vecZones;
    NumberedNames vecAlarmInputNames;
    NumberedNames vecACSAlarmInputNames;
    NumberedNames vecACSCaseAlarmInputNames;
    NumberedNames vecACSDoorNames;
    NumberedNames vecACSCardReaderNames;
    // Observers of the device's own reports, registered through any copy; a test reports with
    // observers.Notify(&IAbstractNorvDeviceObserver::UpdateAbstractNorvDeviceState, param).
    CFakeObserverList<IAbstractNorvDeviceObserver> deviceObservers;
};

class CFakeNorvDevice final : public IAbstractNorvDevice
{
public:
    explicit CFakeNorvDevice(std::shared_ptr<FakeNorvDeviceData> data) : m_data(std::move(data)) {}

    std::string GetPluginID() const override { return m_data->stRecord.strPluginID; }
    int Login() override
    {
        ++m_data->iLoginCount;
        if (m_data->loginGate.valid())
        {
            m_data->loginGate.wait();
        }
        return m_data->bLoginFails ? -1 : m_data->iLoginAnswer.load();
    }
    bool Logout() override
    {
        ++m_data->iLogoutCount;
        return true;
    }
    void RefreshOnlineState() override { ++m_data->iRefreshCount; }
    void RegisterDeviceObserver(IAbstractNorvDeviceObserver* observer) override
    {
        m_data->deviceObservers.Register(observer);
    }
    void UnregisterDeviceObserver(IAbstractNorvDeviceObserver* observer) override
    {
        m_data->deviceObservers.Unregister(observer);
    }
    int GetLoginAccess() const override { return m_data->iLoginAccess; }
    void RefreshDevice() override
    {
        ++m_data->iDeviceRefreshCount;
        if (m_data->onRefresh)
        {
            m_data->onRefresh();
        }
    }
    void GetSlaveDeviceGUIDs(std::vector<std::string>& guids) const override { guids = m_data->vecSlaveDeviceGUIDs; }
    const IAbstractSlave* GetSlave() const override { return m_data->pSlave.get(); }
    bool ToStruct(AbstractNorvDeviceStruct& record) const override
    {
        if (m_data->bKeepsNoRecord)
        {
            return false;
        }
        record = m_data->stRecord;
        return true;
    }
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        auto it = m_data->mapEvents.find(type);
        if (it == m_data->mapEvents.end())
        {
            return false;
        }
        action = it->second;
        return true;
    }
    bool GetAlarmInputStructByNo(AbstractAlarmInputStruct& record, unsigned int inputNo) const override
    {
        return Find(m_data->mapAlarmInputs, inputNo, record);
    }
    bool GetDoorStructByNo(AbstractACSDoorStruct& record, unsigned int doorNo) const override
    {
        return Find(m_data->mapDoors, doorNo, record);
    }
    bool GetCardReaderStructByNo(AbstractACSCardReaderStruct& record, unsigned int readerNo) const override
    {
        return Find(m_data->mapCardReaders, readerNo, record);
    }
    bool GetZoneList(NumberedNames& zones) const override
    {
        zones = m_data->vecZones;
        return !zones.empty();
    }
    bool GetAlarmInputList(NumberedNames& inputs) const override
    {
        inputs = m_data->vecAlarmInputNames;
        return !inputs.empty();
    }
    bool GetRegionStructByNo(AbstractRegionStruct& record, unsigned int regionNo) const override
    {
        return Find(m_data->mapRegions, regionNo, record);
    }
    bool GetIntercomDeviceAbility(std::vector<unsigned char>& ability) const override
    {
        if (m_data->vecIntercomAbility.empty())
        {
            return false;
        }
        ability = m_data->vecIntercomAbility;
        return true;
    }
    bool GetIntercomDeviceWorkStatusAbility(int& ability) const override
    {
        ability = m_data->iWorkStatusAbility;
        return m_data->bWorkStatusAbilityRead;
    }
    std::string GetVoiceTalkAbility() const override { return m_data->strVoiceTalkAbility; }
    bool IsSupportProxyWebConfig() const override { return m_data->bProxyWebConfig; }
    unsigned int GetVoiceTalkChannelNum() const override { return m_data->uiVoiceTalkChannels; }
    bool IsArmRequested() const override { return m_data->bArmRequested; }
    bool IsArmed() const override { return m_data->bArmed; }
    bool HasArmError() const override { return m_data->iArmErrorModule != 0; }
    void GetArmError(int& module, int& code) const override
    {
        module = m_data->iArmErrorModule;
        code = m_data->iArmErrorCode;
    }
    bool SetArmed(bool armed) override
    {
        m_data->vecSetArmedCalls.push_back(armed);
        if (m_data->bArmThrows)
        {
            throw Quarro::CSQlite3Error(14, "unable to open database file");
        }
        if (m_data->bArmFails)
        {
            return false;
        }
        m_data->bArmRequested = armed;
        m_data->bArmed = armed;
        return true;
    }

private:
    // An unknown number leaves a trace in the record, as a careless plug-in would.
    template <class Record>
    static bool Find(const std::map<unsigned int, Record>& records, unsigned int no, Record& record)
    {
        auto it = records.find(no);
        if (it == records.end())
        {
            record.strPluginID = "partial";
            return false;
        }
        record = it->second;
        return true;
    }

    std::shared_ptr<FakeNorvDeviceData> m_data;
};
} // namespace tessel::test
