#include "playwindow/controller/Playback/PlaybackAbilityManager.h"

#include <PluginAPI/Entity/CameraStruct.h>

#include <Cravel/ChannelInfoAbility.h>

namespace OxelPlayWindow
{
namespace
{
constexpr int kCompanyWithoutSyncPlayback = 2;
}

CPlaybackAbilityManager::CPlaybackAbilityManager() = default;
CPlaybackAbilityManager::~CPlaybackAbilityManager() = default;

void CPlaybackAbilityManager::AddReversePlayback(const Rekmo::CBasePlayback* playback)
{
    if (!m_listReversePlayback.contains(playback))
    {
        m_listReversePlayback.append(playback);
    }
}

void CPlaybackAbilityManager::RemReversePlayback(const Rekmo::CBasePlayback* playback)
{
    m_listReversePlayback.removeOne(playback);
}

bool CPlaybackAbilityManager::IsMaxReversePlayback() const
{
    return !m_listReversePlayback.isEmpty();
}

bool CPlaybackAbilityManager::IsSupportSysPlayback(const tessel::CameraStruct& camera)
{
    return camera.iCompanyType != kCompanyWithoutSyncPlayback;
}

bool CPlaybackAbilityManager::iSSupportKestrovaPlayback(const tessel::CameraStruct& camera)
{
    Cravel::ChannelInfoAbility ability{std::string()};
    unsigned int error = 0;
    return Cravel::ChannelInfoAbility::GetChannelInfoAbility(ability, error, camera.iUserID, camera.iChannelNo,
                                                             std::string()) &&
           ability.bKestrova;
}
} // namespace OxelPlayWindow
