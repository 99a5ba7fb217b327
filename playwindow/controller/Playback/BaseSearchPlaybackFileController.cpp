#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/BaseSearchFile.h>

namespace OxelPlayWindow
{
CBaseSearchPlaybackFileController::CBaseSearchPlaybackFileController(Rekmo::CBaseSearchFile* search, QObject* parent)
    : CAbstractSearchFileController(parent), m_pBaseSearch(search)
{
}

CBaseSearchPlaybackFileController::~CBaseSearchPlaybackFileController() = default;

void CBaseSearchPlaybackFileController::Interrupt()
{
    if (m_pBaseSearch != nullptr)
    {
        m_pBaseSearch->InterruptSearch();
    }
}

void CBaseSearchPlaybackFileController::ClearFiles()
{
    if (m_pBaseSearch != nullptr)
    {
        m_pBaseSearch->ClearData();
    }
}

bool CBaseSearchPlaybackFileController::GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const
{
    files.clear();
    if (IsSearching() || m_pBaseSearch == nullptr)
    {
        return false;
    }
    return m_pBaseSearch->GetFiles(files);
}

void CBaseSearchPlaybackFileController::Clear()
{
    Interrupt();
    emit SignalAboutToClearSearch();
    ClearFiles();
    emit SignalClearSearch();
}

std::uint64_t CBaseSearchPlaybackFileController::CalculateTotalSizeByTime(long /*begin*/, long /*end*/) const
{
    return 0;
}

unsigned int CBaseSearchPlaybackFileController::GetTotalMatches() const
{
    return m_pBaseSearch != nullptr ? m_pBaseSearch->GetTotalMatches() : 0;
}

QString CBaseSearchPlaybackFileController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search VCA picture.");
}

bool CBaseSearchPlaybackFileController::Accepted(bool accepted)
{
    SetSearching(accepted);
    if (!accepted)
    {
        emit SignalSearchFileStart();
        emit SignalSearchFileFailed();
    }
    return accepted;
}

void CBaseSearchPlaybackFileController::Observe()
{
    RegisterTo(m_pBaseSearch);
}

void CBaseSearchPlaybackFileController::Release()
{
    UnregisterFrom(m_pBaseSearch);
    m_pBaseSearch = nullptr;
}
} // namespace OxelPlayWindow
