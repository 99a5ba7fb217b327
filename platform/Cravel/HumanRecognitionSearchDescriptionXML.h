#pragma once
// Capability library: a human-body search request over the device HTTP interface.

#include <string>
#include <vector>

namespace Cravel
{
class HumanRecognitionSearchDescriptionXML
{
public:
    explicit HumanRecognitionSearchDescriptionXML(const std::string& description = std::string());

    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
    std::string strStartTime; // ISO 8601, local time
    std::string strEndTime;
    std::vector<std::string> vecAttributes; // e.g. "gender:male"
    std::vector<int> vecChannels;
};
} // namespace Cravel
