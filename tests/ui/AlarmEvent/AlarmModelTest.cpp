// The alarm list over records as the listener makes them: numbering and stop merges, icons and the signals in
// their order, the row limit, help calls, picture URLs and the sounds.

#include "tests/ui/AlarmEvent/AlarmRoadTest.h"

#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmMetaTypes.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtTest/QAbstractItemModelTester>

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmInfoEvent;
using Tessel::CAlarmModel;
using ::testing::ElementsAre;
// Means "none" in several roles: as a sound ID it leaves the choice to the alarm's category, as a
// linked camera it links nothing, and as the alarm ID of a picture URL it matches no row.
constexpr unsigned int kNone = 0xFFFFFFFF;

// What the model told, in order.
class CSignals
{
public:
    // Every signal becomes one text line in a common list, so a test can compare the order between
    // different signals. The connections hang on m_context and end with the recorder, which
    // therefore may go before the model, as it does when declared after it.
    explicit CSignals(CAlarmModel& model)
    {
        QObject::connect(&model, &CAlarmModel::SignalUpdateAlarm, &m_context,
                         [this](unsigned int n) { m_lines.push_back("update:" + std::to_string(n)); });
        QObject::connect(&model, &CAlarmModel::SignalAutoPreview, &m_context,
                         [this](unsigned int n) { m_lines.push_back("preview:" + std::to_string(n)); });
        QObject::connect(&model, &CAlarmModel::SignalAlarmForHelp, &m_context,
                         [this](unsigned int n, const std::string& guid, unsigned int camera, const QString& cid)
                         {
                             m_lines.push_back("help:" + std::to_string(n) + ":" + guid + ":" + std::to_string(camera) +
                                               ":" + cid.toStdString());
                         });
        QObject::connect(&model, &CAlarmModel::SignalAlarmForHelpRestore, &m_context,
                         [this](const std::string& guid) { m_lines.push_back("restore:" + guid); });
        QObject::connect(&model, &CAlarmModel::SignalAutoEmail, &m_context,
                         [this](const QString& subject, const QString& body)
                         {
                             // The line holds just the subject; the body has several lines of its
                             // own and is kept apart. Body() gives that of the latest e-mail.
                             m_lines.push_back("email:" + subject.toStdString());
                             m_body = body;
                         });
        QObject::connect(&model, &CAlarmModel::SignalAlarmStatusChanged, &m_context,
                         [this](bool start) { m_lines.push_back(start ? "status:1" : "status:0"); });
        QObject::connect(&model, &CAlarmModel::SignalAlarmUrlUpdate, &m_context,
                         [this](unsigned int id, unsigned int pulse)
                         { m_lines.push_back("url:" + std::to_string(id) + ":" + std::to_string(pulse)); });
        QObject::connect(&model, &CAlarmModel::SignalDeleteAlarmRead, &m_context,
                         [this](unsigned int n) { m_lines.push_back("read:" + std::to_string(n)); });
    }
    // Hands out the lines and leaves the record empty, so each check sees what came since the
    // previous call. Some tests call it without using the result, to drop the signals of their
    // preparation.
    std::vector<std::string> Take()
    {
        std::vector<std::string> lines;
        lines.swap(m_lines);
        return lines;
    }
    QString Body() const { return m_body; }

private:
    QObject m_context;
    std::vector<std::string> m_lines;
    QString m_body;
};

// The sounds the model made, with their fate.
struct SoundLog
{
    std::vector<std::string> lines;
};

// Stands in for a real sound. It remembers its path so that a stop line tells which sound was
// ended. The log is a reference to the fixture's m_sounds, which outlives the models that the
// tests keep as locals.
class CRecordedSound final : public Tessel::CAlarmSound
{
public:
    CRecordedSound(SoundLog& log, const QString& path) : m_log(log), m_path(path.toStdString()) {}
    void Play() override { m_log.lines.push_back("play:" + m_path); }
    void Stop() override { m_log.lines.push_back("stop:" + m_path); }

private:
    SoundLog& m_log;
    std::string m_path;
};

class AlarmModelTest : public CAlarmRoadTest
{
protected:
    void SetUp() override
    {
        CAlarmRoadTest::SetUp();
        // The factory is shared by the whole process and the lambda holds this fixture, so
        // TearDown() has to take it out again before the fixture is gone.
        Tessel::CAlarmSound::SetFactory([this](const QString& path)
                                        { return std::make_unique<CRecordedSound>(m_sounds, path); });
    }
    void TearDown() override
    {
        Tessel::CAlarmSound::SetFactory(nullptr);
        CAlarmRoadTest::TearDown();
    }

