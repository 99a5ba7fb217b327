#pragma once

#include <string>

namespace tessel
{
// One row of table ParamsConfig, identified by its kind and device GUID together.
struct StruParamsConfig
{
    int iParamsType = 0; // 0: automatic backup
    std::string strParamsContent;
    std::string strDeviceGUID; // empty for client-wide rows
};
} // namespace tessel
