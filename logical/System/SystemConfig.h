#pragma once
// The client settings as the logic layer reads them. Only the network performance is held so far; the
// settings table and the rest of the settings come with the system-settings work.

namespace tessel
{
class ISystemConfig
{
public:
    // 0 "Best", 1 "Better", 2 "Normal".
    enum NetworkPerformance
    {
        NETWORK_PERFORMANCE_BEST = 0,
        NETWORK_PERFORMANCE_BETTER = 1,
        NETWORK_PERFORMANCE_NORMAL = 2,
    };

    virtual ~ISystemConfig() = default;
    virtual NetworkPerformance GetNetworkPerfor() const = 0;
};

class CSystemConfig : public ISystemConfig
{
public:
    NetworkPerformance GetNetworkPerfor() const override { return m_networkPerformance; }

private:
    NetworkPerformance m_networkPerformance = NETWORK_PERFORMANCE_BEST;
};
} // namespace tessel