    // Gives the record straight to the model's slot, past the facade and the listener, so the rows
    // and signals are there when it returns and no waiting is needed. The temporary holding the
    // record ends with the statement.
    void Give(CAlarmModel& model, const VistrelSim::AlarmEventValues& values, const TriggerActionStruct& action,
              int act)
    {
        model.OnAlarmInfoEvent(Record(values, action, act).get());
    }
    static QVariant Role(const CAlarmModel& model, int row, int column, int role)
    {
        return model.index(row, column).data(role);
    }
    static QString Text(const CAlarmModel& model, int row, int column)
    {
        return model.index(row, column).data().toString();
    }
    // The model answers the icon role with an invalid QVariant where a cell has no icon; which
    // icon a cell shows is not looked at.
    static bool HasIcon(const CAlarmModel& model, int row, int column)
    {
        return Role(model, row, column, CAlarmModel::ROLE_ICON).isValid();
    }

    SoundLog m_sounds;
};

TEST_F(AlarmModelTest, AStartAPulseAndTheStopAreNumberedAndSignalled)
{
    CAlarmModel model;
    // In Fatal mode the tester aborts the program as soon as the model breaks the item model
    // rules, for example with wrong insert or remove notifications, so it guards all steps below
    // without checks of its own.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CSignals heard(model);
    model.SetAutoPreview(true);
    ASSERT_EQ(model.columnCount(), 9);
    EXPECT_EQ(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Alarm Notation"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));

    const unsigned int camera = m_camera->GetID();
    const auto start = CameraAlarm();
    Give(model, start, Linkage(kNone, true, true, camera), CAlarmInfoEvent::ACTION_START);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(Text(model, 0, 0), QStringLiteral("1"));
    // The stop row below has the same sort value, 1001, so both rows of the alarm stay together
    // when the list is sorted by number.
    EXPECT_EQ(Role(model, 0, 0, CAlarmModel::ROLE_SORT).toUInt(), 1001u);
    EXPECT_EQ(Text(model, 0, 1), QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(Text(model, 0, 2), QStringLiteral("Encode Device:Hall Cam1_Hall"));
    EXPECT_EQ(Text(model, 0, 3), QStringLiteral("motion in the yard"));
    EXPECT_EQ(Text(model, 0, 4), QStringLiteral("Motion Detection Alarm Start"));
    EXPECT_EQ(Role(model, 0, 4, CAlarmModel::ROLE_USER).toString(), QStringLiteral("Filter01"));
    for (int column = 0; column < 9; ++column)
    {
        EXPECT_EQ(Role(model, 0, column, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0)) << column;
        // The notation in column 8 is the one column an operator may edit.
        EXPECT_EQ(model.flags(model.index(0, column)).testFlag(Qt::ItemIsEditable), column == 8) << column;
    }
    EXPECT_EQ(Role(model, 0, 8, CAlarmModel::ROLE_EDITOR).toInt(), 64);
    EXPECT_TRUE(HasIcon(model, 0, 5));
    EXPECT_TRUE(HasIcon(model, 0, 6));
    EXPECT_TRUE(HasIcon(model, 0, 7));
    EXPECT_TRUE(Role(model, 0, 5, CAlarmModel::ROLE_USER).toBool());
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_SERIAL).toUInt(), 1u);
    // The action role reads 0 for a start, 1 for a stop and 2 for a pulse, as the later rows of
    // this test show.
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_ACTION).toInt(), 0);
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_ALARM_ID).toUInt(), 7u);
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt(), camera);
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_DEVICE_GUID).toString(), QStringLiteral("dev-guid"));
    EXPECT_FALSE(Role(model, 0, 5, CAlarmModel::ROLE_INTEL_ALARM).isValid());
    // The order counts: the status comes before the row is announced, and the e-mail goes out
    // after the preview.
    EXPECT_EQ(heard.Take(),
              (std::vector<std::string>{"status:1", "update:1", "preview:1", "email:Motion Detection Alarm Start"}));
    EXPECT_EQ(heard.Body(), QStringLiteral("Alarm Time: 2026-01-02 03:04:05\nAlarm Source: Encode Device:Hall "
                                           "Cam1_Hall\nAlarm Detail: motion in the yard"));

    // Written into the start row so that the stop row can be seen to take the note over.
    model.setData(model.index(0, 8), QStringLiteral("checked by guard"));
    auto stop = start;
    stop.kind = VistrelSim::AlarmEventValues::End;
    stop.tAlarmTime += 10;
    // New rows enter at the top, so row 0 is now the stop row and the start row has moved to row
    // 1. The stop shows the start's number 1 while its serial is 2.
    Give(model, stop, Linkage(kNone, true, true, camera), CAlarmInfoEvent::ACTION_STOP);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(Text(model, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(Role(model, 0, 0, CAlarmModel::ROLE_SORT).toUInt(), 1001u);
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_SERIAL).toUInt(), 2u) << "the row keeps its own number";
    EXPECT_EQ(Text(model, 0, 8), QStringLiteral("checked by guard"));
    EXPECT_EQ(Text(model, 0, 4), QStringLiteral("Motion Detection Alarm Stop"));
    EXPECT_TRUE(Role(model, 0, 1, CAlarmModel::ROLE_USER).toDateTime().isValid());
    EXPECT_FALSE(HasIcon(model, 0, 5));
    EXPECT_FALSE(HasIcon(model, 0, 6));
    EXPECT_FALSE(HasIcon(model, 0, 7));
    EXPECT_FALSE(Role(model, 0, 5, CAlarmModel::ROLE_USER).toBool());
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_ACTION).toInt(), 1);
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"status:0"}) << "no e-mail for a stop row";

    // The counter is back: the next row is number 2 again.
    auto pulse = start;
    pulse.kind = VistrelSim::AlarmEventValues::Pulse;
    pulse.uiPulseNo = 1;
    // The linkage's first flag is off this time, and no e-mail follows, although the same alarm
    // sent one at its start. A pulse also brings no status line.
    Give(model, pulse, Linkage(kNone, false, true, camera), CAlarmInfoEvent::ACTION_PULSE);
    EXPECT_EQ(Text(model, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_ACTION).toInt(), 2);
    EXPECT_EQ(Text(model, 0, 4), QStringLiteral("Motion Detection Alarm"));
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"update:2", "preview:2"}));
    // A later stop takes the number of the latest row of its alarm.
    Give(model, stop, Linkage(kNone, false, false, kNone), CAlarmInfoEvent::ACTION_STOP);
    // The latest row of the alarm is now the pulse, number 2, so the stop shows 2. The note comes
    // from that row too: it is empty, and "checked by guard" from the older start row is not
    // fetched.
    EXPECT_EQ(Text(model, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(Text(model, 0, 8), QString());
    Give(model, pulse, Linkage(kNone, false, false, kNone), CAlarmInfoEvent::ACTION_PULSE);
    EXPECT_EQ(Text(model, 0, 0), QStringLiteral("3"));
    const QList<QModelIndex> previewable = model.GetValidPreviewIndexs();
    // Of the five rows just the start and the first pulse can be previewed: stops cannot, and the
    // last pulse links no camera. They come oldest first, against the row order. Serial 2 here is
    // the pulse, although the first stop row also carries a 2, so a serial alone does not identify
    // a row.
    ASSERT_EQ(previewable.size(), 2);
    EXPECT_EQ(previewable[0].data(CAlarmModel::ROLE_SERIAL).toUInt(), 1u);
    EXPECT_EQ(previewable[1].data(CAlarmModel::ROLE_SERIAL).toUInt(), 2u);

    // Clearing also resets the counter: the next start is number 1 again and not 4.
    model.ClearAlarm();
    EXPECT_EQ(model.rowCount(), 0);
    Give(model, start, Linkage(kNone, false, false, kNone), CAlarmInfoEvent::ACTION_START);
    EXPECT_EQ(Text(model, 0, 0), QStringLiteral("1"));
}

// An alarm's start and its end reach the model on the one road from the facade: each is one row, both under the
// alarm's number, and the end row tells when the alarm ended instead of repeating when it began.
TEST_F(AlarmModelTest, EachEventOfAnAlarmIsOneRowAndTheEndRowShowsWhenItEnded)
{
    CAlarmModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto start = CameraAlarm();
    // The test makes no connection itself: the model must have joined the listener when it was
    // built. The event arrives later, hence the waiting for the row count.
    ASSERT_TRUE(VistrelSim::EmitAlarmEvent(start));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    auto end = start;
    end.kind = VistrelSim::AlarmEventValues::End;
    // Cut down to the full second, because the stop time may be stored in whole seconds; with the
    // milliseconds left in, a stop within the same second could seem to lie before this moment.
    const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    ASSERT_TRUE(VistrelSim::EmitAlarmEvent(end));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    const QDateTime after = QDateTime::currentDateTime();
    // Nothing comes twice.
    EXPECT_FALSE(WaitFor([&] { return model.rowCount() > 2; }, std::chrono::milliseconds(200)));

    std::map<int, int> rowOfAction;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        EXPECT_EQ(Role(model, row, 5, CAlarmModel::ROLE_ALARM_ID).toUInt(), 7u);
        EXPECT_EQ(Text(model, row, 0), QStringLiteral("1")) << "the alarm's number";
        EXPECT_EQ(Text(model, row, 2), Text(model, 0, 2));
        // Rows are looked up by their action, so the test does not depend on their order.
        // emplace() refuses a second row with the same action, which would be a duplicate.
        EXPECT_TRUE(rowOfAction.emplace(Role(model, row, 5, CAlarmModel::ROLE_ACTION).toInt(), row).second) << row;
    }
    ASSERT_EQ(rowOfAction.size(), 2u);
    const int begun = rowOfAction.at(CAlarmInfoEvent::ACTION_START);
    const int ended = rowOfAction.at(CAlarmInfoEvent::ACTION_STOP);
    EXPECT_EQ(Text(model, begun, 1), QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(Text(model, begun, 4), QStringLiteral("Motion Detection Alarm Start"));
    EXPECT_EQ(Text(model, ended, 4), QStringLiteral("Motion Detection Alarm Stop"));
    const QDateTime stopped = Role(model, ended, 1, CAlarmModel::ROLE_USER).toDateTime();
    EXPECT_GE(stopped, before);
    EXPECT_LE(stopped, after);
    EXPECT_EQ(Text(model, ended, 1), stopped.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // The alarm log keys the row's note by the alarm's own time.
    EXPECT_EQ(Role(model, ended, 5, CAlarmModel::ROLE_TIME).toLongLong(), static_cast<qlonglong>(start.tAlarmTime));
}

// Two lists on the listener: each lists the alarm, and neither frees it under the other.
TEST_F(AlarmModelTest, TwoListsEachListTheAlarmTheListenerHandsThem)
{
    CAlarmModel first;
    CAlarmModel second;
    ASSERT_TRUE(VistrelSim::EmitAlarmEvent(CameraAlarm()));
    // Both models are waited for in one condition, since the listener may reach them at different
    // moments.
    ASSERT_TRUE(WaitFor([&] { return first.rowCount() == 1 && second.rowCount() == 1; }));
    for (const CAlarmModel* model : {&first, &second})
    {
        EXPECT_EQ(Text(*model, 0, 4), QStringLiteral("Motion Detection Alarm Start"));
        EXPECT_EQ(Role(*model, 0, 5, CAlarmModel::ROLE_ALARM_ID).toUInt(), 7u);
    }
}

TEST_F(AlarmModelTest, TheOldestRowGoesAtTheLimitAndFreesItsOwnReadEntry)
{
    CAlarmModel model;
    CSignals heard(model);
    const unsigned int camera = m_camera->GetID();
    auto values = CameraAlarm();
    // Row 1 is not previewable, rows 2 and on are; two stop merges lower the counter on the way.
    Give(model, values, Linkage(0, false, false, kNone), CAlarmInfoEvent::ACTION_START);
    auto stop = values;
    stop.kind = VistrelSim::AlarmEventValues::End;
    // Each start gets an alarm ID of its own, 100 + n, so none joins another. The two stops were
    // copied before that change and still carry the ID of row 1, whose number they take. That is
    // why they use up no number.
    for (unsigned int n = 0; model.rowCount() < CAlarmModel::kMaxRows; ++n)
    {
        if (n == 10 || n == 20)
        {
            Give(model, stop, Linkage(0, false, true, camera), CAlarmInfoEvent::ACTION_STOP);
        }
        else
        {
            values.uiAlarmID = 100 + n;
            Give(model, values, Linkage(0, false, true, camera), CAlarmInfoEvent::ACTION_START);
        }
    }
    // The tester checks the whole model on every insertion: watching the thousand fills would take minutes,
    // so it watches the drops at the limit.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    heard.Take();
    // The last index is the oldest row, so the second oldest lies one above it. Its serial has to
    // be read now, because the second insertion below drops that row.
    const unsigned int oldestSecond = model.index(CAlarmModel::kMaxRows - 2, 5).data(CAlarmModel::ROLE_SERIAL).toUInt();

    Give(model, values, Linkage(0, false, true, camera), CAlarmInfoEvent::ACTION_PULSE);
    EXPECT_EQ(model.rowCount(), CAlarmModel::kMaxRows);
    // The thousand rows include two stops without a number of their own, so the last number given
    // was 998 and this pulse is 999.
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"update:999"})) << "the dropped row was not previewable";
    Give(model, values, Linkage(0, false, true, camera), CAlarmInfoEvent::ACTION_PULSE);
    // The row dropped now could be previewed, so its entry is released, under its own serial and
    // before the new row is announced.
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"read:" + std::to_string(oldestSecond), "update:1000"}));
    EXPECT_EQ(model.rowCount(), CAlarmModel::kMaxRows);
}

