#pragma once
// The storage and intelligent factories' world: one recorder of plug-in "plugin" (login 5, "dev-guid") with
// channel 3 "Gate", and the English detail texts. What reception posts waits until Produce. The fixtures
// below add what the intelligent records carry: the channel records' URL, details flag, sub-channels and
// fire-scan wait mode; the picture sub-IDs, picture buffers and information record.

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <DaxoSDK/DaxoAlarm.h>
#include <Tamber/Singleton.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace tessel::test
{
// A device record as the library hands it over.
template <class Record> char* Bytes(Record& record)
{
    return reinterpret_cast<char*>(&record);
}

// Fills a text field of a device record; a text of the field's width has no terminating zero.
template <std::size_t N> void SetText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// The world, its listener keeping the Seen of each record.
template <class Seen> class CIntelFactoryTestOf : public CAlarmCentreTest<Seen>
{
protected:
    static constexpr int kLogin = 5;
    static constexpr int kChannelNo = 3;

    CIntelFactoryTestOf() : CAlarmCentreTest<Seen>("plugin") {}

    void SetUp() override
    {
        UseSourceTexts(g_struAlarmDetailsTranslation);
        this->m_norv.AddDevice("dev-guid", kLogin)->stRecord.strDeviceName = "Recorder";
        this->m_norv.AddChannel("dev-guid", "ch-guid", kChannelNo)->stRecord.strChannelName = "Gate";
        CAlarmCentreTest<Seen>::SetUp();
        // Production waits for Produce, so that it sees only what reception copied.
        this->HoldWorkThread();
    }

    void TearDown() override
    {
        CAlarmCentreTest<Seen>::TearDown();
        SetTranslationDefaults(g_struAlarmDetailsTranslation);
    }

    // Runs what reception posted, then one round of the centre; the alarms it announced.
    std::vector<Seen> Produce() { return this->Produced(); }

    // An alarmer record of the given login.
    static DAXO_ALARMER Alarmer(int login = kLogin)
    {
        DAXO_ALARMER alarmer{};
        alarmer.lUserID = login;
        return alarmer;
    }

    // Hands the record to the factory as the library does, from the fixture's login.
    template <class Factory, class Record>
    void Receive(Factory& factory, int command, Record& record, unsigned int length = sizeof(Record))
    {
        factory.ReceiveRawData(command, &m_alarmer, Bytes(record), length);
    }

    // The alarmer of the fixture's login.
    DAXO_ALARMER m_alarmer = Alarmer();
};

using CIntelFactoryTest = CIntelFactoryTestOf<SeenAlarm>;

struct IntelSeen : SeenAlarm
{
    bool urlRecord = false;
    std::string url;
    bool infoValid = false;
    std::vector<std::string> subChannelIDs;
    int waitMode = -1;
};

inline void Note(const IAlarm& alarm, IntelSeen& seen)
{
    Note(alarm, static_cast<SeenAlarm&>(seen));
    if (const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(alarm.GetLastAlarmPulse()))
    {
        seen.urlRecord = true;
        seen.url = pulse->GetIntelUrlAlarmURL();
    }
    if (const auto* intel = dynamic_cast<const CChannelIntelAlarm*>(&alarm))
    {
        seen.infoValid = intel->GetIntelAlarmInfoData().bValid;
    }
    seen.subChannelIDs = alarm.GetSubChannelIDs();
    seen.waitMode = alarm.GetFireScanWaitMode();
}

class CIntelChannelTest : public CIntelFactoryTest
{
protected:
    void SetUp() override
    {
        CIntelFactoryTest::SetUp();
        ASSERT_TRUE(Tamber::CSingleton<CAlarmCenter>::Instance()->RegisterListener(&m_intel));
    }

    void TearDown() override
    {
        Tamber::CSingleton<CAlarmCenter>::Instance()->UnregisterListener(&m_intel);
        CIntelFactoryTest::TearDown();
    }

    // Runs what reception posted; the records as the second listener saw them.
    std::vector<IntelSeen> ProduceIntel()
    {
        Produce();
        return m_intel.Take();
    }

    // Channel number n as "ch-<n>" on the fixture's device (the fixture's channel 3 is "ch-guid").
    void AddChannels(std::initializer_list<int> numbers)
    {
        for (const int no : numbers)
        {
            m_norv.AddChannel("dev-guid", "ch-" + std::to_string(no), no);
        }
    }

    CRecordingListener<IntelSeen> m_intel;
};

// Picture IDs are handed out in order: every ID between two marks was kept by what ran in between.
class CPictureMarks
{
public:
    explicit CPictureMarks(CPictureStore& store) : m_store(store), m_first(store.Push()) {}

    // The IDs handed out since the mark and still stored.
    std::vector<unsigned int> HeldSinceMark()
    {
        const unsigned int next = m_store.Push();
        std::vector<unsigned int> held;
        for (unsigned int id = m_first + 1; id < next; ++id)
        {
            if (m_store.Holds(id))
            {
                held.push_back(id);
            }
        }
        m_first = next;
        return held;
    }

private:
    CPictureStore& m_store;
    unsigned int m_first;
};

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

using CPictureListFactoryTest = CIntelFactoryTestOf<PictureListAlarm>;
} // namespace tessel::test
