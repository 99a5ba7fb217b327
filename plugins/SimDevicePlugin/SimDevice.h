#pragma once

#include "plugins/SimDevicePlugin/SimDeviceData.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <memory>

namespace SimDevice
{
class CSimDeviceManager;

// A copy of a simulated device; its logins go through the manager, which keeps the device's state.
class CSimDevice final : public tessel::IAbstractNorvDevice
{
public:
    CSimDevice(std::shared_ptr<DeviceData> data, CSimDeviceManager& manager)
        : m_data(std::move(data)), m_manager(manager)
    {
    }

    std::string GetPluginID() const override { return kPluginID; }
    bool ToStruct(tessel::AbstractNorvDeviceStruct& record) const override
    {
        record = m_data->ToStruct();
        return true;
    }
    bool IsArmRequested() const override;
    bool IsArmed() const override;
    bool HasArmError() const override;
    void GetArmError(int& module, int& code) const override;
    // Arming sets up the login's alarm channel (so the device's alarms arrive), disarming closes it.
    bool SetArmed(bool armed) override;
    int Login() override;
    bool Logout() override;
    void RefreshOnlineState() override;
    void RefreshDevice() override;
    bool GetAlarmInputStructByNo(tessel::AbstractAlarmInputStruct& record, unsigned int inputNo) const override;
    // Only access controllers have doors, card readers and zones.
    bool GetDoorStructByNo(tessel::AbstractACSDoorStruct& record, unsigned int doorNo) const override;
    bool GetCardReaderStructByNo(tessel::AbstractACSCardReaderStruct& record, unsigned int readerNo) const override;
    bool GetRegionStructByNo(tessel::AbstractRegionStruct& record, unsigned int regionNo) const override;
    // An access controller's zones and its (case) alarm inputs.
    bool GetZoneList(tessel::NumberedNames& zones) const override { return Names(m_data->vecZones, zones); }
    bool GetAlarmInputList(tessel::NumberedNames& inputs) const override
    {
        return m_data->acs && Names(m_data->vecAlarmInputs, inputs);
    }
    static bool Names(const std::vector<std::shared_ptr<ElementData>>& elements, tessel::NumberedNames& names)
    {
        names.clear();
        for (const auto& element : elements)
        {
            names.emplace_back(element->iNo, element->strName);
        }
        return !names.empty();
    }

    // An access controller that was never configured has no actions yet: that is a valid record.
    bool GetEvent(tessel::TriggerActionStruct& action, tessel::Event::EventType type) const override
    {
        if (m_data->events.Read(type, action))
        {
            return true;
        }
        if (m_data->acs && IsACSObjectEventType(type))
        {
            action = tessel::TriggerActionStruct();
            return true;
        }
        return false;
    }
    bool SetEvent(tessel::Event::EventType type, const tessel::TriggerActionStruct& action) override
    {
        return m_data->events.Set(type, action);
    }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        return m_data->events.Link(codes, linked);
    }
    bool IsEventTypeLinked(int code) const override { return m_data->events.IsLinked(code); }

    // A simulated device with a siren or an electric lock is a door station: it answers the intercom ability
    // record (byte 418 the lock, 419 the siren) and a work-status ability of 0; other devices answer none.
    bool GetIntercomDeviceAbility(std::vector<unsigned char>& ability) const override;
    bool GetIntercomDeviceWorkStatusAbility(int& ability) const override;
    // From the simulated device's voice-talk channels and proxy switch.
    std::string GetVoiceTalkAbility() const override;
    unsigned int GetVoiceTalkChannelNum() const override;
    bool IsSupportProxyWebConfig() const override;
    // A help-call terminal (device type 149) offers all seven of its controls.
    bool GetAlarmForHelpAbility(std::vector<bool>& abilities) const override;

    const std::shared_ptr<DeviceData>& Data() const { return m_data; }

private:
    std::shared_ptr<DeviceData> m_data;
    CSimDeviceManager& m_manager;
};
} // namespace SimDevice
