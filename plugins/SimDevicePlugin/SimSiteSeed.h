#pragma once
// Reads the demo site "SimSite.xml" (its format is described in the file itself).

#include <DaxoSDK/Sim.h>

#include <QtCore/QString>

#include <string>
#include <vector>

namespace SimDevice
{
struct SeedDevice
{
    DaxoSim::Device device;
    // Added to the client when the seed is applied.
    bool bAdded = false;
};

// A device of the cloud service, with its video channels. Its stream key is a credential.
struct SeedCloudDevice
{
    unsigned int uiID = 0; // the cloud device ID: 1, 2, ... in file order
    std::string strName;
    std::string strSerial;
    std::string strStreamKey;
    std::vector<DaxoSim::Channel> vecChannels;
};

struct SeedCloudAccount
{
    unsigned int uiID = 0; // 1, 2, ... in file order
    std::string strName;
    std::vector<SeedCloudDevice> vecDevices;
};

struct SeedCloud
{
    int iMaxDevices = 0;
    std::vector<SeedCloudAccount> vecAccounts;
};

class CSimSiteSeed
{
public:
    // False (logged) when the file is missing or not a site; devices of an unknown kind or without an address
    // are left out with a log line, cloud devices without a serial too. The cloud part is read when asked for.
    static bool Read(const QString& path, std::vector<SeedDevice>& devices, SeedCloud* cloud = nullptr);
};
} // namespace SimDevice
