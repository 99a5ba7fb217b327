#pragma once
// Capability library: the human bodies a device found in a picture.

#include <string>
#include <vector>

namespace Cravel
{
struct HumanRecognitionTarget
{
    unsigned char byRes = 0;
    std::string strAgeGroup;
    std::string strGender;
    std::string strTopsColor;
    std::string strGlasses;
    std::string strBag;
    std::string strRiding;
    unsigned int uiRes = 0;
    float fHeight = 0.0f; // fractions of the picture
    float fWidth = 0.0f;
    float fX = 0.0f;
    float fY = 0.0f;
    std::string strModelData;
};

class HumanRecognitionTargetsListXML
{
public:
    explicit HumanRecognitionTargetsListXML(const std::string& description = std::string());
    // The human bodies the device finds in a JPEG or other picture; false (the error code as the network
    // library's last error) for an unknown login or bytes that are no picture.
    static bool GetHumanRecognitionTargetsList(HumanRecognitionTargetsListXML& list, const char* picture,
                                               unsigned int length, unsigned int& status, int loginID);
    std::vector<HumanRecognitionTarget> vecTargets;
};
} // namespace Cravel
