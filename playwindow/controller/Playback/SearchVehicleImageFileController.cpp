#include "playwindow/controller/Playback/SearchVehicleImageFileController.h"

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchVehicleImageFileController::CSearchVehicleImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchVehicleImageFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchVehicleImageFile*>(SearchObject()))
{
    Observe();
}

CSearchVehicleImageFileController::~CSearchVehicleImageFileController()
{
    Release();
}

bool CSearchVehicleImageFileController::SearchVehicleImages(const tessel::ICamera* camera,
                                                            const Rekmo::SearchVehicleImageParam& param)
{
    Clear();
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchVehicleImages(camera, param));
}

bool CSearchVehicleImageFileController::SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int first,
                                                                   unsigned int last)
{
    m_pCamera = camera;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchVehicleImagesByIndex(camera, first, last));
}

std::vector<Rekmo::VehicleImageInfo> CSearchVehicleImageFileController::GetAllSubVehicles(unsigned int first,
                                                                                          unsigned int last) const
{
    return m_pSearch != nullptr ? m_pSearch->GetAllSubVehicles(first, last) : std::vector<Rekmo::VehicleImageInfo>();
}
} // namespace OxelPlayWindow
