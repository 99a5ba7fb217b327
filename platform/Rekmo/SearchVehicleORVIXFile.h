#pragma once
// Vehicle searches over the device HTTP interface, over several cameras. Results are read by 1-based,
// inclusive ranges of the page the device answered. Journal: "SearchVehicleORVIXImages" (cameras),
// "SearchVehicleORVIXImageOnce" (cameras).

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
class VehicleRecognitionSearchDescriptionXML;
}

namespace Rekmo
{
struct VehicleORVIXImageInfo
{
    SubImageInfo struHead; // the vehicle's rectangle: fractions of the picture
    std::vector<CPlaybackFile*> vecPlaybackFiles; // the recording of the moment, held by the library
    std::string strPictureUrl;
    std::string strCaptureTime; // ISO 8601
    std::string strPictureName;
    std::string strPlate; // UTF-8
    int iVehicleLogo = 0; // brand number
    std::string strVehicleColor;
    std::string strVehicleType;
    std::string strDirection;
    std::string strDriverSafeBelt;
    std::string strDriverSunVisor;
    std::string strOnPhone;
    std::string strPassengerSafeBelt;
    std::string strPassengerSunVisor;
    int iChannelNo = 0; // over the HTTP interface
};

class CSearchVehicleORVIXFile : public CBaseSearchFile
{
public:
    CSearchVehicleORVIXFile();
    ~CSearchVehicleORVIXFile() override;

    bool SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                  Cravel::VehicleRecognitionSearchDescriptionXML& description);
    // Blocks until the device answered; no observer hears of it. True when the search succeeded.
    bool SearchVehicleORVIXImageOnce(std::vector<tessel::ICamera*> cameras,
                                     const Cravel::VehicleRecognitionSearchDescriptionXML& description);
    std::vector<VehicleORVIXImageInfo> GetAllSubVehicleORVIX(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
