#pragma once
// How a rights check of the facade treats a refusal.

namespace Vistrel
{
enum ShowNoPrivilegeWay : int
{
    // The caller is told by the result alone.
    NO_PRIVILEGE_SILENT = 0,
    // The facade also shows the refusal notice to the operator.
    NO_PRIVILEGE_TELL = 1
};
} // namespace Vistrel
