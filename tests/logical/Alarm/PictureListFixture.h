#pragma once
// The intelligent factories' world of IntelFactoryFixture.h, with a listener that also copies the picture
// sub-IDs, the picture buffer list (bytes and rectangles) and the information record of each alarm.

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmInfoStruct.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace tessel::test
{
struct SeenPicture
{
    std::string bytes;
    std::vector<AlarmPictureRect> rects;
};

struct PictureListAlarm : SeenAlarm
{
    std::vector<unsigned int> subIDs;
    std::vector<SeenPicture> pictures;
    bool hasInfo = false;
    IntelAlarmInfoStruct info;
};

inline void Note(const IAlarm& alarm, PictureListAlarm& seen)
{
    Note(alarm, static_cast<SeenAlarm&>(seen));
    seen.subIDs = alarm.GetAlarmPicSubIDs();
    for (const AlarmPictureBufferInfo& picture : alarm.GetAlarmPicBufferInfo())
    {
        const char* bytes = reinterpret_cast<const char*>(picture.pPicData);
        seen.pictures.push_back(
            {bytes != nullptr ? std::string(bytes, picture.uiPicLen) : std::string(), picture.vecRects});
    }
    if (const auto* intel = dynamic_cast<const CChannelIntelAlarm*>(&alarm))
    {
        seen.hasInfo = true;
        seen.info = intel->GetIntelAlarmInfoData();
    }
}

class CPictureListFactoryTest : public CAlarmCentreTest<PictureListAlarm>
{
protected:
    static constexpr int kLogin = 5;
    static constexpr int kChannelNo = 3;

    CPictureListFactoryTest() : CAlarmCentreTest("plugin") {}

    void SetUp() override
    {
        UseSourceTexts(g_struAlarmDetailsTranslation);
        m_norv.AddDevice("dev-guid", kLogin)->stRecord.strDeviceName = "Recorder";
        m_norv.AddChannel("dev-guid", "ch-guid", kChannelNo)->stRecord.strChannelName = "Gate";
        CAlarmCentreTest::SetUp();
        HoldWorkThread();
    }

    void TearDown() override
    {
        CAlarmCentreTest::TearDown();
        SetTranslationDefaults(g_struAlarmDetailsTranslation);
    }

    std::vector<PictureListAlarm> Produce() { return Produced(); }

    DAXO_ALARMER m_alarmer = []
    {
        DAXO_ALARMER alarmer{};
        alarmer.lUserID = kLogin;
        return alarmer;
    }();
};
} // namespace tessel::test
