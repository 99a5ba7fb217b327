#pragma once
// Rewrites the port of the listen lines of the remote-configuration server's configuration file.

#include <string>

namespace Tessel
{
class CNginxConfigHelper
{
public:
    // Every line that is only white space, "listen", white space, a number and ";" gets the port; every other
    // line (addresses, options, comments, carriage returns, long lines) is carried over unchanged. The lines
    // go to path + ".tmp" (left in place), which then replaces the file. False when the file cannot be read,
    // the temporary file cannot be written or the file cannot be replaced: the file is then as it was.
    static bool ChangePort(const std::string& path, unsigned short port);

    CNginxConfigHelper() = delete;
};
} // namespace Tessel