TEST_F(AlarmModelTest, AHelpCallTakesTheCameraOfItsOnlyChannel)
{
    m_device->stRecord.iDeviceType = 149;
    Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
    ASSERT_NE(cameras, nullptr);
    // The camera arrives in the group model later than in the test's hands. The call is expected
    // to name it, so the model under test must be able to find it first.
    ASSERT_TRUE(WaitFor([&] { return cameras->FindCameraByCameraID(m_camera->GetID()) != nullptr; }));
    auto call = DeviceAlarm(1129);
    call.strCIDCode = "1129";
    // Both rounds expect the same two lines: a help call sends its own signal in place of the
    // update and preview ones, even with automatic preview on.
    for (const bool autoPreview : {false, true})
    {
        SCOPED_TRACE(autoPreview);
        CAlarmModel model;
        CSignals heard(model);
        model.SetAutoPreview(autoPreview);
        Give(model, call, Linkage(0, false, false, kNone), CAlarmInfoEvent::ACTION_START);
        // The linkage names no camera, yet the row can be previewed, because the device's only
        // channel supplies one. The preview icon is still missing, so the icon and the previewable
        // flag have to be read separately.
        EXPECT_TRUE(Role(model, 0, 5, CAlarmModel::ROLE_USER).toBool());
        EXPECT_FALSE(HasIcon(model, 0, 5));
        EXPECT_TRUE(HasIcon(model, 0, 7));
        EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt(), m_camera->GetID());
        EXPECT_EQ(heard.Take(), (std::vector<std::string>{
                                    "status:1", "help:1:dev-guid:" + std::to_string(m_camera->GetID()) + ":1129"}));
    }

    // With a second channel the call names no camera.
    AddChannel("chan-2", 2);
    CAlarmModel model;
    CSignals heard(model);
    Give(model, call, Linkage(0, false, false, kNone), CAlarmInfoEvent::ACTION_START);
    EXPECT_FALSE(Role(model, 0, 5, CAlarmModel::ROLE_USER).toBool());
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"status:1"});

    // The end only restores.
    call.strCIDCode = "3976";
    // The code decides here, not the action: the record comes as a start, with an e-mail and a
    // camera linked, and still sends nothing but the restore. The row is listed, without an action
    // or those icons.
    Give(model, call, Linkage(0, true, true, m_camera->GetID()), CAlarmInfoEvent::ACTION_START);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(Role(model, 0, 5, CAlarmModel::ROLE_ACTION).isValid());
    EXPECT_FALSE(HasIcon(model, 0, 6));
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"restore:dev-guid"});
}

