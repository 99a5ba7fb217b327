#pragma once
// The human-body picture search over the device HTTP interface, over several cameras.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchFaceHumanFile.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Cravel
{
class HumanRecognitionSearchDescriptionXML;
}

namespace OxelPlayWindow
{
class CSearchHumanImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchHumanImageFileController(QObject* parent = nullptr);
    ~CSearchHumanImageFileController() override;

    bool SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                           Cravel::HumanRecognitionSearchDescriptionXML& description);
    std::vector<Rekmo::HumanImageInfo> GetAllSubHumans(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchFaceHumanFile> m_pSearch;
};
} // namespace OxelPlayWindow
