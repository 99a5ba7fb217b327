// The listener lets through the pulses of the two alarm types, with the camera, the linked camera's name and the
// targets, inside the publishing call; everything else gives nothing.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmListener.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QByteArray>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
using Alarm = tessel::IntelAlarmInfoStruct;

// What one Publish call brought: how many times the signal came and a copy of the last record.
// With a count of 0 the info is only a default record and says nothing.
struct Heard
{
    int count = 0;
    MixedTargetDetectionAlarmInfo info;
};

// Publishes events whose pictures point into the fixture's own byte arrays. These arrays must stay
// unchanged while a test runs, since reallocating one would leave the record with a stale pointer
// and break the pointer comparisons.
class MixedTargetListenerTest : public ::testing::Test
{
protected:
    // One face, one human and one car, each with a picture the test holds.
    Alarm Record()
    {
        Alarm record;
        record.bValid = true;
        Alarm::IntelAlarmFaceInfo face;
        face.nAge = 31;
        face.nGender = 1;
        face.struSubPic.pPicData = reinterpret_cast<unsigned char*>(m_face.data());
        face.struSubPic.uiPicLen = static_cast<unsigned int>(m_face.size());
        record.vecFaceInfo.push_back(face);
        Alarm::IntelAlarmHumanInfo human;
        human.eTopsColor = tessel::IAPD_COLOR_RED;
        human.nBackpack = 2;
        human.struBackgroundPic.pPicData = reinterpret_cast<unsigned char*>(m_human.data());
        human.struBackgroundPic.uiPicLen = static_cast<unsigned int>(m_human.size());
        // The fourth number is the rectangle's height; the first test looks for this 0.4 at the
        // far end.
        human.struBackgroundPic.vecRects = {{0.1F, 0.2F, 0.3F, 0.4F}};
        record.vecHumanInfo.push_back(human);
        Alarm::IntelAlarmVehicleInfo car;
        car.strPlate = "AB12";
        car.nVehicleType = 3;
        car.struSubPic.pPicData = reinterpret_cast<unsigned char*>(m_car.data());
        car.struSubPic.uiPicLen = static_cast<unsigned int>(m_car.size());
        record.vecVehicleInfo.push_back(car);
        return record;
    }

    VistrelSim::AlarmEventValues Event(int type, VistrelSim::AlarmEventValues::Kind kind)
    {
        // Only the type and the kind vary between events. Camera, name and targets stay the same,
        // so a different outcome in the table of cases can come only from those two.
        VistrelSim::AlarmEventValues values;
        values.kind = kind;
        values.iAlarmType = type;
        values.uiCameraID = 12;
        values.strLinkCameraName = QStringLiteral("Gate");
        values.stIntelData = Record();
        return values;
    }

    // Publishes through the facade; what the receiver heard by the time the call returned.
    Heard Publish(QObject* event)
    {
        // A new listener for each call: it goes with its connection on return, so counts start at
        // 0 and no earlier listener hears a later event. The facade must exist before this line,
        // because a listener built without one stays silent.
        CMixedTargetDetectionAlarmListener listener;
        Heard heard;
        QObject::connect(&listener, &CMixedTargetDetectionAlarmListener::SignalNewAlarmComing, &listener,
                         [&](MixedTargetDetectionAlarmInfo& info)
                         {
                             ++heard.count;
                             // Copies the lists, but their picture entries still point at the
                             // fixture's bytes.
                             heard.info = info;
                         });
        // No event loop runs between this emit and the return, so a delivery put off to the queue
        // would leave the count at 0 and fail the test.
        Q_EMIT m_facade->SignalClientAlarmEvent(event);
        return heard;
    }

    void SetUp() override { m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr); }

    // Set before each test by SetUp; the last test deletes it and puts a new one in its place.
    CPublicClientController* m_facade = nullptr;
    QByteArray m_face = QByteArray("face-bytes");
    QByteArray m_human = QByteArray("human-bytes");
    QByteArray m_car = QByteArray("car-bytes");
};

