#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <utility>

namespace tessel::test
{
namespace
{
CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

CMessageLoopForAlarmFactory* WorkThread()
{
    return Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance();
}
} // namespace

void CSeenAlarmListener::BeginAlarm(const IAlarm* alarm)
{
    SeenAlarm seen;
    seen.type = alarm->GetAlarmType();
    seen.objectType = alarm->GetObjectType();
    seen.deviceGUID = alarm->GetAbstrctDeviceGUID();
    seen.objectGUID = alarm->GetObjectGUID();
    seen.objectName = alarm->GetObjectName();
    seen.hddNames = alarm->GetRelatedHDDNames();
    seen.pluginID = alarm->GetPluginID();
    seen.category = alarm->GetDeviceCategory();
    seen.occurred = alarm->GetOccurredTime();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen.push_back(seen);
}

std::vector<SeenAlarm> CSeenAlarmListener::Seen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
}

std::size_t CSeenAlarmListener::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen.size();
}

void CSeenAlarmListener::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen.clear();
}

void CAlarmFactoryTest::SetUp()
{
    m_device = m_norv.AddDevice("dev-1", kLoginID);
    m_device->stRecord.strDeviceName = "Recorder";
    m_device->stRecord.iStartAChanNo = 1;
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
    Center()->SetNodeLookup(&m_lookup);
    Center()->SetUploaders(&m_uploaders);
    ASSERT_TRUE(Center()->RegisterListener(&m_listener));
    WorkThread()->Start();
}

void CAlarmFactoryTest::TearDown()
{
    if (m_pRelease)
    {
        m_pRelease->set_value();
    }
    WorkThread()->Stop();
    Center()->ClearAlarm();
    Center()->UnregisterListener(&m_listener);
    Center()->SetNodeLookup(nullptr);
    Center()->SetUploaders(nullptr);
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
}

void CAlarmFactoryTest::AddChannels(int count)
{
    for (int no = 1; no <= count; ++no)
    {
        AddChannel(no);
    }
}

std::shared_ptr<FakeChannelData> CAlarmFactoryTest::AddChannel(int channelNo, int channelType)
{
    auto channel = m_norv.AddChannel("dev-1", "ch-" + std::to_string(channelNo), channelNo);
    channel->stRecord.strChannelName = "Camera " + std::to_string(channelNo);
    channel->stRecord.iChannelType = channelType;
    return channel;
}

std::shared_ptr<FakeAlarmInputData> CAlarmFactoryTest::AddAlarmInput(unsigned int inputNo)
{
    const std::string guid = "in-" + std::to_string(inputNo);
    auto input = m_norv.AddAlarmInput("dev-1", guid, static_cast<int>(inputNo));
    input->stRecord.strAlarmInputName = "Input " + std::to_string(inputNo);
    return input;
}

namespace
{
class CHoldTask : public Tamber::CTask
{
public:
    explicit CHoldTask(std::shared_future<void> release) : m_release(std::move(release)) {}
    void Exec() override { m_release.wait(); }

private:
    std::shared_future<void> m_release;
};
} // namespace

void CAlarmFactoryTest::HoldWorkThread()
{
    m_pRelease = std::make_unique<std::promise<void>>();
    ASSERT_TRUE(WorkThread()->PostTask(new CHoldTask(m_pRelease->get_future().share())));
}

std::vector<SeenAlarm> CAlarmFactoryTest::Produced()
{
    if (m_pRelease)
    {
        m_pRelease->set_value();
        m_pRelease.reset();
    }
    // Stop runs every task already queued.
    WorkThread()->Stop();
    WorkThread()->Start();
    Center()->Run();
    // Ended at once, so that a later alarm of the same kind is new again.
    Center()->ClearAlarm();
    const auto seen = m_listener.Seen();
    m_listener.Clear();
    return seen;
}

std::vector<std::string> ObjectGUIDs(const std::vector<SeenAlarm>& seen)
{
    std::vector<std::string> guids;
    for (const SeenAlarm& alarm : seen)
    {
        guids.push_back(alarm.objectGUID);
    }
    return guids;
}
} // namespace tessel::test