TEST_F(AlarmModelTest, ThePreviewCellCarriesTheRecordsValues)
{
    CAlarmModel model;
    auto values = CameraAlarm();
    values.kind = VistrelSim::AlarmEventValues::Pulse;
    values.uiPulseNo = 4;
    values.strLinkCameraName = QStringLiteral("Cam1_Hall");
    values.strCIDCode = "1130";
    // The cell carries the list as one string joined with "##", so a reader has to split it at
    // that mark.
    values.vecSubChannelIDs = {"sub-1", "sub-2"};
    values.iFireScanWaitMode = 2;
    values.iPictureUrlType = 3;
    values.stIntelData.bValid = true;
    values.stIntelData.strName = "Visitor";
    Give(model, values, Linkage(0, false, false, m_camera->GetID()), CAlarmInfoEvent::ACTION_PULSE);
    const auto role = [&](int r) { return Role(model, 0, 5, r); };
    EXPECT_EQ(role(CAlarmModel::ROLE_TIME).toLongLong(), static_cast<qlonglong>(values.tAlarmTime));
    EXPECT_EQ(role(CAlarmModel::ROLE_SOURCE).toString(), Text(model, 0, 2));
    EXPECT_EQ(role(CAlarmModel::ROLE_DETAIL).toString(), QStringLiteral("motion in the yard"));
    EXPECT_EQ(role(CAlarmModel::ROLE_TYPE_TEXT).toString(), QStringLiteral("Motion Detection Alarm"));
    EXPECT_EQ(role(CAlarmModel::ROLE_ALARM_TYPE).toInt(), 3);
    EXPECT_EQ(role(CAlarmModel::ROLE_OBJECT_TYPE).toInt(), 1);
    EXPECT_EQ(role(CAlarmModel::ROLE_OBJECT_ID).toUInt(), m_camera->GetID());
    EXPECT_EQ(role(CAlarmModel::ROLE_DEVICE_CATEGORY).toInt(), 0);
    // No picture is known when the record is listed; the address comes later through
    // OnClientAlarmEventUrl().
    EXPECT_EQ(role(CAlarmModel::ROLE_PICTURE_URL).toString(), QString());
    EXPECT_EQ(role(CAlarmModel::ROLE_PLUGIN_ID).toString(), QString::fromLatin1(kNorvPlugin));
    EXPECT_EQ(role(CAlarmModel::ROLE_PULSE_NO).toUInt(), 4u);
    EXPECT_EQ(role(CAlarmModel::ROLE_LINK_CAMERA_NAME).toString(), QStringLiteral("Cam1_Hall"));
    EXPECT_EQ(role(CAlarmModel::ROLE_CID_CODE).toString(), QStringLiteral("1130"));
    EXPECT_EQ(role(CAlarmModel::ROLE_OBJECT_GUID).toString(), QStringLiteral("chan-1"));
    EXPECT_EQ(role(CAlarmModel::ROLE_SUB_CHANNELS).toString(), QStringLiteral("sub-1##sub-2"));
    EXPECT_EQ(role(CAlarmModel::ROLE_FIRE_SCAN_WAIT_MODE).toUInt(), 2u);
    EXPECT_EQ(role(CAlarmModel::ROLE_PICTURE_URL_TYPE).toUInt(), 3u);
    // The type is looked up by its name, so this holds only if IntelAlarmInfoStruct is registered
    // with Qt under exactly that name. In the first test the role is invalid, as that record has
    // no such data.
    ASSERT_EQ(role(CAlarmModel::ROLE_INTEL_ALARM).userType(), QMetaType::type("IntelAlarmInfoStruct"));
    EXPECT_EQ(role(CAlarmModel::ROLE_INTEL_ALARM).value<IntelAlarmInfoStruct>().strName, "Visitor");
    EXPECT_FALSE(Role(model, 0, 1, CAlarmModel::ROLE_USER).isValid()) << "only stop rows carry their stop time";
}

