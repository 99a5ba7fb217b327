#pragma once

#include "logical/Device/AbstractControllerObserver.h"
#include "tests/fakes/FakeElement.h"
#include "tests/fakes/FakeObserverList.h"
#include <PluginAPI/Device/AbstractController.h>

namespace tessel::test
{
// A channel controller of a device.
struct FakeControllerData : FakeElementData<AbstractControllerStruct>
{
    void Report(int state)
    {
        IAbstractControllerObserver::Param param;
        param.iState = state;
        observers.Notify(&IAbstractControllerObserver::UpdateControllerState, param);
    }

    CFakeObserverList<IAbstractControllerObserver> observers;
};

class CFakeController : public CFakeElementT<IAbstractController, FakeControllerData>
{
public:
    using CFakeElementT::CFakeElementT;

    std::string GetControllerGUID() const override { return m_data->stRecord.strControllerGUID; }
    std::string GetControllerName() const override { return m_data->stRecord.strControllerName; }
    int GetControllerNo() const override { return m_data->stRecord.iControllerNo; }
    AbstractControllerStruct ToStruct() const override { return m_data->stRecord; }
    void RegisterObserver(IAbstractControllerObserver* observer) override { m_data->observers.Register(observer); }
    void UnregisterObserver(IAbstractControllerObserver* observer) override { m_data->observers.Unregister(observer); }
};
} // namespace tessel::test