TEST_F(MixedTargetListenerTest, AMultiTargetPulseArrivesWithItsCameraNameAndTargetsInsideThePublishingCall)
{
    // Holds the event until the test ends; Publish gets only the bare pointer.
    const auto event = VistrelSim::MakeAlarmEvent(Event(100509, VistrelSim::AlarmEventValues::Pulse));
    const Heard heard = Publish(event.get());
    ASSERT_EQ(heard.count, 1);
    const MixedTargetDetectionAlarmInfo& info = heard.info;
    EXPECT_EQ(info.nCameraID, 12);
    EXPECT_EQ(info.strLinkCameraName, QStringLiteral("Gate"));
    ASSERT_EQ(info.struIntelAlarmInfo.vecFaceInfo.size(), 1U);
    ASSERT_EQ(info.struIntelAlarmInfo.vecHumanInfo.size(), 1U);
    ASSERT_EQ(info.struIntelAlarmInfo.vecVehicleInfo.size(), 1U);
    // Record adds no target of this kind, so an entry here would have been filed under the wrong
    // list.
    EXPECT_TRUE(info.struIntelAlarmInfo.vecNonMotorInfo.empty());
    const auto& face = info.struIntelAlarmInfo.vecFaceInfo[0];
    EXPECT_EQ(face.nAge, 31U);
    EXPECT_EQ(face.nGender, 1U);
    // The picture entries travel, the bytes stay the alarm's.
    EXPECT_EQ(face.struSubPic.pPicData, reinterpret_cast<unsigned char*>(m_face.data()));
    EXPECT_EQ(face.struSubPic.uiPicLen, static_cast<unsigned int>(m_face.size()));
    const auto& human = info.struIntelAlarmInfo.vecHumanInfo[0];
    EXPECT_EQ(human.eTopsColor, tessel::IAPD_COLOR_RED);
    EXPECT_EQ(human.nBackpack, 2U);
    ASSERT_EQ(human.struBackgroundPic.vecRects.size(), 1U);
    EXPECT_FLOAT_EQ(human.struBackgroundPic.vecRects[0].fHeight, 0.4F);
    const auto& car = info.struIntelAlarmInfo.vecVehicleInfo[0];
    EXPECT_EQ(car.strPlate, "AB12");
    EXPECT_EQ(car.nVehicleType, 3U);
    EXPECT_EQ(car.struSubPic.pPicData, reinterpret_cast<unsigned char*>(m_car.data()));
    // Record never sets this field, so the value doesn't come from the test's own data.
    EXPECT_EQ(info.struIntelAlarmInfo.byRes, 0xFF);
}

TEST_F(MixedTargetListenerTest, OnlyPulsesOfTheTwoTypesPass)
{
    struct Case
    {
        int type;
        VistrelSim::AlarmEventValues::Kind kind;
        // The number of signals expected from one publishing.
        int heard;
    };
    // The types must match exactly: 100501 lies between the accepted 100104 and 100509, so a range
    // check would wrongly let it pass. The End and Start rows carry an accepted type and fail on
    // their kind alone.
    const Case cases[] = {
        {100509, VistrelSim::AlarmEventValues::Pulse, 1}, {100104, VistrelSim::AlarmEventValues::Pulse, 1},
        {100509, VistrelSim::AlarmEventValues::End, 0},   {100509, VistrelSim::AlarmEventValues::Start, 0},
        {100501, VistrelSim::AlarmEventValues::Pulse, 0}, {100502, VistrelSim::AlarmEventValues::Pulse, 0},
        {0, VistrelSim::AlarmEventValues::Pulse, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " kind " + std::to_string(c.kind));
        const auto event = VistrelSim::MakeAlarmEvent(Event(c.type, c.kind));
        EXPECT_EQ(Publish(event.get()).count, c.heard);
    }
    // An object that is no alarm event, and then none at all: the listener must withstand both
    // without emitting.
    QObject other;
    EXPECT_EQ(Publish(&other).count, 0);
    EXPECT_EQ(Publish(nullptr).count, 0);
}

TEST_F(MixedTargetListenerTest, AListenerBuiltWithoutAFacadeNeverEmits)
{
    // SetUp has already made a facade, so it has to go before the listener is built. Until the new
    // one is assigned below, m_facade must not be used.
    delete m_facade;
    ASSERT_EQ(OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current(), nullptr);
    CMixedTargetDetectionAlarmListener listener;
    int heard = 0;
    QObject::connect(&listener, &CMixedTargetDetectionAlarmListener::SignalNewAlarmComing, &listener,
                     [&](MixedTargetDetectionAlarmInfo&) { ++heard; });
    // A facade that comes after the listener: the listener does not attach itself later.
    m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    // The same type and kind give one signal in the first test, so the silence here comes from the
    // order of construction and not from the event.
    const auto event = VistrelSim::MakeAlarmEvent(Event(100509, VistrelSim::AlarmEventValues::Pulse));
    Q_EMIT m_facade->SignalClientAlarmEvent(event.get());
    EXPECT_EQ(heard, 0);
    // The record's meta type is known by its name once a listener was built.
    EXPECT_NE(QMetaType::type("Tessel::MixedTargetDetectionAlarmInfo"), 0);
}
} // namespace
} // namespace Tessel::test
