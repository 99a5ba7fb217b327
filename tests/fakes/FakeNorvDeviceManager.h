#pragma once

#include "tests/fakes/FakeACSCardReader.h"
#include "tests/fakes/FakeACSDoor.h"
#include "tests/fakes/FakeAlarmInput.h"
#include "tests/fakes/FakeAlarmOutput.h"
#include "tests/fakes/FakeChannel.h"
#include "tests/fakes/FakeController.h"
#include "tests/fakes/FakeDeviceManager.h"
#include "tests/fakes/FakeNorvDevice.h"
#include "tests/fakes/FakeObserverList.h"
#include "tests/fakes/FakeRegion.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// A fake manager of the maker's devices (see FakeDeviceManager.h). Add a device first and fill its
// record: its elements take their device properties from it when they are added.
class CFakeNorvDeviceManager final : public IAbstractNorvDeviceManager, public CFakeDeviceManager
{
public:
    explicit CFakeNorvDeviceManager(const std::string& pluginId, int managerType = 0);
    ~CFakeNorvDeviceManager() override;

    std::shared_ptr<FakeNorvDeviceData> AddDevice(const std::string& deviceGuid, int loginId);
    // The data of a device added before; null for an unknown GUID.
    std::shared_ptr<FakeNorvDeviceData> Device(const std::string& deviceGuid) const { return DeviceByGUID(deviceGuid); }
    std::shared_ptr<FakeChannelData> AddChannel(const std::string& deviceGuid, const std::string& channelGuid,
                                                int channelNo);
    std::shared_ptr<FakeAlarmInputData> AddAlarmInput(const std::string& deviceGuid, const std::string& inputGuid,
                                                      int inputNo);
    std::shared_ptr<FakeRegionData> AddRegion(const std::string& deviceGuid, const std::string& regionGuid,
                                              int regionNo);
    // Alarm outputs and doors start online; fill the records for names and the rest.
    std::shared_ptr<FakeAlarmOutputData> AddAlarmOutput(const std::string& deviceGuid, const std::string& outputGuid,
                                                        int outputNo);
    std::shared_ptr<FakeControllerData> AddController(const std::string& deviceGuid, const std::string& controllerGuid,
                                                      int controllerNo);
    std::shared_ptr<FakeACSDoorData> AddDoor(const std::string& deviceGuid, const std::string& doorGuid, int doorNo);
    std::shared_ptr<FakeACSCardReaderData> AddCardReader(const std::string& deviceGuid, const std::string& readerGuid,
                                                         int readerNo);
    // Takes the device and its elements out of the world; copies already handed out stay valid.
    void RemoveDevice(const std::string& deviceGuid);
    // Reports a state (IAbstractNorvDeviceManagerObserver::State) about the device to the observers, on the calling
    // thread.
    void ReportDevice(int state, const std::string& deviceGuid);
    std::size_t ObserverCount() const { return m_observers.Count(); }
    // Reports a device's own state (arming: 15, 16 with the error, 3) to the device observers, on the calling thread.
    void ReportDeviceState(const std::string& deviceGuid, int state, int errorModule = 0, int errorCode = 0);
    std::size_t DeviceObserverCount() const { return m_deviceObservers.Count(); }
    // What GetDeviceCountList and GetOverviewLayoutFlag answer (no entries and true until set).
    void SetDeviceCounts(const std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts);
    void SetOverviewLayoutFlag(bool flag);

    int GetManagerType() const override { return ManagerType(); }
    std::string GetPluginID() const override { return PluginID(); }

