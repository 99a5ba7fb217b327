#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace tessel
{
class ICameraObserver : public IBaseObserver
{
public:
    // The kinds of Param::iType, under the name signals carry them by.
    using State = int;

    struct Param
    {
        unsigned int uiCameraID = 0xFFFFFFFF;
        // 0 enabled, 1 disabled, 2 online, 3 offline, 4 renamed, 7 picture changed, 8 other channel
        // report, 11 stream key changed
        int iType = -1;
        std::string strText; // the new name for kind 4
    };

    virtual void UpdateCameraState(const Param& param) = 0;
    virtual ~ICameraObserver() = default;
};
} // namespace tessel
