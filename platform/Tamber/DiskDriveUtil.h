#pragma once
// Space of the file system that holds a path.

#include <cstdint>
#include <string>

namespace Tamber
{
using U_LARGE_PART = std::uint64_t; // a count of bytes

namespace DiskDriveUtil
{
// Total and free (available to this process) bytes of the file system holding path; 0 on success,
// -1 otherwise (outputs untouched).
int GetLocalDriveSpace(const std::string& path, U_LARGE_PART& total, U_LARGE_PART& free);
} // namespace DiskDriveUtil
} // namespace Tamber
