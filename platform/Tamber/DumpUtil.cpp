/*
 * Journals the requested heap setting as 1 or 0, nothing more.
 */
#include <Tamber/DumpUtil.h>

#include <Journal/Journal.h>

namespace Tamber
{
namespace DumpUtil
{
void SetDumpParam(bool withHeap)
{
    Journal::Record("SetDumpParam", withHeap ? 1 : 0);
}
} // namespace DumpUtil
} // namespace Tamber
