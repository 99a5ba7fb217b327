#pragma once
// The log writer thread: every local log write runs here, in posting order.

#include <Tamber/MessageLoop.h>

namespace tessel
{
class CMessageLoopForLog : public Tamber::CMessageLoopWorkThread
{
};
} // namespace tessel
