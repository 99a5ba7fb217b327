#pragma once
// The intelligent factories' world with a second listener that also sees what the intelligent channel
// records carry: the picture URL, the details flag, the sub-channels and the fire-scan wait mode.

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"

#include <Tamber/Singleton.h>

#include <string>
#include <vector>

namespace tessel::test
{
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

    template <class Factory, class Record>
    void Receive(Factory& factory, int command, Record& record, unsigned int length = sizeof(Record))
    {
        DAXO_ALARMER alarmer = Alarmer();
        factory.ReceiveRawData(command, &alarmer, reinterpret_cast<char*>(&record), length);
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
} // namespace tessel::test
