#include "playwindow/controller/Playback/SearchFaceLibImageFileController.h"

#include <Cravel/FaceDataSearchCond.h>

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchFaceLibImageFileController::CSearchFaceLibImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchFaceLibFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchFaceLibFile*>(SearchObject()))
{
    Observe();
}

CSearchFaceLibImageFileController::~CSearchFaceLibImageFileController()
{
    Release();
}

bool CSearchFaceLibImageFileController::SearchFaceLibImages(const tessel::ICamera* camera,
                                                            Cravel::FaceDataSearchCond& condition)
{
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchFaceLibImages(camera, condition));
}

std::vector<Rekmo::FaceLibImageInfo> CSearchFaceLibImageFileController::GetAllSubFaceLibImages() const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubFaceLibImages() : std::vector<Rekmo::FaceLibImageInfo>();
}
} // namespace OxelPlayWindow
