/*
 * Puts fake cloud and panel managers behind the process-wide CInterfaceSet for the length of a
 * test and flattens an alarm into plain values that can be compared later. The managers go in
 * before the base set-up and come out after the base tear-down, so whatever the base does in
 * between finds them. Note reads through IAlarm and probes for richer interfaces by cast, so one
 * copy type serves several kinds of record.
 */
#include "tests/logical/Alarm/AcsFactoryFixture.h"

#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/QueltAlarm.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/CIDAlarmTranslation.h"
#include "logical/InterfaceSet.h"

namespace tessel::test
{
bool CCameraLookup::FindCameraByChannelGUID(const std::string& channelGUID, const std::string& /*pluginID*/,
                                            Event::EventType event, unsigned int& ownCameraID,
                                            unsigned int& linkedCameraID) const
{
    const auto camera = mapCameras.find(channelGUID);
    if (camera == mapCameras.end())
    {
        // Both outputs stay as the caller left them when the GUID is unknown.
        return false;
    }
    ownCameraID = camera->second.uiOwn;
    const auto linked = camera->second.mapLinked.find(event);
    // A known camera without a link for this event still counts as found; the caller gets
    // ALARM_NO_ID as the link, not a failure.
    linkedCameraID = linked == camera->second.mapLinked.end() ? ALARM_NO_ID : linked->second;
    return true;
}

void CAlarmFactoryFixture::SetUp()
{
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    devices->SetIAbstractQueltManager(&m_quelt);
    devices->SetIAbstractCalvorDeviceManager(&m_calvor);
    CAlarmCentreTest::SetUp();
}

void CAlarmFactoryFixture::TearDown()
{
    CAlarmCentreTest::TearDown();
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    // The singleton outlives the fixture, whose members the fakes are, so it must not keep their
    // addresses.
    devices->SetIAbstractQueltManager(nullptr);
    devices->SetIAbstractCalvorDeviceManager(nullptr);
}

void UseEnglishAlarmTexts()
{
    UseSourceTexts(g_struAlarmHostTranslation);
    UseSourceTexts(g_struCIDAlarmTranslation);
}

void Note(const IAlarm& alarm, ProducedAlarm& copy)
{
    copy.eType = alarm.GetAlarmType();
    copy.eObjectType = alarm.GetObjectType();
    copy.uiObjectID = alarm.GetObjectID();
    copy.strObjectGUID = alarm.GetObjectGUID();
    copy.strObjectName = alarm.GetObjectName();
    copy.strDeviceGUID = alarm.GetAbstrctDeviceGUID();
    copy.uiDeviceID = alarm.GetAbstrctDeviceID();
    copy.strDeviceName = alarm.GetDeviceName();
    copy.eCategory = alarm.GetDeviceCategory();
    copy.strPluginID = alarm.GetPluginID();
    copy.tOccurred = alarm.GetOccurredTime();
    copy.strDetails = alarm.GetAlarmDetails()->GetDetails();
    copy.uiPicID = alarm.GetAlarmPicID();
    copy.uiPicID2 = alarm.GetAlarmPicID2();
    copy.uiCameraID = alarm.GetCameraID();
    // A cast that fails leaves its fields as they were, so pass a fresh copy for each alarm.
    if (const auto* acs = dynamic_cast<const IAcsAlarm*>(&alarm))
    {
        copy.struAcs = acs->GetAcsAlarmData();
    }
    // Casting a null pulse gives null, so a record without one leaves the URL untouched.
    if (const auto* pulse = dynamic_cast<const IQueltAlarmPulse*>(alarm.GetLastAlarmPulse()))
    {
        copy.strPicURL = pulse->GetQueltPicURL();
    }
    if (const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm.GetAlarmDetails()))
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
}
} // namespace tessel::test
