#pragma once
// For the client walks: whether the running client has logged in the demo device of a camera. The devices log in
// while the client starts; a walk that needs one waits for this rather than for a number of ticks.

#include "plugins/SimDevicePlugin/SimCameraLookup.h"

#include <DaxoSDK/Sim.h>

#include <QtCore/QString>

namespace tessel::test::DemoCameraLogin
{
// The camera ("<channel>_<device>") is online in the client and its device's login is open and armed: its
// searches, live view and alarms reach the client.
inline bool LoggedIn(const QString& camera)
{
    tessel::ICamera* found = SimDevice::FindCameraNamed(camera);
    return found != nullptr && found->IsOnline() && DaxoSim::IsArmed(found->GetUserID());
}
} // namespace tessel::test::DemoCameraLogin
