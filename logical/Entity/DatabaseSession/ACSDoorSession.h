#pragma once
// Table ACSDoor of the "Entity" database: one row per door of an access-control device.

#include "logical/Common/ConvertUtil.h"

#include <string>
#include <vector>

namespace tessel
{
// One row of ACSDoor. The column order differs from the field order. DeviceID and DeviceGUID are those of the device's
// ACSDevice row.
struct ACSDoorInfo
{
    ID uiID = static_cast<ID>(-1);
    int iDeviceID = -1;
    char szDoorGUID[128 + 1] = {};
    char szDeviceGUID[128 + 1] = {};
    char szName[64 + 1] = {};
    int iDoorNo = -1;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them. Texts, GUIDs in conditions included, are cut to their widths.
class ACSDoorSession
{
public:
    ACSDoorSession() = delete;

    // Appends the rows of the device.
    static void Query(std::vector<ACSDoorInfo>& rows, const std::string& deviceGuid);
    static void Insert(const ACSDoorInfo& row);
    // Name of the row with that DoorGUID.
    static void UpdateDeviceInfo(const std::string& name, const std::string& guid);
    static void Remove(const std::string& guid);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