TEST_F(AlarmModelTest, ACloudDevicesRowHasNoTVWallIcon)
{
    CAlarmModel model;
    auto values = CameraAlarm();
    values.eDeviceCategory = Device::QUELT_DEVICE;
    // The camera is linked as usual, so the preview icon stays; the changed device category is
    // what removes the icon in column 7 and changes the start of the source text.
    Give(model, values, Linkage(0, false, true, m_camera->GetID()), CAlarmInfoEvent::ACTION_START);
    EXPECT_EQ(Text(model, 0, 2), QStringLiteral("Quelt Device:Hall Cam1_Hall"));
    EXPECT_TRUE(HasIcon(model, 0, 5));
    EXPECT_FALSE(HasIcon(model, 0, 7));
}

TEST_F(AlarmModelTest, APictureUrlGoesToTheRowsOfItsPulseAndChannel)
{
    CAlarmModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CSignals heard(model);
    const unsigned int camera = m_camera->GetID();
    auto values = CameraAlarm();
    Give(model, values, Linkage(0, false, false, camera), CAlarmInfoEvent::ACTION_START);
    values.kind = VistrelSim::AlarmEventValues::Pulse;
    // Newest first, the rows are then pulse 2 in row 0, pulse 1 in row 1 and the start in row 2.
    for (unsigned int pulse : {1u, 2u})
    {
        values.uiPulseNo = pulse;
        Give(model, values, Linkage(0, false, false, camera), CAlarmInfoEvent::ACTION_PULSE);
    }
    heard.Take();
    model.OnClientAlarmEventUrl(7, 2, "chan-1", QStringLiteral("http://pic/2"), 0, 1);
    EXPECT_EQ(Role(model, 0, 5, CAlarmModel::ROLE_PICTURE_URL).toString(), QStringLiteral("http://pic/2"));
    EXPECT_EQ(Role(model, 1, 5, CAlarmModel::ROLE_PICTURE_URL).toString(), QString()) << "another pulse";
    EXPECT_EQ(Role(model, 2, 5, CAlarmModel::ROLE_PICTURE_URL).toString(), QStringLiteral("http://pic/2"))
        << "the start row";
    // One signal for each row that was changed, both with the pulse the URL came for, also for the
    // start row.
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"url:7:2", "url:7:2"}));

    // Each call is wrong in one point: the channel, the alarm ID, or no alarm ID at all. All name
    // pulse 1, so row 1 would take the address if that point were not compared.
    model.OnClientAlarmEventUrl(7, 1, "chan-9", QStringLiteral("http://pic/x"), 0, 1);
    model.OnClientAlarmEventUrl(8, 1, "chan-1", QStringLiteral("http://pic/y"), 0, 1);
    model.OnClientAlarmEventUrl(kNone, 1, "chan-1", QStringLiteral("http://pic/z"), 0, 1);
    EXPECT_EQ(Role(model, 1, 5, CAlarmModel::ROLE_PICTURE_URL).toString(), QString());
    EXPECT_TRUE(heard.Take().empty());
}

