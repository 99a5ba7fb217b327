#pragma once
// A world for alarm factory tests: a fake device manager, the English detail texts, and the alarm centre
// with a listener that notes what each new alarm carried. Reception posts to the alarm work thread, which
// is not started until Produce() runs every queued production; the centre then takes one round.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// What a new alarm carried when the centre announced it.
struct SeenAlarm
{
    std::int32_t type = 0;
    IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
    std::string deviceGUID;
    std::string deviceName;
    std::string pluginID;
    std::string objectGUID;
    std::string objectName;
    std::time_t occurredTime = 0;
    unsigned int picID = ALARM_NO_ID;
    std::int32_t detailsType = -1;
    std::string details; // of the details block, or the extra information
};

class CAlarmFactoryTest : public ::testing::Test
{
protected:
    static constexpr int kLogin = 5;
    static constexpr int kChannelNo = 3;

    void SetUp() override
    {
        for (const auto& field : GetTranslationFields<AlarmDetailsTranslation>())
        {
            if (field.sourceText != nullptr)
            {
                g_struAlarmDetailsTranslation.*field.member = field.sourceText;
            }
        }
        auto device = m_norv.AddDevice("dev-guid", kLogin);
        device->stRecord.strDeviceName = "Recorder";
        m_norv.AddChannel("dev-guid", "ch-guid", kChannelNo)->stRecord.strChannelName = "Gate";
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        m_center->SetNodeLookup(&m_lookup);
        m_center->SetUploaders(&m_uploaders);
        ASSERT_TRUE(m_center->RegisterListener(&m_listener));
    }

    void TearDown() override
    {
        Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
        m_center->ClearAlarm();
        m_center->UnregisterListener(&m_listener);
        m_center->SetNodeLookup(nullptr);
        m_center->SetUploaders(nullptr);
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        SetTranslationDefaults(g_struAlarmDetailsTranslation);
    }

    // Runs what reception posted, then one round of the centre; the alarms it announced.
    std::vector<SeenAlarm> Produce()
    {
        CMessageLoopForAlarmFactory* loop = Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance();
        loop->Start();
        loop->Stop();
        m_center->Run();
        return m_listener.Seen();
    }

    // An alarmer record of the given login.
    static DAXO_ALARMER Alarmer(int login = kLogin)
    {
        DAXO_ALARMER alarmer{};
        alarmer.lUserID = login;
        return alarmer;
    }

    // Fills a text field of a device record; a text of the field's width has no terminating zero.
    template <std::size_t N> static void SetText(char (&field)[N], const std::string& text)
    {
        std::memset(field, 0, N);
        std::memcpy(field, text.data(), std::min(text.size(), N));
    }

    CFakeNorvDeviceManager m_norv{"plugin"};

private:
    class CNoLookup : public IAlarmNodeLookup
    {
    public:
        Event::EventType AlarmTypeToEventType(Alarm::AlarmType /*type*/) const override { return Event::EVENT_NONE; }
        bool FindCameraByChannelGUID(const std::string&, const std::string&, Event::EventType, unsigned int&,
                                     unsigned int&) const override
        {
            return false;
        }
        bool FindAlarmInputByGUID(const std::string&, const std::string&, Event::EventType,
                                  unsigned int&) const override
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
        bool GetCameraIDByDeviceAndChannelNo(const std::string&, Device::DeviceCategory, int,
                                             unsigned int&) const override
        {
            return false;
        }
    };

    class CNoUploaders : public IAlarmUploaders
    {
    public:
        void PushAlarmPictures(const IAlarm* /*alarm*/) override {}
        void FreePic(unsigned int /*picID*/) override {}
        void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
        void RegisterUrlListener(IAlarmListener* /*listener*/) override {}
        void UnregisterUrlListener(IAlarmListener* /*listener*/) override {}
    };

    class CNotingListener : public IAlarmListener
    {
    public:
        bool FilterAlarmType(Alarm::AlarmType /*type*/) const override { return false; }
        bool FilterDevice(unsigned int /*deviceID*/, const std::string& /*pluginID*/) const override { return false; }
        bool FilterChannel(unsigned int /*objectID*/) const override { return false; }
        bool FilterAlarmInput(unsigned int /*objectID*/) const override { return false; }
        void BeginAlarm(const IAlarm* alarm) override;
        void EndAlarm(const IAlarm* /*alarm*/) override {}
        void AlarmPulseCallBack(const IAlarm* /*alarm*/) override {}
        void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&,
                         unsigned int) override
        {
        }

        std::vector<SeenAlarm> Seen()
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_seen;
        }

    private:
        std::mutex m_mutex;
        std::vector<SeenAlarm> m_seen;
    };

    CAlarmCenter* m_center = Tamber::CSingleton<CAlarmCenter>::Instance();
    CNoLookup m_lookup;
    CNoUploaders m_uploaders;
    CNotingListener m_listener;
};

inline void CAlarmFactoryTest::CNotingListener::BeginAlarm(const IAlarm* alarm)
{
    SeenAlarm seen;
    seen.type = alarm->GetAlarmType();
    seen.objectType = alarm->GetObjectType();
    seen.deviceGUID = alarm->GetAbstrctDeviceGUID();
    seen.deviceName = alarm->GetDeviceName();
    seen.pluginID = alarm->GetPluginID();
    seen.objectGUID = alarm->GetObjectGUID();
    seen.objectName = alarm->GetObjectName();
    seen.occurredTime = alarm->GetOccurredTime();
    seen.picID = alarm->GetAlarmPicID();
    if (const IAlarmDetails* details = alarm->GetAlarmDetails())
    {
        seen.detailsType = details->GetDetailsType();
        seen.details = details->GetDetails();
    }
    else if (const auto* extra = dynamic_cast<const IExtraInfoAlarm*>(alarm))
    {
        seen.details = extra->GetExtraInfo();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen.push_back(seen);
}
} // namespace tessel::test
