#pragma once
// The face picture searches of one camera (by a sub-picture or by features), paged by position, and
// the faces of a local picture.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchFaceImageFile.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace OxelPlayWindow
{
class CSearchFaceImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceImageFileController(QObject* parent = nullptr);
    ~CSearchFaceImageFileController() override;

    bool SearchFaceImagesBySubImage(const tessel::ICamera* camera, const Rekmo::SearchFaceImageParam& param);
    bool SearchFaceImagesByFeature(const tessel::ICamera* camera, const Rekmo::SearchFaceImageByFeatureParam& param);
    bool SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    bool GetFaceImagesByLocalImage(const tessel::ICamera* camera, std::vector<Rekmo::FaceImageInfo>& faces,
                                   const Rekmo::ImageParam& image);
    std::vector<Rekmo::FaceSubImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;

    // The library's search object; the smart picture search pages read it.
    std::unique_ptr<Rekmo::CSearchFaceImageFile> m_pSearch;
};
} // namespace OxelPlayWindow
