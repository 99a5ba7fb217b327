#pragma once
// Capability library: the device's intelligent search capability.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class IntelliCap
{
public:
    explicit IntelliCap(const std::string& description = std::string());

    bool bEventType = false;
    std::vector<std::string> vecEventTypes;
    bool bMultiChannelVehicleSearch = false;
    // Human body searches: the attribute keywords ("age_group", ...), the event types ("unlimit",
    // "humanRecognition"), several channels at once, and the event type list (absent: no event type controls).
    bool bHumanAttributes = false;
    std::vector<std::string> vecHumanAttributes;
    bool bHumanEventTypes = false;
    std::vector<std::string> vecHumanEventTypes;
    bool supportHumanMultiChannel = false;
    bool bHumanEventTypeList = false;
    std::vector<std::string> vecHumanEventTypeList;
};
} // namespace Cravel
