// The alarm road under a load: records of many cameras handed to the device library's callback from
// several threads reach the listener once per alarm (repeats merge), all end once silent, and the centre
// then holds none of them: the same records make new alarms again.

#include "logical/Alarm/AlarmCenter.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <Gantrel/Sim.h>
#include <QueltOpenSDKComm/AlarmSim.h>
#include <Tamber/Singleton.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tessel::test
{
namespace
{
constexpr int kDevices = 20;
constexpr int kChannels = 64;
constexpr int kFirstLogin = 100;
constexpr int kPosters = 4;
// The second-generation types that make one channel alarm per flagged channel.
constexpr std::uint32_t kChannelTypes[] = {2, 3, 6, 9, 10, 13, 15, 28};
// Channel alarms, and the disk alarm that closes each hand-over.
constexpr std::size_t kAlarms = kDevices * kChannels * (sizeof(kChannelTypes) / sizeof(kChannelTypes[0])) + 1;
const std::chrono::milliseconds kLongWait(60000);

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

// Counts begins and ends, and keeps each begun alarm's ID and key.
class CCountingListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.push_back(alarm->GetAlarmID());
        m_keys.emplace_back(alarm->GetObjectGUID(), alarm->GetAlarmType());
        if (alarm->GetObjectType() == IAlarm::OBJECT_NONE)
        {
            ++m_markers;
        }
    }
    void EndAlarm(const IAlarm*) override { ++m_ends; }
    void AlarmPulseCallBack(const IAlarm*) override {}
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}

    std::size_t Begins() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids.size();
    }
    std::size_t Ends() const { return m_ends; }
    std::size_t Markers() const { return m_markers; }
    std::vector<unsigned int> Ids() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }
    std::set<std::pair<std::string, int>> Keys() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {m_keys.begin(), m_keys.end()};
    }

private:
    mutable std::mutex m_mutex;
    std::vector<unsigned int> m_ids;
    std::vector<std::pair<std::string, int>> m_keys;
    std::atomic<std::size_t> m_ends{0};
    std::atomic<std::size_t> m_markers{0};
};

class AlarmRoadTest : public CAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        GantrelSim::Reset();
        QueltAlarmSim::Reset();
        for (int device = 0; device < kDevices; ++device)
        {
            const std::string guid = "road-" + std::to_string(device);
            m_norv.AddDevice(guid, kFirstLogin + device)->stRecord.iStartAChanNo = 1;
            for (int no = 1; no <= kChannels; ++no)
            {
                m_norv.AddChannel(guid, guid + "-ch-" + std::to_string(no), no);
            }
        }
        CAlarmFactoryTest::SetUp();
        // The centre's clock moves only when the test moves it, so that nothing ends before it is counted.
        Center()->SetClock([this] { return m_now.load(); });
        ASSERT_TRUE(Center()->RegisterListener(&m_counter));
        Center()->InitCenter();
    }
    void TearDown() override
    {
        Center()->UninitCenter();
        Center()->UnregisterListener(&m_counter);
        Center()->SetClock(nullptr);
        CAlarmFactoryTest::TearDown();
    }

    // Every device's record of every channel type, all channels flagged, each handed over `times` times,
    // spread over the posting threads.
    static void Raise(int times)
    {
        std::vector<std::thread> posters;
        for (int poster = 0; poster < kPosters; ++poster)
        {
            posters.emplace_back(
                [poster, times]
                {
                    int n = 0;
                    for (int round = 0; round < times; ++round)
                    {
                        for (int device = 0; device < kDevices; ++device)
                        {
                            for (std::uint32_t type : kChannelTypes)
                            {
                                if (n++ % kPosters != poster)
                                {
                                    continue;
                                }
                                RawInput<DAXO_ALARMINFO_V30> raw(kFirstLogin + device);
                                raw.record.dwAlarmType = type;
                                std::memset(raw.record.byChannel, 1, sizeof(raw.record.byChannel));
                                GantrelSim::RaiseAlarm(0x4000, &raw.alarmer, raw.Info(), raw.Length());
                            }
                        }
                    }
                });
        }
        for (std::thread& thread : posters)
        {
            thread.join();
        }
        // A disk alarm behind them all on the alarm work thread: once it begins, the centre has taken
        // every record handed over before it.
        RawInput<DAXO_ALARMINFO_V30> marker(kFirstLogin);
        marker.record.dwAlarmType = 1;
        GantrelSim::RaiseAlarm(0x4000, &marker.alarmer, marker.Info(), marker.Length());
    }

    std::atomic<std::time_t> m_now{1000000};
    CCountingListener m_counter;
};

TEST_F(AlarmRoadTest, TenThousandAlarmsAllArriveOnceAllEndAndLeaveNothingBehind)
{
    Raise(2);
    ASSERT_TRUE(WaitFor([&] { return m_counter.Markers() == 1; }, kLongWait)) << m_counter.Begins();
    // Repeats merged: one begin per alarm, every alarm there, each with its own ID.
    const std::vector<unsigned int> firstIds = m_counter.Ids();
    EXPECT_EQ(firstIds.size(), kAlarms);
    EXPECT_EQ(m_counter.Keys().size(), kAlarms);
    EXPECT_GE(kAlarms, 10000u);
    EXPECT_EQ(std::set<unsigned int>(firstIds.begin(), firstIds.end()).size(), kAlarms);

    m_now += 10;
    ASSERT_TRUE(WaitFor([&] { return m_counter.Ends() >= kAlarms; }, kLongWait)) << m_counter.Ends();

    // Nothing of the ended alarms is kept: the same records begin again, as new alarms.
    Raise(1);
    ASSERT_TRUE(WaitFor([&] { return m_counter.Markers() == 2; }, kLongWait)) << m_counter.Begins();
    const std::vector<unsigned int> ids = m_counter.Ids();
    EXPECT_EQ(ids.size(), 2 * kAlarms);
    EXPECT_EQ(std::set<unsigned int>(ids.begin(), ids.end()).size(), 2 * kAlarms);
    m_now += 10;
    ASSERT_TRUE(WaitFor([&] { return m_counter.Ends() >= 2 * kAlarms; }, kLongWait)) << m_counter.Ends();
    EXPECT_EQ(m_counter.Ends(), 2 * kAlarms);
}
} // namespace
} // namespace tessel::test
