#pragma once
// Runs factories end to end: receptions post to the real alarm work thread, Produced() drains it, lets the
// alarm centre deliver what was pushed and returns a copy of each new alarm. The device look-ups go to
// fake managers registered with the interface set.

#include "logical/Alarm/ACSAlarmStruct.h"
#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <mutex>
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

// Knows no node, except cameras by channel GUID: own camera and the cameras linked per event type.
class CCameraLookup : public IAlarmNodeLookup
{
public:
    struct Camera
    {
        unsigned int uiOwn = ALARM_NO_ID;
        std::map<int, unsigned int> mapLinked;
    };

    Event::EventType AlarmTypeToEventType(Alarm::AlarmType) const override { return Event::EVENT_NONE; }
    bool FindCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID, Event::EventType event,
                                 unsigned int& ownCameraID, unsigned int& linkedCameraID) const override;
    bool FindAlarmInputByGUID(const std::string&, const std::string&, Event::EventType, unsigned int&) const override
    {
        return false;
    }
    bool FindCameraByChannelID(unsigned int, const std::string&, unsigned int&) const override { return false; }
    bool GetRegionLinkedCameras(const std::string&, Device::DeviceCategory, unsigned int, Event::EventType,
                                std::vector<unsigned int>&) const override
    {
        return false;
    }
    bool GetAcsObjectLinkedCamera(IAlarm::ObjectType, const std::string&, Event::EventType,
                                  unsigned int&) const override
    {
        return false;
    }
    bool GetCameraIDByDeviceAndChannelNo(const std::string&, Device::DeviceCategory, int, unsigned int&) const override
    {
        return false;
    }

    std::map<std::string, Camera> mapCameras; // by channel GUID
};

// Production texts in English, as start-up stores them for an English interface.
void UseEnglishAlarmTexts();

class CAlarmFactoryFixture : public ::testing::Test
{
protected:
    static constexpr const char* kNorvPlugin = "norv-plugin";
    static constexpr const char* kQueltPlugin = "quelt-plugin";
    static constexpr const char* kCalvorPlugin = "calvor-plugin";

    void SetUp() override;
    void TearDown() override;

    // Runs every posted production, then one centre cycle; the new alarms in push order.
    std::vector<ProducedAlarm> Produced();

    CFakeNorvDeviceManager m_norv{kNorvPlugin};
    CFakeQueltManager m_quelt{kQueltPlugin};
    CFakeCalvorDeviceManager m_calvor{kCalvorPlugin};
    CCameraLookup m_lookup;

private:
    class CNoUploaders : public IAlarmUploaders
    {
    public:
        void PushAlarmPictures(const IAlarm*) override {}
        void FreePic(unsigned int) override {}
        void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
        void RegisterUrlListener(IAlarmListener*) override {}
        void UnregisterUrlListener(IAlarmListener*) override {}
    };

    class CCopyingListener : public IAlarmListener
    {
    public:
        bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
        bool FilterDevice(unsigned int, const std::string&) const override { return false; }
        bool FilterChannel(unsigned int) const override { return false; }
        bool FilterAlarmInput(unsigned int) const override { return false; }
        void BeginAlarm(const IAlarm* alarm) override;
        void EndAlarm(const IAlarm*) override {}
        void AlarmPulseCallBack(const IAlarm*) override {}
        void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&,
                         unsigned int) override
        {
        }
        std::vector<ProducedAlarm> Take();

    private:
        std::mutex m_mutex;
        std::vector<ProducedAlarm> m_vecAlarms;
    };

    CNoUploaders m_uploaders;
    CCopyingListener m_listener;
};
} // namespace tessel::test
