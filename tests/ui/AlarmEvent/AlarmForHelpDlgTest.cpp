// The help-call window in its cell over a site of help-call terminals: the record window of its alarm, the
// commands its life sends, answering into a running broadcast, rejecting, and the guarded lock.

#include "tests/ui/AlarmEvent/HelpCallSiteTest.h"
#include "tests/ui/AlarmEvent/PopupGuardWait.h"

#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/SplitWidget.h"
#include "ui/MainWindow/Title/BroadcastMgr.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include "logical/NetworkComm/BroadcastCtrl.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PushButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/Slider.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/VolumeButton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtGui/QStandardItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <gmock/gmock.h>

#include <ctime>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::AlarmForHelpDlg;
using Tessel::CAlarmModel;
using Tessel::CCallListModel;
using Tessel::SplitWidget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the help-call window through a SplitWidget cell and checks it from outside: by its state,
// its buttons and tooltips, the row of its call, the SDK calls recorded in the journal and the
// notices shown. Open puts an alarm row in the alarm model and a call row in the call model, then
// lets the cell start its preview, which creates the window. Destroying the cell is itself an act
// under test, since a window still ringing or on hold then refuses its call. Tests that count
// commands therefore clear the journal after the old cell is gone and before the act they measure.
// Simulated refusals and queued dialog answers must be set before the press that meets them.
constexpr unsigned int kNone = 0xFFFFFFFFu;
// Fits a 32-bit unsigned value, so the cast to ROLE_TIME in AddAlarm loses nothing, nor do the
// later times of 40 and 60 seconds on that the tests pass to it.
constexpr std::time_t kAlarmTime = 2000000000;

// Owns the host widget, the call model and the cell; the alarm model comes from the base class.
// The cell works on raw pointers to the models and the host, so these must outlive it.
class AlarmForHelpDlgTest : public CHelpCallSiteTest
{
protected:
    void SetUp() override
    {
        CHelpCallSiteTest::SetUp();
        StartSite();
        // The site has to be started before these lookups: login, device GUID and camera ID are
        // taken from the running site.
        m_iLogin = LoginOf(kTerminal);
        m_strTerminal = DeviceAt(kTerminal).strDeviceGUID;
        m_uiBooth = CameraID("Booth_Help Point");
        // The host stays unshown unless a test shows it, so by default the window exists but is
        // not visible. Tests of what happens on showing call m_pHost->show() themselves.
        m_pHost = std::make_unique<QWidget>();
        m_pCalls = std::make_unique<CCallListModel>();
    }
    void TearDown() override
    {
        // The cell goes first. It is a child of the host, which would otherwise delete it a second
        // time, and its window may still refuse a ringing call, which needs the call model, the
        // alarm model and the site that the later steps take down.
        m_pCell.reset();
        m_pHost.reset();
        m_pCalls.reset();
        CHelpCallSiteTest::TearDown();
    }

    // An alarm row as the alarm model keeps it; rows are added at the top.
    void AddAlarm(unsigned int index, std::time_t time, int status, unsigned int key, unsigned int camera)
    {
        // Every column gets an item, because the lines below write through the pointers of the row
        // without a check.
        QList<QStandardItem*> row;
        for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
        {
            row.append(new QStandardItem());
        }
        // The time is stored twice: as a date and time in the time column, and as plain seconds
        // with the other call data in the preview column. Keep both from the same value.
        row[CAlarmModel::COLUMN_TIME]->setData(QDateTime::fromSecsSinceEpoch(time), CAlarmModel::ROLE_USER);
        QStandardItem* preview = row[CAlarmModel::COLUMN_PREVIEW];
        preview->setData(true, CAlarmModel::ROLE_USER);
        preview->setData(index, CAlarmModel::ROLE_SERIAL);
        preview->setData(static_cast<unsigned int>(time), CAlarmModel::ROLE_TIME);
        preview->setData(status, CAlarmModel::ROLE_ACTION);
        preview->setData(key, CAlarmModel::ROLE_ALARM_ID);
        preview->setData(camera, CAlarmModel::ROLE_LINK_CAMERA_ID);
        // The model takes ownership of the items. Inserting at row 0 puts the newest alarm on top,
        // so a partner row added after its start row stands above it.
        m_pModel->insertRow(0, row);
    }

    // Appends a call row and returns its item, which belongs to m_pCalls. It does not set m_pItem,
    // so a caller that wants CallState() to follow the new row must assign the result itself.
    OxelGUIToolkit::CStandardItem* Call(unsigned int index, const std::string& guid, unsigned int camera,
                                        const char* cid = "1129")
    {
        CCallListModel::CallListStruct call;
        call.uiAlarmIndex = index;
        call.strDeviceGUID = guid;
        call.strAlarmSource = QStringLiteral("Help Point");
        call.strCIDCode = QString::fromLatin1(cid);
        call.uiCameraID = camera;
        return m_pCalls->AppendRow(m_pCalls->RootItem(), call);
    }

    // A ringing call of the terminal's camera, alarm index `index`, in a cell of its own.
    AlarmForHelpDlg* Open(unsigned int index = 1, const char* cid = "1129", unsigned int camera = 0)
    {
        // Zero stands for the terminal's own camera. A test passes another ID to have the call
        // come with a different camera while the device GUID stays the terminal's.
        const unsigned int shown = camera == 0 ? m_uiBooth : camera;
        // The alarm row must exist before StartPreview, since the window takes its playback range
        // from it. The key is 100 plus the index, so alarm 1 gets key 101 and alarms of different
        // index do not pair up as start and end.
        AddAlarm(index, kAlarmTime, 0, 100 + index, shown);
        m_pItem = Call(index, m_strTerminal, shown, cid);
        // The assignment builds the new cell before it destroys the old one, so an old window that
        // still rings would send its refuse in here. Tests that open several windows reset m_pCell
        // first to keep that refuse out of their counts.
        m_pCell = std::make_unique<SplitWidget>(m_pModel.get(), m_pCalls.get(), m_pHost.get());
        m_pCell->StartPreview(m_pItem);
        return m_pCell->GetAlarmForHelpDlg();
    }

