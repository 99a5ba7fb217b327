#include "playwindow/ui/PTZ/PTZMgr.h"

#include "playwindow/ui/PTZ/PTZControl.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <QtCore/QVector>

#include <atomic>
#include <memory>
#include <mutex>

namespace
{
std::mutex g_creation;
std::atomic<CPTZMgr*> g_pInstance{nullptr};
std::unique_ptr<CPTZMgr> g_pOwner;

// The camera ID of a panel whose command executor holds a valid camera, else -1.
int CameraIDOf(const CPTZControlWnd* pPanel)
{
    const CPTZControl* pControl = pPanel != nullptr ? pPanel->GetPTZControl() : nullptr;
    if (pControl == nullptr || !pControl->IsCameraValid(pControl->GetControlHandle()))
    {
        return -1;
    }
    return static_cast<int>(pControl->GetControlHandle()->GetCameraID());
}
} // namespace

CPTZMgr* CPTZMgr::Instance()
{
    CPTZMgr* pInstance = g_pInstance.load(std::memory_order_acquire);
    if (pInstance == nullptr)
    {
        std::lock_guard<std::mutex> lock(g_creation);
        pInstance = g_pInstance.load(std::memory_order_relaxed);
        if (pInstance == nullptr)
        {
            g_pOwner.reset(new CPTZMgr());
            pInstance = g_pOwner.get();
            g_pInstance.store(pInstance, std::memory_order_release);
        }
    }
    return pInstance;
}

CPTZMgr::CPTZMgr() = default;

CPTZMgr::~CPTZMgr() = default;

bool CPTZMgr::AddList(CPTZControlWnd* pPanel)
{
    const int iCameraID = CameraIDOf(pPanel);
    if (iCameraID == -1)
    {
        return false;
    }
    m_mapPanels.insert(pPanel, iCameraID);
    return true;
}

bool CPTZMgr::RemoveList(CPTZControlWnd* pPanel)
{
    if (pPanel == nullptr)
    {
        return false;
    }
    m_mapPanels.remove(pPanel);
    return true;
}

void CPTZMgr::UpdateState(CPTZControlWnd* pSource, CPTZControlWnd::CChannelPTZState state, int iValue)
{
    const int iCameraID = CameraIDOf(pSource);
    if (iCameraID == -1)
    {
        return;
    }
    QVector<CPTZControlWnd*> vecPanels;
    for (auto it = m_mapPanels.cbegin(); it != m_mapPanels.cend(); ++it)
    {
        if (it.value() == iCameraID)
        {
            vecPanels.push_back(it.key());
        }
    }
    for (CPTZControlWnd* pPanel : vecPanels)
    {
        // A refresh may close another panel of the list.
        if (m_mapPanels.contains(pPanel))
        {
            pPanel->UpdateState(state, iValue);
        }
    }
}
