#pragma once
// Capability library: the similarity of two faces.

#include <string>

namespace Cravel
{
class ImagesCmpResult
{
public:
    explicit ImagesCmpResult(const std::string& description = std::string());

    float fSimilarity = 0.0f; // 0 to 1
};
} // namespace Cravel
