#pragma once
// Face capture searches given as a JSON request, over several cameras. Results are read by 1-based, inclusive
// ranges of the page the device answered. Journal: "SearchFaceImagesByJson" (cameras), "SearchFCImageOnce"
// (cameras).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>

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

namespace Rekmo
{
class CSearchFaceImageFileByJson : public CBaseSearchFile
{
public:
    CSearchFaceImageFileByJson();
    ~CSearchFaceImageFileByJson() override;

    bool SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras, Cravel::CaptureSearchDescription& description);
    // Blocks until the device answered; no observer hears of it. True when the search succeeded.
    bool SearchFCImageOnce(std::vector<tessel::ICamera*> cameras, const Cravel::CaptureSearchDescription& description);
    std::vector<FCImageInfo> GetAllSubFaceImagesByJson(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
