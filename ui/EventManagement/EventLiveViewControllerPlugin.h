#pragma once
// Turns the camera IDs of an event page's play window into the cameras of the UI data controller's
// encoding-channel model.

#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"

class CEventLiveViewControllerPlugin : public CLiveViewControllerPlugin
{
public:
    ~CEventLiveViewControllerPlugin() override;

    // Null without the facade, its model or a camera of this ID.
    tessel::ICamera* ConverIdToPointer(unsigned int cameraID) const override;
};
