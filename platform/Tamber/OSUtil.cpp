#include <Tamber/OSUtil.h>

namespace Tamber
{
namespace OSUtil
{
unsigned int GetWindowsOsMajorVersion()
{
    return kWindowsOsMajorVersionNone;
}
} // namespace OSUtil
} // namespace Tamber
