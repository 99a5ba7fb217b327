#pragma once
// The exception page's device blocks, each as edited and as read or last saved, and what the page reads of a
// device record.

#include "ui/EventManagement/DeviceEventConfig.h"

#include <PluginAPI/Device/DeviceDefine.h>

#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/DaxoConfig.h>

#include <cstring>
#include <string>

struct DeviceFacts
{
    std::string strName;
    int iUserID = -1;
    std::string strGUID;
    int iDeviceType = -1;
    tessel::Device::DeviceCategory eCategory = tessel::Device::CATEGORY_NONE;
};

struct CDeviceEventConfig::Blocks
{
    tagDAXO_EXCEPTION_V40 struException;
    tagDAXO_EXCEPTION_V40 struExceptionSaved;
    tagDAXO_VIDEOPLATFORMALARMCFG struMatrixAlarm;
    tagDAXO_VIDEOPLATFORMALARMCFG struMatrixAlarmSaved;

    void Zero() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
    void ZeroException()
    {
        std::memset(&struException, 0, sizeof(struException));
        std::memset(&struExceptionSaved, 0, sizeof(struExceptionSaved));
    }
    // Record n of the 32, null for another type.
    std::uint8_t* Exception(int type)
    {
        return type >= 0 && type < DaxoException::kRecords ? struException.byData + DaxoException::Record(type)
                                                           : nullptr;
    }
    const std::uint8_t* ExceptionSaved(int type) const
    {
        return struExceptionSaved.byData + DaxoException::Record(type);
    }
    bool SameException() const { return std::memcmp(&struException, &struExceptionSaved, sizeof(struException)) == 0; }
    bool SameMatrix() const
    {
        return std::memcmp(&struMatrixAlarm, &struMatrixAlarmSaved, sizeof(struMatrixAlarm)) == 0;
    }
};
