#pragma once
// Requests to the separate video-wall client process, reached through
// Tamber::CSingleton<Tessel::CVideoWallProcessCommMgr>::Instance(). Each operation runs under the manager's mutex,
// one at a time. The channel to the process is not created by this client yet, so every request about the process
// answers false.

#include <Tamber/Singleton.h>

#include <memory>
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

public:
    // The record of the video-wall process this channel talks to; it lives as long as the channel.
    struct VideoWallProcess
    {
    };
    // Makes the process record on the first call and answers true every time; the process itself is started by
    // its own installation, never from here.
    bool CreateVideoWallProcess();
    // The record once CreateVideoWallProcess has made it, else null.
    const VideoWallProcess* GetVideoWallProcess();

private:
    std::unique_ptr<VideoWallProcess> m_pVideoWallProcess;
};
} // namespace Tessel
