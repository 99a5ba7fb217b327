#pragma once

#include "logical/Device/AbstractAlarmInputObserver.h"
#include "plugins/SimDevicePlugin/SimElement.h"
#include <PluginAPI/Device/AbstractAlarmInput.h>

namespace SimDevice
{
// A copy of an alarm input of a simulated device.
class CSimAlarmInput final : public CSimElementT<tessel::IAbstractAlarmInput>
{
public:
    using CSimElementT::CSimElementT;

    unsigned int GetAlarmInputID() const override { return m_device->stored.uiID * 1000u + m_data->iNo; }
    std::string GetAlarmInputGUID() const override { return m_data->strGUID; }
    int GetAlarmInputNo() const override { return m_data->iNo; }
    std::string GetAlarmInputName() const override { return m_data->strName; }
    int GetAlarmInputType() const override { return m_data->iInputType; }
    bool IsOnline() const override { return Online(); }
    int GetRelatedChannelNo() const override { return m_data->iRelatedChannel; }
    tessel::AbstractAlarmInputStruct ToStruct() const override
    {
        tessel::AbstractAlarmInputStruct record;
        FillHead(record);
        record.strAlarmInputGUID = m_data->strGUID;
        record.uiAlarmInputID = GetAlarmInputID();
        record.iAlarmInputNo = m_data->iNo;
        record.strAlarmInputName = m_data->strName;
        record.iAlarmInputType = m_data->iInputType;
        record.iRelatedChannelNo = m_data->iRelatedChannel;
        record.bOnline = Online();
        return record;
    }
    bool IsNameUpdatable() const override { return true; }
    bool SetLinkedEventTypes(const std::vector<int>& codes, bool linked) override
    {
        return m_data->events.Link(codes, linked);
    }
    bool IsEventTypeLinked(int code) const override { return m_data->events.IsLinked(code); }
    void RegisterObserver(tessel::IAbstractAlarmInputObserver* observer) override
    {
        m_data->inputObservers.Register(observer);
    }
    void UnregisterObserver(tessel::IAbstractAlarmInputObserver* observer) override
    {
        m_data->inputObservers.Unregister(observer);
    }
};
} // namespace SimDevice
