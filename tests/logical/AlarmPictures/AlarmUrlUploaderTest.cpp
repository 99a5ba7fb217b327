#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"
#include "tests/support/IdleAlarmListener.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr unsigned int kNone = 0xFFFFFFFF;

// Writes down every URL it is given, as "alarm/pulse time guid url type".
class CUrlListener : public test::CIdleAlarmListener
{
public:
    void SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time, const std::string& objectGUID,
                     const std::string& url, unsigned int urlType) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::to_string(alarmID) + "/" + std::to_string(pulseNo) + " " + std::to_string(time) + " " +
                        objectGUID + " " + url + " " + std::to_string(urlType));
    }
    // The calls since the last Take.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> taken;
        taken.swap(m_calls);
        return taken;
    }

private:
    std::mutex m_mutex; // the uploader's thread calls in while a test takes
    std::vector<std::string> m_calls;
};

// The picture uploader holds an upload task for every alarm the test pushes (its cycle never runs), so the URL
// uploader takes waiting entries for them.
class AlarmUrlUploaderTest : public test::CPictureWorld
{
protected:
    void SetUp() override
    {
        test::CPictureWorld::SetUp();
        AddCamera(1);
        RecordOnServer(0, 1);
        m_camera = Create(NewGroup("G"), "ch-1");
        ASSERT_TRUE(Urls()->RegisterListener(&m_listener));
    }
    void TearDown() override
    {
        Urls()->UnregisterListener(&m_listener);
        test::CPictureWorld::TearDown();
    }

    static CAlarmUrlUploader* Urls() { return Tamber::CSingleton<CAlarmUrlUploader>::Instance(); }

    // An alarm of the camera "ch-1" whose picture waits for its upload.
    void Upload(unsigned int alarmID, unsigned int pulseNo = kNone)
    {
        test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
        const test::CTestPulse pulse(pulseNo, 1000);
        alarm.SetAlarmID(alarmID);
        if (pulseNo != kNone)
        {
            alarm.pPulse = &pulse;
        }
        alarm.SetCameraID(m_camera->GetID());
        alarm.uiPicID = Store("P");
        CAlarmImageUploader* uploader = Tamber::CSingleton<CAlarmImageUploader>::Instance();
        ASSERT_TRUE(uploader->PushAlarm(&alarm));
        ASSERT_TRUE(uploader->IsAlarmInList(alarmID, pulseNo, "ch-1"));
    }

    CameraRef m_camera;
    CUrlListener m_listener; // registered for every case
};

TEST_F(AlarmUrlUploaderTest, AUrlBeforeItsWaitingEntryWaitsAndGetsTheWaitingTime)
{
    Upload(7, 2);

    ASSERT_TRUE(Urls()->PushAlarmUrl(7, 2, "ch-1", "u1##u2"));
    Urls()->Run();
    EXPECT_THAT(m_listener.Take(), IsEmpty());

    ASSERT_TRUE(Urls()->PushBeginAlarm(7, 2, m_camera->GetID(), 1234));
    Urls()->Run();
    EXPECT_THAT(m_listener.Take(), ElementsAre("7/2 1234 ch-1 u1##u2 1"));
    Urls()->Run();
    EXPECT_THAT(m_listener.Take(), IsEmpty());
}

TEST_F(AlarmUrlUploaderTest, EachUrlTakesOneWaitingEntryOfItsAlarmPulseAndGuid)
{
    Upload(7);
    ASSERT_TRUE(Urls()->PushBeginAlarm(7, kNone, m_camera->GetID(), 100));
    // Entries of another pulse or another channel are no partners.
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, 0, "ch-1", "other pulse"));
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, kNone, "CH-1", "other guid"));
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, kNone, "ch-1", "first"));
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, kNone, "ch-1", "second"));

    Urls()->Run();
    EXPECT_THAT(m_listener.Take(), ElementsAre("7/4294967295 100 ch-1 first 1"));

    ASSERT_TRUE(Urls()->PushBeginAlarm(7, kNone, m_camera->GetID(), 200));
    Urls()->Run();
    EXPECT_THAT(m_listener.Take(), ElementsAre("7/4294967295 200 ch-1 second 1"));
}

