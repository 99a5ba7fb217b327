#pragma once
// Capacity limits of the resource tree and the application name, fixed for the life of the process.

#include "logical/Common/OXELString.h"

#include <Tamber/Singleton.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessel
{
class CCustomConfig : public Tessel::COXELString
{
public:
    CCustomConfig();

    // -1 (all bits set) keeps a default; a null or empty name keeps the window title.
    void Init(size_t maxGroups, size_t maxCameras, size_t maxCamerasOfGroup, size_t maxStreamMediaServers,
              size_t maxStorageServers, size_t maxUsers, const char* appName);

    uint64_t GetMaxGroupCount() const { return m_maxGroupCount; }
    uint64_t GetMaxCameraCount() const { return m_maxCameraCount; }
    uint64_t GetMaxCameraCountOfGroup() const { return m_maxCameraCountOfGroup; }
    uint64_t GetMaxAlarmInputCount() const { return m_maxAlarmInputCount; }
    uint64_t GetMaxAlarmInputCountOfGroup() const { return m_maxAlarmInputCountOfGroup; }
    uint64_t GetMaxRegionCount() const { return m_maxRegionCount; }
    uint64_t GetMaxRegionCountOfGroup() const { return m_maxRegionCountOfGroup; }
    uint64_t GetMaxDoorCount() const { return m_maxDoorCount; }
    uint64_t GetMaxDoorCountOfGroup() const { return m_maxDoorCountOfGroup; }
    uint64_t GetMaxDecodeOutputCount() const { return m_maxDecodeOutputCount; }
    uint64_t GetMaxDecodeOutputCountOfGroup() const { return m_maxDecodeOutputCountOfGroup; }
    uint64_t GetMaxCountOfSMS() const { return m_maxCountOfSMS; }
    uint64_t GetMaxCountOfSS() const { return m_maxCountOfSS; }
    uint64_t GetMaxAlarmOutputCount() const { return m_maxAlarmOutputCount; }
    uint64_t GetMaxAlarmOutputCountOfGroup() const { return m_maxAlarmOutputCountOfGroup; }
    uint64_t GetMaxNumOfUsers() const { return m_maxNumOfUsers; }
    uint64_t GetMaxChannelControllerCount() const { return m_maxChannelControllerCount; }
    uint64_t GetMaxChannelControllerOfGroup() const { return m_maxChannelControllerOfGroup; }
    std::string GetAppName() const { return m_appName; }

private:
    uint64_t m_maxGroupCount = 256;
    uint64_t m_maxCameraCount = 1024;
    uint64_t m_maxCameraCountOfGroup = 256;
    uint64_t m_maxAlarmInputCount = 1024;
    uint64_t m_maxAlarmInputCountOfGroup = 256;
    uint64_t m_maxRegionCount = 2048;
    uint64_t m_maxRegionCountOfGroup = 256;
    uint64_t m_maxDoorCount = 1024;
    uint64_t m_maxDoorCountOfGroup = 256;
    uint64_t m_maxDecodeOutputCount = 1024;
    uint64_t m_maxDecodeOutputCountOfGroup = 256;
    uint64_t m_maxCountOfSMS = 16;
    uint64_t m_maxCountOfSS = 16;
    uint64_t m_maxAlarmOutputCount = 1024;
    uint64_t m_maxAlarmOutputCountOfGroup = 256;
    uint64_t m_maxNumOfUsers = 51;
    uint64_t m_maxChannelControllerCount = 1024;
    uint64_t m_maxChannelControllerOfGroup = 256;
    std::string m_appName;
};
} // namespace tessel
