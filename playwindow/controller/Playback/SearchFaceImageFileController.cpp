#include "playwindow/controller/Playback/SearchFaceImageFileController.h"

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchFaceImageFileController::CSearchFaceImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchFaceImageFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchFaceImageFile*>(SearchObject()))
{
    Observe();
}

CSearchFaceImageFileController::~CSearchFaceImageFileController()
{
    Release();
}

bool CSearchFaceImageFileController::SearchFaceImagesBySubImage(const tessel::ICamera* camera,
                                                                const Rekmo::SearchFaceImageParam& param)
{
    Clear();
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchFaceImagesBySubImage(camera, param));
}

bool CSearchFaceImageFileController::SearchFaceImagesByFeature(const tessel::ICamera* camera,
                                                               const Rekmo::SearchFaceImageByFeatureParam& param)
{
    Clear();
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchFaceImagesByFeature(camera, param));
}

bool CSearchFaceImageFileController::SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int first,
                                                             unsigned int last)
{
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchFaceImagseByIndex(camera, first, last));
}

bool CSearchFaceImageFileController::GetFaceImagesByLocalImage(const tessel::ICamera* camera,
                                                               std::vector<Rekmo::FaceImageInfo>& faces,
                                                               const Rekmo::ImageParam& image)
{
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->GetFaceImagesByLocalImage(camera, faces, image));
}

std::vector<Rekmo::FaceSubImageInfo> CSearchFaceImageFileController::GetAllSubFaces(unsigned int first,
                                                                                    unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubFaces(first, last) : std::vector<Rekmo::FaceSubImageInfo>();
}
} // namespace OxelPlayWindow
