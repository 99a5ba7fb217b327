#include "tests/logical/Alarm/AcsFactoryFixture.h"

#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/QueltAlarm.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/CIDAlarmTranslation.h"
#include "logical/InterfaceSet.h"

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

template <class Record> void FillSourceTexts(Record& record)
{
    for (const TranslationField<Record>& field : GetTranslationFields<Record>())
    {
        if (field.sourceText != nullptr)
        {
            record.*field.member = field.sourceText;
        }
    }
}
} // namespace

bool CCameraLookup::FindCameraByChannelGUID(const std::string& channelGUID, const std::string& /*pluginID*/,
                                            Event::EventType event, unsigned int& ownCameraID,
                                            unsigned int& linkedCameraID) const
{
    const auto camera = mapCameras.find(channelGUID);
    if (camera == mapCameras.end())
    {
        return false;
    }
    ownCameraID = camera->second.uiOwn;
    const auto linked = camera->second.mapLinked.find(event);
    linkedCameraID = linked == camera->second.mapLinked.end() ? ALARM_NO_ID : linked->second;
    return true;
}

void CAlarmFactoryFixture::SetUp()
{
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    devices->SetIAbstractNorvDeviceManager(&m_norv);
    devices->SetIAbstractQueltManager(&m_quelt);
    devices->SetIAbstractCalvorDeviceManager(&m_calvor);
    Center()->SetNodeLookup(&m_lookup);
    Center()->SetUploaders(&m_uploaders);
    ASSERT_TRUE(Center()->RegisterListener(&m_listener));
    ASSERT_TRUE(WorkThread()->Start());
}

void CAlarmFactoryFixture::TearDown()
{
    WorkThread()->Stop();
    Center()->ClearAlarm();
    Center()->UnregisterListener(&m_listener);
    Center()->SetNodeLookup(nullptr);
    Center()->SetUploaders(nullptr);
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    devices->SetIAbstractNorvDeviceManager(nullptr);
    devices->SetIAbstractQueltManager(nullptr);
    devices->SetIAbstractCalvorDeviceManager(nullptr);
}

std::vector<ProducedAlarm> CAlarmFactoryFixture::Produced()
{
    WorkThread()->Stop();
    Center()->Run();
    std::vector<ProducedAlarm> alarms = m_listener.Take();
    // Ends what was delivered, so a later alarm of the same kind is new, not a repeat.
    Center()->ClearAlarm();
    WorkThread()->Start();
    return alarms;
}

void UseEnglishAlarmTexts()
{
    FillSourceTexts(g_struAlarmHostTranslation);
    FillSourceTexts(g_struCIDAlarmTranslation);
}

void CAlarmFactoryFixture::CCopyingListener::BeginAlarm(const IAlarm* alarm)
{
    ProducedAlarm copy;
    copy.eType = alarm->GetAlarmType();
    copy.eObjectType = alarm->GetObjectType();
    copy.uiObjectID = alarm->GetObjectID();
    copy.strObjectGUID = alarm->GetObjectGUID();
    copy.strObjectName = alarm->GetObjectName();
    copy.strDeviceGUID = alarm->GetAbstrctDeviceGUID();
    copy.uiDeviceID = alarm->GetAbstrctDeviceID();
    copy.strDeviceName = alarm->GetDeviceName();
    copy.eCategory = alarm->GetDeviceCategory();
    copy.strPluginID = alarm->GetPluginID();
    copy.tOccurred = alarm->GetOccurredTime();
    copy.strDetails = alarm->GetAlarmDetails()->GetDetails();
    copy.uiPicID = alarm->GetAlarmPicID();
    copy.uiPicID2 = alarm->GetAlarmPicID2();
    copy.uiCameraID = alarm->GetCameraID();
    if (const auto* acs = dynamic_cast<const IAcsAlarm*>(alarm))
    {
        copy.struAcs = acs->GetAcsAlarmData();
    }
    if (const auto* pulse = dynamic_cast<const IQueltAlarmPulse*>(alarm->GetLastAlarmPulse()))
    {
        copy.strPicURL = pulse->GetQueltPicURL();
    }
    if (const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm->GetAlarmDetails()))
    {
        copy.uiRegionNo = info->GetRegionNo();
        copy.strRegionGUID = info->GetAbsRegionGUID();
        copy.strChannelGUID = info->GetChannelGUID();
        copy.strCIDCode = info->GetCIDCode();
        copy.uiSubSysNo = info->GetSubSysNo();
        copy.uiUserType = info->GetUserType();
        copy.strUserName = info->GetUserName();
        copy.uiKeyUserNo = info->GetKeyUserNo();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecAlarms.push_back(copy);
}

std::vector<ProducedAlarm> CAlarmFactoryFixture::CCopyingListener::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ProducedAlarm> alarms;
    alarms.swap(m_vecAlarms);
    return alarms;
}
} // namespace tessel::test
