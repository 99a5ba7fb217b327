#pragma once
// Human-body searches over the device HTTP interface, over several cameras. Journal: "SearchHumanImages"
// (cameras).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/PictureInfo.h>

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
struct HumanImageInfo : PictureInfo
{
    std::vector<std::string> vecAttributes;
};

class CSearchFaceHumanFile : public CBaseSearchFile
{
public:
    CSearchFaceHumanFile();
    ~CSearchFaceHumanFile() override;

    bool SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                           Cravel::HumanRecognitionSearchDescriptionXML& description);
    std::vector<HumanImageInfo> GetAllSubHumans(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
