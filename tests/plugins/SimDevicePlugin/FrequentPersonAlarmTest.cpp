// The demo site's frequent-person alarms: a <FrequentPersonAlarm> element gives a device's channel, while the
// device is armed, alarms of type 100112 in the alarm centre on that channel's camera, naming the persons of the
// device's frequent-person tasks in turn with their faces, keywords and frequencies.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/IntelAlarmInfoSource.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/Sim.h>
#include <Rekmo/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using SimSiteFrequentPerson = CSimSiteTest;

// Compared with the alarm's type cast to int. The listener below drops every other type before it
// copies anything.
constexpr int kFrequentPersonAlarm = 100112;

// A frequent-person pulse as the centre told it, its picture copied during the call.
struct FrequentPulse
{
    unsigned int cameraID = 0;
    std::string objectGUID;
    std::string deviceName;
    IntelAlarmInfoStruct intel;
    std::vector<QByteArray> pictures;
};

// The filters all answer false and the alarms still arrive, so the choice by type is made in
// AlarmPulseCallBack alone. Pulses are appended under the mutex and handed out as copies, which
// lets a test poll while the centre goes on calling.
class CFrequentPersonHearer : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm*) override {}
    void EndAlarm(const IAlarm*) override {}
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}
    void AlarmPulseCallBack(const IAlarm* alarm) override
    {
        if (static_cast<int>(alarm->GetAlarmType()) != kFrequentPersonAlarm)
        {
            return;
        }
        FrequentPulse pulse;
        pulse.cameraID = alarm->GetCameraID();
        pulse.objectGUID = alarm->GetObjectGUID();
        pulse.deviceName = alarm->GetDeviceName();
        // The intelligence data sits behind a second interface. An alarm without it is still
        // recorded, with intel left as constructed, so the first test checks bValid before the
        // fields.
        if (const auto* source = dynamic_cast<const IIntelAlarmInfoSource*>(alarm))
        {
            pulse.intel = source->GetIntelAlarmInfoData();
        }
        for (const AlarmPictureBufferInfo& picture : alarm->GetAlarmPicBufferInfo())
        {
            // Given a pointer and a length, QByteArray makes its own copy, zero bytes included.
            // The pulse can therefore be read long after the alarm's buffers are gone.
            pulse.pictures.emplace_back(reinterpret_cast<const char*>(picture.pPicData),
                                        static_cast<int>(picture.uiPicLen));
        }
        // Locked only once the pulse is complete, so copying pictures never holds up a reader.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pulses.push_back(pulse);
    }

    std::vector<FrequentPulse> Pulses() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pulses;
    }
    // Takes a fresh snapshot on each call, so two calls in a row may differ in length. To compare
    // counts with one another, take Pulses() once and use Of on that.
    std::vector<FrequentPulse> On(const std::string& objectGUID) const { return Of(Pulses(), objectGUID); }
    // The pulses of one object among those given.
    static std::vector<FrequentPulse> Of(const std::vector<FrequentPulse>& pulses, const std::string& objectGUID)
    {
        std::vector<FrequentPulse> found;
        for (const FrequentPulse& pulse : pulses)
        {
            if (pulse.objectGUID == objectGUID)
            {
                found.push_back(pulse);
            }
        }
        return found;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<FrequentPulse> m_pulses;
};

std::string Recorder(const std::string& name, int address, const std::string& extra)
{
    return "<Device Kind=\"NetworkRecorder\" Name=\"" + name + "\" Address=\"192.0.2." + std::to_string(address) +
           "\" Port=\"8000\" User=\"admin\" Password=\"Quick.Demo-1\" Serial=\"Q" + std::to_string(address) +
           "\" Added=\"1\"><Channel No=\"1\" Name=\"One\"/><Channel No=\"2\" Name=\"Two\"/>" + extra + "</Device>";
}

// Listens to the centre for the test's length. The site's seconds last a tenth of one: the cases count alarms
// and their order, not the time between them.
class SimSiteFrequentPersonTest : public SimSiteFrequentPerson
{
protected:
    void SetUp() override
    {
        SimSiteFrequentPerson::SetUp();
        // With 100 ms to the second, an alarm with Every="1" comes about ten times a second.
        // TearDown puts back 1000, because the setting is not tied to this fixture and would
        // otherwise reach later tests.
        DaxoSim::SetPeriodicMillisecondsPerSecond(100);
    }
    // Called before Start in each test, so that the first alarm is heard too; the checks that
    // begin with person 1 depend on it. A failed assertion leaves only this method, with
    // m_bListening still false, and TearDown then skips the unregistering.
    void Listen()
    {
        ASSERT_TRUE(Tamber::CSingleton<CAlarmCenter>::Instance()->RegisterListener(&m_frequent));
        m_bListening = true;
    }
    void TearDown() override
    {
        if (m_bListening)
        {
            // The centre was given a pointer to a member of this fixture, so it has to let go of
            // it before the fixture is destroyed.
            Tamber::CSingleton<CAlarmCenter>::Instance()->UnregisterListener(&m_frequent);
        }
        SimSiteFrequentPerson::TearDown();
        DaxoSim::SetPeriodicMillisecondsPerSecond(1000);
    }

