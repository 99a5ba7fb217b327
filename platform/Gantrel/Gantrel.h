#pragma once
// Device-access layer.

namespace gnt
{
struct GantrelInitParam
{
    int language; // interface language code
    int cmsPort;  // registration-protocol CMS listening port
    int amsPort;  // registration-protocol alarm listening port
};
static_assert(sizeof(GantrelInitParam) == 12, "three 32-bit integers");

// 0 on success, a negative code otherwise.
int GantrelInit(const GantrelInitParam& param);
void GantrelUnInit();
} // namespace gnt
