/*
 * Asks statvfs about the file system holding a path and turns its block counts into bytes; the
 * outputs are written only after the call succeeded.
 */
#include <Tamber/DiskDriveUtil.h>

#include <sys/statvfs.h>

namespace Tamber
{
namespace DiskDriveUtil
{
int GetLocalDriveSpace(const std::string& path, U_LARGE_PART& total, U_LARGE_PART& free)
{
    struct statvfs info
    {
    };
    if (path.empty() || ::statvfs(path.c_str(), &info) != 0)
    {
        return -1;
    }
    // Both counts are in units of f_frsize; widening before the multiplication keeps the product
    // in 64 bits.
    total = static_cast<U_LARGE_PART>(info.f_blocks) * info.f_frsize;
    free = static_cast<U_LARGE_PART>(info.f_bavail) * info.f_frsize;
    return 0;
}
} // namespace DiskDriveUtil
} // namespace Tamber
