#pragma once
// Requests to the separate video-wall client process, reached through
// Tamber::CSingleton<Tessel::CVideoWallProcessCommMgr>::Instance(). Each operation runs under the manager's mutex,
// one at a time. The channel to the process is not created by this client yet, so every request answers false.

#include <Tamber/Singleton.h>

#include <mutex>
#include <string>

namespace Tessel
{
class CVideoWallProcessCommMgr
{
public:
    // Whether the video-wall process has a super administrator.
    bool IsHasSurperAdmin();
    // Whether the pair is the super administrator's.
    bool IsSurperAdmin(const std::string& userName, const std::string& password);
    // True when the process accepted the pair as its super administrator.
    bool RegisterSurperAdmin(const std::string& userName, const std::string& password);
    // True once the channel runs; the process then takes the data over by itself.
    bool TransferDataToVideoWall();

private:
    friend class Tamber::CSingleton<CVideoWallProcessCommMgr>;
    CVideoWallProcessCommMgr() = default;
    ~CVideoWallProcessCommMgr() = default;

    bool HasChannel() const { return false; }

    std::mutex m_mutex;
};
} // namespace Tessel
