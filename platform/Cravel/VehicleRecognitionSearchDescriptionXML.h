#pragma once
// Capability library: a vehicle search request.

#include <Cravel/VehicleChannel.h>
#include <Cravel/VehicleMode.h>

#include <string>
#include <vector>

namespace Cravel
{
class VehicleRecognitionSearchDescriptionXML
{
public:
    explicit VehicleRecognitionSearchDescriptionXML(const std::string& description = std::string());

    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
    std::string strStartTime; // ISO 8601, local time
    std::string strEndTime;
    std::string strEventType;
    std::vector<VehicleMode> vecVehicleModes;
    std::vector<VehicleChannel> vecChannels;
    int iSearchNumber = 0; // results wanted in all; 0 sets no limit
};
} // namespace Cravel
