#include "logical/ProcessComm/VideoWallProcessCommMgr.h"

namespace Tessel
{
bool CVideoWallProcessCommMgr::IsHasSurperAdmin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel();
}

bool CVideoWallProcessCommMgr::IsSurperAdmin(const std::string& /*userName*/, const std::string& /*password*/)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel();
}

bool CVideoWallProcessCommMgr::RegisterSurperAdmin(const std::string& /*userName*/, const std::string& /*password*/)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel();
}

bool CVideoWallProcessCommMgr::TransferDataToVideoWall()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel();
}

bool CVideoWallProcessCommMgr::CreateVideoWallProcess()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pVideoWallProcess)
    {
        m_pVideoWallProcess = std::make_unique<VideoWallProcess>();
    }
    return true;
}

const CVideoWallProcessCommMgr::VideoWallProcess* CVideoWallProcessCommMgr::GetVideoWallProcess()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pVideoWallProcess.get();
}
} // namespace Tessel
