#pragma once
// Reads the demo site "SimSite.xml" (its format is described in the file itself).

#include <DaxoSDK/Sim.h>

#include <QtCore/QString>

#include <vector>

namespace SimDevice
{
struct SeedDevice
{
    DaxoSim::Device device;
    // Added to the client when the seed is applied.
    bool bAdded = false;
};

class CSimSiteSeed
{
public:
    // False (logged) when the file is missing or not a site; devices of an unknown kind or without an address
    // are left out with a log line.
    static bool Read(const QString& path, std::vector<SeedDevice>& devices);
};
} // namespace SimDevice
