#include "playwindow/controller/Playback/SearchFaceImageFileByORVIXController.h"

#include <Cravel/FCRecognitionSearchDescriptionXML.h>

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchFaceImageFileByORVIXController::CSearchFaceImageFileByORVIXController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchFaceImageFileByORVIX(), parent),
      m_pSearch(static_cast<Rekmo::CSearchFaceImageFileByORVIX*>(SearchObject()))
{
    Observe();
}

CSearchFaceImageFileByORVIXController::~CSearchFaceImageFileByORVIXController()
{
    Release();
}

bool CSearchFaceImageFileByORVIXController::SearchFaceImagesBySubImageByORVIX(
    std::vector<tessel::ICamera*> cameras, Cravel::FCRecognitionSearchDescriptionXML& description)
{
    Clear();
    m_pCamera = cameras.empty() ? nullptr : cameras.front();
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchFaceImagesBySubImageByORVIX(cameras, description));
}

bool CSearchFaceImageFileByORVIXController::GetFaceImagesByLocalImageByORVIX(Rekmo::FCSubImageInfo& face,
                                                                             const tessel::ICamera* camera,
                                                                             char* picture, unsigned int length)
{
    Clear();
    m_pCamera = camera;
    if (m_pSearch == nullptr)
    {
        return false;
    }
    const bool accepted = m_pSearch->GetFaceImagesByLocalImageByORVIX(face, camera, picture, length);
    SetSearching(accepted);
    return accepted;
}

std::vector<Rekmo::FCImageInfo> CSearchFaceImageFileByORVIXController::GetAllSubFaces(unsigned int first,
                                                                                      unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubFaces(first, last) : std::vector<Rekmo::FCImageInfo>();
}
} // namespace OxelPlayWindow
