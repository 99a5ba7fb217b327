#pragma once
// Capability library: the faces a device found in a picture.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct FCRecognitionTarget
{
    // As fractions of the picture.
    float fLeft = 0.0f;
    float fTop = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    std::string strModelData;
};

class FCRecognitionTargetsListXML
{
public:
    explicit FCRecognitionTargetsListXML(const std::string& description = std::string());

    std::vector<FCRecognitionTarget> vecTargets;
};
} // namespace Cravel
