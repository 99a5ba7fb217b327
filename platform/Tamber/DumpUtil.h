#pragma once
// Crash-dump settings of the process.

namespace Tamber
{
namespace DumpUtil
{
// Whether a crash dump includes the heap. Recorded only: this platform writes no dumps of its own.
void SetDumpParam(bool withHeap);
} // namespace DumpUtil
} // namespace Tamber
