#pragma once
// The alarm windows' live-view plug-in: camera IDs become the cameras of the facade's encoding group model.

#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"

namespace Tessel
{
class CAlarmLiveViewBasePlugin : public CLiveViewControllerPlugin
{
public:
    CAlarmLiveViewBasePlugin() = default;
    ~CAlarmLiveViewBasePlugin() override = default;

    // Null without facade, model or such a camera.
    tessel::ICamera* ConverIdToPointer(unsigned int cameraID) const override;
};
} // namespace Tessel
