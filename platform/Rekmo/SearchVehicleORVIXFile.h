#pragma once
// Vehicle searches over the device HTTP interface, over several cameras. Journal: "SearchVehicleORVIXImages"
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
class VehicleRecognitionSearchDescriptionXML;
}

namespace Rekmo
{
struct VehicleORVIXImageInfo : PictureInfo
{
    std::string strPlate;
};

class CSearchVehicleORVIXFile : public CBaseSearchFile
{
public:
    CSearchVehicleORVIXFile();
    ~CSearchVehicleORVIXFile() override;

    bool SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                  Cravel::VehicleRecognitionSearchDescriptionXML& description);
    std::vector<VehicleORVIXImageInfo> GetAllSubVehicleORVIX(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
