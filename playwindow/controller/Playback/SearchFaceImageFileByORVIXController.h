#pragma once
// The face picture search over the device HTTP interface, over several cameras, and the face of a
// local picture.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchFaceImageFileByORVIX.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Cravel
{
class FCRecognitionSearchDescriptionXML;
}

namespace OxelPlayWindow
{
class CSearchFaceImageFileByORVIXController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceImageFileByORVIXController(QObject* parent = nullptr);
    ~CSearchFaceImageFileByORVIXController() override;

    // The first camera of the list becomes the current camera: the caller passes one at least.
    bool SearchFaceImagesBySubImageByORVIX(std::vector<tessel::ICamera*> cameras,
                                           Cravel::FCRecognitionSearchDescriptionXML& description);
    // A refusal emits nothing.
    bool GetFaceImagesByLocalImageByORVIX(Rekmo::FCSubImageInfo& face, const tessel::ICamera* camera, char* picture,
                                          unsigned int length);
    std::vector<Rekmo::FCImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchFaceImageFileByORVIX> m_pSearch;
};
} // namespace OxelPlayWindow
