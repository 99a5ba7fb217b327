#pragma once
// The picture search of a face library on a camera's device.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchFaceLibFile.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Cravel
{
class FaceDataSearchCond;
}

namespace OxelPlayWindow
{
class CSearchFaceLibImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceLibImageFileController(QObject* parent = nullptr);
    ~CSearchFaceLibImageFileController() override;

    bool SearchFaceLibImages(const tessel::ICamera* camera, Cravel::FaceDataSearchCond& condition);
    // Every record of the last search.
    std::vector<Rekmo::FaceLibImageInfo> GetAllSubFaceLibImages() const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchFaceLibFile> m_pSearch;
};
} // namespace OxelPlayWindow
