#pragma once
// Searches the pictures of behaviour events a camera's device stored; results are paged by position.
// Journal: "SearchBehaviorImages" (camera name, begin, end), "SearchBehaviorImagesByIndex" (camera name, start,
// count).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/PictureInfo.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
struct SearchBehaviorImageParam
{
    std::time_t tBeginTime = 0;
    std::time_t tEndTime = 0;
    int iRuleType = 0;             // 0: any
    unsigned int uiMaxResults = 0; // 0: all
};

struct BehaviorImageInfo : PictureInfo
{
    int iRuleType = 0;
};

class CSearchBehaviorImageFile : public CBaseSearchFile
{
public:
    CSearchBehaviorImageFile();
    ~CSearchBehaviorImageFile() override;

    bool SearchBehaviorImages(const tessel::ICamera* camera, const SearchBehaviorImageParam& param);
    bool SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int start, unsigned int count);
    std::vector<BehaviorImageInfo> GetAllSubBehaviors(unsigned int start, unsigned int count) const;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
