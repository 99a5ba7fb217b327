#pragma once

#include <Tamber/Task.h>

namespace tessel::details
{
// Adds one device to the broadcast on the device-library loop: the call may block.
class CBroadcastAddDeviceTask final : public Tamber::CTask
{
public:
    CBroadcastAddDeviceTask(int loginID, int voiceChannel) : m_iLoginID(loginID), m_iVoiceChannel(voiceChannel) {}
    void Exec() override;

private:
    const int m_iLoginID;
    const int m_iVoiceChannel;
};
} // namespace tessel::details
