#pragma once

#include <QString>

namespace tessel
{
// No state; database file helpers of the start-up.
class CDBUtil
{
public:
    CDBUtil() = delete;

    // Removes "Entity" and "System" from the application folder, so the check makes them anew; "Local"
    // stays. A file that cannot be removed is logged and left. Always true; message is left as it is.
    static bool RevertDefaultDB(QString& message);
};
} // namespace tessel
