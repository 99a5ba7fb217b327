#pragma once

#include <PluginAPI/Device/AbstractDevice.h>

namespace tessel
{
// A device of the cloud service.
class IAbstractQuelt : public IAbstractDevice
{
public:
    ~IAbstractQuelt() override = default;

    // Arming, as for the maker's devices: "not armed, no error" and a refusal unless the plug-in arms.
    virtual bool IsArmRequested() const { return false; }
    virtual bool IsArmed() const { return false; }
    virtual bool HasArmError() const { return false; }
    virtual void GetArmError(int& module, int& code) const
    {
        module = 0;
        code = 0;
    }
    virtual bool SetArmed(bool /*armed*/) { return false; }
};
} // namespace tessel
