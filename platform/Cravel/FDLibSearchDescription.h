#pragma once
// Capability library: a face check-in search request.

#include <string>

namespace Cravel
{
class FDLibSearchDescription
{
public:
    explicit FDLibSearchDescription(const std::string& description = std::string());

    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
    std::string strStartTime;
    std::string strEndTime;
    std::string strFDID;     // the face library
    std::string strChannels; // "3,4,5"
};
} // namespace Cravel
