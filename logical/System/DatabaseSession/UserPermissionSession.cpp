#include "logical/System/DatabaseSession/UserPermissionSession.h"

#include "logical/Common/SystemDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

constexpr std::size_t kReservedPermissions = 256;

// The types granted with a new camera, in grant order.
const Permission::Type kCameraTypes[] = {
    Permission::PERMISSION_LIVE_VIEW,
    Permission::PERMISSION_PTZ_CONTROL,
    Permission::PERMISSION_SNAPSHOT,
    Permission::PERMISSION_LOCAL_RECORD,
    Permission::PERMISSION_CAMERA_CONFIG,
    Permission::PERMISSION_REMOTE_PLAYBACK,
    Permission::PERMISSION_DOWNLOAD_REMOTE_FILES,
    Permission::PERMISSION_DEVICE_RECORD,
    Permission::PERMISSION_TWO_WAY_AUDIO,
    Permission::PERMISSION_TIME_SYNC,
    Permission::PERMISSION_BACKUP_LOCAL_PICTURES,
    Permission::PERMISSION_BACKUP_LOCAL_VIDEOS,
};

const Permission::Type kDeviceTypes[] = {
    Permission::PERMISSION_DEVICE_CONFIG,
    Permission::PERMISSION_BROADCAST,
};

// INSERT ... SELECT over the administrators, one selection per type joined with UNION ALL; an administrator who
// already holds the row gets no copy (a camera that moves between groups is granted again). Only fixed
// statement text is joined here; every value is a bound parameter, given twice per type.
std::string GrantToAdministrators(std::size_t typeCount)
{
    std::string sql = "INSERT INTO UserPermission (UserID, PermissionType, IParam, SParam, DeviceGUID) ";
    for (std::size_t index = 0; index < typeCount; ++index)
    {
        if (index != 0)
        {
            sql += " UNION ALL ";
        }
        sql += "SELECT ID, ?, ?, ?, ? FROM User WHERE Role = 1 AND NOT EXISTS (SELECT 1 FROM UserPermission AS Held "
               "WHERE Held.UserID = User.ID AND Held.PermissionType = ? AND Held.IParam = ? AND Held.SParam = ? AND "
               "Held.DeviceGUID = ?)";
    }
    return sql;
}

// The four values of one granted type, for the row and for the check that it is not held yet.
void AddGrantValues(Quarro::CSQLite3Params& params, Permission::Type type, int iParam, const std::string& sParam,
                    const std::string& deviceGUID)
{
    for (int twice = 0; twice < 2; ++twice)
    {
        params.insert(params.end(), {static_cast<int>(type), iParam, sParam, deviceGUID});
    }
}
} // namespace

bool UserPermissionSession::QueryByID(std::vector<Permission>& permissions, unsigned int userID)
{
    permissions.clear();
    permissions.reserve(kReservedPermissions);
    return Conn().ForEachRow("SELECT PermissionType, IParam, SParam, DeviceGUID FROM UserPermission WHERE UserID = ? "
                             "ORDER BY ROWID",
                             {userID},
                             [&permissions](const Quarro::CSQLite3Recordset& row)
                             {
                                 Permission permission;
                                 permission.eType = static_cast<Permission::Type>(row.GetInt(0));
                                 permission.iParam = row.GetInt(1);
                                 permission.strSParam = row.GetString(2);
                                 permission.strDeviceGUID = row.GetString(3);
                                 permissions.push_back(permission);
                             });
}

bool UserPermissionSession::QueryPermision(Permission::Type type, int iParam, int, const std::string& sParam,
                                           unsigned int userID, const std::string& deviceGUID)
{
    bool found = false;
    const bool ok =
        Conn().ForEachRow("SELECT 1 FROM UserPermission WHERE PermissionType = ? AND IParam = ? AND SParam = ? AND "
                          "UserID = ? AND DeviceGUID = ? LIMIT 1",
                          {static_cast<int>(type), iParam, sParam, userID, deviceGUID},
                          [&found](const Quarro::CSQLite3Recordset&) { found = true; });
    return ok && found;
}

bool UserPermissionSession::InsertPermissions(const std::vector<Permission>& permissions, unsigned int userID)
{
    for (const Permission& permission : permissions)
    {
        if (!Conn().Execute("INSERT INTO UserPermission (UserID, PermissionType, IParam, SParam, DeviceGUID) "
                            "VALUES (?, ?, ?, ?, ?)",
                            {userID, static_cast<int>(permission.eType), permission.iParam, permission.strSParam,
                             permission.strDeviceGUID}))
        {
            return false;
        }
    }
    return true;
}

bool UserPermissionSession::Remove(unsigned int userID)
{
    return Conn().Execute("DELETE FROM UserPermission WHERE UserID = ?", {userID});
}

bool UserPermissionSession::AddCameraID(int cameraID)
{
    Quarro::CSQLite3Params params;
    for (Permission::Type type : kCameraTypes)
    {
        AddGrantValues(params, type, cameraID, "", "");
    }
    return Conn().Execute(GrantToAdministrators(std::size(kCameraTypes)), params);
}

bool UserPermissionSession::RemoveCameraID(int cameraID)
{
    return Conn().Execute(
        "DELETE FROM UserPermission WHERE PermissionType >= 1 AND PermissionType <= 14 AND IParam = ?", {cameraID});
}

bool UserPermissionSession::AddDeviceID(int deviceID, int, const std::string& pluginID, const std::string& deviceGUID)
{
    Quarro::CSQLite3Params params;
    for (Permission::Type type : kDeviceTypes)
    {
        AddGrantValues(params, type, deviceID, pluginID, deviceGUID);
    }
    return Conn().Execute(GrantToAdministrators(std::size(kDeviceTypes)), params);
}

bool UserPermissionSession::RemoveDeviceID(int deviceID, int, const std::string& pluginID,
                                           const std::string& deviceGUID)
{
    return Conn().Execute("DELETE FROM UserPermission WHERE (PermissionType = 100 OR PermissionType = 101) AND "
                          "IParam = ? AND SParam = ? AND DeviceGUID = ?",
                          {deviceID, pluginID, deviceGUID});
}

bool UserPermissionSession::Begin()
{
    return Conn().Begin();
}

bool UserPermissionSession::Commit()
{
    return Conn().Commit();
}

bool UserPermissionSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
