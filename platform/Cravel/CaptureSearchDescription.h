#pragma once
// Capability library: a face capture search given as a JSON request.

#include <string>
#include <vector>

namespace Cravel
{
class CaptureSearchDescription
{
public:
    explicit CaptureSearchDescription(const std::string& description = std::string());

    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
    std::string strStartTime; // ISO 8601, local time
    std::string strEndTime;
    std::vector<int> vecChannels;
};
} // namespace Cravel
