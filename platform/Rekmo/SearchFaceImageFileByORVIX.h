#pragma once
// Face searches over the device HTTP interface: by a sub-picture's model over several cameras, and the faces
// of a local picture. Results are read by 1-based, inclusive ranges of the page the device answered.
// Journal: "SearchFaceImagesBySubImageByORVIX" (cameras), "SearchFCImageOnce" (cameras),
// "GetFaceImagesByLocalImageByORVIX" (camera name, bytes).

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
class FCRecognitionSearchDescriptionXML;
}

namespace Rekmo
{
// One face a local picture holds, with the model a search compares with.
struct FCSubImageTarget
{
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    std::string strModelData;
};

struct FCSubImageInfo
{
    std::vector<FCSubImageTarget> vecTargets;
};

// A field a face library adds to its persons.
struct FCCustomField
{
    unsigned char byID[8] = {};
    bool bEnable = false; // the field is in use
    std::string strName;
    std::string strValue;
    unsigned char byRes[16] = {};
};

// The library person a compared face matched.
struct FCMatchInfo
{
    std::string strFDID; // the face library
    std::string strFaceLibName;
    unsigned int uiThreshold = 0; // percent
    std::string strBirthday;
    std::string strName;
    std::string strGender;   // keyword
    std::string strProvince; // code, decimal
    std::string strCity;
    std::string strCertificateType; // keyword
    std::string strCertificateNumber;
    std::string strPicUrl; // the library face picture, at the device
    std::vector<FCCustomField> vecCustomFields;
    std::string strPhone; // local 8-bit encoding
    std::string strSimilarity;
};

// A face result over the HTTP interface or by JSON request.
struct FCImageInfo
{
    SubImageInfo struHead;
    std::string strPictureUrl;        // the whole picture; its query holds "name=" and the picture name
    std::string strCapturePictureUrl; // the capture of a facial-features result
    std::string strFacePictureUrl;    // when set: the face alone, shown whole
    std::string strSnapTime;          // ISO 8601 as the device sends it, UTF-8
    std::vector<FCMatchInfo> vecMatches;
    std::string strGlasses; // keywords of the capture
    std::string strSmile;
    std::string strMask;
    float fSimilarity = 0.0f; // percent
    float fX = 0.0f;          // face rectangle, fractions of the picture
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    int iChannelNo = 0; // over the HTTP interface
    std::string strGender;
    std::string strAgeGroup;
};

class CSearchFaceImageFileByORVIX : public CBaseSearchFile
{
public:
    CSearchFaceImageFileByORVIX();
    ~CSearchFaceImageFileByORVIX() override;

    bool SearchFaceImagesBySubImageByORVIX(std::vector<tessel::ICamera*> cameras,
                                           Cravel::FCRecognitionSearchDescriptionXML& description);
    // Blocks until the device answered; no observer hears of it. True when the search succeeded.
    bool SearchFCImageOnce(std::vector<tessel::ICamera*> cameras,
                           const Cravel::FCRecognitionSearchDescriptionXML& description);
    // Synchronous; false for an empty picture.
    bool GetFaceImagesByLocalImageByORVIX(FCSubImageInfo& face, const tessel::ICamera* camera, char* picture,
                                          unsigned int length);
    std::vector<FCImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
