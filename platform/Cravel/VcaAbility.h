#pragma once
// Capability library: the channel's video content analysis.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class VcaAbility
{
public:
    explicit VcaAbility(const std::string& description = std::string());
    // False (status 0, the error code as the library's last error) when the channel describes no analysis.
    static bool GetVcaAbility(VcaAbility& ability, unsigned int& status, int loginID, int channel);

    // The channel analyses its video.
    bool bSupport = false;
    // The channel counts how long people stay in its scene (heat maps).
    bool bHeatMap = false;
    // The channel counts people, in these modes ("smart", "professionalIntelligence", ...).
    bool bPeopleCounting = false;
    std::vector<std::string> vecPeopleCountingModes;
    // The channel counts the faces it captures, by age group and gender.
    bool bFaceCaptureStatistics = false;
};
} // namespace Cravel
