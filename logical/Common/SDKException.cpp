#include "logical/Common/SDKException.h"

#include <Zebo/Zebo.h>

namespace tessel
{
void CSDKException::InitException()
{
    Zebo::Zebo_SetExceptionCallBack(&CSDKException::SDKExceptionCallBack, this);
}

void CSDKException::UninitException()
{
    Zebo::Zebo_SetExceptionCallBack(nullptr, nullptr);
}

void CSDKException::SDKExceptionCallBack(int, unsigned int, long, long, void*) {}
} // namespace tessel
