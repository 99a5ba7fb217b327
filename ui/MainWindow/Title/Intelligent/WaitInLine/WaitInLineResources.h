#pragma once
// The queue page's pictures (its module icons), registered once.

namespace Tessel
{
void InitWaitInLineResources();
} // namespace Tessel
