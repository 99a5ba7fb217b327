#pragma once
// A copy of a cloud device of the demo site, handed to the UI data controller: its record and its arming, which
// the cloud manager keeps for every copy.

#include "plugins/SimDevicePlugin/SimQueltData.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractQuelt.h>

#include <memory>
#include <mutex>
#include <string>

namespace SimDevice
{
class CSimQueltManager;

class CSimQueltDevice final : public tessel::IAbstractQuelt
{
public:
    CSimQueltDevice(std::shared_ptr<QueltDeviceData> data, CSimQueltManager& manager)
        : m_data(std::move(data)), m_manager(manager)
    {
    }

    std::string GetPluginID() const override { return kQueltPluginID; }
    // The cloud record's common fields; the maker's own fields stay empty.
    bool ToStruct(tessel::AbstractNorvDeviceStruct& record) const override
    {
        record = tessel::AbstractNorvDeviceStruct();
        static_cast<tessel::AbstractDeviceStruct&>(record) = m_data->record;
        return true;
    }

    bool IsArmRequested() const override
    {
        std::lock_guard<std::mutex> lock(m_data->armMutex);
        return m_data->bArmRequested;
    }
    bool IsArmed() const override
    {
        std::lock_guard<std::mutex> lock(m_data->armMutex);
        return m_data->bArmed;
    }
    bool HasArmError() const override { return false; }
    void GetArmError(int& module, int& code) const override
    {
        module = 0;
        code = 0;
    }
    bool SetArmed(bool armed) override;

    const std::shared_ptr<QueltDeviceData>& Data() const { return m_data; }

private:
    std::shared_ptr<QueltDeviceData> m_data;
    CSimQueltManager& m_manager;
};
} // namespace SimDevice
