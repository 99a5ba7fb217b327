#pragma once
// Capability library: a face capture search given as a JSON request, by facial features.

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
    int iMaxResults = 0;      // 0: all
    std::string strStartTime; // ISO 8601
    std::string strEndTime;
    std::vector<std::string> vecChannels; // channel numbers as decimal text
    std::string strAgeGroup;
    std::string strGender;
    std::string strGlasses;
    std::string strSmile;
    std::string strRes1;
    std::string strRes2;
    std::string strMask;
    int iResultsToShow = 0; // -1: the field is shown but empty
};
} // namespace Cravel
