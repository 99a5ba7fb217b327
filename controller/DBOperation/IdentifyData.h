#pragma once

#include <Tamber/IdentifyUtil.h>

#include <string>

namespace tessel
{
// The authentication settings of an identify file: its version and the record. A new one has an empty
// version and an all-zero record.
struct IdentifyData
{
    std::string strVersion;
    tagRegCfgInfo stRegCfgInfo{};
};
} // namespace tessel