    // Searches all descendants by object name and type and returns null when either does not
    // match. A renamed control is thus found out at run time, not by the compiler.
    template <class T> T* Child(AlarmForHelpDlg* window, const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Reads the row in m_pItem, which stays the row of the last Open even after the window was
    // given another call by ReInit.
    int CallState() const { return m_pItem->data(CCallListModel::CallStateRole).toInt(); }
    std::vector<std::string> Refusals() const
    {
        std::vector<std::string> refusals;
        for (const std::string& call : Calls("DAXO_STDControl"))
        {
            // The journal holds the arguments as text, such as "3, 2223, 1, 0" for login 3. The
            // match leaves the last number open because it depends on the call's code: 0 for 1129
            // and 1 for 1976. Other commands of the same SDK function are skipped.
            if (call.find(", 2223, 1, ") != std::string::npos)
            {
                refusals.push_back(call);
            }
        }
        return refusals;
    }
    std::vector<QString> NoticeTexts() const
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            // Notices of other kinds are passed over, so the counts in the tests concern this kind
            // alone. The list grows until VistrelSim::Reset().
            if (notice.kind == VistrelSim::NoticeKind::NoticeAndEvent)
            {
                texts.push_back(notice.text);
            }
        }
        return texts;
    }

    // The one notice shown since the last reset: the text with the device's error after it.
    void ExpectNoticeWithError(const QString& text) const
    {
        const std::vector<QString> notices = NoticeTexts();
        // A failed ASSERT leaves this helper, not the test that called it; here it keeps front()
        // from being called on an empty list.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(notices.front().startsWith(text)) << notices.front().toStdString();
        EXPECT_GT(notices.front().size(), text.size()) << "with the device's error";
    }

    int m_iLogin = -1;
    std::string m_strTerminal;
    unsigned int m_uiBooth = kNone;
    std::unique_ptr<QWidget> m_pHost;
    std::unique_ptr<CCallListModel> m_pCalls;
    // Declared after the host and the call model, so that member destruction, which runs in
    // reverse, also takes the cell first.
    std::unique_ptr<SplitWidget> m_pCell;
    // Borrowed from m_pCalls; valid as long as its row is in that model.
    OxelGUIToolkit::CStandardItem* m_pItem = nullptr;
};

TEST_F(AlarmForHelpDlgTest, ACallShowsTheTerminalCameraWithEveryControlTheTerminalOffers)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCameraID(), m_uiBooth);
    EXPECT_EQ(window->m_iUserID, m_iLogin);
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    EXPECT_EQ(Child<QLabel>(window, "m_pLabelArea")->text(), QStringLiteral("Help Point"));
    // The host is not shown here, so isVisible() would be false for every child. isHidden() tells
    // whether the control itself was hidden, which is what the window decides.
    EXPECT_FALSE(Child<QFrame>(window, "m_pFrameTool")->isHidden());
    for (const char* name : {"m_pAnswerBtn", "m_pBtnRefuse", "m_pWaitBtn", "m_pElecLockerBtn", "m_pSirenBtn",
                             "m_pAlarmLampBtn", "m_pVolumnIn", "m_pVolumnOut"})
    {
        EXPECT_FALSE(Child<QWidget>(window, name)->isHidden()) << name;
    }
    EXPECT_TRUE(Child<QWidget>(window, "m_pAnswerBtn")->isEnabled()) << "the terminal can take the call";
    EXPECT_EQ(CallState(), CCallListModel::CallRinging);
}

