#pragma once

namespace Vistrel
{
// How a refused right reaches the operator.
enum ShowNoPrivilegeWay : int
{
    NO_PRIVILEGE_SILENT = 0,    // the caller tells the operator, if at all
    NO_PRIVILEGE_SHOW_INFO = 1, // the controller shows "No permission." at the lower right of the screen
};
} // namespace Vistrel
