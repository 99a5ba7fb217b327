#pragma once
// Human-body searches over the device HTTP interface, over several cameras. Results are read by 1-based,
// inclusive ranges of the page the device answered. Journal: "SearchHumanImages" (cameras),
// "SearchHumanImageOnce" (cameras).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/SubImageInfo.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Cravel
{
class HumanRecognitionSearchDescriptionXML;
}

namespace Rekmo
{
struct HumanImageInfo
{
    SubImageInfo struHead; // with the target rectangle
    std::string strPictureUrl;
    std::string strCaptureTime; // ISO 8601
    std::string strPictureName; // the file name of an exported picture
    std::string strAgeGroup;    // keywords
    std::string strGender;
    std::string strTopsColor;
    std::string strGlasses;
    std::string strBag;
    std::string strRiding;
    unsigned int uiSimilarity = 0; // percent
    int iChannelNo = 0;            // over the HTTP interface
};

class CSearchFaceHumanFile : public CBaseSearchFile
{
public:
    CSearchFaceHumanFile();
    ~CSearchFaceHumanFile() override;

    bool SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                           Cravel::HumanRecognitionSearchDescriptionXML& description);
    // Blocks until the device answered; no observer hears of it. True when the search succeeded.
    bool SearchHumanImageOnce(std::vector<tessel::ICamera*> cameras,
                              const Cravel::HumanRecognitionSearchDescriptionXML& description);
    std::vector<HumanImageInfo> GetAllSubHumans(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
