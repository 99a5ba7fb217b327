#pragma once
// The pictures of the stream media server page and its views, registered once before the first use.

namespace Tessel
{
void InitSMSManageImages();
}