TEST_F(AlarmForHelpDlgTest, TheCallsSourceStaysWhiteOnTheDarkTitleUnderTheSkinsLabelColour)
{
    // The skin gives every label its dark text colour, made for light backgrounds.
    const QString skin = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #2f3338; }"));
    // The style sheet belongs to the whole application, so it is put back even when an assertion
    // ends the test early.
    CScopeGuard restore([skin] { qApp->setStyleSheet(skin); });
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    auto* source = Child<QLabel>(window, "m_pLabelArea");
    // Style sheet colours reach the palette when a widget is polished, normally on its first show.
    // This window is never shown, so without this call the palette would not yet reflect the skin
    // and the check would prove nothing.
    source->ensurePolished();
    EXPECT_EQ(source->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(source->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(source->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
}

TEST_F(AlarmForHelpDlgTest, ATerminalThatCannotTakeACallNowOffersNoAnswer)
{
    // The entry is in place before Open, so the window finds it when it sets up its buttons. It
    // takes away the answer alone; the call can still be refused.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kTerminal, 8000, "{\"intercomStatus\": [0, 2]}"));
    CScopeGuard entry([] { CravelSim::ClearDeviceEntry(kTerminal, 8000); });
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Child<QWidget>(window, "m_pAnswerBtn")->isEnabled());
    EXPECT_TRUE(Child<QWidget>(window, "m_pBtnRefuse")->isEnabled());
}

TEST_F(AlarmForHelpDlgTest, AnotherCameraOnlyShowsVideoAndMarksTheCall)
{
    // The call still carries the terminal's GUID, but its camera belongs to another device. The
    // window then keeps its tool frame hidden and marks the row as unconfirmed instead of ringing.
    AlarmForHelpDlg* window = Open(1, "1129", CameraID("Yard_Plain Camera"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child<QFrame>(window, "m_pFrameTool")->isHidden());
    EXPECT_EQ(CallState(), CCallListModel::CallCameraUnconfirmed);
    // The volumes are read when the window is shown, so the check for no reads means something
    // only after the host is visible.
    m_pHost->show();
    ASSERT_TRUE(window->isVisible());
    EXPECT_THAT(Calls("DAXO_GetDVRConfig"), IsEmpty()) << "no volumes of a foreign camera";
    // Destroying a window that rings for the terminal's own camera sends a refuse; with a foreign
    // camera nothing may go out.
    m_pCell.reset();
    EXPECT_THAT(Refusals(), IsEmpty());
}

TEST_F(AlarmForHelpDlgTest, ThePlaybackRangeFollowsTheAlarmRows)
{
    struct Case
    {
        const char* name;
        int status;
        unsigned int key;
        // The partner row: its status, camera (0: the window's) and time; no partner when status is -1.
        int partnerStatus;
        unsigned int partnerCamera;
        // Being 64 bits wide, this field keeps kNone as 4294967295, apart from the marker -1. In a
        // 32-bit int the "no key" case would turn into -1 and be checked against the current time.
        std::int64_t end; // -1: now + 300
    };
    const unsigned int other = CameraID("Yard_Plain Camera");
    // The range begins at the alarm time in all cases and the rows decide the end. Status 2 ends
    // it 5 seconds later. Status 0 without a key leaves it at kNone. Status 0 with a key looks for
    // a row of the same key, status 1 and the same camera: a partner at kAlarmTime + 40 gives that
    // end, while a partner of another camera or with status 0 is ignored and the end is 300
    // seconds from now.
    const Case cases[] = {
        {"pulse", 2, 100, -1, 0, kAlarmTime + 5},
        {"no key", 0, kNone, -1, 0, kNone},
        {"key alone", 0, 100, -1, 0, -1},
        {"end row of the camera", 0, 100, 1, 0, kAlarmTime + 40},
        {"end row of another camera", 0, 100, 1, other, -1},
        {"a second start row", 0, 100, 0, 0, -1},
    };
    unsigned int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The window of the last case goes before the alarm rows it was opened on are cleared.
        m_pCell.reset();
        m_pModel->ClearAlarm();
        ++index;
        AddAlarm(index, kAlarmTime, c.status, c.key, m_uiBooth);
        if (c.partnerStatus >= 0)
        {
            // The partner shares the key but not the index: case 4 has start row 4 and partner
            // 1004, so a lookup by index still finds the start row alone.
            AddAlarm(index + 1000, kAlarmTime + 40, c.partnerStatus, c.key,
                     c.partnerCamera == 0 ? m_uiBooth : c.partnerCamera);
        }
        // Built by hand because Open would add its own start row with status 0 and key 100 +
        // index, spoiling the status and key of the case.
        m_pItem = Call(index, m_strTerminal, m_uiBooth);
        m_pCell = std::make_unique<SplitWidget>(m_pModel.get(), m_pCalls.get(), m_pHost.get());
        // The window reads the clock itself somewhere inside StartPreview. Taking the time on both
        // sides allows for a second that ticks over in between: with 1000 before and 1001 after,
        // an end of 1300 or 1301 passes.
        const std::int64_t before = std::time(nullptr);
        m_pCell->StartPreview(m_pItem);
        const std::int64_t after = std::time(nullptr);
        AlarmForHelpDlg* window = m_pCell->GetAlarmForHelpDlg();
        ASSERT_NE(window, nullptr);
        const Tessel::CAlarmLiveViewPlaybackBasePlugin* range = window->GetPlaybackPlugin();
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->m_iPlaybackBegin, kAlarmTime);
        EXPECT_EQ(range->m_iAlarmTime, kAlarmTime);
        if (c.end == -1)
        {
            EXPECT_GE(range->m_iPlaybackEnd, before + 300);
            EXPECT_LE(range->m_iPlaybackEnd, after + 300);
        }
        else
        {
            EXPECT_EQ(range->m_iPlaybackEnd, c.end);
        }
        // Refused on destruction: the journal is cleared per case.
        m_pCell.reset();
        Journal::Clear();
    }
}

TEST_F(AlarmForHelpDlgTest, OnlyAWindowLeftRingingOrOnHoldRefusesItsCall)
{
    struct Case
    {
        const char* name;
        const char* cid;
        std::function<void(AlarmForHelpDlg*)> act;
        int state;
        std::vector<std::string> refusals; // from the act and the destruction together
    };
    const std::string login = std::to_string(m_iLogin);
    // While the call is open, ringing or on hold, destruction refuses it, and the last number
    // follows the code of the call. Once it was answered, ended or timed out, the same destruction
    // must stay silent. Holding a call does not count as a refuse, so the "on hold" case has one
    // entry and not two.
    const Case cases[] = {
        {"ringing", "1129", [](AlarmForHelpDlg*) {}, AlarmForHelpDlg::STATE_RINGING, {login + ", 2223, 1, 0"}},
        {"ringing, CID 1976",
         "1976",
         [](AlarmForHelpDlg*) {},
         AlarmForHelpDlg::STATE_RINGING,
         {login + ", 2223, 1, 1"}},
        {"on hold",
         "1976",
         [](AlarmForHelpDlg* w) { w->OnWaitBtnClicked(); },
         AlarmForHelpDlg::STATE_ON_HOLD,
         {login + ", 2223, 1, 1"}},
        {"talking", "1129", [](AlarmForHelpDlg* w) { ASSERT_TRUE(w->OnAnswer()); }, AlarmForHelpDlg::STATE_TALKING, {}},
        {"talk ended",
         "1129",
         [](AlarmForHelpDlg* w)
         {
             // A failed assertion in here leaves the lambda alone; the state check after the act
             // then reports the case as well.
             ASSERT_TRUE(w->OnAnswer());
             ASSERT_TRUE(w->StopVoiceTalk());
         },
         AlarmForHelpDlg::STATE_TALK_ENDED,
         {}},
        {"timed out", "1129", [](AlarmForHelpDlg* w) { w->SetTimeout(); }, AlarmForHelpDlg::STATE_TIMED_OUT, {}},
    };
    unsigned int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pCell.reset();
        // Cleared after the reset, so that a refuse from an earlier window is not counted for this
        // case.
        Journal::Clear();
        AlarmForHelpDlg* window = Open(++index, c.cid);
        ASSERT_NE(window, nullptr);
        c.act(window);
        EXPECT_EQ(window->GetState(), c.state);
        m_pCell.reset();
        // Comparing whole lists catches a refuse sent twice as well as one that is missing.
        EXPECT_EQ(Refusals(), c.refusals);
    }
    // Refused from the button: the window goes and sends nothing more.
    Journal::Clear();
    AlarmForHelpDlg* window = Open(++index, "1976");
    ASSERT_NE(window, nullptr);
    QSignalSpy answered(window, &AlarmForHelpDlg::SignalAnwserHelpAlarm);
    window->OnRefuse();
    // OnRefuse takes the window out of its cell, so from here on the window pointer is not used;
    // the checks go through the cell, the signal spy and the call row.
    EXPECT_EQ(m_pCell->GetAlarmForHelpDlg(), nullptr);
    EXPECT_GE(answered.count(), 1);
    EXPECT_EQ(CallState(), CCallListModel::CallFinished);
    m_pCell.reset();
    EXPECT_THAT(Refusals(), ElementsAre(login + ", 2223, 1, 1"));
}

