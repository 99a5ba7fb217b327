#include "playwindow/controller/Playback/SearchBehaviorImageFileController.h"

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchBehaviorImageFileController::CSearchBehaviorImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchBehaviorImageFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchBehaviorImageFile*>(SearchObject()))
{
    Observe();
}

CSearchBehaviorImageFileController::~CSearchBehaviorImageFileController()
{
    Release();
}

bool CSearchBehaviorImageFileController::SearchBehaviorImages(const tessel::ICamera* camera,
                                                              const Rekmo::SearchBehaviorImageParam& param)
{
    Clear();
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchBehaviorImages(camera, param));
}

bool CSearchBehaviorImageFileController::SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int first,
                                                                     unsigned int last)
{
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchBehaviorImagesByIndex(camera, first, last));
}

std::vector<Rekmo::BehaviorImageInfo> CSearchBehaviorImageFileController::GetAllSubBehaviors(unsigned int first,
                                                                                             unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubBehaviors(first, last) : std::vector<Rekmo::BehaviorImageInfo>();
}
} // namespace OxelPlayWindow
