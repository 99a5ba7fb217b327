#pragma once

#include <PluginAPI/Plugin/ILocalDataManager.h>

namespace tessel
{
// Forwards to the local data manager singleton; no state.
class CLocalDataManagerDelegate : public ILocalDataManager
{
public:
    ILocalFile* GetLocalFile() const override;
    ILogcalLog* GetLocalLog() const override;
};
} // namespace tessel