TEST_F(AlarmForHelpDlgTest, RemovingTheWindowsCameraAmongOtherGroupRowsStopsItsLiveView)
{
    const unsigned int right = CameraID("Right_Twin Point");
    AlarmForHelpDlg* window = Open(1, "1129", right);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetCameraID(), right);
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    Vistrel::CLogicModel* groups = facade->GetEncodeGroupMgrModel();
    ASSERT_NE(groups, nullptr);
    // The search goes below the groups, where the cameras are, and must give exactly one row, so
    // that the removal below surely concerns the window's camera.
    const QModelIndexList found =
        groups->match(groups->index(0, 0), 676, right, 1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    const QModelIndex row = found.front();
    ASSERT_GE(row.row(), 1) << "the camera is not the first row of its group";
    ASSERT_NE(window->GetPlayWindow()->m_pLiveViewController, nullptr);

    // The slot is called directly and the model keeps its rows. The range starts one row above the
    // camera: with the camera in row 1 it is 0 to 1, so a handler that looked at the first removed
    // row alone would miss it.
    window->OnGroupRowsAboutToBeRemoved(row.parent(), row.row() - 1, row.row());
    EXPECT_EQ(window->GetCameraID(), kNone);
    EXPECT_FALSE(window->IsTalking());
    const auto* preview = window->GetPlayWindow()->m_pLiveViewController->m_pPreview;
    // Either outcome will do: the preview object is gone, or it exists and no longer plays.
    EXPECT_TRUE(preview == nullptr || !preview->IsPreview());
}

// A window that records goes only when its play window has written the record file.
TEST_F(AlarmForHelpDlgTest, AClosedWindowGoesWhenItsRecordFileIsWritten)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    CStreamPlayWindow* play = window->GetPlayWindow();
    emit play->SignalRecordFinishFileState();
    // Lets a close that was posted rather than done at once take effect, so that the check below
    // would notice it.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_pCell->GetAlarmForHelpDlg(), window) << "a record of an open window changes nothing";

    // The live view stops at once, but the window stays in its cell until the play window reports
    // the finished record file.
    window->StopPreview();
    const auto* preview = play->m_pLiveViewController->m_pPreview;
    EXPECT_TRUE(preview == nullptr || !preview->IsPreview());
    ASSERT_EQ(m_pCell->GetAlarmForHelpDlg(), window);
    emit play->SignalRecordFinishFileState();
    // Polled, as the window may go through the event loop after the signal rather than inside it.
    // The cell must then be free for another call.
    EXPECT_TRUE(WaitFor([this] { return m_pCell->GetAlarmForHelpDlg() == nullptr; }));
    EXPECT_TRUE(m_pCell->Available());
}

TEST_F(AlarmForHelpDlgTest, AnsweringIntoTheBroadcastAsksFirstAndAConfirmStopsTheWholeBroadcast)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    IAbstractDevice* terminal = facade->GetIDeviceByGUID(m_strTerminal);
    IAbstractDevice* other = facade->GetIDeviceByGUID(DeviceAt(kPlain).strDeviceGUID);
    CBroadcastMgr* queue = OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
    CBroadcastCtrl* broadcast = Tamber::CSingleton<CBroadcastCtrl>::Instance();
    // The broadcast controller is a singleton that outlives this test, so the broadcast is stopped
    // even when an assertion ends the test early.
    CScopeGuard stop([broadcast] { broadcast->StopBroadcast(); });
    queue->AddtoBroadcastQueue(terminal, 1, true, -1);
    // The second device shows the extent of a confirm: the running broadcast stops for both, but
    // only the terminal leaves the queue and this one stays in it.
    queue->AddtoBroadcastQueue(other, 1, true, -1);
    ASSERT_TRUE(broadcast->StartBroadcast());
    QSignalSpy answered(window, &AlarmForHelpDlg::SignalAnwserHelpAlarm);
    auto* answer = Child<OxelGUIToolkit::CPushButton>(window, "m_pAnswerBtn");

    // The answer is queued before the click, since the question is asked and answered inside
    // click().
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    answer->click();
    EXPECT_FALSE(window->IsTalking());
    EXPECT_EQ(answered.count(), 0) << "the ring goes on";
    EXPECT_TRUE(broadcast->IsBroadcasting());
    EXPECT_TRUE(queue->QueryIsExist(terminal, 1));
    EXPECT_EQ(CallState(), CCallListModel::CallRinging);
    // Read after the first click, so the single question belongs to the cancelled try. A cancel
    // must leave broadcast, queue and ringing call as they were.
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().title, QStringLiteral("Information"));
    EXPECT_EQ(questions.front().text, QStringLiteral("The device is broadcast, is need to close the broadcast?"));

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    answer->click();
    EXPECT_TRUE(window->IsTalking());
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_TALKING);
    EXPECT_EQ(answered.count(), 1);
    EXPECT_FALSE(broadcast->IsBroadcasting());
    EXPECT_FALSE(queue->QueryIsExist(terminal, 1));
    EXPECT_TRUE(queue->QueryIsExist(other, 1));
    EXPECT_EQ(CallState(), CCallListModel::CallAnswered);
    // The answer button has changed its role: while the window talks, the next press on it ends
    // the call, and refuse and hold are switched off.
    EXPECT_EQ(answer->toolTip(), QStringLiteral("Reject"));
    EXPECT_FALSE(Child<QWidget>(window, "m_pBtnRefuse")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(window, "m_pWaitBtn")->isEnabled());
    EXPECT_THAT(Calls("DAXO_STDControl"), IsEmpty()) << "answering sends nothing to the terminal";
}

