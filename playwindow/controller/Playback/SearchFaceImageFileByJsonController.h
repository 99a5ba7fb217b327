#pragma once
// The face capture search given as a JSON request, over several cameras.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchFaceImageFileByJson.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Cravel
{
class CaptureSearchDescription;
}

namespace OxelPlayWindow
{
class CSearchFaceImageFileByJsonController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceImageFileByJsonController(QObject* parent = nullptr);
    ~CSearchFaceImageFileByJsonController() override;

    bool SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras, Cravel::CaptureSearchDescription& description);
    std::vector<Rekmo::FCImageInfo> GetAllSubFaceImagesByJson(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchFaceImageFileByJson> m_pSearch;
};
} // namespace OxelPlayWindow
