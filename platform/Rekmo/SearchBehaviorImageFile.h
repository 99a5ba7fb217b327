#pragma once
// Searches the pictures of behaviour events a camera's device stored; results are read by 1-based, inclusive
// ranges. Journal: "SearchBehaviorImages" (camera name, begin, end), "SearchBehaviorImagesByIndex" (camera
// name, first, last).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/SubImageInfo.h>

#include <cstddef>
#include <ctime>
#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
struct SearchBehaviorImageParam
{
    int iChannelNo = 0;
    int iRes1 = 0;
    std::time_t tBeginTime = 0; // seconds since 1970
    std::time_t tEndTime = 0;
    int iRes2 = 0;
    int iRes3 = 0; // the window writes -1
    int iRes4 = 0; // the window writes -1
    int iRes5 = 0;
    int iFalseAlarm = 0; // 1: the events the device took for false alarms
    unsigned char byRes[4] = {};
};
static_assert(sizeof(SearchBehaviorImageParam) == 48, "behaviour search record of 48 bytes");
static_assert(offsetof(SearchBehaviorImageParam, iFalseAlarm) == 40, "false-alarm choice at byte 40");

struct BehaviorImageInfo
{
    SubImageInfo struHead;
};
static_assert(sizeof(BehaviorImageInfo) == 120, "behaviour result of 120 bytes");

class CSearchBehaviorImageFile : public CBaseSearchFile
{
public:
    CSearchBehaviorImageFile();
    ~CSearchBehaviorImageFile() override;

    bool SearchBehaviorImages(const tessel::ICamera* camera, const SearchBehaviorImageParam& param);
    bool SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last);
    std::vector<BehaviorImageInfo> GetAllSubBehaviors(unsigned int first, unsigned int last) const;
    unsigned int GetTotalMatches() const override;

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
