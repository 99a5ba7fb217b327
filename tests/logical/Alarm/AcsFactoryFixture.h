#pragma once
// Access-control, alarm-panel and cloud factories end to end: the shared centre fixture with the cloud and
// panel managers too, a look-up that knows cameras by channel GUID, and a copy of the access-control, cloud
// and device-information parts of each new alarm.

#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace tessel::test
{
// What a listener sees of a new alarm.
struct ProducedAlarm
{
    Alarm::AlarmType eType = Alarm::ALARM_TYPE_NONE;
    IAlarm::ObjectType eObjectType = IAlarm::OBJECT_NONE;
    unsigned int uiObjectID = 0;
    std::string strObjectGUID;
    std::string strObjectName;
    std::string strDeviceGUID;
    unsigned int uiDeviceID = 0;
    std::string strDeviceName;
    Device::DeviceCategory eCategory = Device::CATEGORY_NONE;
    std::string strPluginID;
    std::time_t tOccurred = 0;
    std::string strDetails;
    unsigned int uiPicID = 0;
    unsigned int uiPicID2 = 0;
    unsigned int uiCameraID = 0;
    ACSAlarmStruct struAcs;      // access-control records only
    std::string strPicURL;       // cloud records only
    unsigned int uiRegionNo = 0; // device-information records only, to the end
    std::string strRegionGUID;
    std::string strChannelGUID;
    std::string strCIDCode;
    unsigned int uiSubSysNo = 0;
    unsigned int uiUserType = 0;
    std::string strUserName;
    unsigned int uiKeyUserNo = 0;
};

void Note(const IAlarm& alarm, ProducedAlarm& copy);

// Knows cameras by channel GUID only: own camera and the cameras linked per event type.
class CCameraLookup : public CNoLinkLookup
{
public:
    struct Camera
    {
        unsigned int uiOwn = ALARM_NO_ID;
        std::map<int, unsigned int> mapLinked;
    };

    bool FindCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID, Event::EventType event,
                                 unsigned int& ownCameraID, unsigned int& linkedCameraID) const override;

    std::map<std::string, Camera> mapCameras; // by channel GUID
};

// Production texts in English, as start-up stores them for an English interface.
void UseEnglishAlarmTexts();

class CAlarmFactoryFixture : public CAlarmCentreTest<ProducedAlarm>
{
protected:
    static constexpr const char* kNorvPlugin = "norv-plugin";
    static constexpr const char* kQueltPlugin = "quelt-plugin";
    static constexpr const char* kCalvorPlugin = "calvor-plugin";

    CAlarmFactoryFixture() : CAlarmCentreTest(kNorvPlugin) { m_pLookup = &m_lookup; }
    void SetUp() override;
    void TearDown() override;

    CFakeQueltManager m_quelt{kQueltPlugin};
    CFakeCalvorDeviceManager m_calvor{kCalvorPlugin};
    CCameraLookup m_lookup;
};
} // namespace tessel::test
