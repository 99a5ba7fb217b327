#pragma once
// Table UserPermission of the "System" database: one row per grant (UserID, PermissionType, IParam, SParam,
// DeviceGUID). Rows are inserted and deleted, never updated.

#include <PluginAPI/System/Permission.h>

#include <string>
#include <vector>

namespace tessel
{
// Static operations only. Texts are bound as values and compared exactly.
class UserPermissionSession
{
public:
    UserPermissionSession() = delete;

    // Replaces the vector's content with the user's rows, in table order; Reserved reads as -1.
    static bool QueryByID(std::vector<Permission>& permissions, unsigned int userID);
    // Whether a row matches type, IParam, SParam, user and GUID; reserved is ignored. False also when the
    // query failed.
    static bool QueryPermision(Permission::Type type, int iParam, int reserved, const std::string& sParam,
                               unsigned int userID, const std::string& deviceGUID);
    // One row per record in vector order; stops at the first failed insert.
    static bool InsertPermissions(const std::vector<Permission>& permissions, unsigned int userID);
    static bool Remove(unsigned int userID);
    // The twelve camera permissions on the camera for every administrator (role 1), in one statement.
    static bool AddCameraID(int cameraID);
    // Every row of a type from 1 to 14 on the camera, for all users.
    static bool RemoveCameraID(int cameraID);
    // Permissions 100 and 101 on the device for every administrator; the category is not used.
    static bool AddDeviceID(int deviceID, int category, const std::string& pluginID, const std::string& deviceGUID);
    static bool RemoveDeviceID(int deviceID, int category, const std::string& pluginID, const std::string& deviceGUID);
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
