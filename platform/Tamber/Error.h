#pragma once
// The calling thread's last error: which layer failed (module: 0 logic layer, 1 device library, others
// as their users define) and its code. Each thread has its own; a new thread starts with {0, 0}.

namespace Tamber
{
namespace Error
{
struct _ErrorCode
{
    int module = 0;
    int code = 0;
};

inline bool operator==(const _ErrorCode& left, const _ErrorCode& right)
{
    return left.module == right.module && left.code == right.code;
}
inline bool operator!=(const _ErrorCode& left, const _ErrorCode& right)
{
    return !(left == right);
}

void SetLastError(const _ErrorCode& error);
void SetLastError(int module, int code);
_ErrorCode GetLastError();
} // namespace Error
} // namespace Tamber
