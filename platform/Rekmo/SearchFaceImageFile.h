#pragma once
// Searches the face pictures a camera's device stored, by a sub-picture or a face feature; finds the faces in
// a local picture. Results are read by 1-based, inclusive ranges.
// Journal: "SearchFaceImagesBySubImage" / "SearchFaceImagesByFeature" (camera name, begin, end),
// "SearchFaceImagseByIndex" (camera name, first, last), "GetFaceImagesByLocalImage" (camera name, bytes).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/SubImageInfo.h>

#include <cstddef>
#include <ctime>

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
    unsigned char byRes1[8] = {};
    unsigned int dwPictureLen = 0;
    unsigned char byRes2[4] = {};
    unsigned char* pPicture = nullptr;
};
static_assert(offsetof(ImageParam, dwPictureLen) == 8 && offsetof(ImageParam, pPicture) == 16, "picture record");

// A face found in a local picture: its place as fractions of the picture; the rest is the search's.
struct FaceImageInfo
{
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    int iSimilarity = 0;         // percent
    int iImportedPictureID = 0;  // the ID the device gave an imported search picture
    int iUseImportedPicture = 0; // 1: search with the imported picture
    float fFaceX = 0.0f;         // the face rectangle again, for the imported picture
    float fFaceY = 0.0f;
    float fFaceWidth = 0.0f;
    float fFaceHeight = 0.0f;
};
static_assert(sizeof(FaceImageInfo) == 44, "face record of 44 bytes");

// A face search by picture on one channel.
struct SearchFaceImageParam
{
    int iChannelNo = 0;
    unsigned char byRes1[4] = {};
    std::time_t tBeginTime = 0; // seconds since 1970
    std::time_t tEndTime = 0;
    int iRes1 = 0;
    int iRes2 = 0; // the window writes -1
    int iRes3 = 0; // the window writes -1
    unsigned char byRes2[4] = {};
    unsigned char* pPicture = nullptr; // the search picture, the caller's
    unsigned int dwPictureLen = 0;
    FaceImageInfo struFace; // the face searched for, with the threshold
    unsigned char byRes3[24] = {};
};
static_assert(sizeof(SearchFaceImageParam) == 120, "face search record of 120 bytes");
static_assert(offsetof(SearchFaceImageParam, tBeginTime) == 8 && offsetof(SearchFaceImageParam, iRes2) == 28,
              "times at 8 and 16");
static_assert(offsetof(SearchFaceImageParam, pPicture) == 40 && offsetof(SearchFaceImageParam, dwPictureLen) == 48,
              "picture at 40");
static_assert(offsetof(SearchFaceImageParam, struFace) == 52, "face at 52, threshold at 68");

// All captured faces of one channel.
struct SearchFaceImageByFeatureParam
{
    int iChannelNo = 0;
    unsigned char byRes1[4] = {};
    std::time_t tBeginTime = 0;
    std::time_t tEndTime = 0;
    unsigned char byRes2[16] = {};
};
static_assert(sizeof(SearchFaceImageByFeatureParam) == 40, "feature search record of 40 bytes");

// A face the library protocol found.
struct FaceSubImageInfo
{
    SubImageInfo struHead;
    unsigned int dwSimilarity = 0; // percent
    unsigned char byRes[4] = {};
};
static_assert(sizeof(FaceSubImageInfo) == 128, "face result of 128 bytes");
static_assert(offsetof(FaceSubImageInfo, dwSimilarity) == 120, "similarity at byte 120");

class CSearchFaceImageFile : public CBaseSearchFile
{
public:
    CSearchFaceImageFile();
    ~CSearchFaceImageFile() override;

    bool SearchFaceImagesBySubImage(const tessel::ICamera* camera, const SearchFaceImageParam& param);
    bool SearchFaceImagesByFeature(const tessel::ICamera* camera, const SearchFaceImageByFeatureParam& param);
    // Fetches the results first to last (1-based, inclusive) of the last search again.
    bool SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    // Synchronous: the faces the device finds in the picture; false for an empty picture.
    bool GetFaceImagesByLocalImage(const tessel::ICamera* camera, std::vector<FaceImageInfo>& faces,
                                   const ImageParam& image);
    std::vector<FaceSubImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