    bool GetDeviceStructByGUID(AbstractNorvDeviceStruct& record, const std::string& deviceGuid) override;
    bool GetDeviceStructs(std::vector<AbstractNorvDeviceStruct>& records) override;
    bool GetDeviceStructForLoginID(AbstractNorvDeviceStruct& record, int loginId) override;
    IAbstractNorvDevice* CreateDeviceCopy(const std::string& deviceGuid) override;
    void RegisterObserver(IAbstractNorvDeviceManagerObserver* observer) override;
    void UnregisterObserver(IAbstractNorvDeviceManagerObserver* observer) override;
    void RegisterDeviceObserver(IAbstractNorvDeviceObserver* observer) override
    {
        m_deviceObservers.Register(observer);
    }
    void UnregisterDeviceObserver(IAbstractNorvDeviceObserver* observer) override
    {
        m_deviceObservers.Unregister(observer);
    }
    void DestroyDeviceCopy(IAbstractNorvDevice* device) override;
    bool GetChannelStruct(AbstractChannelStruct& record, unsigned int channelNo, int loginId) override;
    bool GetChannelStructsByDeviceGUID(std::vector<AbstractChannelStruct>& records,
                                       const std::string& deviceGuid) override;
    bool GetChannelStructs(std::vector<AbstractChannelStruct>& records, int loginId) override;
    IAbstractChannel* CreateChannelCopy(const std::string& channelGuid) override;
    bool CreateChannelCopysForListing(std::vector<IAbstractChannel*>& channels, const std::string& deviceGuid) override;
    bool CreateChannelCopys(std::vector<IAbstractChannel*>& channels, const std::string& deviceGuid) override;
    bool DestroyChannelCopy(const IAbstractChannel* channel) override;
    bool GetAlarmInputStruct(AbstractAlarmInputStruct& record, unsigned int inputNo, int loginId) override;
    bool GetAllAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) override;
    bool GetWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) override;
    bool GetHelpAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) override;
    IAbstractAlarmInput* FindAlarmInputByGUID(const std::string& alarmInputGuid) override;
    bool CreateAlarmInputCopys(std::vector<IAbstractAlarmInput*>& inputs, const std::string& deviceGuid) override;
    bool DestroyAlarmInputCopy(const IAbstractAlarmInput* input) override;
    bool GetDecodeOutputStruct(AbstractDecodeOutputStruct& record, unsigned int outputNo, int loginId) override;
    bool GetDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& records, int loginId) override;
    bool DestroyDecodeOutputCopy(const IAbstractDecodeOutput* output) override;
    bool GetDeviceCountList(std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts) override;
    bool GetOverviewLayoutFlag() override;
    IAbstractACSDoor* FindDoorByGUID(const std::string& doorGuid) override;
    bool CreateDoorCopys(std::vector<IAbstractACSDoor*>& doors, const std::string& deviceGuid, int reserved) override;
    bool DestroyDoorCopy(IAbstractACSDoor* door) override;
    IAbstractACSCardReader* FindCardReaderByGUID(const std::string& cardReaderGuid) override;
    bool DestroyCardReaderCopy(IAbstractACSCardReader* reader) override;
    bool GetACSDoorStructByGUID(AbstractACSDoorStruct& record, const std::string& doorGuid) override;
    bool GetACSAlarmInputNames(NumberedNames& names, const std::string& deviceGuid) override
    {
        return ListOf(&FakeNorvDeviceData::vecACSAlarmInputNames, names, deviceGuid);
    }
    bool GetACSCaseAlarmInputNames(NumberedNames& names, const std::string& deviceGuid) override
    {
        return ListOf(&FakeNorvDeviceData::vecACSCaseAlarmInputNames, names, deviceGuid);
    }
    bool GetACSDoorNames(NumberedNames& names, const std::string& deviceGuid) override
    {
        return ListOf(&FakeNorvDeviceData::vecACSDoorNames, names, deviceGuid);
    }
    bool GetACSCardReaderNames(NumberedNames& names, const std::string& deviceGuid) override
    {
        return ListOf(&FakeNorvDeviceData::vecACSCardReaderNames, names, deviceGuid);
    }
    IAbstractController* FindControllerByGUID(const std::string& controllerGuid) override;
    bool CreateControllerCopys(std::vector<IAbstractController*>& controllers, const std::string& deviceGuid) override;
    bool DestroyControllerCopy(IAbstractController* controller) override;
    bool GetRegionStruct(AbstractRegionStruct& record, unsigned int regionNo, int loginId) override;
    IAbstractRegion* FindRegionByGUID(const std::string& regionGuid) override;
    bool CreateRegionCopys(std::vector<IAbstractRegion*>& regions, const std::string& deviceGuid) override;
    bool DestroyRegionCopy(IAbstractRegion* region) override;
    IAbstractAlarmOutput* FindAlarmOutputByGUID(const std::string& alarmOutputGuid) override;
    bool CreateAlarmOutputCopys(std::vector<IAbstractAlarmOutput*>& outputs, const std::string& deviceGuid,
                                int reserved) override;
    bool DestroyAlarmOutputCopy(IAbstractAlarmOutput* output) override;

