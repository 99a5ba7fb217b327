#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/InterfaceSet.h"
#include "tests/support/LogCapture.h"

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

std::string Number(unsigned int value)
{
    return value == ALARM_NO_ID ? "-" : std::to_string(value);
}

class CHoldTask : public Tamber::CTask
{
public:
    explicit CHoldTask(std::shared_future<void> release) : m_release(std::move(release)) {}
    void Exec() override { m_release.wait(); }

private:
    std::shared_future<void> m_release;
};
} // namespace

void Note(const IAlarm& alarm, SeenAlarm& seen)
{
    seen.type = alarm.GetAlarmType();
    seen.objectType = alarm.GetObjectType();
    seen.objectID = alarm.GetObjectID();
    seen.objectGUID = alarm.GetObjectGUID();
    seen.objectName = alarm.GetObjectName();
    seen.deviceGUID = alarm.GetAbstrctDeviceGUID();
    seen.deviceName = alarm.GetDeviceName();
    seen.category = alarm.GetDeviceCategory();
    seen.pluginID = alarm.GetPluginID();
    seen.hddNames = alarm.GetRelatedHDDNames();
    seen.occurred = alarm.GetOccurredTime();
    seen.picID = alarm.GetAlarmPicID();
    seen.picID2 = alarm.GetAlarmPicID2();
    if (const IAlarmDetails* details = alarm.GetAlarmDetails())
    {
        seen.hasDetails = true;
        seen.detailsType = details->GetDetailsType();
        seen.details = details->GetDetails();
        if (const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(details))
        {
            seen.emptyDetails = Number(info->GetRegionNo()) + Number(info->GetSubSysNo()) +
                                Number(info->GetUserType()) + Number(info->GetKeyUserNo()) + info->GetAbsRegionGUID() +
                                info->GetChannelGUID() + info->GetCIDCode() + info->GetUserName();
        }
    }
    if (const auto* extra = dynamic_cast<const IExtraInfoAlarm*>(&alarm))
    {
        seen.extraInfo = extra->GetExtraInfo();
    }
    if (const auto* subSystem = dynamic_cast<const ISubSystemAlarm*>(&alarm))
    {
        seen.deviceAddress = subSystem->GetDeviceAddress();
    }
}

void PrintTo(const SeenAlarm& alarm, std::ostream* os)
{
    *os << "{type " << alarm.type << ", device " << alarm.deviceGUID << "/" << alarm.deviceName << "/" << alarm.category
        << "/" << alarm.pluginID << ", object " << alarm.objectType << "/" << Number(alarm.objectID) << "/"
        << alarm.objectGUID << "/" << alarm.objectName << ", pictures " << Number(alarm.picID) << "/"
        << Number(alarm.picID2) << ", details \"" << alarm.details << "\", extra \"" << alarm.extraInfo
        << "\", address \"" << alarm.deviceAddress << "\"}";
}

CPictureStore::CPictureStore()
{
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->InitAlarmImageUploader();
}

CPictureStore::~CPictureStore()
{
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->UninitAlarmImageUploader();
}

bool CPictureStore::Holds(unsigned int picID) const
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID);
}

unsigned int CPictureStore::Push()
{
    unsigned char picture[] = {0xFF, 0xD8, 0xFF, 0xD9};
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(picture, sizeof(picture), false);
}

std::vector<std::string> ErrorMessages(const CLogCapture& log)
{
    std::vector<std::string> messages;
    for (const LogLine& line : log.LinesAt("ERROR"))
    {
        messages.push_back(line.message);
    }
    return messages;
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

namespace centre
{
bool WireCentre(IAlarmNodeLookup* lookup, IAlarmUploaders* uploaders, IAlarmListener* listener,
                CFakeNorvDeviceManager* norv)
{
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(norv);
    Center()->SetNodeLookup(lookup);
    Center()->SetUploaders(uploaders);
    return Center()->RegisterListener(listener) && WorkThread()->Start();
}

void UnwireCentre(IAlarmListener* listener)
{
    WorkThread()->Stop();
    Center()->ClearAlarm();
    Center()->UnregisterListener(listener);
    Center()->SetNodeLookup(nullptr);
    Center()->SetUploaders(nullptr);
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
}

void HoldWorkThread(std::unique_ptr<std::promise<void>>& release)
{
    release = std::make_unique<std::promise<void>>();
    ASSERT_TRUE(WorkThread()->PostTask(new CHoldTask(release->get_future().share())));
}

void StopWorkThread(std::unique_ptr<std::promise<void>>& release)
{
    if (release)
    {
        release->set_value();
        release.reset();
    }
    WorkThread()->Stop();
}

void RunPostedWork(std::unique_ptr<std::promise<void>>& release)
{
    StopWorkThread(release);
    // Stopping ran every task already queued.
    WorkThread()->Start();
    Center()->Run();
}

void EndDelivered()
{
    Center()->ClearAlarm();
}
} // namespace centre

void CAlarmFactoryTest::SetUp()
{
    m_device = m_norv.AddDevice("dev-1", kLoginID);
    m_device->stRecord.strDeviceName = "Recorder";
    m_device->stRecord.iStartAChanNo = 1;
    CAlarmCentreTest::SetUp();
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
} // namespace tessel::test
