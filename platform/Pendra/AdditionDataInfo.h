#pragma once
// The additional data a stream carries beside its pictures (thermometry blocks of thermal cameras), handed to
// the function registered with CBasePreview::RegisterThermometricDataFun on the library's thread.

struct AdditionDataInfo
{
    int iDataType = 0; // 1: real-time thermometry
    unsigned int dwDataLen = 0;
    char* pData = nullptr; // valid only during the call
};
