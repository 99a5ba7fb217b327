#include <Tamber/Error.h>

namespace Tamber
{
namespace Error
{
namespace
{
thread_local _ErrorCode t_lastError;
}

void SetLastError(const _ErrorCode& error)
{
    t_lastError = error;
}

void SetLastError(int module, int code)
{
    t_lastError = _ErrorCode{module, code};
}

_ErrorCode GetLastError()
{
    return t_lastError;
}
} // namespace Error
} // namespace Tamber