TEST_F(AlarmForHelpDlgTest, ARejectThatCannotStopTheTalkKeepsTheWindowAndARejectThatCanHandsItBack)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    auto* answer = Child<OxelGUIToolkit::CPushButton>(window, "m_pAnswerBtn");
    answer->click();
    ASSERT_TRUE(window->IsTalking());
    // Without the live view there is no talk to stop.
    window->GetPlayWindow()->StopLiveView();
    // The second click on the same button is a reject. As the talk cannot be stopped, the window
    // must stay and still count as talking, so that the operator can try again.
    answer->click();
    ASSERT_EQ(m_pCell->GetAlarmForHelpDlg(), window);
    EXPECT_TRUE(window->IsTalking());
    EXPECT_EQ(answer->toolTip(), QStringLiteral("Reject"));
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("Stop voice talk failed!")));

    // Brings the live view back, and with it the talk can be stopped; the same press now finishes
    // the call and frees the cell.
    window->SetStream(m_uiBooth);
    answer->click();
    EXPECT_EQ(m_pCell->GetAlarmForHelpDlg(), nullptr);
    EXPECT_TRUE(m_pCell->Available());
    EXPECT_EQ(CallState(), CCallListModel::CallFinished);
}

TEST_F(AlarmForHelpDlgTest, TheLockNeedsTheDoorRightWhileSirenAndLampDoNot)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    auto* lock = Child<OxelGUIToolkit::CPushButton>(window, "m_pElecLockerBtn");
    // With this right refused the lock press must end before the SDK is called, and the tooltip
    // must not change, as if the button had not been pressed. The siren and lamp presses below
    // still go through.
    m_users.Refuse(412);
    Journal::Clear();
    lock->click();
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), IsEmpty());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Open Elec"));

    Child<OxelGUIToolkit::CPushButton>(window, "m_pSirenBtn")->click();
    Child<OxelGUIToolkit::CPushButton>(window, "m_pAlarmLampBtn")->click();
    const std::string login = std::to_string(m_iLogin);
    // The arguments are the login, the number of the output, 1, and the wanted state; "4, 1, 1"
    // switches the siren on and "5, 1, 1" the lamp.
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(login + ", 4, 1, 1", login + ", 5, 1, 1"));
    EXPECT_EQ(Child<QWidget>(window, "m_pSirenBtn")->toolTip(), QStringLiteral("Close Siren"));
    EXPECT_EQ(Child<QWidget>(window, "m_pAlarmLampBtn")->toolTip(), QStringLiteral("Close Lamp"));

    m_users.m_refused.clear();
    Journal::Clear();
    lock->click();
    lock->click();
    // Two presses toggle: the first asks for state 1, the second for 0, which brings the tooltip
    // back to "Open Elec".
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(login + ", 1, 1, 1", login + ", 1, 1, 0"));
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Open Elec"));
}

// While the client is locked nothing but the unlock acts: no control of the window sends the terminal anything,
// answers, refuses, holds or closes the call; once the lock has ended they act again.
TEST_F(AlarmForHelpDlgTest, WhileTheClientIsLockedNoControlActs)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    auto* manager = OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
    manager->SetLockState(Tessel::SoftWare::Locked);
    CScopeGuard unlock([manager] { manager->SetLockState(Tessel::SoftWare::UnLocked); });
    QSignalSpy acted(window, &AlarmForHelpDlg::SignalAnwserHelpAlarm);
    Journal::Clear();
    for (const char* name :
         {"m_pElecLockerBtn", "m_pSirenBtn", "m_pAlarmLampBtn", "m_pWaitBtn", "m_pAnswerBtn", "m_pBtnRefuse"})
    {
        Child<OxelGUIToolkit::CPushButton>(window, name)->click();
    }
    // triggerAction moves the slider as an operator's step would, so a volume write would show up
    // as DAXO_SetDVRConfig if the lock let it pass.
    Child<OxelGUIToolkit::CVolumeButton>(window, "m_pVolumnOut")
        ->GetSlider()
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Child<OxelGUIToolkit::CPushButton>(window, "m_pCloseBtn")->click();

    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), IsEmpty());
    EXPECT_THAT(Calls("DAXO_STDControl"), IsEmpty());
    EXPECT_THAT(Calls("DAXO_SetDVRConfig"), IsEmpty());
    EXPECT_EQ(acted.count(), 0) << "the ring goes on";
    EXPECT_FALSE(window->IsTalking());
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    EXPECT_EQ(CallState(), CCallListModel::CallRinging);
    EXPECT_EQ(m_pCell->GetAlarmForHelpDlg(), window) << "the window stays in its cell";
    EXPECT_EQ(Child<QWidget>(window, "m_pElecLockerBtn")->toolTip(), QStringLiteral("Open Elec"));

    // Ends the lock now rather than at the end of the test, so the same window and buttons can be
    // tried unlocked.
    unlock.Undo();
    Child<OxelGUIToolkit::CPushButton>(window, "m_pElecLockerBtn")->click();
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(std::to_string(m_iLogin) + ", 1, 1, 1"));
    Child<OxelGUIToolkit::CPushButton>(window, "m_pAnswerBtn")->click();
    EXPECT_TRUE(window->IsTalking());
}

TEST_F(AlarmForHelpDlgTest, AReportedStateBecomesTheOneTheNextPressSwitchesFrom)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    // Reports come from the terminal without a press and must update the state the button toggles
    // from. After a report of "on" the next lock press asks for 0, not for 1 again.
    window->SetOtherStatus(Tessel::AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER, true);
    window->SetOtherStatus(Tessel::AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP, true);
    window->SetOtherStatus(static_cast<Tessel::AlarmForHelpMgr::EnumOtherStatus>(3), false);
    EXPECT_EQ(Child<QWidget>(window, "m_pElecLockerBtn")->toolTip(), QStringLiteral("Close Elec"));
    EXPECT_EQ(Child<QWidget>(window, "m_pAlarmLampBtn")->toolTip(), QStringLiteral("Close Alarm Lamp"));
    EXPECT_EQ(Child<QWidget>(window, "m_pSirenBtn")->toolTip(), QStringLiteral("Open Siren"));
    Journal::Clear();
    Child<OxelGUIToolkit::CPushButton>(window, "m_pElecLockerBtn")->click();
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(std::to_string(m_iLogin) + ", 1, 1, 0"));
}

