#pragma once
// The base of the access-control and alarm-panel pages: they take their object from their own tree and keep its
// record on the device layer's object, so the load by resource, the worker's reads and the device write of the
// camera pages have nothing to do, the input is always valid, and the copy runs from the page's own copy button.

#include "ui/EventManagement/BaseEventConfig.h"

#include <string>

class CObjectEventPage : public CBaseEventConfig
{
public:
    using CBaseEventConfig::CBaseEventConfig;

    bool Load(unsigned int) override { return true; }
    bool Load(const std::string&) override { return true; }
    bool CheckInputValid() const override { return true; }
    void OnCopyto() override {}
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return false; }

protected:
    void showEvent(QShowEvent*) override {}
};
