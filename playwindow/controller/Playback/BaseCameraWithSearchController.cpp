#include "playwindow/controller/Playback/BaseCameraWithSearchController.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"

namespace OxelPlayWindow
{
CBaseCameraWithSearchController::CBaseCameraWithSearchController(QObject* parent)
    : CBaseCameraPlaybackController(parent)
{
}

CBaseCameraWithSearchController::~CBaseCameraWithSearchController() = default;

void CBaseCameraWithSearchController::SetSearchCameraFile(CSearchCameraFileController* search)
{
    m_pSearchCameraFile = search;
}

CSearchCameraFileController* CBaseCameraWithSearchController::GetCameraSearchFile() const
{
    return m_pSearchCameraFile.data();
}

void CBaseCameraWithSearchController::SetSearchLabelFile(CSearchLabelFileController* search)
{
    m_pSearchLabelFile = search;
}

CSearchLabelFileController* CBaseCameraWithSearchController::GetSearchLabelFile() const
{
    return m_pSearchLabelFile.data();
}

void CBaseCameraWithSearchController::Clear(bool clearSearches)
{
    CBaseCameraPlaybackController::Clear();
    if (!clearSearches)
    {
        return;
    }
    // The tags were found within the record files, so they go first.
    if (m_pSearchLabelFile != nullptr)
    {
        m_pSearchLabelFile->Clear();
    }
    if (m_pSearchCameraFile != nullptr)
    {
        m_pSearchCameraFile->Clear();
    }
}
} // namespace OxelPlayWindow
