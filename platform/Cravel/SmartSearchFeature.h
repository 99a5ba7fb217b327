#pragma once
// Capability library: the features a smart (traverse-plane or intrusion) record search can filter on.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class HumanFeature
{
public:
    explicit HumanFeature(const std::string& description = std::string());

    bool bSupport = false;
    std::vector<std::string> vecFeatures; // e.g. "gender", "ageGroup"
};

class ObjectFeature
{
public:
    explicit ObjectFeature(const std::string& description = std::string());

    bool bSupport = false;
    std::vector<std::string> vecFeatures; // e.g. "human", "vehicle"
};

// One smart search of the record capability: whether it is offered and what it filters on.
struct SmartSearchDescription
{
    bool bSupport = false;
    HumanFeature stHuman;
    ObjectFeature stObject;
};
} // namespace Cravel
