#include "playwindow/controller/Playback/SearchVehicleImageFileByORVIXController.h"

#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchVehicleImageFileByORVIXController::CSearchVehicleImageFileByORVIXController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchVehicleORVIXFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchVehicleORVIXFile*>(SearchObject()))
{
    Observe();
}

CSearchVehicleImageFileByORVIXController::~CSearchVehicleImageFileByORVIXController()
{
    Release();
}

bool CSearchVehicleImageFileByORVIXController::SearchVehicleORVIXImages(
    std::vector<tessel::ICamera*> cameras, Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchVehicleORVIXImages(cameras, description));
}

std::vector<Rekmo::VehicleORVIXImageInfo>
CSearchVehicleImageFileByORVIXController::GetAllSubVehicleORVIX(unsigned int first, unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubVehicleORVIX(first, last)
                                : std::vector<Rekmo::VehicleORVIXImageInfo>();
}
} // namespace OxelPlayWindow
