#pragma once
// Capability library: the progress and address of a result package.

#include <string>

namespace Cravel
{
class FDLibFCSearchPackageByTaskID
{
public:
    explicit FDLibFCSearchPackageByTaskID(const std::string& description = std::string());

    int iProgress = 0;
    std::string strURL;
};
} // namespace Cravel
