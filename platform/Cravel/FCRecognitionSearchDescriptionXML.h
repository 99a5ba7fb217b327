#pragma once
// Capability library: a face search request over the device HTTP interface.

#include <string>
#include <vector>

namespace Cravel
{
// A picture model searched for.
struct FCMode
{
    bool bRes1 = false;
    bool bRes2 = false;
    int iSimilarity = 0;      // percent
    std::string strModelData; // as the analysis of the search picture gave it
};

// A face-library picture searched for: the two references of the library record.
struct PictureInfo
{
    bool bRes = false;
    std::string strPID;
    std::string strFPID;
};

struct Channel
{
    int iRes = 0;
    int iChannelNo = 0; // the SDK channel number of the camera
};

class FCRecognitionSearchDescriptionXML
{
public:
    explicit FCRecognitionSearchDescriptionXML(const std::string& description = std::string());
    bool bRes1 = false;
    std::string strSearchID;
    int iSearchResultPosition = 0; // the first result asked
    int iMaxResults = 0;           // 0: all
    std::string strRes1;
    std::string strStartTime; // ISO 8601
    std::string strEndTime;
    std::string strRes2;
    std::string strRes3;
    int iRes1 = 0;
    std::string strEventType; // "unlimit", "faceContrast", "whiteFaceContrast"
    bool bRes2 = false;
    std::vector<FCMode> vecFCModes;
    bool bRes3 = false;
    std::vector<PictureInfo> vecPictureInfos;
    bool bRes4 = false;
    std::vector<Channel> vecChannels;
    int iResultsToShow = 0;
    bool bByPicture = false;
    bool bByFaceLibPicture = false;
};
} // namespace Cravel
