#pragma once
// Capability library: a human-body search request over the device HTTP interface.

#include <string>
#include <vector>

namespace Cravel
{
// By picture (model data and threshold) or by appearance (the keywords).
struct HumanMode
{
    bool bRes1 = false;
    unsigned char byRes[8] = {};
    std::string strAgeGroup;
    std::string strGender;
    std::string strTopsColor;
    std::string strGlasses;
    std::string strBag;
    std::string strRiding;
    bool bRes2 = false;
    int iSimilarity = 0; // percent
    std::string strModelData;
};

struct HumanChannel
{
    int iRes = 0;
    int iChannelNo = 0;
};

class HumanRecognitionSearchDescriptionXML
{
public:
    explicit HumanRecognitionSearchDescriptionXML(const std::string& description = std::string());
    bool bRes1 = false;
    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0; // 0: all
    bool bRes2 = false;
    std::string strStartTime; // ISO 8601
    std::string strEndTime;
    bool bFalseAlarm = false;
    bool bRes3 = false;
    std::vector<HumanMode> vecHumanModes;
    std::string strEventType;
    bool bRes4 = false;
    std::vector<HumanChannel> vecChannels;
    int iResultsToShow = 0;
};
} // namespace Cravel
