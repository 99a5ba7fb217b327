#pragma once
// Searches the face pictures a camera's device stored, by a sub-picture or a face feature; finds the faces in
// a local picture. Results are paged by position.
// Journal: "SearchFaceImagesBySubImage" / "SearchFaceImagesByFeature" (camera name, begin, end),
// "SearchFaceImagseByIndex" (camera name, start, count), "GetFaceImagesByLocalImage" (camera name, bytes).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/PictureInfo.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
// A local picture handed to the device.
struct ImageParam
{
    std::vector<unsigned char> vecPicture;
};

// One face: in a search result, or found in a local picture (its place as fractions of the picture).
struct FaceImageInfo : PictureInfo
{
    float fLeft = 0.0f;
    float fTop = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    std::string strModelData;
};

struct SearchFaceImageParam
{
    std::time_t tBeginTime = 0;
    std::time_t tEndTime = 0;
    FaceImageInfo stSubImage;      // the face searched for
    int iSimilarity = 80;          // percent
    unsigned int uiMaxResults = 0; // 0: all
};

struct SearchFaceImageByFeatureParam
{
    std::time_t tBeginTime = 0;
    std::time_t tEndTime = 0;
    int iSex = 0;      // 0 any, 1 male, 2 female
    int iAgeGroup = 0; // 0 any
    bool bGlasses = false;
    unsigned int uiMaxResults = 0; // 0: all
};

class CSearchFaceImageFile : public CBaseSearchFile
{
public:
    CSearchFaceImageFile();
    ~CSearchFaceImageFile() override;

    bool SearchFaceImagesBySubImage(const tessel::ICamera* camera, const SearchFaceImageParam& param);
    bool SearchFaceImagesByFeature(const tessel::ICamera* camera, const SearchFaceImageByFeatureParam& param);
    bool SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int start, unsigned int count);
    // Synchronous: the faces the device finds in the picture; false for an empty picture.
    bool GetFaceImagesByLocalImage(const tessel::ICamera* camera, std::vector<FaceImageInfo>& faces,
                                   const ImageParam& image);
    std::vector<FaceImageInfo> GetAllSubFaces(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
