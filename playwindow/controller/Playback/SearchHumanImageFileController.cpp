#include "playwindow/controller/Playback/SearchHumanImageFileController.h"

#include <Cravel/HumanRecognitionSearchDescriptionXML.h>

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchHumanImageFileController::CSearchHumanImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchFaceHumanFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchFaceHumanFile*>(SearchObject()))
{
    Observe();
}

CSearchHumanImageFileController::~CSearchHumanImageFileController()
{
    Release();
}

bool CSearchHumanImageFileController::SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                                                        Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchHumanImages(cameras, description));
}

std::vector<Rekmo::HumanImageInfo> CSearchHumanImageFileController::GetAllSubHumans(unsigned int first,
                                                                                    unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubHumans(first, last) : std::vector<Rekmo::HumanImageInfo>();
}
} // namespace OxelPlayWindow
