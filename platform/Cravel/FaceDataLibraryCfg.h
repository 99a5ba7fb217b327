#pragma once
// Capability library: the face picture libraries of a device, in device order (simulated devices hold those
// CravelSim::SetFaceLibraries gives them, else none).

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
    // False (status 0, the error code as the network library's last error) for an unknown login or a device set to
    // refuse.
    static bool GetFaceDataLibraryCfg(FaceDataLibraryCfg& config, unsigned int& status, int loginID);

    unsigned char byValid = 0;
    std::vector<FaceDataLibrary> vecLibraries;
};
} // namespace Cravel
