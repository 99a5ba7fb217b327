#pragma once

namespace tessel
{
class ILocalFile;
class ILogcalLog;

// The local records as plug-ins see them. Plug-ins built apart rely on this slot order.
class ILocalDataManager
{
public:
    virtual ~ILocalDataManager() = default;
    virtual ILocalFile* GetLocalFile() const = 0;
    virtual ILogcalLog* GetLocalLog() const = 0;
};
} // namespace tessel
