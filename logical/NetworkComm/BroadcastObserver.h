#pragma once

#include "logical/NetworkComm/BroadcastStateParam.h"
#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
// Called on the notify loop's thread; hand the state to your own thread yourself.
class CBroadcastObserver : public IBaseObserver
{
public:
    virtual void UpdateBroadcastState(const BroadcastStateParam& param) = 0;
};
} // namespace tessel
