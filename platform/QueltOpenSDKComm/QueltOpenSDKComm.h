#pragma once
// Cloud service SDK loader.

#include <string>

namespace QueltOpenSDKComm
{
// Loads the SDK from the given folder.
bool NetQueltLoadLib(const std::string& folder);
void NetQueltUnloadLib();

// Pictures of the cloud service.
class CQueltOpenSDKData
{
public:
    // Fetches the picture at the URL of the device and decrypts it with the key; the buffer is the
    // SDK's, given back with DataFree.
    bool DecryptPicture(const std::string& url, const std::string& deviceSerial, const std::string& key,
                        unsigned char*& data, unsigned int& length);
    // Null does nothing.
    void DataFree(void* data);
};
} // namespace QueltOpenSDKComm
