#pragma once
// Reads the structure version of an earlier-version "ResourceSys.db" (its version table, see Dovrel/Sim.h).

#include <Dovrel/NetSysDBVersion.h>

#include <string>

namespace Dovrel
{
class CResourceSysParser
{
public:
    // The version the file records; 0.0.0.0 when it records none or is no database.
    static CNetSysDBVersion GetVersion(const std::string& path, bool encrypted, const std::string& password);
};
} // namespace Dovrel