TEST_F(AlarmModelTest, TheSoundFollowsTheCategoryOrTheLinkagesSound)
{
    CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    ASSERT_NE(config, nullptr);
    config->SetMotionSoundFile("sounds/motion.wav");
    config->SetVideoAbnormalSoundFile("sounds/video.wav");
    config->SetOtherAlarmSoundFile("sounds/other.wav");
    config->SetCIDAlarmSoundFile("sounds/cid.wav");
    unsigned int custom = 0;
    ASSERT_TRUE(config->NewAlarmSound(custom, "siren", "sounds/siren.wav"));
    const auto path = [](const char* file) { return OxelGUIToolkit::GetTargetPathFile(file).toStdString(); };

    CAlarmModel model;
    const auto type = [](long value) { return static_cast<Alarm::AlarmType>(value); };
    // The files are set and type 3 has a sound, so the open voice is the one thing lacking here.
    model.PlayAlarmSound(type(3), kNone);
    EXPECT_TRUE(m_sounds.lines.empty()) << "the voice is off";

    model.SetOpenVoice(true);
    struct SoundCase
    {
        long type;
        unsigned int soundID;
        std::string file;
    };
    // The first four types have no sound of their own and take the file of their category. With an
    // ID the linkage wins: type 3 plays the siren instead of the motion file. For 12, which the
    // test did not register, it does not fall back to the motion file either.
    const std::vector<SoundCase> cases = {
        {205001, kNone, path("sounds/video.wav")}, {205003, kNone, path("sounds/motion.wav")},
        {1600, kNone, path("sounds/cid.wav")},     {99999, kNone, path("sounds/other.wav")},
        {3, custom, path("sounds/siren.wav")},     {3, 12, ""},
    };
    std::string previous;
    for (const SoundCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        m_sounds.lines.clear();
        model.PlayAlarmSound(type(c.type), c.soundID);
        std::vector<std::string> expected;
        // A new sound first stops the one before it, and just the very first case has none. The
        // address comparison recognises that case, so a previous sound with an empty path still
        // counts as one to be stopped.
        if (!previous.empty() || &c != &cases.front())
        {
            expected.push_back("stop:" + previous);
        }
        expected.push_back("play:" + c.file);
        EXPECT_EQ(m_sounds.lines, expected);
        previous = c.file;
    }
    m_sounds.lines.clear();
    model.OnAnswerHelpAlarm();
    EXPECT_EQ(m_sounds.lines, std::vector<std::string>{"stop:"});
    model.SetOpenVoice(false);
    model.PlayAlarmSound(type(3), kNone);
    // The log was not cleared after the answered help call, so the unchanged single line shows
    // that nothing was played or stopped once the voice was off.
    EXPECT_EQ(m_sounds.lines, std::vector<std::string>{"stop:"});
}

