#pragma once
// Searches the vehicle pictures a camera's device stored; results are paged by position.
// Journal: "SearchVehicleImages" (camera name, begin, end), "SearchVehicleImagesByIndex" (camera name, start,
// count).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/PictureInfo.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
struct SearchVehicleImageParam
{
    std::time_t tBeginTime = 0;
    std::time_t tEndTime = 0;
    std::string strPlate;          // part of the plate, empty: any
    unsigned int uiMaxResults = 0; // 0: all
};

struct VehicleImageInfo : PictureInfo
{
    std::string strPlate;
    int iVehicleColor = 0;
};

class CSearchVehicleImageFile : public CBaseSearchFile
{
public:
    CSearchVehicleImageFile();
    ~CSearchVehicleImageFile() override;

    bool SearchVehicleImages(const tessel::ICamera* camera, const SearchVehicleImageParam& param);
    bool SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int start, unsigned int count);
    std::vector<VehicleImageInfo> GetAllSubVehicles(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
