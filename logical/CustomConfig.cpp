#include "logical/CustomConfig.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QString>

namespace tessel
{
namespace
{
constexpr size_t kKeepDefault = static_cast<size_t>(-1);

void Override(uint64_t& limit, size_t value)
{
    if (value != kKeepDefault)
    {
        limit = value;
    }
}
} // namespace

CCustomConfig::CCustomConfig() : m_appName(OxelGUIToolkit::ConvertFromUnicode(GetWindowTitle())) {}

void CCustomConfig::Init(size_t maxGroups, size_t maxCameras, size_t maxCamerasOfGroup, size_t maxStreamMediaServers,
                         size_t maxStorageServers, size_t maxUsers, const char* appName)
{
    Override(m_maxGroupCount, maxGroups);
    Override(m_maxCameraCount, maxCameras);
    Override(m_maxAlarmInputCount, maxCameras);
    Override(m_maxDecodeOutputCount, maxCameras);
    Override(m_maxCameraCountOfGroup, maxCamerasOfGroup);
    Override(m_maxAlarmInputCountOfGroup, maxCamerasOfGroup);
    Override(m_maxDecodeOutputCountOfGroup, maxCamerasOfGroup);
    Override(m_maxCountOfSMS, maxStreamMediaServers);
    Override(m_maxCountOfSS, maxStorageServers);
    Override(m_maxNumOfUsers, maxUsers);
    if (appName != nullptr && appName[0] != '\0')
    {
        m_appName = appName;
    }
}
} // namespace tessel
