#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
// Observers of one region node; the plug-ins implement it. Online and state changes arrive at once on the
// device layer's thread; renames arrive on the notification thread.
class IRegionObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        ONLINE = 0,
        OFFLINE = 1,
        STATE_CHANGED = 2,
        RENAMED = 3
    };

    struct Param
    {
        unsigned int uiRegionID = 0xFFFFFFFF;
        int iType = -1;
        std::string strName;  // the new name for kind 3
        int iRegionNo = -1;   // kinds 2 and 3
        int iStateValue = -1; // kinds 2 and 3
    };

    virtual void UpdateRegionState(const Param& param) = 0;
    virtual ~IRegionObserver() = default;
};
} // namespace tessel
