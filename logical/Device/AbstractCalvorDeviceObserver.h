#pragma once

#include "logical/Entity/BaseObserver.h"

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractCalvorDeviceObserver : public IBaseObserver
{
public:
    struct Param
    {
        int iState = -1;
        unsigned int uiDeviceID = 0xFFFFFFFF;
    };

    virtual void UpdateCalvorDeviceState(const Param& param) = 0;
    virtual ~IAbstractCalvorDeviceObserver() = default;
};
} // namespace tessel
