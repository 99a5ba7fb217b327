#include "playwindow/controller/Playback/SearchFaceImageFileByJsonController.h"

#include <Cravel/CaptureSearchDescription.h>

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchFaceImageFileByJsonController::CSearchFaceImageFileByJsonController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchFaceImageFileByJson(), parent),
      m_pSearch(static_cast<Rekmo::CSearchFaceImageFileByJson*>(SearchObject()))
{
    Observe();
}

CSearchFaceImageFileByJsonController::~CSearchFaceImageFileByJsonController()
{
    Release();
}

bool CSearchFaceImageFileByJsonController::SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras,
                                                                  Cravel::CaptureSearchDescription& description)
{
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchFaceImagesByJson(cameras, description));
}

std::vector<Rekmo::FCImageInfo> CSearchFaceImageFileByJsonController::GetAllSubFaceImagesByJson(unsigned int first,
                                                                                                unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubFaceImagesByJson(first, last) : std::vector<Rekmo::FCImageInfo>();
}
} // namespace OxelPlayWindow
