#pragma once
// Capability library: the face picture libraries of a device (simulated devices hold none).

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct FaceDataLibrary
{
    std::string strFDID;
    std::string strName;
};

class FaceDataLibraryCfg
{
public:
    explicit FaceDataLibraryCfg(const std::string& description = std::string());
    static bool GetFaceDataLibraryCfg(FaceDataLibraryCfg& config, unsigned int& status, int loginID);

    std::string strResponseStatus;
    std::vector<FaceDataLibrary> vecLibraries;
};
} // namespace Cravel
