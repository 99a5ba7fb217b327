// The face alarm windows' alarm models: which facade events become records, and what the records hold.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/HumanSnapAlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HighFrequencyAlarmModel.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDateTime>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
using Values = VistrelSim::AlarmEventValues;

// Builds the event that the tests here start from. The object, device and linked camera names all
// differ, so a record's text shows which of them a model took. The first picture carries a
// rectangle and the second has none but is flagged 1, so a swapped or dropped picture shows as
// well.
Values Pulse(int type, Values::Kind kind = Values::Pulse)
{
    Values values;
    values.kind = kind;
    values.iAlarmType = type;
    values.uiCameraID = 12;
    values.strObjectName = QStringLiteral("Cam 1");
    values.strDeviceName = QStringLiteral("NVR");
    values.strLinkCameraName = QStringLiteral("Linked Cam");
    // QDateTime built from a date and a time is local time. The seconds therefore vary with the
    // machine's zone, while the text expected back, 05:06:07, stays the same everywhere.
    values.tPulseTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch();
    values.stIntelData.strSimilarity = "87";
    values.stIntelData.strName = "Person 1";
    values.vecPictures = {{QByteArray("face"), {{0.1F, 0.2F, 0.3F, 0.4F}}, 0}, {QByteArray("library"), {}, 1}};
    return values;
}

// One event and which of the three models must record it. No row sets more than one flag, and a
// row with none set is an event that all three must drop.
struct Case
{
    const char* name;
    int type;
    Values::Kind kind;
    bool face;   // the face comparison model gives a record
    bool target; // the target capture model gives one
    bool person; // the frequent-person model gives one
};

// gtest prints a failing parameter through this operator; without it the message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Type and kind both decide. 100103 gives a face record as a pulse and nothing as a start, and
// 100505 is a pulse that no model takes.
const Case kCases[] = {
    {"ComparisonPulse", 100103, Values::Pulse, true, false, false},
    {"StrangerPulse", 100506, Values::Pulse, true, false, false},
    {"TargetPulse", 100104, Values::Pulse, false, true, false},
    {"ComparisonStart", 100103, Values::Start, false, false, false},
    {"TargetEnd", 100104, Values::End, false, false, false},
    {"FaceSnapPulse", 100505, Values::Pulse, false, false, false},
    {"BehaviourPulse", 100101, Values::Pulse, false, false, false},
    {"FrequentPersonPulse", 100112, Values::Pulse, false, false, true},
    {"FrequentPersonStart", 100112, Values::Start, false, false, false},
};

class FaceAlarmModelTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        // The facade is fetched before the models are built, because a model built without one
        // listens to nothing.
        m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // m_owner is the parent of all three models, so they are deleted with the fixture and
        // their connections to the facade end with them.
        m_face = new CFaceContrastAlarmModel(&m_owner);
        m_target = new CHumanSnapAlarmModel(&m_owner);
        m_person = new CHighFrequencyAlarmModel(&m_owner);
        QObject::connect(m_person, &CHighFrequencyAlarmModel::SignalNewAlarmToTable,
                         [this](HighFrequencyAlarmInfo& info) { m_persons.push_back(info); });
        QObject::connect(m_face, &CFaceContrastAlarmModel::SignalNewAlarmToTable,
                         [this](FaceContrastAlarmInfo& info)
                         {
                             m_faces.push_back(info);
                             // The signal passes the record by reference. Its address is kept
                             // beside the copy so that a test can tell whether the next alarm uses
                             // the same object.
                             m_lastFace = &info;
                         });
        QObject::connect(m_target, &CHumanSnapAlarmModel::SignalNewAlarmToTable,
                         [this](ObjectSnapAlarmInfo& info)
                         {
                             m_targets.push_back(info);
                             // Only the latest alarm's bytes are kept. They are copied inside the
                             // slot because the record holds plain pointers and lengths, and Raise
                             // lets go of the event once the signal returns.
                             m_targetBytes.clear();
                             for (const auto& picture : info.vsPicBufferInfo)
                             {
                                 m_targetBytes.emplace_back(reinterpret_cast<const char*>(picture.pPicData),
                                                            picture.uiPicLen);
                             }
                         });
    }

    // Sends the event the way the models receive it, through the facade's signal. The slots run
    // before the emit returns, so a test can read the vectors straight after this call without an
    // event loop.
    void Raise(const Values& values)
    {
        const auto event = VistrelSim::MakeAlarmEvent(values);
        Q_EMIT m_facade->SignalClientAlarmEvent(event.get());
    }

    CPublicClientController* m_facade = nullptr;
    QObject m_owner;
    CFaceContrastAlarmModel* m_face = nullptr;
    CHumanSnapAlarmModel* m_target = nullptr;
    CHighFrequencyAlarmModel* m_person = nullptr;
    std::vector<HighFrequencyAlarmInfo> m_persons;
    std::vector<FaceContrastAlarmInfo> m_faces;
    FaceContrastAlarmInfo* m_lastFace = nullptr;
    std::vector<ObjectSnapAlarmInfo> m_targets;
    std::vector<std::string> m_targetBytes;
};

