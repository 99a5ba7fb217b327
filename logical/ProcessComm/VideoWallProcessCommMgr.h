#pragma once
// Requests to the separate video-wall client process, reached through
// Tamber::CSingleton<Tessel::CVideoWallProcessCommMgr>::Instance(). The channel is the message pipe of the sender;
// a watch on the manager's own message loop connects it once InitSendMessagePipe is called, and checks it every
// 5 seconds. Each request runs under the manager's mutex, one at a time, and answers false at once while the
// channel is not connected.

#include <Tamber/RunnableMethod.h>
#include <Tamber/Singleton.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace Tessel
{
class CSendMessageToVideoWall;

class CVideoWallProcessCommMgr
{
public:
    // Starts the connection watch when not connected.
    void InitSendMessagePipe();
    // Whether the video-wall process has a super administrator.
    bool IsHasSurperAdmin();
    // Whether the pair is the super administrator's.
    bool IsSurperAdmin(const std::string& userName, const std::string& password);
    // True when the process accepted the pair as its super administrator.
    bool RegisterSurperAdmin(const std::string& userName, const std::string& password);
    // True once the channel runs; the process then takes the data over by itself.
    bool TransferDataToVideoWall();
    // Tests only: the watch's checks come every `milliseconds` from its next check on (5,000 otherwise). No product
    // path calls it.
    void SetCheckMillisecondsForTests(int milliseconds);

private:
    friend class Tamber::CSingleton<CVideoWallProcessCommMgr>;
    CVideoWallProcessCommMgr();
    ~CVideoWallProcessCommMgr();

    bool HasChannel() const { return m_bConnected; }
    // On the video-wall message loop: connects, then checks the pipe every 5 seconds until the loop stops.
    void OnInitSendMessagePipe();
    // Waits up to the milliseconds; false once the manager is stopping.
    bool Wait(int milliseconds);

    std::mutex m_mutex;
    std::atomic<bool> m_bConnected{false};
    std::atomic<int> m_checkMilliseconds;
    std::unique_ptr<CSendMessageToVideoWall> m_pSender;
    std::mutex m_stopMutex;
    std::condition_variable m_stopChanged;
    bool m_bStopping = false;
    Tamber::CScopedRunnableMethodFactory<CVideoWallProcessCommMgr> m_factory{this};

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
