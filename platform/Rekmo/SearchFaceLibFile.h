#pragma once
// Searches the pictures of a face library on a camera's device. Journal: "SearchFaceLibImages" (camera name,
// library).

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
class FaceDataSearchCond;
}

namespace Rekmo
{
struct FaceLibImageInfo : PictureInfo
{
    std::string strFDID;
    std::string strName;
};

class CSearchFaceLibFile : public CBaseSearchFile
{
public:
    CSearchFaceLibFile();
    ~CSearchFaceLibFile() override;

    bool SearchFaceLibImages(const tessel::ICamera* camera, Cravel::FaceDataSearchCond& condition);
    std::vector<FaceLibImageInfo> GetAllSubFaceLibImages() const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
