#pragma once
// A message-loop thread with a loop delay of 500 ms; nothing constructs or starts it yet.

#include <Tamber/MessageLoop.h>

namespace tessel
{
class CMessageLoopForAlarm : public Tamber::CMessageLoopWorkThread
{
public:
    CMessageLoopForAlarm() : Tamber::CMessageLoopWorkThread(500) {}
};
} // namespace tessel
