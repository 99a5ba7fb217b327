#pragma once
// What the application object's start-up and shut-down files share: the log category of their step lines
// and the data hub that the logic start makes and the release deletes.

#include <Tamber/Log.h>

namespace tessel
{
class CNetworkDataHub;
}

namespace Tessel
{
namespace startup
{
constexpr char kLogCategory[] = "Startup";
constexpr char kTimerTag[] = "ZUR";
constexpr int kTimerThreshold = 5;

// Owned here, outside the object: made by the InitLogical step, deleted by UnititLogical.
tessel::CNetworkDataHub*& NetworkDataHub();
} // namespace startup
} // namespace Tessel

#define STARTUP_LOG(...) TLOG_INFO(::Tessel::startup::kLogCategory, __VA_ARGS__)
