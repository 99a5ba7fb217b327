#pragma once
// The plug-in's database "EncodeDevice" in the application folder: one table of the added devices and the
// marker of the applied seed. Passwords are stored Base64(AES) under the process-wide parameters; every value
// is bound. Failures of the wrapper are logged and answered false.

#include "plugins/SimDevicePlugin/SimDeviceData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quarro
{
class CSQLite3Conn;
}

namespace SimDevice
{
class CSimDeviceStore
{
public:
    static constexpr const char* kDatabaseName = "EncodeDevice";

    CSimDeviceStore();
    ~CSimDeviceStore();

    // Opens (creating when missing) the database and its tables.
    bool Open();
    void Close();

    // The stored devices in the order they were added, passwords decrypted. A row whose password does not
    // decrypt is left out (logged).
    bool Load(std::vector<StoredDevice>& devices);
    // Stores the device with a new ID (written back into it).
    bool Add(StoredDevice& device);
    bool Remove(const std::string& guid);
    // Stores a device's new login data (user name, password encrypted, port).
    bool UpdateLogin(const StoredDevice& device);
    // Stores a device's name, address, port, user name and password (encrypted), as the operator modified them.
    bool UpdateDevice(const StoredDevice& device);

    bool IsSeeded();
    // Stores the seed's devices and the marker in one transaction.
    bool ApplySeed(std::vector<StoredDevice>& devices);

private:
    bool Insert(StoredDevice& device);
    bool Run(const char* what, const std::function<void()>& work);

    std::unique_ptr<Quarro::CSQLite3Conn> m_conn;
};
} // namespace SimDevice
