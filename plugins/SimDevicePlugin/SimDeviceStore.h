#pragma once
// A plug-in's database in the application folder ("EncodeDevice" for the device plug-in, "QueltDevice" for the
// cloud one): the added devices, the marker of the applied seed, and what the demo's devices keep of the settings
// written to them (the event settings of the devices and their elements, the devices' configuration records, the
// access-control hosts' documents), so that they keep them across restarts as real devices do. Passwords are stored
// Base64(AES) under the process-wide parameters; every value is bound. Failures of the wrapper are logged and answered
// false. Any thread: one call at a time.

#include "plugins/SimDevicePlugin/SimDeviceData.h"
#include "plugins/SimDevicePlugin/SimEventSettings.h"
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <DaxoSDK/Sim.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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
    // The cloud plug-in's own store keeps its cloud devices' event settings.
    static constexpr const char* kCloudDatabaseName = "QueltDevice";

    explicit CSimDeviceStore(std::string databaseName = kDatabaseName);
    ~CSimDeviceStore();
    CSimDeviceStore(const CSimDeviceStore&) = delete;
    CSimDeviceStore& operator=(const CSimDeviceStore&) = delete;

    // The database's file name in the application folder.
    const std::string& DatabaseName() const { return m_strDatabaseName; }
    // Opens (creating when missing) the database and its tables.
    bool Open();
    // Why the last step that failed did, as the database said it ("database disk image is malformed").
    std::string LastError() const;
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

    // The event settings kept under a device's or an element's GUID.
    bool LoadSettings(const std::string& owner, EventSettingsData& settings);
    bool KeepAction(const std::string& owner, int type, const tessel::TriggerActionStruct& action);
    bool KeepZoneAction(const std::string& owner, int type, const tessel::TriggerMultiCameraActionStruct& action);
    // Replaces the owner's linked event codes.
    bool KeepLinkedCodes(const std::string& owner, const std::set<int>& codes);
    // Forgets the event settings of a removed device and of its elements (GUIDs "<device GUID>-..."), and the host
    // documents the gateway kept under its GUID: added again, the device comes under a new GUID.
    bool ForgetSettings(const std::string& deviceGuid);

    // A configuration record the device at its address and port took, replacing the one kept before.
    bool KeepRecord(const DaxoSim::WrittenRecord& record);
    std::vector<DaxoSim::WrittenRecord> Records(const std::string& address, unsigned short port);
    // The documents that build an access-control host's written configuration again, replacing those kept before.
    bool KeepHostDocuments(const std::string& host, const std::vector<std::string>& documents);
    std::vector<std::string> HostDocuments(const std::string& host);

private:
    bool Insert(StoredDevice& device);
    bool Run(const char* what, const std::function<void()>& work);
    // Runs the work in one transaction: all of it is stored, or nothing.
    bool RunTransaction(const char* what, const std::function<void()>& work);

    const std::string m_strDatabaseName;
    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<Quarro::CSQLite3Conn> m_conn;
    std::string m_strLastError;
};
} // namespace SimDevice
