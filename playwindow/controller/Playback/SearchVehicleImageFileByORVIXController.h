#pragma once
// The vehicle picture search over the device HTTP interface, over several cameras.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchVehicleORVIXFile.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Cravel
{
class VehicleRecognitionSearchDescriptionXML;
}

namespace OxelPlayWindow
{
class CSearchVehicleImageFileByORVIXController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchVehicleImageFileByORVIXController(QObject* parent = nullptr);
    ~CSearchVehicleImageFileByORVIXController() override;

    bool SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                  Cravel::VehicleRecognitionSearchDescriptionXML& description);
    std::vector<Rekmo::VehicleORVIXImageInfo> GetAllSubVehicleORVIX(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchVehicleORVIXFile> m_pSearch;
};
} // namespace OxelPlayWindow
