#pragma once
// Capability library: one page of a face check-in search.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct FDLibMatch
{
    std::string strName;
    std::string strTime;
    std::string strPictureURL;
};

class FDLibSearchResult
{
public:
    explicit FDLibSearchResult(const std::string& description = std::string());

    std::string strResponseStatus;
    int iReserved = 0;
    int iTotalMatches = 0;
    int iProgress = 0; // percent, 100: complete
    std::vector<FDLibMatch> vecMatches;
};
} // namespace Cravel
