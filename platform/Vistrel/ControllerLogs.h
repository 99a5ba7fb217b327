#pragma once
// The operation and system log rows of the UI data controller, written through the local records' log writer
// with the logged-in user and the time of the call. Rows carry names and IDs only: no password, key or stream key.

#include "logical/Device/DeviceDefine.h"
#include "logical/Local/LocalLogDefine.h"

#include <mutex>
#include <string>

namespace tessel
{
class ILogcalLog;
class IUserConfig;
} // namespace tessel

namespace Vistrel
{
class CControllerLogs
{
public:
    // What one operation row names.
    struct Object
    {
        std::string strDeviceName;
        tessel::Device::DeviceCategory eDeviceCategory = tessel::Device::CATEGORY_NONE;
        std::string strGroupName;
        std::string strElementName;
        tessel::LocalLog::ElementType eElementType = tessel::LocalLog::ELEMENT_NONE;
        int iElementID = -1;
        std::string strDetail;
        // The clip or snapshot the operation made, as the local file index numbers it.
        int iVideoFileID = -1;
        int iPictureFileID = -1;
    };

    // Null takes them back; returns once no write is using the former ones.
    void Set(tessel::ILogcalLog* log, tessel::IUserConfig* users);

    // False when there is no log writer.
    bool WriteSystem(int type);
    bool WriteOperation(int type, const Object& object);

private:
    // The logged-in user, or (-1, "") when nobody is.
    void CurrentUser(int& id, std::string& name) const;

    std::mutex m_mutex;
    tessel::ILogcalLog* m_pLog = nullptr;
    tessel::IUserConfig* m_pUsers = nullptr;
};
} // namespace Vistrel
