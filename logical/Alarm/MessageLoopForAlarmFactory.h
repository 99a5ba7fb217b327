#pragma once
// The alarm work thread: the production of every alarm factory runs here, one task at a time.

#include <Tamber/MessageLoop.h>

namespace tessel
{
class CMessageLoopForAlarmFactory : public Tamber::CMessageLoopWorkThread
{
};
} // namespace tessel
