#pragma once
// Logs out, on the GUI thread, the device whose exchange with the client broke.

#include <Tamber/Task.h>

namespace tessel
{
class CExceptionExchangeTask final : public Tamber::CTask
{
public:
    explicit CExceptionExchangeTask(int loginId) : m_iLoginID(loginId) {}

    // Runs on the device-library loop.
    void Exec() override;

private:
    const int m_iLoginID;
};
} // namespace tessel