// The outputs are reported every second for as long as the window stands: a report of the state shown keeps the
// button's icon, and a state shows the same icon each time it comes back, so that the pixmap cache does not fill
// with copies of a few pictures.
TEST_F(AlarmForHelpDlgTest, RepeatedOutputReportsKeepTheButtonsIcons)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    const struct
    {
        Tessel::AlarmForHelpMgr::EnumOtherStatus output;
        const char* button;
    } outputs[] = {{Tessel::AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER, "m_pElecLockerBtn"},
                   {Tessel::AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP, "m_pAlarmLampBtn"},
                   {Tessel::AlarmForHelpMgr::OTHER_STATUS_SIREN, "m_pSirenBtn"}};
    for (const auto& output : outputs)
    {
        SCOPED_TRACE(output.button);
        auto* button = Child<OxelGUIToolkit::CPushButton>(window, output.button);
        ASSERT_NE(button, nullptr);
        window->SetOtherStatus(output.output, true);
        // The cache key tells whether two icons share the same picture data. An icon built anew
        // from the same image gets a new key, so equal keys prove that the icon was reused.
        const qint64 on = button->icon().cacheKey();
        for (int report = 0; report < 3; ++report)
        {
            window->SetOtherStatus(output.output, true);
            EXPECT_EQ(button->icon().cacheKey(), on);
        }
        window->SetOtherStatus(output.output, false);
        const qint64 off = button->icon().cacheKey();
        EXPECT_NE(off, on);
        window->SetOtherStatus(output.output, false);
        EXPECT_EQ(button->icon().cacheKey(), off);
        // Going on, off and on again must return to the first key: it is not enough to skip
        // repeated reports, the icon of each state has to be kept.
        window->SetOtherStatus(output.output, true);
        EXPECT_EQ(button->icon().cacheKey(), on);
    }
}

// A terminal whose call timed out calls again and again: its row shows the ringing picture each time by the one icon.
TEST_F(AlarmForHelpDlgTest, ACallThatRingsAgainKeepsItsRowsIcon)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    window->ReInit(m_pItem);
    const qint64 ringing = m_pItem->icon().cacheKey();
    // Null icons have equal keys, so without this check the loop would also pass for a row with no
    // icon at all.
    ASSERT_FALSE(m_pItem->icon().isNull());
    for (int call = 0; call < 3; ++call)
    {
        window->ReInit(m_pItem);
        EXPECT_EQ(m_pItem->icon().cacheKey(), ringing);
    }
}

// A timed-out window rings again for the terminal's next call, which may come by the other code.
TEST_F(AlarmForHelpDlgTest, ATimedOutWindowRingsAgainForTheNextCallAndRefusesItByItsOwnCode)
{
    AlarmForHelpDlg* window = Open(1, "1129");
    ASSERT_NE(window, nullptr);
    auto* tools = Child<QFrame>(window, "m_pFrameTool");
    window->SetTimeout();
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_TIMED_OUT);
    EXPECT_EQ(CallState(), CCallListModel::CallTimeout);
    EXPECT_FALSE(m_pItem->IsEnabled());
    EXPECT_FALSE(tools->isEnabled());

    // The next alarm row is added before ReInit, which takes the new playback range and alarm time
    // from it.
    AddAlarm(2, kAlarmTime + 60, 0, 102, m_uiBooth);
    OxelGUIToolkit::CStandardItem* next = Call(2, m_strTerminal, m_uiBooth, "1976");
    window->ReInit(next);
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    // Read from the new row directly, because CallState() still looks at the first one.
    EXPECT_EQ(next->data(CCallListModel::CallStateRole).toInt(), CCallListModel::CallRinging);
    EXPECT_TRUE(next->IsEnabled());
    EXPECT_TRUE(tools->isEnabled());
    EXPECT_EQ(window->GetPlaybackPlugin()->m_iAlarmTime, kAlarmTime + 60) << "the new call's alarm";

    Journal::Clear();
    window->OnRefuse();
    EXPECT_EQ(m_pCell->GetAlarmForHelpDlg(), nullptr);
    // The window was opened by a 1129 call, whose refuse ends in 0. Ending in 1 shows that the
    // code was taken from the next call and not kept from the first.
    EXPECT_THAT(Refusals(), ElementsAre(std::to_string(m_iLogin) + ", 2223, 1, 1"));
}

// The camera already shown keeps its stream; another camera replaces it.
TEST_F(AlarmForHelpDlgTest, ShowingTheCameraAlreadyShownKeepsItsStream)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    Journal::Clear();
    window->SetStream(m_uiBooth);
    EXPECT_THAT(Calls("CBasePreview::StartPreview"), IsEmpty());
    EXPECT_THAT(Calls("CBasePreview::StopPreview"), IsEmpty());
    const unsigned int other = CameraID("Yard_Plain Camera");
    window->SetStream(other);
    const std::vector<std::string> started = Calls("CBasePreview::StartPreview");
    ASSERT_EQ(started.size(), 1u);
    // Searching backwards from position 0 is a test for a prefix. The ", " after the ID keeps
    // camera 12 from matching an entry of camera 123.
    EXPECT_EQ(started.front().rfind(std::to_string(other) + ", ", 0), 0u) << started.front();
    EXPECT_EQ(window->GetCameraID(), other);
}

