#pragma once
// Message loop kept for storage-server logins.

#include <Tamber/MessageLoop.h>

namespace tessel
{
class CMessageLoopForServerLogin : public Tamber::CMessageLoopWorkThread
{
};
} // namespace tessel
