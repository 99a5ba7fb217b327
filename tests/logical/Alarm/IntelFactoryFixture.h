#pragma once
// The storage and intelligent factories' world: one recorder of plug-in "plugin" (login 5, "dev-guid") with
// channel 3 "Gate", and the English detail texts. What reception posts waits until Produce.

#include "logical/Common/AlarmDetailsTranslation.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include <DaxoSDK/DaxoAlarm.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tessel::test
{
class CIntelFactoryTest : public CAlarmCentreTest<SeenAlarm>
{
protected:
    static constexpr int kLogin = 5;
    static constexpr int kChannelNo = 3;

    CIntelFactoryTest() : CAlarmCentreTest("plugin") {}

    void SetUp() override
    {
        UseSourceTexts(g_struAlarmDetailsTranslation);
        auto device = m_norv.AddDevice("dev-guid", kLogin);
        device->stRecord.strDeviceName = "Recorder";
        m_norv.AddChannel("dev-guid", "ch-guid", kChannelNo)->stRecord.strChannelName = "Gate";
        CAlarmCentreTest::SetUp();
        // Production waits for Produce, so that it sees only what reception copied.
        HoldWorkThread();
    }

    void TearDown() override
    {
        CAlarmCentreTest::TearDown();
        SetTranslationDefaults(g_struAlarmDetailsTranslation);
    }

    // Runs what reception posted, then one round of the centre; the alarms it announced.
    std::vector<SeenAlarm> Produce() { return Produced(); }

    // An alarmer record of the given login.
    static DAXO_ALARMER Alarmer(int login = kLogin)
    {
        DAXO_ALARMER alarmer{};
        alarmer.lUserID = login;
        return alarmer;
    }

    // Fills a text field of a device record; a text of the field's width has no terminating zero.
    template <std::size_t N> static void SetText(char (&field)[N], const std::string& text)
    {
        std::memset(field, 0, N);
        std::memcpy(field, text.data(), std::min(text.size(), N));
    }
};
} // namespace tessel::test
