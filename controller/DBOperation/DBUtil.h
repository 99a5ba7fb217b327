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

    // The operator's request for a reset to defaults: "RestoreDefaultPara" of the platform settings store
    // (organisation "TesselKelva", no application name), absent meaning false.
    static bool IsRestoreDefaultRequested();
    // Removes the request once the reset is done. While "Entity" or "System" is still in the application
    // folder the request stays for the next start, so a reset that failed is not lost unseen.
    static void FinishRestoreDefault();
};
} // namespace tessel
