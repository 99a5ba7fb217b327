#pragma once

#include "plugins/SimDevicePlugin/SimElement.h"
#include <PluginAPI/Device/AbstractACSDoor.h>

namespace SimDevice
{
// A copy of a door of a simulated access controller.
class CSimACSDoor final : public CSimElementT<tessel::IAbstractACSDoor>
{
public:
    using CSimElementT::CSimElementT;

    std::string GetDoorGUID() const override { return m_data->strGUID; }
    std::string GetDoorName() const override { return m_data->strName; }
    int GetDoorNo() const override { return m_data->iNo; }
    tessel::AbstractACSDoorStruct ToStruct() const override
    {
        tessel::AbstractACSDoorStruct record;
        FillHead(record);
        record.strDoorGUID = m_data->strGUID;
        record.iDoorNo = m_data->iNo;
        record.strDoorName = m_data->strName;
        record.bOnline = Online();
        return record;
    }
    bool IsOnline() const override { return Online(); }
    // Every door of the site is shown.
    void SetDoorVisible(bool) override {}
    // A door alarm asks under its own event code (1501 on); a linked code answers with the actions kept for all
    // the door's events (1500), unless the code has actions of its own.
    bool GetEvent(tessel::TriggerActionStruct& action, tessel::Event::EventType type) const override
    {
        constexpr int kDoorEvents = 1500;
        const int code = static_cast<int>(type);
        if (code > kDoorEvents && code < kDoorEvents + 100 && !m_data->events.Read(code, action) &&
            IsEventTypeLinked(code))
        {
            return m_data->events.Read(kDoorEvents, action);
        }
        return CSimElementT::GetEvent(action, type);
    }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        return m_data->events.Link(codes, linked);
    }
    bool IsEventTypeLinked(int code) const override { return m_data->events.IsLinked(code); }
    void RegisterObserver(tessel::IACSDoorObserver* observer) override { m_data->doorObservers.Register(observer); }
    void UnregisterObserver(tessel::IACSDoorObserver* observer) override { m_data->doorObservers.Unregister(observer); }
};

// The records of an access controller's card readers and zones; the device layer hands out no copies of them.
template <class Record> Record ElementRecord(const ElementData& element, std::shared_ptr<DeviceData>& device)
{
    Record record;
    device = element.device.lock();
    if (device)
    {
        device->FillHead(record);
        record.strDeviceGUID = device->stored.strGUID;
    }
    return record;
}

inline tessel::AbstractACSCardReaderStruct CardReaderRecord(const ElementData& reader)
{
    std::shared_ptr<DeviceData> device;
    auto record = ElementRecord<tessel::AbstractACSCardReaderStruct>(reader, device);
    record.strCardReaderGUID = reader.strGUID;
    record.iCardReaderNo = reader.iNo;
    record.strCardReaderName = reader.strName;
    return record;
}

inline tessel::AbstractRegionStruct ZoneRecord(const ElementData& zone)
{
    std::shared_ptr<DeviceData> device;
    auto record = ElementRecord<tessel::AbstractRegionStruct>(zone, device);
    record.strRegionGUID = zone.strGUID;
    record.iRegionNo = zone.iNo;
    record.strRegionName = zone.strName;
    record.bOnline = zone.bOnline && device && device->iLoginID.load() >= 0;
    return record;
}
} // namespace SimDevice