    CFrequentPersonHearer m_frequent;
    bool m_bListening = false;
};

TEST_F(SimSiteFrequentPersonTest, EachAlarmNamesTheNextPersonOfTheDevicesTasksOnTheChannelsCamera)
{
    WriteFile("SimSite.xml", "<SimSite>" + Recorder("Quick", 40, "<FrequentPerson Results=\"3\"/>") +
                                 "<FrequentPersonAlarm Device=\"Quick\" Channel=\"2\" Every=\"1\"/></SimSite>");
    Listen();
    Start(false);
    ASSERT_TRUE(WaitFor([] { return CSimSiteTest::Groups().size() == 1; }));
    // Camera names are the channel's name, an underscore and the device's name: channel 2 of
    // "Quick" is "Two_Quick".
    const auto camera = CameraNamed("Two_Quick");
    ASSERT_TRUE(camera);
    // The loop below reads indexes 0 to 3, so four pulses must be there before the snapshot is
    // taken. Further ones may follow and are ignored.
    ASSERT_TRUE(WaitFor([&] { return m_frequent.Pulses().size() >= 4; }));

    const std::vector<FrequentPulse> pulses = m_frequent.Pulses();
    // Persons 1, 2, 3, then 1 again: the device's tasks have three results.
    const std::vector<int> persons = {1, 2, 3, 1};
    for (std::size_t i = 0; i < persons.size(); ++i)
    {
        SCOPED_TRACE(i);
        const FrequentPulse& pulse = pulses[i];
        const int person = persons[i];
        EXPECT_EQ(pulse.cameraID, camera->GetID());
        EXPECT_EQ(pulse.objectGUID, camera->GetChannelGUID());
        EXPECT_EQ(pulse.deviceName, "Quick");
        EXPECT_TRUE(pulse.intel.bValid);
        EXPECT_EQ(pulse.intel.strRecordDataIndex, "alarm-" + std::to_string(person));
        EXPECT_EQ(pulse.intel.iFrequency, RekmoSim::HFPDFrequency(person));
        // The expected looks follow from the person's number: 1 is female, middle and with
        // glasses, 2 is male, old and without, 3 is female, young and with glasses.
        EXPECT_EQ(pulse.intel.strSnapSex, person % 2 == 0 ? "male" : "female");
        EXPECT_EQ(pulse.intel.strAgeGroup, person == 3 ? "young" : person == 1 ? "middle" : "old");
        EXPECT_EQ(pulse.intel.strGlasses, person % 2 == 0 ? "no" : "yes");
        EXPECT_EQ(pulse.intel.strSmile, "no");
        EXPECT_EQ(pulse.intel.strMask, "no");
        // An assertion rather than an expectation, since the next lines read pictures[0].
        ASSERT_EQ(pulse.pictures.size(), 1u);
        EXPECT_EQ(pulse.pictures[0], QByteArray::fromStdString(RekmoSim::HFPDFacePicture(person)));
        EXPECT_EQ(QImage::fromData(pulse.pictures[0]).size(), QSize(120, 150));
    }
}