// A refuse or call wait the terminal turns down leaves the window as it was and tells why.
TEST_F(AlarmForHelpDlgTest, ACallCommandTheTerminalRefusesKeepsTheWindowAndShowsTheDevicesError)
{
    struct Case
    {
        const char* name;
        // A pointer to the member function lets both commands run through the same checks. Both go
        // to the terminal under the one control code made to fail below.
        void (AlarmForHelpDlg::*press)();
        const char* notice;
    };
    const Case cases[] = {{"refuse", &AlarmForHelpDlg::OnRefuse, "Refuse operate failed!"},
                          {"call wait", &AlarmForHelpDlg::OnWaitBtnClicked, "Call wait operate failed!"}};
    unsigned int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pCell.reset();
        AlarmForHelpDlg* window = Open(++index);
        ASSERT_NE(window, nullptr);
        DaxoSim::FailConfig(DAXO_EMERGENCE_ALARM_CONTROL, DaxoSim::kErrorRefused);
        // Notices add up over the cases, so each case looks for one more than before instead of
        // for exactly one.
        const std::size_t before = NoticeTexts().size();
        QSignalSpy answered(window, &AlarmForHelpDlg::SignalAnwserHelpAlarm);
        (window->*c.press)();
        ASSERT_EQ(m_pCell->GetAlarmForHelpDlg(), window);
        EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
        EXPECT_EQ(answered.count(), 0);
        EXPECT_TRUE(Child<QWidget>(window, "m_pWaitBtn")->isEnabled());
        const std::vector<QString> notices = NoticeTexts();
        ASSERT_EQ(notices.size(), before + 1);
        EXPECT_TRUE(notices.back().startsWith(QString::fromLatin1(c.notice))) << notices.back().toStdString();
        EXPECT_GT(notices.back().size(), QString::fromLatin1(c.notice).size()) << "with the device's error";
        // Restored before the next round resets the cell, whose window still rings and sends its
        // refuse on destruction.
        DaxoSim::SucceedConfig(DAXO_EMERGENCE_ALARM_CONTROL);
    }
    // The window of the last case is still in its cell and ringing. Now that the terminal takes
    // commands again, the hold that failed before succeeds on it.
    AlarmForHelpDlg* window = m_pCell->GetAlarmForHelpDlg();
    window->OnWaitBtnClicked();
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_ON_HOLD);
    EXPECT_FALSE(Child<QWidget>(window, "m_pWaitBtn")->isEnabled());
}

TEST_F(AlarmForHelpDlgTest, TheVolumesAreReadWhenShownAndOnlyTheOperatorsChangesAreWritten)
{
    std::vector<unsigned char> volume = Block(kTerminal, DAXO_GET_AUDIOOUT_VOLUME_CFG);
    // Byte 4 of the block is the volume that the output button shows and changes; the test sets it
    // to 7 here and finds 6 there after one step down.
    volume[4] = 7;
    SetBlock(kTerminal, DAXO_GET_AUDIOOUT_VOLUME_CFG, volume);
    DaxoSim::FailConfig(DAXO_GET_AUDIOIN_VOLUME_CFG, DaxoSim::kErrorRefused);
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    Journal::Clear();
    // Showing the window is what starts the reading of both volumes, so the block and the failure
    // must be set up before this line.
    m_pHost->show();
    ASSERT_TRUE(window->isVisible());
    auto* in = Child<OxelGUIToolkit::CVolumeButton>(window, "m_pVolumnIn");
    auto* out = Child<OxelGUIToolkit::CVolumeButton>(window, "m_pVolumnOut");
    EXPECT_EQ(out->GetVolumeValue(), 7);
    EXPECT_EQ(in->GetVolumeValue(), 10) << "the unread 65535 within the button's range";
    ExpectNoticeWithError(QStringLiteral("Get volumn in failed!"));
    // Putting the read values into the sliders must not count as a change by the operator, or the
    // terminal would get its own volumes written back.
    EXPECT_THAT(Calls("DAXO_SetDVRConfig"), IsEmpty());

    out->GetSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_THAT(Calls("DAXO_SetDVRConfig"), ElementsAre(std::to_string(m_iLogin) + ", 6370, 1, 52"));
    EXPECT_EQ(Block(kTerminal, DAXO_GET_AUDIOOUT_VOLUME_CFG)[4], 6);
}

// A terminal that refuses to switch an output leaves the button as it was, so that the next press asks for the
// same state again, and says why with the device's error after the text.
TEST_F(AlarmForHelpDlgTest, ARefusedOutputKeepsItsButtonAndTellsWhyWithTheDevicesError)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    struct Output
    {
        const char* button;
        const char* offTip;
        const char* onTip;
        const char* failedOn;
        const char* failedOff;
        // The output number as it appears second in the journal entry, kept as text to be joined
        // into the expected line.
        const char* command;
    };
    const std::vector<Output> outputs = {
        {"m_pElecLockerBtn", "Open Elec", "Close Elec", "Open elec locker failed!", "Close elec locker failed!", "1"},
        {"m_pSirenBtn", "Open Siren", "Close Siren", "Open siren failed!", "Close siren failed!", "4"},
        {"m_pAlarmLampBtn", "Open Lamp", "Close Lamp", "Open alarm lamp failed!", "Close alarm lamp failed!", "5"},
    };
    CScopeGuard succeed([] { DaxoSim::Succeed(DaxoSim::Call::AlarmHostAssistantControl); });
    const std::string login = std::to_string(m_iLogin);
    for (const Output& output : outputs)
    {
        SCOPED_TRACE(output.button);
        auto* button = Child<OxelGUIToolkit::CPushButton>(window, output.button);
        ASSERT_NE(button, nullptr);
        // The order matters: switching off starts from the on state that the successful press of
        // the first round left behind.
        for (const bool on : {true, false})
        {
            SCOPED_TRACE(on ? "switching on" : "switching off");
            const QString before = button->toolTip();
            const qint64 iconBefore = button->icon().cacheKey();
            DaxoSim::Fail(DaxoSim::Call::AlarmHostAssistantControl);
            // Drops the notices of earlier rounds, as ExpectNoticeWithError wants exactly one.
            VistrelSim::Reset();
            Journal::Clear();
            button->click();
            // For the siren being switched on this gives the login followed by ", 4, 1, 1". The
            // same text is expected for the refused press and for its repeat.
            const std::string wanted = login + ", " + output.command + ", 1, " + (on ? "1" : "0");
            EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(wanted));
            EXPECT_EQ(button->toolTip(), before);
            EXPECT_EQ(button->icon().cacheKey(), iconBefore);
            ExpectNoticeWithError(QString::fromLatin1(on ? output.failedOn : output.failedOff));

            // The same press again, now taken: the state asked for is the one refused before.
            DaxoSim::Succeed(DaxoSim::Call::AlarmHostAssistantControl);
            Journal::Clear();
            button->click();
            EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(wanted));
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(on ? output.onTip : output.offTip));
        }
    }
}

