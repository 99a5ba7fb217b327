#pragma once
// The record window of an alarm for the alarm windows' play windows: begin, end and alarm time, in seconds
// since 1970, written directly by the window that owns it.

#include "playwindow/ui/LiveViewPlaybackPlugin.h"

#include <cstdint>

namespace Tessel
{
class CAlarmLiveViewPlaybackBasePlugin : public CLiveViewPlaybackPlugin
{
public:
    CAlarmLiveViewPlaybackBasePlugin() = default;
    ~CAlarmLiveViewPlaybackBasePlugin() override = default;

    std::int64_t GetPlaybackStartTime() override { return m_iPlaybackBegin; }
    std::int64_t GetPlaybackEndTime() override { return m_iPlaybackEnd; }
    std::int64_t GetPlaybackEventTime() override { return m_iAlarmTime; }

    std::int64_t m_iPlaybackBegin = 0;
    std::int64_t m_iPlaybackEnd = 0;
    std::int64_t m_iAlarmTime = 0;
};
} // namespace Tessel
