/*
 * Builds system and operation log rows and hands them to the log writer, stamped with the current
 * time and user. One mutex covers both borrowed pointers and is held for the whole write, so Set
 * cannot swap them halfway through a row. The log writer must therefore not call back into this
 * object.
 */
#include <Vistrel/ControllerLogs.h>

#include "logical/Local/LogcalLog.h"
#include "logical/Local/OperationLogStruct.h"
#include "logical/Local/SystemLogStruct.h"
#include "logical/System/IUserConfig.h"

#include <ctime>

namespace Vistrel
{
void CControllerLogs::Set(tessel::ILogcalLog* log, tessel::IUserConfig* users)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pLog = log;
    m_pUsers = users;
}

// Called with m_mutex already held. The mutex is not recursive, so locking it here would deadlock.
void CControllerLogs::CurrentUser(int& id, std::string& name) const
{
    id = -1;
    name.clear();
    unsigned int userID = 0;
    tessel::UserRole::Type role = tessel::UserRole::OPERATOR;
    if (m_pUsers != nullptr && m_pUsers->GetCurrenUserInfo(userID, name, role))
    {
        id = static_cast<int>(userID);
    }
    else
    {
        // Clears again because the failed call was given name to write into.
        name.clear();
    }
}

bool CControllerLogs::WriteSystem(int type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pLog == nullptr)
    {
        return false;
    }
    tessel::SystemLogStruct row;
    row.Type = static_cast<tessel::SystemLogStruct::LogType>(type);
    row.OccurTime = std::time(nullptr);
    CurrentUser(row.UserID, row.UserName);
    m_pLog->AddSystemLog(row);
    return true;
}

bool CControllerLogs::WriteOperation(int type, const Object& object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pLog == nullptr)
    {
        return false;
    }
    tessel::OperationLogStruct row;
    row.Type = static_cast<tessel::OperationLogStruct::LogType>(type);
    row.OccurTime = std::time(nullptr);
    row.DeviceName = object.strDeviceName;
    row.DeviceCategory = object.eDeviceCategory;
    row.GroupName = object.strGroupName;
    row.ElementName = object.strElementName;
    row.ElementType = object.eElementType;
    row.ElementID = object.iElementID;
    row.DetailInfo = object.strDetail;
    row.VideoFileID = object.iVideoFileID;
    row.PictureFileID = object.iPictureFileID;
    CurrentUser(row.UserID, row.UserName);
    m_pLog->AddOperationLog(row);
    // True means the row was handed over, not that it was stored.
    return true;
}
} // namespace Vistrel
