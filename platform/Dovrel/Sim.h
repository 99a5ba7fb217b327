#pragma once
// Control of the simulated database upgrade library, for tests only; system code never includes this header.
// The library is table-driven: an old file's version is the one row of its table DBVersion (column Version,
// dotted text), and every import or conversion copies the rows of the tables and columns that source and
// target share into the target. By default every call does that work; FailCall makes one refuse instead.

#include <string>

namespace DovrelSim
{
// Back to defaults: no call fails, the maker-device update has nothing to do.
void Reset();

// The named call ("FromNetSysToEntity", ..., "FromResourceSysToTVWall", "CNetSysUpdate::ImportData",
// "CResourceSysUpdate::ImportData", "UpdateEntityDB", "UpdateLocalDB", "UpdateSystemDB") fails with the
// reason, doing nothing, until Reset.
void FailCall(const std::string& call, const std::string& reason);

// Whether CNorvDeviceUpdate::CanUpdate answers true (false by default).
void SetCanUpdate(bool canUpdate);

// The version table of the library's databases.
constexpr const char* kVersionTable = "DBVersion";
} // namespace DovrelSim