// An answer while the play window already talks tells so and leaves the call ringing: the answer button still
// answers once that talk has ended.
TEST_F(AlarmForHelpDlgTest, AnAnswerWhileThePlayWindowTalksLeavesTheCallRinging)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    // Started on the play window itself, past the help-call window, so the play window talks while
    // the call still counts as unanswered.
    ASSERT_TRUE(window->GetPlayWindow()->StartVoiceTalkCtrl());
    ASSERT_TRUE(window->GetPlayWindow()->IsVoiceTalk());
    auto* answer = Child<OxelGUIToolkit::CPushButton>(window, "m_pAnswerBtn");
    VistrelSim::Reset();
    answer->click();
    // Compared whole: the refusal comes from the client's own check, so no device error follows
    // the text.
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("Start voice talk failed! The voice is talk.")));
    EXPECT_FALSE(window->IsTalking());
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    EXPECT_EQ(CallState(), CCallListModel::CallRinging);
    EXPECT_EQ(answer->toolTip(), QStringLiteral("Answer"));
    EXPECT_TRUE(Child<QWidget>(window, "m_pBtnRefuse")->isEnabled());
    EXPECT_TRUE(Child<QWidget>(window, "m_pWaitBtn")->isEnabled());

    ASSERT_TRUE(window->GetPlayWindow()->StopVoiceTalkCtrl());
    answer->click();
    EXPECT_TRUE(window->IsTalking());
    EXPECT_EQ(CallState(), CCallListModel::CallAnswered);
}

// A volume the terminal refuses to take says so with the device's error; the button keeps the operator's value.
TEST_F(AlarmForHelpDlgTest, ARefusedVolumeTellsWhyAndTheButtonKeepsTheNewValue)
{
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    m_pHost->show();
    auto* out = Child<OxelGUIToolkit::CVolumeButton>(window, "m_pVolumnOut");
    const int shown = out->GetVolumeValue();
    DaxoSim::FailConfig(DAXO_SET_AUDIOOUT_VOLUME_CFG, DaxoSim::kErrorRefused);
    CScopeGuard succeed([] { DaxoSim::SucceedConfig(DAXO_SET_AUDIOOUT_VOLUME_CFG); });
    VistrelSim::Reset();
    // At 0 a step down would change nothing and so write nothing, so the step goes up instead.
    // From 7 the value becomes 6, from 0 it becomes 1.
    out->GetSlider()->triggerAction(shown > 0 ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(out->GetVolumeValue(), shown > 0 ? shown - 1 : shown + 1);
    ExpectNoticeWithError(QStringLiteral("Set volumn out failed!"));
}

// A call comes by itself into its cell: for a moment neither a click nor a key aimed at what was there before
// answers or refuses it; then the refuse does. A timed-out window that rings again for the next call of its
// terminal is guarded the same way.
TEST_F(AlarmForHelpDlgTest, ACallTakesNoClickOrKeyForAMomentAfterItRings)
{
    m_pHost->resize(800, 600);
    m_pHost->show();
    AlarmForHelpDlg* window = Open();
    ASSERT_NE(window, nullptr);
    m_pCell->resize(800, 600);
    window->resize(800, 600);
    m_pCell->show();
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
    auto* answer = Child<OxelGUIToolkit::CPushButton>(window, "m_pAnswerBtn");
    auto* refuse = Child<OxelGUIToolkit::CPushButton>(window, "m_pBtnRefuse");
    // Rules out that the presses below fail merely because a button is disabled; what stops them
    // must be the guard.
    ASSERT_TRUE(answer->isEnabled() && refuse->isEnabled());
    Journal::Clear();
    // A refused call takes its window away: what is gone takes no more clicks.
    const QPointer<AlarmForHelpDlg> alive(window);
    const auto aimedBefore = [&]
    {
        for (OxelGUIToolkit::CPushButton* button : {answer, refuse})
        {
            if (alive == nullptr)
            {
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            if (alive == nullptr)
            {
                return;
            }
            // The space key acts on the button that has the focus, so focus is set first to make
            // the key press as real a try as the click.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        }
    };
    aimedBefore();
    ASSERT_EQ(m_pCell->GetAlarmForHelpDlg(), window) << "not refused";
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING) << "nor answered";
    EXPECT_THAT(Refusals(), IsEmpty());

    // The first guard has to run out before the next call rings; otherwise the presses after
    // ReInit could be stopped by what is left of it and not by a new one.
    ASSERT_TRUE(WaitForTheGuard(*refuse));
    window->SetTimeout();
    AddAlarm(2, kAlarmTime + 60, 0, 102, m_uiBooth);
    window->ReInit(Call(2, m_strTerminal, m_uiBooth, "1976"));
    ASSERT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    aimedBefore();
    ASSERT_EQ(m_pCell->GetAlarmForHelpDlg(), window) << "the next call is not refused";
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING) << "nor answered";

    ASSERT_TRUE(WaitForTheGuard(*refuse));
    QTest::mouseClick(refuse, Qt::LeftButton);
    EXPECT_EQ(m_pCell->GetAlarmForHelpDlg(), nullptr) << "a moment later the click refuses the call";
    // One refuse with the code of the second call: none of the earlier presses got through, and
    // the timed-out first call sent nothing.
    EXPECT_THAT(Refusals(), ElementsAre(std::to_string(m_iLogin) + ", 2223, 1, 1"));
}
} // namespace
} // namespace tessel::test
