// An opt-in record of the start-up's timing for the start-up benchmark (bench/startup.sh): with
// TESSEL_STARTUP_PROBE naming a file, the client appends to it the wall-clock time of each top-level window's
// first paint and of every stretch in which the GUI thread answered no event for more than 50 ms. Without the
// variable nothing is installed.
#pragma once

namespace Tessel
{
namespace startupprobe
{
// Installs the probe on the running application when the variable is set. Call once, after the application
// object exists.
void InstallFromEnvironment();
} // namespace startupprobe
} // namespace Tessel
