#pragma once
// The video-wall process's heartbeat.

#include "logical/ProcessComm/RequestBase.h"

namespace Tessel
{
class CRequestACSHeartbeat : public CRequestBase
{
public:
    // Reads the "currentTime" element that follows "event"; 0 without one.
    explicit CRequestACSHeartbeat(CMarkupSTL& xml);
    int GetMessageType() const override { return ACS_HEARTBEAT; }
    int GetCurrentTime() const { return m_iCurrentTime; }

private:
    int m_iCurrentTime = 0;
};
} // namespace Tessel
