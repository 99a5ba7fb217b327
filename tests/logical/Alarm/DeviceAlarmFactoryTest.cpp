#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/MatrixTranslation.h"
#include "logical/Common/VideoIntercomTranslation.h"
#include "logical/InterfaceSet.h"
#include "tests/support/LogCapture.h"

#include <Tamber/Singleton.h>

#include <algorithm>

namespace tessel::test
{
namespace
{
// The English source texts, as start-up stores them for an English interface.
template <class Record> void UseSourceTexts(Record& record)
{
    for (const TranslationField<Record>& field : GetTranslationFields<Record>())
    {
        record.*field.member = field.sourceText != nullptr ? field.sourceText : field.defaultText;
    }
}

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

std::string Number(unsigned int value)
{
    return value == ALARM_NO_ID ? "-" : std::to_string(value);
}
} // namespace

void PrintTo(const AlarmSnapshot& alarm, std::ostream* os)
{
    *os << "{type " << alarm.type << ", device " << alarm.deviceGUID << "/" << alarm.deviceName << "/" << alarm.category
        << "/" << alarm.pluginID << ", object " << alarm.objectType << "/" << Number(alarm.objectID) << "/"
        << alarm.objectGUID << "/" << alarm.objectName << ", pictures " << Number(alarm.picID) << "/"
        << Number(alarm.picID2) << ", details \"" << alarm.details << "\", extra \"" << alarm.extraInfo
        << "\", address \"" << alarm.deviceAddress << "\"}";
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

void CSnapshotListener::BeginAlarm(const IAlarm* alarm)
{
    AlarmSnapshot shot;
    shot.type = alarm->GetAlarmType();
    shot.deviceGUID = alarm->GetAbstrctDeviceGUID();
    shot.deviceName = alarm->GetDeviceName();
    shot.category = alarm->GetDeviceCategory();
    shot.pluginID = alarm->GetPluginID();
    shot.objectType = alarm->GetObjectType();
    shot.objectID = alarm->GetObjectID();
    shot.objectGUID = alarm->GetObjectGUID();
    shot.objectName = alarm->GetObjectName();
    shot.picID = alarm->GetAlarmPicID();
    shot.picID2 = alarm->GetAlarmPicID2();
    shot.occurred = alarm->GetOccurredTime();
    if (const IAlarmDetails* details = alarm->GetAlarmDetails())
    {
        shot.hasDetails = true;
        shot.details = details->GetDetails();
        if (const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(details))
        {
            shot.emptyDetails = Number(info->GetRegionNo()) + Number(info->GetSubSysNo()) +
                                Number(info->GetUserType()) + Number(info->GetKeyUserNo()) + info->GetAbsRegionGUID() +
                                info->GetChannelGUID() + info->GetCIDCode() + info->GetUserName();
        }
    }
    if (const auto* extra = dynamic_cast<const IExtraInfoAlarm*>(alarm))
    {
        shot.extraInfo = extra->GetExtraInfo();
    }
    if (const auto* subSystem = dynamic_cast<const ISubSystemAlarm*>(alarm))
    {
        shot.deviceAddress = subSystem->GetDeviceAddress();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecBegun.push_back(shot);
}

std::vector<AlarmSnapshot> CSnapshotListener::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<AlarmSnapshot> begun;
    begun.swap(m_vecBegun);
    return begun;
}

void CDeviceAlarmFactoryTest::SetUp()
{
    UseSourceTexts(g_struAlarmDetailsTranslation);
    UseSourceTexts(g_struAlarmHostTranslation);
    UseSourceTexts(g_struMatrixTranslation);
    UseSourceTexts(g_struVideoIntercomTranslation);

    m_device = m_norv.AddDevice("dev-1", kLogin);
    m_device->stRecord.strDeviceName = "Host";
    m_device->stRecord.uiDeviceID = 21;
    m_device->stRecord.strIPAddress = "10.1.1.1";
    m_device->stRecord.usPort = 8000;
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);

    Center()->SetNodeLookup(&m_lookup);
    Center()->SetUploaders(&m_uploaders);
    ASSERT_TRUE(Center()->RegisterListener(&m_listener));
}

void CDeviceAlarmFactoryTest::TearDown()
{
    Center()->ClearAlarm();
    Center()->UnregisterListener(&m_listener);
    Center()->SetNodeLookup(nullptr);
    Center()->SetUploaders(nullptr);
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    EXPECT_EQ(m_norv.Outstanding(), 0u);
}

std::vector<AlarmSnapshot> CDeviceAlarmFactoryTest::Produce(CBaseAlarmFactory& factory, int command,
                                                            std::vector<char> bytes, int loginID)
{
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = loginID;
    CMessageLoopForAlarmFactory* loop = Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance();
    EXPECT_TRUE(loop->Start());
    factory.ReceiveRawData(command, &alarmer, bytes.empty() ? nullptr : bytes.data(),
                           static_cast<unsigned int>(bytes.size()));
    // The library's buffer is gone once the callback returns.
    std::fill(bytes.begin(), bytes.end(), '\x5A');
    loop->Stop();
    return Begun();
}

std::vector<AlarmSnapshot> CDeviceAlarmFactoryTest::Begun()
{
    Center()->Run();
    return m_listener.Take();
}
} // namespace tessel::test
