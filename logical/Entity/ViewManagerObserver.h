#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Observers of the view manager, always called on the notification thread.
class IViewManagerObserver : public IBaseObserver
{
public:
    enum Kind : int
    {
        VIEW_CREATED = 0,
        VIEW_DELETED = 1
    };

    struct Param
    {
        int iType = -1;
        unsigned int uiViewID = 0xFFFFFFFF;
    };

    virtual void UpdateViewManagerState(const Param& param) = 0;
    virtual ~IViewManagerObserver() = default;
};
} // namespace tessel
