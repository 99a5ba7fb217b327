#pragma once
// Capability library: the face comparison capability.

#include <string>

namespace Cravel
{
class ImagesComparisionCapbility
{
public:
    explicit ImagesComparisionCapbility(const std::string& description = std::string());

    std::string strModes; // the comparison modes, comma-separated; empty when the device cannot compare
    bool bSupport = false;
};
} // namespace Cravel
