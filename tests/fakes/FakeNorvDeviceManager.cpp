#include "tests/fakes/FakeNorvDeviceManager.h"

#include "logical/Device/AbstractDecodeOutput.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractController.h>

#include <algorithm>

namespace tessel::test
{
namespace
{
// The device properties an element carries in the head of its record.
void FillHead(DeviceElementStruct& head, const AbstractNorvDeviceStruct& device)
{
    head.strPluginID = device.strPluginID;
    head.uiDeviceID = device.uiDeviceID;
    head.iUserID = device.iUserID;
    head.strDeviceName = device.strDeviceName;
    head.eDeviceCategory = device.eDeviceCategory;
    head.iCompanyType = device.iCompanyType;
    head.iDeviceType = device.iDeviceType;
    head.byCharEncodeType = device.byCharEncodeType;
    head.strSN = device.strSN;
    head.strIPAddress = device.strIPAddress;
    head.usPort = device.usPort;
    head.iStartAChanNo = device.iStartAChanNo;
    head.stLoginParam = device.stDetail.stLoginParam;
}

template <class Data>
void Start(Data& data, const std::string& pluginId, const std::string& deviceGuid,
           const std::shared_ptr<FakeNorvDeviceData>& device)
{
    if (device)
    {
        FillHead(data.stRecord, device->stRecord);
    }
    data.stRecord.strPluginID = pluginId;
    data.stRecord.strDeviceGUID = deviceGuid;
}

template <class Record> void Scribble(Record& record)
{
    record.strPluginID = "partial";
}

template <class Record> void Scribble(std::vector<Record>& records)
{
    records.emplace_back();
    records.back().strPluginID = "partial";
}
} // namespace

CFakeNorvDeviceManager::CFakeNorvDeviceManager(const std::string& pluginId, int managerType)
    : CFakeDeviceManager(pluginId, managerType)
{
}

CFakeNorvDeviceManager::~CFakeNorvDeviceManager() = default;

std::shared_ptr<FakeNorvDeviceData> CFakeNorvDeviceManager::AddDevice(const std::string& deviceGuid, int loginId)
{
    auto device = std::make_shared<FakeNorvDeviceData>();
    device->stRecord.strPluginID = PluginID();
    device->stRecord.strDeviceGUID = deviceGuid;
    device->stRecord.iUserID = loginId;
    device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDevices.push_back(device);
    return device;
}

std::shared_ptr<FakeChannelData> CFakeNorvDeviceManager::AddChannel(const std::string& deviceGuid,
                                                                    const std::string& channelGuid, int channelNo)
{
    auto channel = std::make_shared<FakeChannelData>();
    Start(*channel, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    channel->stRecord.strChannelGUID = channelGuid;
    channel->stRecord.iChannelNo = channelNo;
    channel->stRecord.iChannelID = channelNo;
    channel->stRecord.bEnable = true;
    channel->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecChannels.push_back(channel);
    return channel;
}

std::shared_ptr<FakeAlarmInputData> CFakeNorvDeviceManager::AddAlarmInput(const std::string& deviceGuid,
                                                                          const std::string& inputGuid, int inputNo)
{
    auto input = std::make_shared<FakeAlarmInputData>();
    Start(*input, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    input->stRecord.strAlarmInputGUID = inputGuid;
    input->stRecord.iAlarmInputNo = inputNo;
    input->stRecord.uiAlarmInputID = static_cast<unsigned int>(inputNo);
    input->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecAlarmInputs.push_back(input);
    return input;
}

std::shared_ptr<FakeRegionData> CFakeNorvDeviceManager::AddRegion(const std::string& deviceGuid,
                                                                  const std::string& regionGuid, int regionNo)
{
    auto region = std::make_shared<FakeRegionData>();
    Start(*region, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    region->stRecord.strRegionGUID = regionGuid;
    region->stRecord.iRegionNo = regionNo;
    region->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecRegions.push_back(region);
    return region;
}

std::shared_ptr<FakeAlarmOutputData> CFakeNorvDeviceManager::AddAlarmOutput(const std::string& deviceGuid,
                                                                            const std::string& outputGuid, int outputNo)
{
    auto output = std::make_shared<FakeAlarmOutputData>();
    Start(*output, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    output->stRecord.strAlarmOutputGUID = outputGuid;
    output->stRecord.iAlarmOutputNo = outputNo;
    output->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecAlarmOutputs.push_back(output);
    return output;
}

std::shared_ptr<FakeControllerData> CFakeNorvDeviceManager::AddController(const std::string& deviceGuid,
                                                                          const std::string& controllerGuid,
                                                                          int controllerNo)
{
    auto controller = std::make_shared<FakeControllerData>();
    Start(*controller, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    controller->stRecord.strControllerGUID = controllerGuid;
    controller->stRecord.iControllerNo = controllerNo;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecControllers.push_back(controller);
    return controller;
}

std::shared_ptr<FakeACSDoorData> CFakeNorvDeviceManager::AddDoor(const std::string& deviceGuid,
                                                                 const std::string& doorGuid, int doorNo)
{
    auto door = std::make_shared<FakeACSDoorData>();
    Start(*door, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    door->stRecord.strDoorGUID = doorGuid;
    door->stRecord.iDoorNo = doorNo;
    door->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDoors.push_back(door);
    return door;
}

std::shared_ptr<FakeACSCardReaderData>
CFakeNorvDeviceManager::AddCardReader(const std::string& deviceGuid, const std::string& readerGuid, int readerNo)
{
    auto reader = std::make_shared<FakeACSCardReaderData>();
    Start(*reader, PluginID(), deviceGuid, DeviceByGUID(deviceGuid));
    reader->stRecord.strCardReaderGUID = readerGuid;
    reader->stRecord.iCardReaderNo = readerNo;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecCardReaders.push_back(reader);
    return reader;
}

std::shared_ptr<FakeNorvDeviceData> CFakeNorvDeviceManager::DeviceByGUID(const std::string& deviceGuid) const
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    for (const auto& device : m_vecDevices)
    {
        if (device->stRecord.strDeviceGUID == deviceGuid)
        {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<FakeNorvDeviceData> CFakeNorvDeviceManager::DeviceByLoginID(int loginId) const
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    for (const auto& device : m_vecDevices)
    {
        if (device->stRecord.iUserID == loginId)
        {
            return device;
        }
    }
    return nullptr;
}

bool CFakeNorvDeviceManager::GetDeviceStructByGUID(AbstractNorvDeviceStruct& record, const std::string& deviceGuid)
{
    auto device = DeviceByGUID(deviceGuid);
    if (Enter("GetDeviceStructByGUID") || !device)
    {
        Scribble(record);
        return false;
    }
    record = device->stRecord;
    return true;
}

void CFakeNorvDeviceManager::RemoveDevice(const std::string& deviceGuid)
{
    const auto ofDevice = [&deviceGuid](const auto& element) { return element->stRecord.strDeviceGUID == deviceGuid; };
    const auto erase = [&ofDevice](auto& world)
    { world.erase(std::remove_if(world.begin(), world.end(), ofDevice), world.end()); };
    std::lock_guard<std::mutex> lock(m_worldMutex);
    erase(m_vecDevices);
    erase(m_vecChannels);
    erase(m_vecAlarmInputs);
    erase(m_vecRegions);
    erase(m_vecAlarmOutputs);
    erase(m_vecControllers);
    erase(m_vecDoors);
    erase(m_vecCardReaders);
}

void CFakeNorvDeviceManager::ReportDeviceState(const std::string& deviceGuid, int state, int errorModule,
                                               int errorCode)
{
    IAbstractNorvDeviceObserver::Param param;
    param.strDeviceGUID = deviceGuid;
    param.iState = state;
    param.iErrorModule = errorModule;
    param.iErrorCode = errorCode;
    m_deviceObservers.Notify(&IAbstractNorvDeviceObserver::UpdateAbstractNorvDeviceState, param);
}

void CFakeNorvDeviceManager::ReportDevice(int state, const std::string& deviceGuid)
{
    IAbstractNorvDeviceManagerObserver::Param param;
    param.iState = state;
    param.strDeviceGUID = deviceGuid;
    m_observers.Notify(&IAbstractNorvDeviceManagerObserver::UpdateAbstractNorvDeviceManagerState, param);
}

bool CFakeNorvDeviceManager::GetDeviceStructs(std::vector<AbstractNorvDeviceStruct>& records)
{
    if (Enter("GetDeviceStructs"))
    {
        Scribble(records);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    records.clear();
    for (const auto& device : m_vecDevices)
    {
        records.push_back(device->stRecord);
    }
    return true;
}

void CFakeNorvDeviceManager::RegisterObserver(IAbstractNorvDeviceManagerObserver* observer)
{
    Enter("RegisterObserver");
    m_observers.Register(observer);
}

void CFakeNorvDeviceManager::UnregisterObserver(IAbstractNorvDeviceManagerObserver* observer)
{
    Enter("UnregisterObserver");
    m_observers.Unregister(observer);
}

bool CFakeNorvDeviceManager::GetDeviceStructForLoginID(AbstractNorvDeviceStruct& record, int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (Enter("GetDeviceStructForLoginID") || !device)
    {
        Scribble(record);
        return false;
    }
    record = device->stRecord;
    return true;
}

IAbstractNorvDevice* CFakeNorvDeviceManager::CreateDeviceCopy(const std::string& deviceGuid)
{
    auto device = DeviceByGUID(deviceGuid);
    if (Enter("CreateDeviceCopy") || !device)
    {
        return nullptr;
    }
    return HandOut(new CFakeNorvDevice(device));
}

void CFakeNorvDeviceManager::DestroyDeviceCopy(IAbstractNorvDevice* device)
{
    Release("DestroyDeviceCopy", device);
}

bool CFakeNorvDeviceManager::GetChannelStruct(AbstractChannelStruct& record, unsigned int channelNo, int loginId)
{
    const bool fail = Enter("GetChannelStruct");
    auto device = DeviceByLoginID(loginId);
    std::lock_guard<std::mutex> lock(m_worldMutex);
    if (!fail && device)
    {
        for (const auto& channel : m_vecChannels)
        {
            if (channel->stRecord.strDeviceGUID == device->stRecord.strDeviceGUID &&
                static_cast<unsigned int>(channel->stRecord.iChannelNo) == channelNo)
            {
                record = channel->stRecord;
                return true;
            }
        }
    }
    Scribble(record);
    return false;
}

bool CFakeNorvDeviceManager::GetChannelStructsByDeviceGUID(std::vector<AbstractChannelStruct>& records,
                                                           const std::string& deviceGuid)
{
    if (Enter("GetChannelStructsByDeviceGUID") || !DeviceByGUID(deviceGuid))
    {
        Scribble(records);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    records.clear();
    for (const auto& channel : m_vecChannels)
    {
        if (channel->stRecord.strDeviceGUID == deviceGuid)
        {
            records.push_back(channel->stRecord);
        }
    }
    return true;
}

bool CFakeNorvDeviceManager::GetChannelStructs(std::vector<AbstractChannelStruct>& records, int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (Enter("GetChannelStructs") || !device)
    {
        Scribble(records);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    records.clear();
    for (const auto& channel : m_vecChannels)
    {
        if (channel->stRecord.strDeviceGUID == device->stRecord.strDeviceGUID)
        {
            records.push_back(channel->stRecord);
        }
    }
    return true;
}

IAbstractChannel* CFakeNorvDeviceManager::CreateChannelCopy(const std::string& channelGuid)
{
    return FindByGUID<CFakeChannel>("CreateChannelCopy", m_vecChannels, &AbstractChannelStruct::strChannelGUID,
                                    channelGuid);
}

bool CFakeNorvDeviceManager::ListChannelCopys(const std::string& operation, std::vector<IAbstractChannel*>& channels,
                                              const std::string& deviceGuid)
{
    if (Enter(operation))
    {
        return false;
    }
    std::vector<std::shared_ptr<FakeChannelData>> listed;
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& channel : m_vecChannels)
        {
            if (channel->stRecord.strDeviceGUID == deviceGuid)
            {
                listed.push_back(channel);
            }
        }
    }
    channels.clear();
    for (const auto& channel : listed)
    {
        channels.push_back(HandOut(new CFakeChannel(channel)));
    }
    return true;
}

bool CFakeNorvDeviceManager::CreateChannelCopysForListing(std::vector<IAbstractChannel*>& channels,
                                                          const std::string& deviceGuid)
{
    return ListChannelCopys("CreateChannelCopysForListing", channels, deviceGuid);
}

bool CFakeNorvDeviceManager::CreateChannelCopys(std::vector<IAbstractChannel*>& channels, const std::string& deviceGuid)
{
    return ListChannelCopys("CreateChannelCopys", channels, deviceGuid);
}

bool CFakeNorvDeviceManager::DestroyChannelCopy(const IAbstractChannel* channel)
{
    return Release("DestroyChannelCopy", channel);
}

bool CFakeNorvDeviceManager::GetAlarmInputStruct(AbstractAlarmInputStruct& record, unsigned int inputNo, int loginId)
{
    const bool fail = Enter("GetAlarmInputStruct");
    auto device = DeviceByLoginID(loginId);
    std::lock_guard<std::mutex> lock(m_worldMutex);
    if (!fail && device)
    {
        for (const auto& input : m_vecAlarmInputs)
        {
            if (input->stRecord.strDeviceGUID == device->stRecord.strDeviceGUID &&
                static_cast<unsigned int>(input->stRecord.iAlarmInputNo) == inputNo)
            {
                record = input->stRecord;
                return true;
            }
        }
    }
    Scribble(record);
    return false;
}

bool CFakeNorvDeviceManager::GetAllAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (Enter("GetAllAlarmInputStructs") || !device)
    {
        Scribble(records);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    records.clear();
    for (const auto& input : m_vecAlarmInputs)
    {
        if (input->stRecord.strDeviceGUID == device->stRecord.strDeviceGUID)
        {
            records.push_back(input->stRecord);
        }
    }
    return true;
}

bool CFakeNorvDeviceManager::GetWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (Enter("GetWirelessAlarmInputStructs") || !device)
    {
        Scribble(records);
        return false;
    }
    records = device->vecWirelessAlarmInputs;
    return true;
}

bool CFakeNorvDeviceManager::GetHelpAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (Enter("GetHelpAlarmInputStructs") || !device)
    {
        Scribble(records);
        return false;
    }
    records = device->vecHelpAlarmInputs;
    return true;
}

IAbstractAlarmInput* CFakeNorvDeviceManager::FindAlarmInputByGUID(const std::string& alarmInputGuid)
{
    return FindByGUID<CFakeAlarmInput>("FindAlarmInputByGUID", m_vecAlarmInputs,
                                       &AbstractAlarmInputStruct::strAlarmInputGUID, alarmInputGuid);
}

bool CFakeNorvDeviceManager::CreateAlarmInputCopys(std::vector<IAbstractAlarmInput*>& inputs,
                                                   const std::string& deviceGuid)
{
    if (Enter("CreateAlarmInputCopys"))
    {
        return false;
    }
    std::vector<std::shared_ptr<FakeAlarmInputData>> listed;
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& input : m_vecAlarmInputs)
        {
            if (input->stRecord.strDeviceGUID == deviceGuid)
            {
                listed.push_back(input);
            }
        }
    }
    inputs.clear();
    for (const auto& input : listed)
    {
        inputs.push_back(HandOut(new CFakeAlarmInput(input)));
    }
    return true;
}

bool CFakeNorvDeviceManager::DestroyAlarmInputCopy(const IAbstractAlarmInput* input)
{
    return Release("DestroyAlarmInputCopy", input);
}

bool CFakeNorvDeviceManager::GetDecodeOutputStruct(AbstractDecodeOutputStruct& record, unsigned int outputNo,
                                                   int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (!Enter("GetDecodeOutputStruct") && device)
    {
        for (const auto& output : device->vecDecodeOutputs)
        {
            if (static_cast<unsigned int>(output.iDecodeOutputNo) == outputNo)
            {
                record = output;
                return true;
            }
        }
    }
    Scribble(record);
    return false;
}

bool CFakeNorvDeviceManager::GetDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& records, int loginId)
{
    auto device = DeviceByLoginID(loginId);
    if (Enter("GetDecodeOutputStructs") || !device)
    {
        Scribble(records);
        return false;
    }
    records = device->vecDecodeOutputs;
    return true;
}

bool CFakeNorvDeviceManager::DestroyDecodeOutputCopy(const IAbstractDecodeOutput* output)
{
    return Release("DestroyDecodeOutputCopy", output);
}

IAbstractACSDoor* CFakeNorvDeviceManager::FindDoorByGUID(const std::string& doorGuid)
{
    return FindByGUID<CFakeACSDoor>("FindDoorByGUID", m_vecDoors, &AbstractACSDoorStruct::strDoorGUID, doorGuid);
}

bool CFakeNorvDeviceManager::CreateDoorCopys(std::vector<IAbstractACSDoor*>& doors, const std::string& deviceGuid,
                                             int /*reserved*/)
{
    return ListCopys<CFakeACSDoor>("CreateDoorCopys", doors, m_vecDoors, deviceGuid);
}

bool CFakeNorvDeviceManager::DestroyDoorCopy(IAbstractACSDoor* door)
{
    return Release("DestroyDoorCopy", door);
}

IAbstractACSCardReader* CFakeNorvDeviceManager::FindCardReaderByGUID(const std::string& cardReaderGuid)
{
    return FindByGUID<CFakeACSCardReader>("FindCardReaderByGUID", m_vecCardReaders,
                                          &AbstractACSCardReaderStruct::strCardReaderGUID, cardReaderGuid);
}

bool CFakeNorvDeviceManager::DestroyCardReaderCopy(IAbstractACSCardReader* reader)
{
    return Release("DestroyCardReaderCopy", reader);
}

bool CFakeNorvDeviceManager::GetACSDoorStructByGUID(AbstractACSDoorStruct& record, const std::string& doorGuid)
{
    if (Enter("GetACSDoorStructByGUID"))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    for (const auto& door : m_vecDoors)
    {
        if (door->stRecord.strDoorGUID == doorGuid)
        {
            record = door->stRecord;
            return true;
        }
    }
    return false;
}

IAbstractController* CFakeNorvDeviceManager::FindControllerByGUID(const std::string& controllerGuid)
{
    return FindByGUID<CFakeController>("FindControllerByGUID", m_vecControllers,
                                       &AbstractControllerStruct::strControllerGUID, controllerGuid);
}

bool CFakeNorvDeviceManager::CreateControllerCopys(std::vector<IAbstractController*>& controllers,
                                                   const std::string& deviceGuid)
{
    return ListCopys<CFakeController>("CreateControllerCopys", controllers, m_vecControllers, deviceGuid);
}

bool CFakeNorvDeviceManager::DestroyControllerCopy(IAbstractController* controller)
{
    return Release("DestroyControllerCopy", controller);
}

bool CFakeNorvDeviceManager::GetRegionStruct(AbstractRegionStruct& record, unsigned int regionNo, int loginId)
{
    const bool fail = Enter("GetRegionStruct");
    auto device = DeviceByLoginID(loginId);
    std::lock_guard<std::mutex> lock(m_worldMutex);
    if (!fail && device)
    {
        for (const auto& region : m_vecRegions)
        {
            if (region->stRecord.strDeviceGUID == device->stRecord.strDeviceGUID &&
                static_cast<unsigned int>(region->stRecord.iRegionNo) == regionNo)
            {
                record = region->stRecord;
                return true;
            }
        }
    }
    Scribble(record);
    return false;
}

IAbstractRegion* CFakeNorvDeviceManager::FindRegionByGUID(const std::string& regionGuid)
{
    return FindByGUID<CFakeRegion>("FindRegionByGUID", m_vecRegions, &AbstractRegionStruct::strRegionGUID, regionGuid);
}

bool CFakeNorvDeviceManager::CreateRegionCopys(std::vector<IAbstractRegion*>& regions, const std::string& deviceGuid)
{
    if (Enter("CreateRegionCopys"))
    {
        return false;
    }
    std::vector<std::shared_ptr<FakeRegionData>> listed;
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& region : m_vecRegions)
        {
            if (region->stRecord.strDeviceGUID == deviceGuid)
            {
                listed.push_back(region);
            }
        }
    }
    regions.clear();
    for (const auto& region : listed)
    {
        regions.push_back(HandOut(new CFakeRegion(region)));
    }
    return true;
}

bool CFakeNorvDeviceManager::DestroyRegionCopy(IAbstractRegion* region)
{
    return Release("DestroyRegionCopy", region);
}

IAbstractAlarmOutput* CFakeNorvDeviceManager::FindAlarmOutputByGUID(const std::string& alarmOutputGuid)
{
    return FindByGUID<CFakeAlarmOutput>("FindAlarmOutputByGUID", m_vecAlarmOutputs,
                                        &AbstractAlarmOutputStruct::strAlarmOutputGUID, alarmOutputGuid);
}

bool CFakeNorvDeviceManager::CreateAlarmOutputCopys(std::vector<IAbstractAlarmOutput*>& outputs,
                                                    const std::string& deviceGuid, int /*reserved*/)
{
    return ListCopys<CFakeAlarmOutput>("CreateAlarmOutputCopys", outputs, m_vecAlarmOutputs, deviceGuid);
}

bool CFakeNorvDeviceManager::DestroyAlarmOutputCopy(IAbstractAlarmOutput* output)
{
    return Release("DestroyAlarmOutputCopy", output);
}
} // namespace tessel::test

namespace tessel::test
{
void CFakeNorvDeviceManager::SetDeviceCounts(
    const std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts)
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDeviceCounts = counts;
}

void CFakeNorvDeviceManager::SetOverviewLayoutFlag(bool flag)
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_bOverviewLayoutFlag = flag;
}

bool CFakeNorvDeviceManager::GetDeviceCountList(
    std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts)
{
    if (Enter("GetDeviceCountList"))
    {
        counts.clear();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    counts = m_vecDeviceCounts;
    return true;
}

bool CFakeNorvDeviceManager::GetOverviewLayoutFlag()
{
    Enter("GetOverviewLayoutFlag");
    std::lock_guard<std::mutex> lock(m_worldMutex);
    return m_bOverviewLayoutFlag;
}
} // namespace tessel::test