TEST_F(AlarmUrlUploaderTest, AFreedWaitingEntryIsNeverPaired)
{
    Upload(7);
    ASSERT_TRUE(Urls()->PushBeginAlarm(7, kNone, m_camera->GetID(), 100));

    EXPECT_TRUE(Urls()->FreeAlarmAndListener(7, kNone, "ch-1"));
    EXPECT_TRUE(Urls()->FreeAlarmAndListener(7, kNone, "ch-1")); // nothing left to free: still true
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, kNone, "ch-1", "late"));
    Urls()->Run();

    EXPECT_THAT(m_listener.Take(), IsEmpty());
}

TEST_F(AlarmUrlUploaderTest, OnlyAlarmsWithAnUploadTaskWait)
{

    // No upload task for the alarm: refused.
    EXPECT_FALSE(Urls()->PushBeginAlarm(8, kNone, m_camera->GetID(), 100));
    // No camera node: nothing to wait for, yet not a failure.
    EXPECT_TRUE(Urls()->PushBeginAlarm(8, kNone, m_camera->GetID() + 1000, 100));
    ASSERT_TRUE(Urls()->PushAlarmUrl(8, kNone, "ch-1", "u"));
    Urls()->Run();

    EXPECT_THAT(m_listener.Take(), IsEmpty());
}

TEST_F(AlarmUrlUploaderTest, ListenersTakePartFromTheNextCycleUntilUnregistered)
{
    CUrlListener first;
    EXPECT_FALSE(Urls()->RegisterListener(nullptr));
    EXPECT_FALSE(Urls()->UnregisterListener(nullptr));
    ASSERT_TRUE(Urls()->RegisterListener(&first));
    test::CScopeGuard unregisterFirst([&] { Urls()->UnregisterListener(&first); });
    Upload(7);
    Upload(9);
    ASSERT_TRUE(Urls()->PushBeginAlarm(7, kNone, m_camera->GetID(), 100));
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, kNone, "ch-1", "u7"));

    // Registered before the cycle: promoted before the pairing.
    Urls()->Run();
    EXPECT_THAT(first.Take(), ElementsAre("7/4294967295 100 ch-1 u7 1"));
    EXPECT_THAT(m_listener.Take(), ElementsAre("7/4294967295 100 ch-1 u7 1"));

    EXPECT_TRUE(Urls()->UnregisterListener(&first));
    EXPECT_FALSE(Urls()->UnregisterListener(&first));
    ASSERT_TRUE(Urls()->PushBeginAlarm(9, kNone, m_camera->GetID(), 300));
    ASSERT_TRUE(Urls()->PushAlarmUrl(9, kNone, "ch-1", "u9"));
    Urls()->Run();
    EXPECT_THAT(first.Take(), IsEmpty());
    EXPECT_THAT(m_listener.Take(), ElementsAre("9/4294967295 300 ch-1 u9 1"));

    // One not yet promoted is taken from the pending list.
    CUrlListener pending;
    ASSERT_TRUE(Urls()->RegisterListener(&pending));
    EXPECT_TRUE(Urls()->UnregisterListener(&pending));
}

// Started, the uploader's own thread takes the listener in and pairs the entries, with no cycle run by hand.
TEST_F(AlarmUrlUploaderTest, StartedItsThreadBringsTheUrlToTheListeners)
{
    Upload(7, 3);
    Urls()->InitAlarmUrlUploader();
    test::CScopeGuard stop([] { Urls()->EndThread(); });
    ASSERT_TRUE(Urls()->IsRunning());
    ASSERT_TRUE(Urls()->PushAlarmUrl(7, 3, "ch-1", "u"));
    ASSERT_TRUE(Urls()->PushBeginAlarm(7, 3, m_camera->GetID(), 500));

    std::vector<std::string> calls;
    EXPECT_TRUE(test::WaitFor(
        [&]
        {
            calls = m_listener.Take();
            return !calls.empty();
        }));
    EXPECT_THAT(calls, ElementsAre("7/3 500 ch-1 u 1"));
}

TEST_F(AlarmUrlUploaderTest, StoppedItRefusesEntriesButKeepsListeners)
{
    Upload(7);
    Urls()->UninitAlarmUrlUploader();
    CUrlListener listener;

    EXPECT_FALSE(Urls()->PushBeginAlarm(7, kNone, m_camera->GetID(), 100));
    EXPECT_FALSE(Urls()->PushAlarmUrl(7, kNone, "ch-1", "u"));
    EXPECT_TRUE(Urls()->RegisterListener(&listener));
    EXPECT_TRUE(Urls()->UnregisterListener(&listener));
}
} // namespace
} // namespace tessel
