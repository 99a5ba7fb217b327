#pragma once
// Post-processing of the current databases for the maker's own devices, run by the plug-in host at start-up.
// In this library the current structure needs no change: an update checks that the database is usable.

#include <string>

namespace Dovrel
{
class CNorvDeviceUpdate
{
public:
    // Whether there is anything to update at all; false unless the control header says otherwise.
    bool CanUpdate() const;
    // True when the database at the path (UTF-8) is usable and up to date.
    bool UpdateEntityDB(const std::string& path);
    bool UpdateLocalDB(const std::string& path);
    bool UpdateSystemDB(const std::string& path);
    void ClearCache();
};
} // namespace Dovrel
