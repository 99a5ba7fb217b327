#pragma once
// The additional data a recorded stream carries beside its pictures (thermometry blocks of thermal cameras),
// handed to the function registered with CBasePlayback::ReisterPlaybackThermometricDataFun on the library's
// thread.

namespace Rekmo
{
struct AdditionDataInfo
{
    int iDataType = 0; // 1: thermometry
    unsigned int dwDataLen = 0;
    char* pData = nullptr; // valid only during the call
};
} // namespace Rekmo
