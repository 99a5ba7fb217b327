#pragma once
// What the application object's start-up and shut-down files share: the log category of their step lines,
// the data hub that the logic start makes and the release deletes, and the facade they reach.

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Log.h>

class CPublicClientController;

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

// The UI data controller's facade when it exists; only the plug-in start makes it.
inline CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace startup
} // namespace Tessel

#define STARTUP_LOG(...) TLOG_INFO(::Tessel::startup::kLogCategory, __VA_ARGS__)
