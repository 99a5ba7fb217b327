#pragma once
// Capability library: a face check-in search request, in the order of the client's search condition.

#include <string>
#include <utility>
#include <vector>

namespace Cravel
{
class FDLibSearchDescription
{
public:
    explicit FDLibSearchDescription(const std::string& description = std::string());

    std::string strSearchID;
    int iSearchResultPosition = 0; // index of the first person, from 0
    int iMaxResults = 0;           // the operator's limit, -1: none
    unsigned int uiPageSize = 0;   // persons per answer
    std::string strFDID;           // the face libraries, "1,2"
    std::string strChannels;       // over the HTTP interface, "3,4,5"
    std::string strStartTime;      // ISO 8601, local time
    std::string strEndTime;
    std::vector<std::pair<std::string, std::string>> vecTimeRanges; // "hh:mm:ss" pairs of each day
    std::vector<std::pair<std::string, std::string>> vecExtraPairs;
};
} // namespace Cravel