TEST_F(AlarmModelTest, AListedAlarmWithSoundPlaysOnce)
{
    Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig()->SetMotionSoundFile("sounds/motion.wav");
    CAlarmModel model;
    model.SetOpenVoice(true);
    Give(model, CameraAlarm(), Linkage(kNone, false, false, kNone), CAlarmInfoEvent::ACTION_START);
    // Comparing the whole list also proves the "once": a second play, or a stop before it, would
    // add a line.
    EXPECT_EQ(m_sounds.lines,
              std::vector<std::string>{"play:" + OxelGUIToolkit::GetTargetPathFile("sounds/motion.wav").toStdString()});
}

TEST(AlarmCategories, FilterTagsAndDefaultSounds)
{
    const auto type = [](long value) { return static_cast<Alarm::AlarmType>(value); };
    struct Row
    {
        long type;
        const char* tag;
        unsigned int sound;
    };
    // Tags and sounds do not run in parallel: several categories share sound 6, also the types in
    // no category, Filter00. 200050 is one of those although it looks like a neighbour of
    // Filter07, since the runs there leave a gap after 200049.
    for (const Row& row : std::vector<Row>{{3, "Filter01", 1},
                                           {205001, "Filter02", 2},
                                           {803, "Filter03", 3},
                                           {110000, "Filter04", 4},
                                           {100902, "Filter05", 5},
                                           {100614, "Filter06", 6},
                                           {202119, "Filter07", 6},
                                           {1600, "Filter08", 7},
                                           {206000, "Filter09", 6},
                                           {99999, "Filter00", 6},
                                           {200050, "Filter00", 6}})
    {
        EXPECT_EQ(CAlarmModel::FilterTagOf(type(row.type)), QString::fromLatin1(row.tag)) << row.type;
        EXPECT_EQ(CAlarmModel::DefaultSoundOfCategory(CAlarmModel::AlarmCategoryOf(type(row.type))), row.sound)
            << row.type;
    }
    EXPECT_EQ(CAlarmModel::VectorConvertToQString({}), QString());
    EXPECT_EQ(CAlarmModel::VectorConvertToQString({"a", "b", "c"}), QStringLiteral("a##b##c"));
}
// Every run of the category table, its first and last type and the types just outside it when they are in no run.
TEST(AlarmCategories, EveryRunOfTheTableHoldsToItsEnds)
{
    // Written as text to stay readable. The parser splits at a comma with a space, so a string
    // continued on a second line needs both at the break; without them two runs would melt into
    // one wrong number.
    const std::vector<std::pair<int, const char*>> table = {
        {1, "3, 15, 801, 901, 904, 1001, 1103-1110, 100102, 205000, 205003-205005, 205009-205017"},
        {2, "2, 6, 9, 1101, 1102, 1201-1203, 205001, 205002, 205006-205008"},
        {3, "0, 802, 803"},
        {4, "1, 4, 5, 7, 8, 10, 12, 13, 16-18, 24-26, 28, 300-308, 400-425, 2000-2006, 2009-2011, 2100, 110000"},
        {5, "1002-1004, 100001-100018, 100020-100025, 100029-100040, 100101, 100103-100110, 100201, 100202, "
            "100301-100305, 100401-100411, 100501-100506, 100700, 100801-100803, 100901, 100902"},
        {6, "800, 1300-1302, 1400-1408, 1500, 1601, 1700-1703, 1800, 1900, 1901, 2007, 2008, 100600-100614, "
            "100804-100808"},
        {7, "200000-200049, 200052-200057, 200060-200108, 200500-200511, 201000-201045, 201058-201080, "
            "201083-201095, 202000-202119"},
        {8, "1600"},
        {9, "205500, 206000"},
    };
    std::map<long, int> listed;
    std::vector<std::pair<long, long>> runs;
    for (const auto& [category, text] : table)
    {
        for (const QString& run : QString::fromLatin1(text).split(QStringLiteral(", ")))
        {
            const QStringList ends = run.split(QLatin1Char('-'));
            const long first = ends.front().toLong();
            // A single type such as "15" has no dash, so the first and last part are the same and
            // the run is one type long.
            const long last = ends.back().toLong();
            runs.emplace_back(first, last);
            for (long type = first; type <= last; ++type)
            {
                listed[type] = category;
            }
        }
    }
    const auto categoryOf = [](long type) { return CAlarmModel::AlarmCategoryOf(static_cast<Alarm::AlarmType>(type)); };
    // Needs its own pass after the table is complete, since the expected category of a neighbour
    // may come from a run listed later.
    for (const auto& [first, last] : runs)
    {
        // Example: 3 belongs to category 1, while its neighbours 2 and 4 are expected in 2 and 4.
        // For 800 the type below, 799, is in no run and gives 0, and 801 gives 1. Types inside a
        // long run are not asked for, just its two ends.
        for (const long type : {first - 1, first, last, last + 1})
        {
            const auto found = listed.find(type);
            EXPECT_EQ(categoryOf(type), found != listed.end() ? found->second : 0) << type;
        }
    }
}
} // namespace
} // namespace tessel::test
