#pragma once
// Face searches over the device HTTP interface: by a sub-picture's model over several cameras, and the faces
// of a local picture. Journal: "SearchFaceImagesBySubImageByORVIX" (cameras), "GetFaceImagesByLocalImageByORVIX"
// (camera name, bytes).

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
class FCRecognitionSearchDescriptionXML;
}

namespace Rekmo
{
// The face a local picture holds, with the model a search compares with.
struct FCSubImageInfo
{
    float fLeft = 0.0f;
    float fTop = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    std::string strModelData;
};

struct FCImageInfo : PictureInfo
{
    std::string strModelData;
};

class CSearchFaceImageFileByORVIX : public CBaseSearchFile
{
public:
    CSearchFaceImageFileByORVIX();
    ~CSearchFaceImageFileByORVIX() override;

    bool SearchFaceImagesBySubImageByORVIX(std::vector<tessel::ICamera*> cameras,
                                           Cravel::FCRecognitionSearchDescriptionXML& description);
    // Synchronous; false for an empty picture.
    bool GetFaceImagesByLocalImageByORVIX(FCSubImageInfo& face, const tessel::ICamera* camera, char* picture,
                                          unsigned int length);
    std::vector<FCImageInfo> GetAllSubFaces(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
