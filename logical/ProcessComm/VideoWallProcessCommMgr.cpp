#include "logical/ProcessComm/VideoWallProcessCommMgr.h"

#include "logical/ProcessComm/VideoWallProcessComm/SendMessageToVideoWall.h"

#include <Tamber/MessageLoop.h>

#include <chrono>

namespace Tessel
{
namespace
{
constexpr int kCheckMilliseconds = 5000;

// Only the connection watch runs on it.
Tamber::CMessageLoopWorkThread& VideoWallLoop()
{
    static Tamber::CMessageLoopWorkThread loop;
    return loop;
}
} // namespace

CVideoWallProcessCommMgr::CVideoWallProcessCommMgr()
    : m_checkMilliseconds(kCheckMilliseconds), m_pSender(std::make_unique<CSendMessageToVideoWall>())
{
    VideoWallLoop().Start();
}

CVideoWallProcessCommMgr::~CVideoWallProcessCommMgr()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_bStopping = true;
    }
    m_stopChanged.notify_all();
    // The watch ends within its wait; the sender is released only after it.
    VideoWallLoop().Stop();
    m_factory.RevokeAll();
    m_pSender.reset();
    m_pVideoWallProcess.reset();
}

void CVideoWallProcessCommMgr::InitSendMessagePipe()
{
    if (!m_bConnected)
    {
        VideoWallLoop().PostTask(m_factory.NewRunnableMethod(&CVideoWallProcessCommMgr::OnInitSendMessagePipe));
    }
}

bool CVideoWallProcessCommMgr::Wait(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return !m_stopChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_bStopping; });
}

void CVideoWallProcessCommMgr::OnInitSendMessagePipe()
{
    if (!m_pSender || m_bConnected || !m_pSender->ConnectPipe())
    {
        return;
    }
    m_bConnected = true;
    while (Wait(m_checkMilliseconds.load()))
    {
        if (!m_pSender->IsConnect())
        {
            m_bConnected = false;
            m_bConnected = m_pSender->ConnectPipe();
        }
    }
}

void CVideoWallProcessCommMgr::SetCheckMillisecondsForTests(int milliseconds)
{
    m_checkMilliseconds = milliseconds > 0 ? milliseconds : kCheckMilliseconds;
}

bool CVideoWallProcessCommMgr::IsHasSurperAdmin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel() && m_pSender->IsHasSurperAdmin();
}

bool CVideoWallProcessCommMgr::IsSurperAdmin(const std::string& userName, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel() && m_pSender->IsSurperAdmin(userName, password);
}

bool CVideoWallProcessCommMgr::RegisterSurperAdmin(const std::string& userName, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel() && m_pSender->RegisterSurperAdmin(userName, password);
}

bool CVideoWallProcessCommMgr::TransferDataToVideoWall()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return HasChannel() && m_pSender->TransferDataToVideoWall();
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
