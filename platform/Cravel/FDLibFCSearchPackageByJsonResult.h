#pragma once
// Capability library: the task that packs a search's results.

#include <string>

namespace Cravel
{
class FDLibFCSearchPackageByJsonResult
{
public:
    explicit FDLibFCSearchPackageByJsonResult(const std::string& description = std::string());

    std::string strTaskID;
};
} // namespace Cravel
