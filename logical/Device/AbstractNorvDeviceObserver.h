#pragma once

#include "logical/Entity/BaseObserver.h"
#include "logical/Entity/LoginParam.h"

#include <string>

namespace tessel
{
// Called by the device layer on its own threads.
class IAbstractNorvDeviceObserver : public IBaseObserver
{
public:
    struct Param
    {
        std::string strDeviceGUID;
        int iState = -1;
        std::string strText;
        LoginParam stLoginParam;
    };

    virtual void UpdateAbstractNorvDeviceState(const Param& param) = 0;
    virtual ~IAbstractNorvDeviceObserver() = default;
};
} // namespace tessel
