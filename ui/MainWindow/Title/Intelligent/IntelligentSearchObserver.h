#pragma once
// What a statistics search source tells its observers: the state of one camera's search.

#include <PluginAPI/Entity/BaseObserver.h>
#include <PluginAPI/Entity/CameraStruct.h>

namespace Tessel
{
class CIntelligentSearchObserver : public tessel::IBaseObserver
{
public:
    struct Param
    {
        int nState = 0; // 0 started, 1 interrupted, 2 failed, 3 succeeded
        tessel::CameraStruct struCamera;
        unsigned int nErrorModule = 0; // with state 2 only
        unsigned int nErrorCode = 0;
        bool bCounting = false; // a people counting search
    };

    // Runs on the notification loop's thread.
    virtual void UpdateSearchState(const Param& param) = 0;
};
} // namespace Tessel
