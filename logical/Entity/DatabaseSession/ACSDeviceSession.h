#pragma once
// Table ACSDevice of the "Entity" database: one row per access-control device.

#include "logical/Common/ConvertUtil.h"

#include <string>
#include <vector>

namespace tessel
{
// One row of ACSDevice, fields in column order. UserName and UserPwd hold plain values here and are stored
// encrypted.
struct ACSDeviceInfo
{
    ID uiID = static_cast<ID>(-1);
    char szDeviceGUID[128 + 1] = {};
    char szName[64 + 1] = {};
    char szLoginAddress[64 + 1] = {};
    unsigned short usLoginPort = 0;
    char szUserName[64 + 1] = {};
    char szUserPwd[64 + 1] = {};
    int iDeviceType = -1;
    char szDeviceSN[64 + 1] = {};
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them. Texts, GUIDs in conditions included, are cut to their widths.
class ACSDeviceSession
{
public:
    ACSDeviceSession() = delete;

    // Appends every row. Login data that does not decrypt was written in plain by an earlier version and is
    // read as it stands.
    static void Query(std::vector<ACSDeviceInfo>& devices);
    // Writes nothing when the login data cannot be encrypted.
    static void Insert(const ACSDeviceInfo& device);
    // Name and DeviceSN of the row with that device GUID, or with that ID.
    static void UpdateDeviceInfo(const std::string& name, const std::string& serialNumber,
                                 const std::string& deviceGuid);
    static void UpdateDeviceInfo(const std::string& name, const std::string& serialNumber, unsigned int id);
    static void UpdateAddress(const std::string& address, unsigned int port, const std::string& deviceGuid);
    static void UpdateAddress(const std::string& address, unsigned int port, unsigned int id);
    // Plain values in; they are stored encrypted, and not at all when they cannot be encrypted.
    static void UpdateLoginInfo(const std::string& userName, const std::string& password,
                                const std::string& deviceGuid);
    static void UpdateLoginInfo(const std::string& userName, const std::string& password, unsigned int id);
    // The device's doors, card readers, alarm inputs and events stay.
    static void Remove(const std::string& deviceGuid);
    static void Remove(unsigned int id);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
