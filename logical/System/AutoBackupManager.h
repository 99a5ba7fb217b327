#pragma once

#include <Tamber/Singleton.h>

#include <cstdint>
#include <string>

namespace tessel
{
// The automatic database backup settings, kept as the parameter row of kind 0 with an empty device
// GUID: "enabled|weekdays|hh:mm:ss|folder|last backup". GUI thread only.
class CAutoBackupManager
{
public:
    struct AutoBackupParams
    {
        bool bEnable = false;
        int iWeekdays = 0;   // bit 0 Monday ... bit 6 Sunday
        std::string strTime; // "hh:mm:ss"
        std::string strFolder;
        std::int64_t llLastBackupTime = 0; // seconds since 1970 (UTC); 0 before the first backup
    };

    // Loads the row once (the client-wide one before a device's of the same kind); inserts the built-in
    // row when there is none.
    void InitManager();
    // The next InitManager loads again; the values stay.
    void UninitManager();
    void GetAutoBackupParams(AutoBackupParams& params) const;
    // Holds and writes the settings, adding the client-wide row when there is none; false when the row
    // could not be written, or (nothing changed) when the time or the folder holds the row's separator "|".
    bool SetAutoBackupParams(const AutoBackupParams& params);

private:
    friend class Tamber::CSingleton<CAutoBackupManager>;
    CAutoBackupManager() = default;
    ~CAutoBackupManager() = default;

    AutoBackupParams m_params;
    bool m_initialised = false;
};
} // namespace tessel
