#pragma once
// Searches the persons of a camera device's face libraries. Journal: "SearchFaceLibImages" (camera name,
// person name).

#include <Rekmo/BaseSearchFile.h>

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
struct FaceLibImageInfo
{
    unsigned char byRes[120] = {};
    std::string strPID;  // first reference of the person's picture
    std::string strFDID; // the face library
    std::string strFDName;
    std::string strName;
    std::string strGender;
    std::string strBirthday;
    std::string strProvince;
    std::string strCity;
    std::string strCertificateType;
    std::string strPicUrl; // at the device, fetched with the device login
    std::string strFPID;   // second reference
    std::string strCertificateNumber;
    std::string strPhone;
};

class CSearchFaceLibFile : public CBaseSearchFile
{
public:
    CSearchFaceLibFile();
    ~CSearchFaceLibFile() override;

    bool SearchFaceLibImages(const tessel::ICamera* camera, Cravel::FaceDataSearchCond& condition);
    std::vector<FaceLibImageInfo> GetAllSubFaceLibImages() const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
