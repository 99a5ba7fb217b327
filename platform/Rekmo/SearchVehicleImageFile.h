#pragma once
// Searches the vehicle pictures a camera's device stored; results are read by 1-based, inclusive ranges.
// Journal: "SearchVehicleImages" (camera name, begin, end), "SearchVehicleImagesByIndex" (camera name, first,
// last).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/SubImageInfo.h>

#include <cstddef>
#include <ctime>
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
    int iChannelNo = 0;
    unsigned char byRes1[4] = {};
    std::time_t tBeginTime = 0; // seconds since 1970
    std::time_t tEndTime = 0;
    unsigned char byRes2 = 0;
    unsigned char byRes3[3] = {};
    int iRes1 = 0;         // the window writes -1
    int iRes2 = 0;         // the window writes -1
    char szPlate[16] = {}; // part of the plate in the local 8-bit encoding, zero-filled; empty: any
    unsigned char byRes4[4] = {};
};
static_assert(sizeof(SearchVehicleImageParam) == 56, "vehicle search record of 56 bytes");
static_assert(offsetof(SearchVehicleImageParam, iRes1) == 28 && offsetof(SearchVehicleImageParam, szPlate) == 36,
              "plate at byte 36");

struct VehicleImageInfo
{
    SubImageInfo struHead;
    char szPlate[16] = {}; // local 8-bit encoding
    int iVehicleColor = 0;
    unsigned char byRes[20] = {};
};
static_assert(sizeof(VehicleImageInfo) == 160, "vehicle result of 160 bytes");

class CSearchVehicleImageFile : public CBaseSearchFile
{
public:
    CSearchVehicleImageFile();
    ~CSearchVehicleImageFile() override;

    bool SearchVehicleImages(const tessel::ICamera* camera, const SearchVehicleImageParam& param);
    bool SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    std::vector<VehicleImageInfo> GetAllSubVehicles(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
