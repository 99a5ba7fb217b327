#pragma once
// Capability library: a face search request over the device HTTP interface, by a sub-picture's model.

#include <string>
#include <vector>

namespace Cravel
{
class FCRecognitionSearchDescriptionXML
{
public:
    explicit FCRecognitionSearchDescriptionXML(const std::string& description = std::string());

    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
    std::string strStartTime; // ISO 8601, local time
    std::string strEndTime;
    std::string strModelData;
    int iSimilarity = 0; // percent
    std::vector<int> vecChannels;
};
} // namespace Cravel
