#pragma once
// A device of a manager that hands out records rather than objects (transport and cloud devices): the device
// models keep one per listed device, so look-ups and lists have an object to give.

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

namespace Vistrel
{
class CListedDevice final : public tessel::IAbstractDevice
{
public:
    explicit CListedDevice(const tessel::AbstractDeviceStruct& record) : m_record(record) {}

    std::string GetPluginID() const override { return m_record.strPluginID; }
    // The common fields of the record; the maker's own fields stay empty.
    bool ToStruct(tessel::AbstractNorvDeviceStruct& record) const override;

    const tessel::AbstractDeviceStruct& GetRecord() const { return m_record; }
    void Assign(const tessel::AbstractDeviceStruct& record) { m_record = record; }

private:
    tessel::AbstractDeviceStruct m_record;
};
} // namespace Vistrel
