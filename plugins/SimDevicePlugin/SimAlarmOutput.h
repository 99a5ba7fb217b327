#pragma once

#include "logical/Device/AbstractAlarmOutputObserver.h"
#include "plugins/SimDevicePlugin/SimElement.h"
#include <PluginAPI/Device/AbstractAlarmOutput.h>

namespace SimDevice
{
// A copy of an alarm output of a simulated device.
class CSimAlarmOutput final : public CSimElementT<tessel::IAbstractAlarmOutput>
{
public:
    using CSimElementT::CSimElementT;

    std::string GetAlarmOutputGUID() const override { return m_data->strGUID; }
    std::string GetAlarmOutputName() const override { return m_data->strName; }
    int GetAlarmOutputNo() const override { return m_data->iNo; }
    tessel::AbstractAlarmOutputStruct ToStruct() const override
    {
        tessel::AbstractAlarmOutputStruct record;
        FillHead(record);
        record.strAlarmOutputGUID = m_data->strGUID;
        record.iAlarmOutputNo = m_data->iNo;
        record.strAlarmOutputName = m_data->strName;
        record.bOnline = Online();
        return record;
    }
    bool IsOnline() const override { return Online(); }
    // The open state the system gives the output after switching it on the device; its observers hear 4 (opened)
    // or 5 (closed).
    bool IsOpened() const override { return m_data->bOpened.load(); }
    bool SetOpened(bool opened) override
    {
        m_data->bOpened = opened;
        tessel::IAbstractAlarmOutputObserver::Param param;
        param.iState = opened ? 4 : 5;
        m_data->outputObservers.Notify(&tessel::IAbstractAlarmOutputObserver::UpdateAlarmOutputState, param);
        return true;
    }
    void RegisterObserver(tessel::IAbstractAlarmOutputObserver* observer) override
    {
        m_data->outputObservers.Register(observer);
    }
    void UnregisterObserver(tessel::IAbstractAlarmOutputObserver* observer) override
    {
        m_data->outputObservers.Unregister(observer);
    }
};
} // namespace SimDevice
