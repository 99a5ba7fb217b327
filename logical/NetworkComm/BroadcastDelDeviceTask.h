#pragma once

#include <Tamber/Task.h>

namespace tessel::details
{
// Removes one device from the broadcast on the device-library loop: the call may block.
class CBroadcastDelDeviceTask final : public Tamber::CTask
{
public:
    explicit CBroadcastDelDeviceTask(int handle) : m_iHandle(handle) {}
    void Exec() override;

private:
    const int m_iHandle;
};
} // namespace tessel::details
