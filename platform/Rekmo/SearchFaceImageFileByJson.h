#pragma once
// Face capture searches given as a JSON request, over several cameras. Journal: "SearchFaceImagesByJson"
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
class CaptureSearchDescription;
}

namespace Rekmo
{
struct FaceImageByJsonInfo : PictureInfo
{
    std::string strFaceID;
};

class CSearchFaceImageFileByJson : public CBaseSearchFile
{
public:
    CSearchFaceImageFileByJson();
    ~CSearchFaceImageFileByJson() override;

    bool SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras, Cravel::CaptureSearchDescription& description);
    std::vector<FaceImageByJsonInfo> GetAllSubFaceImagesByJson(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