TEST_F(SimSiteFrequentPersonTest, ADisarmedDeviceAnUnknownChannelAndADeviceWithoutPersonsRaiseNothing)
{
    // "Quick" marks the time: its alarms go on throughout.
    WriteFile("SimSite.xml",
              "<SimSite>" + Recorder("Quick", 40, "") + Recorder("Slow", 41, "") +
                  Recorder("Empty", 42, "<FrequentPerson Results=\"0\"/>") +
                  "<FrequentPersonAlarm Device=\"Quick\" Channel=\"1\" Every=\"1\"/>"
                  "<FrequentPersonAlarm Device=\"Quick\" Channel=\"9\" Every=\"1\"/>"
                  "<FrequentPersonAlarm Device=\"Slow\" Channel=\"1\" Every=\"1\"/>"
                  "<FrequentPersonAlarm Device=\"Empty\" Channel=\"1\" Every=\"1\"/>"
                  "<FrequentPersonAlarm Device=\"Nowhere\" Channel=\"1\" Every=\"1\"/></SimSite>");
    Listen();
    Start(false);
    // Three recorders give three groups. "Nowhere" is named only by an alarm element and adds
    // none.
    ASSERT_TRUE(WaitFor([] { return CSimSiteTest::Groups().size() == 3; }));
    const auto marker = CameraNamed("One_Quick");
    const auto slow = CameraNamed("One_Slow");
    ASSERT_TRUE(marker && slow);
    const std::string markerGUID = marker->GetChannelGUID();
    const std::string slowGUID = slow->GetChannelGUID();
    // Waits until the marker's alarms grew by two: every source's timer has run since, and what it pushed before
    // has reached the listener.
    const auto passTime = [&]
    {
        // The count is read anew on each call: with 5 marker alarms so far, it waits for the
        // seventh. On a timeout it returns false, so callers assert the result.
        const std::size_t before = m_frequent.On(markerGUID).size();
        return WaitFor([&] { return m_frequent.On(markerGUID).size() >= before + 2; });
    };
    // Without this proof that "Slow" does raise alarms, its later silence would show nothing.
    ASSERT_TRUE(WaitFor([&] { return !m_frequent.On(slowGUID).empty(); })) << "armed, it raises";

    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    // The manager hands out device copies by GUID, so the one belonging to the name "Slow" is
    // looked up first.
    std::string slowDevice;
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        if (device.strDeviceName == "Slow")
        {
            slowDevice = device.strDeviceGUID;
        }
    }
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(slowDevice);
    ASSERT_NE(device, nullptr);
    // Gives the copy back on every way out, including the early return of a failed assertion
    // below.
    CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    ASSERT_TRUE(device->SetArmed(false));
    ASSERT_TRUE(passTime());
    // Read after the disarming and one passTime, so alarms already under way at that moment are
    // included. The second passTime is the stretch in which the count must stand still.
    const std::size_t whileArmed = m_frequent.On(slowGUID).size();
    ASSERT_TRUE(passTime());
    EXPECT_EQ(m_frequent.On(slowGUID).size(), whileArmed) << "disarmed, it raises nothing";

    ASSERT_TRUE(device->SetArmed(true));
    EXPECT_TRUE(WaitFor([&] { return m_frequent.On(slowGUID).size() > whileArmed; })) << "armed again";

    // Neither channel 9 of "Quick", nor "Empty" (no persons), nor a device not on the site raised anything.
    for (const FrequentPulse& pulse : m_frequent.Pulses())
    {
        // Goes over all pulses since Listen, not just the recent ones. The device name in the
        // message tells which element raised a stray alarm.
        EXPECT_TRUE(pulse.objectGUID == markerGUID || pulse.objectGUID == slowGUID) << pulse.deviceName;
    }
}

TEST_F(SimSiteFrequentPersonTest, TheDemoSitesEntranceCameraOfTheLobbyRecorderNamesItsFrequentPersons)
{
    // The laid-out site, its alarm every second instead of every twenty.
    std::string site = ReadFile("SimSite.xml");
    const std::string element = "<FrequentPersonAlarm Device=\"Lobby NVR\" Channel=\"1\" Every=\"20\"/>";
    const std::size_t at = site.find(element);
    // The element is matched character for character. If the demo site's text changes, the test
    // stops here, before replace would throw on npos.
    ASSERT_NE(at, std::string::npos);
    site.replace(at, element.size(), "<FrequentPersonAlarm Device=\"Lobby NVR\" Channel=\"1\" Every=\"1\"/>");
    WriteFile("SimSite.xml", site);
    Listen();
    Start();
    const auto entrance = CameraNamed("Entrance_Lobby NVR");
    ASSERT_TRUE(entrance);
    ASSERT_TRUE(WaitFor([&] { return m_frequent.On(entrance->GetChannelGUID()).size() >= 2; }));
    // One look at what came: the alarms go on meanwhile.
    const std::vector<FrequentPulse> all = m_frequent.Pulses();
    const std::vector<FrequentPulse> pulses = CFrequentPersonHearer::Of(all, entrance->GetChannelGUID());
    // Both counts come from the same snapshot, so they are equal only if no other camera raised
    // such an alarm.
    EXPECT_EQ(pulses.size(), all.size()) << "only the entrance raises them";
    ASSERT_GE(pulses.size(), 2u);
    for (int person = 1; person <= 2; ++person)
    {
        SCOPED_TRACE(person);
        // Pulses are kept in order of arrival, so person 1 is at index 0 and person 2 at index 1.
        const FrequentPulse& pulse = pulses[static_cast<std::size_t>(person - 1)];
        EXPECT_EQ(pulse.cameraID, entrance->GetID());
        EXPECT_EQ(pulse.deviceName, "Lobby NVR");
        EXPECT_EQ(pulse.intel.strRecordDataIndex, "alarm-" + std::to_string(person));
        EXPECT_EQ(pulse.intel.iFrequency, RekmoSim::HFPDFrequency(person));
        ASSERT_EQ(pulse.pictures.size(), 1u);
        EXPECT_FALSE(QImage::fromData(pulse.pictures[0]).isNull());
    }
}
} // namespace
} // namespace tessel::test
