#pragma once
// The vehicle picture search of one camera, paged by position.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchVehicleImageFile.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CSearchVehicleImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchVehicleImageFileController(QObject* parent = nullptr);
    ~CSearchVehicleImageFileController() override;

    bool SearchVehicleImages(const tessel::ICamera* camera, const Rekmo::SearchVehicleImageParam& param);
    bool SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    std::vector<Rekmo::VehicleImageInfo> GetAllSubVehicles(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchVehicleImageFile> m_pSearch;
};
} // namespace OxelPlayWindow