TEST_P(FaceAlarmModelTest, EachModelKeepsOnlyThePulsesOfItsTypes)
{
    const Case& c = GetParam();
    Raise(Pulse(c.type, c.kind));
    // All three counts are checked for every row, so a model that also takes another's type fails.
    // The asserts also stop the test before front() is called on an empty vector.
    ASSERT_EQ(m_faces.size(), c.face ? 1U : 0U);
    ASSERT_EQ(m_targets.size(), c.target ? 1U : 0U);
    ASSERT_EQ(m_persons.size(), c.person ? 1U : 0U);
    if (c.person)
    {
        const HighFrequencyAlarmInfo& info = m_persons.front();
        EXPECT_EQ(info.uiCameraID, 12U);
        EXPECT_EQ(info.iAlarmType, 100112);
        // This model shows the linked camera's name alone, while the face model joins object and
        // device name with an underscore.
        EXPECT_EQ(info.strCameraText, QStringLiteral("Linked Cam"));
        EXPECT_EQ(info.strTime, QStringLiteral("2026-03-04 05:06:07"));
        EXPECT_EQ(info.pCamera, nullptr) << "the facade knows no camera 12";
        EXPECT_EQ(info.vecPicBufferInfo.size(), 2U);
    }
    if (c.face)
    {
        const FaceContrastAlarmInfo& info = m_faces.front();
        EXPECT_EQ(info.uiCameraID, 12U);
        EXPECT_EQ(info.iAlarmType, c.type);
        EXPECT_EQ(info.strCameraText, QStringLiteral("Cam 1_NVR"));
        EXPECT_EQ(info.strTime, QStringLiteral("2026-03-04 05:06:07"));
        EXPECT_EQ(info.stIntelInfo.strSimilarity, "87");
        EXPECT_EQ(info.stIntelInfo.strName, "Person 1");
        ASSERT_EQ(info.vecPicBufferInfo.size(), 2U);
        // The length is that of the four bytes "face", and the width checked below is the third of
        // the rectangle's four numbers.
        EXPECT_EQ(info.vecPicBufferInfo[0].uiPicLen, 4U);
        ASSERT_EQ(info.vecPicBufferInfo[0].vecRects.size(), 1U);
        EXPECT_FLOAT_EQ(info.vecPicBufferInfo[0].vecRects[0].fWidth, 0.3F);
        EXPECT_EQ(info.vecPicBufferInfo[1].llFlag, 1);
    }
    if (c.target)
    {
        const ObjectSnapAlarmInfo& info = m_targets.front();
        EXPECT_EQ(info.uiCameraID, 12U);
        // The target record keeps the time twice, as time of day alone and as a full date with
        // dots, where the other two models write dashes.
        EXPECT_EQ(info.strTime, QStringLiteral("05:06:07"));
        EXPECT_EQ(info.strFullTime, QStringLiteral("2026.03.04 05:06:07"));
        EXPECT_EQ(m_targetBytes, (std::vector<std::string>{"face", "library"}));
    }
}

// gtest makes these names part of the test names, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, FaceAlarmModelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using FaceAlarmRecordTest = FaceAlarmModelTest;

TEST_F(FaceAlarmRecordTest, TheFaceRecordIsReusedAndOverwrittenByTheNextAlarm)
{
    Raise(Pulse(100103));
    FaceContrastAlarmInfo* first = m_lastFace;
    Values second = Pulse(100506);
    second.uiCameraID = 13;
    second.strObjectName.clear();
    second.vecPictures.clear();
    Raise(second);
    // m_faces holds copies, so it counts two alarms although both came in the same record.
    ASSERT_EQ(m_faces.size(), 2U);
    EXPECT_EQ(first, m_lastFace);
    // Reading through the first pointer shows the second alarm's values. Code that needs a record
    // after the signal has returned must copy it.
    EXPECT_EQ(first->uiCameraID, 13U);
    EXPECT_EQ(first->iAlarmType, 100506);
    // No object name leaves the underscore; no picture is invented.
    EXPECT_EQ(first->strCameraText, QStringLiteral("_NVR"));
    EXPECT_TRUE(first->vecPicBufferInfo.empty());
}

// Zero is taken as a real time, not as a missing one to be replaced or left blank.
TEST_F(FaceAlarmRecordTest, APulseTimeOfZeroIsTheStartOf1970InLocalTime)
{
    Values face = Pulse(100103);
    face.tPulseTime = 0;
    Values target = Pulse(100104);
    target.tPulseTime = 0;
    Raise(face);
    Raise(target);
    // The expected text follows the machine's zone; one hour east of UTC it reads 1970-01-01
    // 01:00:00.
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC).toLocalTime();
    ASSERT_EQ(m_faces.size(), 1U);
    ASSERT_EQ(m_targets.size(), 1U);
    EXPECT_EQ(m_faces[0].strTime, epoch.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(m_targets[0].strFullTime, epoch.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")));
}

TEST(FaceAlarmRecordDefaultsTest, DefaultsAndForeignObjects)
{
    // Without a facade the models listen to nothing and take no foreign object.
    CFaceContrastAlarmModel model;
    // With a null copy pointer the variant default-constructs the record, so the values below are
    // the struct's own defaults.
    const FaceContrastAlarmInfo face =
        QVariant(QMetaType::type("Tessel::FaceContrastAlarmInfo"), nullptr).value<FaceContrastAlarmInfo>();
    EXPECT_EQ(face.uiCameraID, 0xFFFFFFFFU);
    EXPECT_EQ(face.iAlarmType, 100103);
    EXPECT_EQ(face.stIntelInfo.byMatchFlag, 0);
    EXPECT_EQ(face.stIntelInfo.byRes, 0xFF);
    EXPECT_TRUE(face.stIntelInfo.strCompareResult.empty());
    int emitted = 0;
    QObject::connect(&model, &CFaceContrastAlarmModel::SignalNewAlarmToTable,
                     [&](FaceContrastAlarmInfo&) { ++emitted; });
    // The slot is called directly with a plain QObject and with null. Both must return without
    // emitting a record.
    QObject foreign;
    model.OnClientAlarmEvent(&foreign);
    model.OnClientAlarmEvent(nullptr);
    EXPECT_EQ(emitted, 0);
}
} // namespace
} // namespace Tessel::test
