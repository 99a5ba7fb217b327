#pragma once
// The device properties every element copy answers, from its device's shared state.

#include "plugins/SimDevicePlugin/SimDeviceData.h"
#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

#include <memory>
#include <string>

namespace SimDevice
{
template <class I> class CSimElementBase : public I
{
public:
    explicit CSimElementBase(std::shared_ptr<ElementData> data)
        : m_data(std::move(data)), m_device(m_data->device.lock())
    {
    }

    std::string GetPluginID() const override { return kPluginID; }
    unsigned int GetDeviceID() const override { return m_device->stored.uiID; }
    int GetUserID() const override { return m_device->iLoginID.load(); }
    std::string GetDeviceName() const override { return m_device->stored.strName; }
    tessel::Device::DeviceCategory GetDeviceCategoty() const override { return m_device->Category(); }
    int GetCompanyType() const override { return 1; }
    tessel::LoginParam GetLoginParam() const override { return m_device->ElementLoginParam(); }
    int GetDeviceType() const override { return m_device->iDeviceType; }
    unsigned char GetCharEncodeType() const override { return 0; }
    std::string GetSN() const override { return m_device->stored.strSerial; }
    std::string GetIPAddress() const override { return m_device->stored.strAddress; }
    unsigned short GetPort() const override { return m_device->stored.usPort; }
    int GetStartAChanNo() const override { return 1; }
    bool GetMultiStreamProto() const override { return false; }
    unsigned char GetSupport2() const override { return 0; }
    std::string GetSoftwareVersion() const override { return std::string(); }
    std::string GetDeviceGUID() const override { return m_device->stored.strGUID; }

protected:
    bool Online() const { return m_data->bOnline && m_device->iLoginID.load() >= 0; }
    template <class Record> void FillHead(Record& record) const
    {
        m_device->FillHead(record);
        record.strDeviceGUID = m_device->stored.strGUID;
    }

    std::shared_ptr<ElementData> m_data;
    // Held by every copy: a copy stays valid after its device was removed.
    std::shared_ptr<DeviceData> m_device;
};

template <class I> class CSimElementT : public CSimElementBase<I>
{
public:
    using CSimElementBase<I>::CSimElementBase;

    // Every element kind with one linked camera keeps the linkage of its events the same way. An access
    // controller's element that was never configured has no actions yet under the page's event type: that is a
    // valid record.
    bool GetEvent(tessel::TriggerActionStruct& action, tessel::Event::EventType type) const override
    {
        if (this->m_data->events.Read(type, action))
        {
            return true;
        }
        if (this->m_device->acs && IsACSObjectEventType(type))
        {
            action = tessel::TriggerActionStruct();
            return true;
        }
        return false;
    }
    // Kept by the device: false when it could not keep it.
    bool SetEvent(tessel::Event::EventType type, const tessel::TriggerActionStruct& action) override
    {
        return this->m_data->events.Set(type, action);
    }
};
} // namespace SimDevice
