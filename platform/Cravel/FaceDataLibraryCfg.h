#pragma once
// Capability library: the face picture libraries of a device.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct FaceDataLibrary
{
    unsigned char byType = 0;
    int iReserved = 0;
    std::string strFDID;
    std::string strName; // UTF-8
    int iThreshold = 0;
    std::string strCustomInfo;
};

class FaceDataLibraryCfg
{
public:
    explicit FaceDataLibraryCfg(const std::string& description = std::string());

    static bool GetFaceDataLibraryCfg(FaceDataLibraryCfg& config, unsigned int& status, int loginID);

    unsigned char byValid = 0;
    std::vector<FaceDataLibrary> vecLibraries;
};
} // namespace Cravel