private:
    bool ListOf(NumberedNames FakeNorvDeviceData::*list, NumberedNames& names, const std::string& deviceGuid) const
    {
        const std::shared_ptr<FakeNorvDeviceData> device = DeviceByGUID(deviceGuid);
        names = device ? (*device).*list : NumberedNames();
        return !names.empty();
    }

    std::shared_ptr<FakeNorvDeviceData> DeviceByGUID(const std::string& deviceGuid) const;
    std::shared_ptr<FakeNorvDeviceData> DeviceByLoginID(int loginId) const;
    bool ListChannelCopys(const std::string& operation, std::vector<IAbstractChannel*>& channels,
                          const std::string& deviceGuid);
    // Hands out a copy of every element of the device, in the order they were added.
    template <class Copy, class Element, class Data>
    bool ListCopys(const std::string& operation, std::vector<Element*>& copies,
                   const std::vector<std::shared_ptr<Data>>& world, const std::string& deviceGuid)
    {
        if (Enter(operation))
        {
            return false;
        }
        std::vector<std::shared_ptr<Data>> listed;
        {
            std::lock_guard<std::mutex> lock(m_worldMutex);
            for (const auto& element : world)
            {
                if (element->stRecord.strDeviceGUID == deviceGuid)
                {
                    listed.push_back(element);
                }
            }
        }
        copies.clear();
        for (const auto& element : listed)
        {
            copies.push_back(HandOut(new Copy(element)));
        }
        return true;
    }

    // A copy of the element whose GUID (the record field) is guid.
    template <class Copy, class Data, class Field>
    Copy* FindByGUID(const std::string& operation, const std::vector<std::shared_ptr<Data>>& world, Field field,
                     const std::string& guid)
    {
        return FindCopy<Copy>(operation, m_worldMutex, world,
                              [field, &guid](const auto& record) { return record.*field == guid; });
    }

    CFakeObserverList<IAbstractNorvDeviceManagerObserver> m_observers;
    CFakeObserverList<IAbstractNorvDeviceObserver> m_deviceObservers;
    mutable std::mutex m_worldMutex;
    std::vector<std::tuple<unsigned int, unsigned int, unsigned int>> m_vecDeviceCounts;
    bool m_bOverviewLayoutFlag = true;
    std::vector<std::shared_ptr<FakeNorvDeviceData>> m_vecDevices;
    std::vector<std::shared_ptr<FakeChannelData>> m_vecChannels;
    std::vector<std::shared_ptr<FakeAlarmInputData>> m_vecAlarmInputs;
    std::vector<std::shared_ptr<FakeRegionData>> m_vecRegions;
    std::vector<std::shared_ptr<FakeAlarmOutputData>> m_vecAlarmOutputs;
    std::vector<std::shared_ptr<FakeControllerData>> m_vecControllers;
    std::vector<std::shared_ptr<FakeACSDoorData>> m_vecDoors;
    std::vector<std::shared_ptr<FakeACSCardReaderData>> m_vecCardReaders;
};
} // namespace tessel::test
