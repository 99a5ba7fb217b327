#pragma once
// The behaviour-event picture search of one camera, paged by position.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchBehaviorImageFile.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CSearchBehaviorImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchBehaviorImageFileController(QObject* parent = nullptr);
    ~CSearchBehaviorImageFileController() override;

    bool SearchBehaviorImages(const tessel::ICamera* camera, const Rekmo::SearchBehaviorImageParam& param);
    bool SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    std::vector<Rekmo::BehaviorImageInfo> GetAllSubBehaviors(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchBehaviorImageFile> m_pSearch;
};
} // namespace OxelPlayWindow
