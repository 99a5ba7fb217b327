// The door dialog over the queue of door requests: what it shows of each request, the countdown, the operator's
// decisions with their gateway command and operation-log records, and the notifications about the request shown
// and the others.

#include "tests/ui/AlarmEvent/DoorRequestWorld.h"
#include "tests/ui/AlarmEvent/PopupGuardWait.h"

#include "ui/AlarmEvent/MultiAuthRemoteController.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CMultiAuthEvent;
using Tessel::CMultiAuthRemoteController;
using EventPtr = Tamber::CScopedRefptr<CMultiAuthEvent>;

class MultiAuthRemoteControllerTest : public CDoorRequestWorld
{
protected:
    void SetUp() override
    {
        CDoorRequestWorld::SetUp();
        ZeboSim::SetMultiAuthTimeout(kHost, 1, 60);
        ZeboSim::SetMultiAuthTimeout(kHost, 2, 60);
        m_dialog = std::make_unique<CMultiAuthRemoteController>(nullptr);
    }
    void TearDown() override
    {
        m_dialog.reset();
        CDoorRequestWorld::TearDown();
    }

    QString Text(const char* name) const
    {
        const QLabel* label = m_dialog->findChild<QLabel*>(QString::fromLatin1(name));
        return label != nullptr ? label->text() : QStringLiteral("<none>");
    }
    QString Style(const char* name) const
    {
        return m_dialog->findChild<QLabel*>(QString::fromLatin1(name))->styleSheet();
    }
    QPushButton* Button(const char* name) const { return m_dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Every notification posted so far has reached the dialog.
    static void Settle()
    {
        ASSERT_TRUE(DrainNotifyLoop());
        QCoreApplication::processEvents();
    }
    static EventPtr Request(const char* door) { return Events()->CreateMultiAuthEvent(door, std::time(nullptr)); }
    // The two requests of the host's doors, the first one shown.
    void TwoRequests()
    {
        m_first = Request(kDoor1);
        m_second = Request(kDoor2);
        ASSERT_TRUE(m_first && m_second);
        Settle();
        ASSERT_EQ(Text("m_pLabelPage"), QStringLiteral("1/2"));
    }
    // Confirmed closing: both requests ignored, one record each, the list emptied and the dialog hidden.
    void ExpectBothIgnoredAndGone() const
    {
        EXPECT_EQ(LogRecords(4151), 2);
        EXPECT_EQ(m_first->GetEventProcessResult(), Tessel::EVENT_IGNORED);
        EXPECT_EQ(m_second->GetEventProcessResult(), Tessel::EVENT_IGNORED);
        EXPECT_EQ(Events()->GetEventCount(), 0);
        EXPECT_FALSE(m_dialog->isVisible());
    }
    QString Countdown(const EventPtr& event) const
    {
        return QStringLiteral("Please process this request in %1 second").arg(event->GetInterval());
    }

    std::unique_ptr<CMultiAuthRemoteController> m_dialog;
    EventPtr m_first;
    EventPtr m_second;
};

TEST_F(MultiAuthRemoteControllerTest, TwoRequestsShowTheFirstCountingDownWithPaging)
{
    EXPECT_EQ(m_dialog->GetTitle(), QStringLiteral("Multiple Authentication Remote Controller"));
    EXPECT_GE(m_dialog->width(), 420);
    EXPECT_EQ(m_dialog->height(), 240);
    EXPECT_EQ(m_dialog->GetConfirmBtn()->text(), QStringLiteral("Open Door"));
    EXPECT_EQ(m_dialog->GetCancelBtn()->text(), QStringLiteral("Ignore"));
    EXPECT_EQ(Text("m_pLabelDoor"), QStringLiteral("Door Name:"));
    EXPECT_EQ(Text("m_pLabelDevice"), QStringLiteral("Device Name:"));
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Request Time:"));
    EXPECT_EQ(Text("m_pLabelPage"), QStringLiteral("1/1")) << "the form's text until the first request";

    TwoRequests();
    time_t when = 0;
    std::string device;
    std::string door;
    m_first->GetEventInfo(device, door, when);
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 1"));
    EXPECT_EQ(Text("m_pLabelDevName"), QStringLiteral("East Gate"));
    EXPECT_EQ(Text("m_pLabelArriveTime"),
              QDateTime::fromTime_t(static_cast<uint>(when)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(Text("m_pLabelExpireTime"), Countdown(m_first));
    EXPECT_GT(m_first->GetInterval(), 50);
    EXPECT_EQ(Style("m_pLabelExpireTime"), QStringLiteral("color: rgb(0, 170, 0);"));
    EXPECT_TRUE(Button("pNextBtn")->isEnabled());
    EXPECT_FALSE(Button("pPreviousBtn")->isEnabled());
    EXPECT_TRUE(m_dialog->findChild<QTimer*>()->isActive());

    const int before = m_first->GetInterval();
    m_dialog->OnTimeOut();
    EXPECT_EQ(m_first->GetInterval(), before - 1);
    EXPECT_EQ(Text("m_pLabelExpireTime"), Countdown(m_first));

    Button("pNextBtn")->click();
    EXPECT_EQ(Text("m_pLabelPage"), QStringLiteral("2/2"));
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 2"));
    EXPECT_FALSE(Button("pNextBtn")->isEnabled());
    EXPECT_TRUE(Button("pPreviousBtn")->isEnabled());
    Button("pNextBtn")->click();
    EXPECT_EQ(Text("m_pLabelPage"), QStringLiteral("2/2")) << "paging stops at the end";
}

struct NotificationCase
{
    const char* name;
    std::function<void(const EventPtr& first, const EventPtr& second)> act;
    const char* door; // the request shown afterwards
    const char* page;
    const char* status; // empty: the countdown of the request shown
    int logType;
    int logCount;
};

// The title and the request's texts are read whole, never cut by the dialog's width.
TEST_F(MultiAuthRemoteControllerTest, TheTitleAndTheRequestTextsShowWhole)
{
    TwoRequests();
    m_dialog->show();
    ASSERT_TRUE(WaitFor([&]() { return m_dialog->isVisible(); }));
    QCoreApplication::processEvents();
    std::vector<QLabel*> labels = {m_dialog->findChild<QLabel*>(QStringLiteral("TitleLabel"))};
    for (const char* name : {"m_pLabelDoorName", "m_pLabelDevName", "m_pLabelArriveTime"})
    {
        labels.push_back(m_dialog->findChild<QLabel*>(QString::fromLatin1(name)));
    }
    for (QLabel* label : labels)
    {
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->objectName().toStdString() << " cut: " << label->text().toStdString();
    }
    m_dialog->hide();
}

TEST_F(MultiAuthRemoteControllerTest, NotificationsAboutTheRequestShownAndAnother)
{
    using Tessel::EVENT_EXCEPTION;
    using Tessel::EVENT_IGNORED;
    using Tessel::EVENT_PROCESSED;
    using Tessel::EVENT_TIMEOUT;
    const std::vector<NotificationCase> cases = {
        {"shown one timed out", [](auto& a, auto&) { a->SetProcessResult(EVENT_TIMEOUT); }, "Door 1", "1/2", "Timeout",
         4152, 1},
        {"other timed out", [](auto&, auto& b) { b->SetProcessResult(EVENT_TIMEOUT); }, "Door 1", "1/2", "", 4152, 1},
        {"shown one failed", [](auto& a, auto&) { a->SetProcessResult(EVENT_EXCEPTION); }, "Door 1", "1/2", "Exception",
         4153, 1},
        {"other failed", [](auto&, auto& b) { b->SetProcessResult(EVENT_EXCEPTION); }, "Door 1", "1/2", "", 4153, 1},
        {"shown one ignored", [](auto& a, auto&) { a->SetProcessResult(EVENT_IGNORED); }, "Door 2", "2/2", "", 4151, 0},
        {"other ignored", [](auto&, auto& b) { b->SetProcessResult(EVENT_IGNORED); }, "Door 1", "1/2", "", 4151, 0},
        {"shown one processed", [](auto& a, auto&) { a->SetProcessResult(EVENT_PROCESSED); }, "Door 2", "2/2", "", 4150,
         0},
        {"shown one removed", [](auto& a, auto&) { Events()->RemoveEvent(a->GetEventGuid()); }, "Door 2", "1/1", "",
         4151, 0},
        {"other removed", [](auto&, auto& b) { Events()->RemoveEvent(b->GetEventGuid()); }, "Door 1", "1/1", "", 4151,
         0},
        {"a new request while the shown one timed out",
         [](auto& a, auto&)
         {
             a->SetProcessResult(EVENT_TIMEOUT);
             ASSERT_TRUE(DrainNotifyLoop());
             QCoreApplication::processEvents();
             ASSERT_TRUE(Request(kDoor1));
         },
         "Door 2", "2/3", "", 4152, 1},
    };
    for (const NotificationCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_dialog = std::make_unique<CMultiAuthRemoteController>(nullptr);
        TwoRequests();
        Journal::Clear();
        c.act(m_first, m_second);
        Settle();
        EXPECT_EQ(Text("m_pLabelDoorName"), QString::fromLatin1(c.door));
        EXPECT_EQ(Text("m_pLabelPage"), QString::fromLatin1(c.page));
        const EventPtr shown = Text("m_pLabelDoorName") == QStringLiteral("Door 1") ? m_first : m_second;
        EXPECT_EQ(Text("m_pLabelExpireTime"), *c.status != '\0' ? QString::fromLatin1(c.status) : Countdown(shown));
        EXPECT_EQ(LogRecords(c.logType), c.logCount);
        m_dialog.reset();
        Events()->ClearEvents();
        Settle();
    }
}

TEST_F(MultiAuthRemoteControllerTest, ARequestWithOneSecondLeftTimesOutInThatTickAndStaysShown)
{
    TwoRequests();
    m_first->SetInterval(1);
    m_second->SetInterval(-1);
    Journal::Clear();
    m_dialog->OnTimeOut();
    Settle();
    EXPECT_EQ(m_first->GetEventProcessResult(), Tessel::EVENT_TIMEOUT);
    EXPECT_EQ(m_first->GetInterval(), 0);
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 1"));
    EXPECT_EQ(Text("m_pLabelExpireTime"), QStringLiteral("Timeout"));
    EXPECT_EQ(Style("m_pLabelExpireTime"), QStringLiteral("color: rgb(255, 0, 0);"));
    EXPECT_FALSE(m_dialog->GetConfirmBtn()->isEnabled());
    EXPECT_EQ(LogRecords(4152), 1);

    // No countdown: never timed out by the dialog.
    m_dialog->OnTimeOut();
    m_dialog->OnTimeOut();
    Settle();
    EXPECT_TRUE(m_second->EventEnable());
    EXPECT_EQ(m_second->GetInterval(), -1);
    EXPECT_EQ(LogRecords(4152), 1);
}

TEST_F(MultiAuthRemoteControllerTest, IgnoringTheLastPendingRequestLeavesItShownAsIgnored)
{
    m_first = Request(kDoor1);
    Settle();
    m_dialog->GetCancelBtn()->click();
    Settle();
    EXPECT_EQ(Text("m_pLabelExpireTime"), QStringLiteral("Ignored"));
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 1"));
    EXPECT_FALSE(m_dialog->GetConfirmBtn()->isEnabled());
    EXPECT_FALSE(m_dialog->GetCancelBtn()->isEnabled());
    m_dialog->OnIgnore();
    Settle();
    EXPECT_EQ(LogRecords(4151), 1) << "one record per outcome";
}

TEST_F(MultiAuthRemoteControllerTest, OpeningTheDoorSendsTheCommandAndMovesOnWrappingRound)
{
    TwoRequests();
    Button("pNextBtn")->click();
    Journal::Clear();
    m_dialog->GetConfirmBtn()->click();
    const std::vector<ZeboSim::ControlCall> calls = ZeboSim::ControlCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].strTarget, kHost);
    EXPECT_TRUE(calls[0].bTerminated);
    EXPECT_EQ(calls[0].iObjectNo, 2);
    EXPECT_EQ(calls[0].iControlType, 1);
    EXPECT_EQ(calls[0].iCommand, 2);
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().kind, VistrelSim::NoticeKind::Notice);
    EXPECT_EQ(notices.back().text, QStringLiteral("open the door successful"));
    Settle();
    EXPECT_EQ(Text("m_pLabelPage"), QStringLiteral("1/2")) << "the next pending request, from the start";
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 1"));
    EXPECT_EQ(LogRecords(4150), 1);

    Button("pNextBtn")->click();
    EXPECT_EQ(Text("m_pLabelExpireTime"), QStringLiteral("Processed"));
    EXPECT_EQ(Style("m_pLabelExpireTime"), QStringLiteral("color: rgb(0, 170, 0);"));
    m_dialog->OnOpenDoor();
    EXPECT_EQ(ZeboSim::ControlCalls().size(), 1u) << "nothing for a request decided already";
}

TEST_F(MultiAuthRemoteControllerTest, AFailedDoorCommandTellsTheErrorAndLeavesTheRequestOpen)
{
    m_first = Request(kDoor1);
    Settle();
    ZeboSim::SetControlResult(12, 1, 7);
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    Journal::Clear();
    m_dialog->GetConfirmBtn()->click();
    Settle();
    EXPECT_EQ(ZeboSim::ControlCalls().size(), 1u);
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices.back().text, QStringLiteral("Failed to open the door"));
    EXPECT_TRUE(m_first->EventEnable());
    EXPECT_TRUE(m_dialog->GetConfirmBtn()->isEnabled());
    EXPECT_TRUE(m_dialog->GetCancelBtn()->isEnabled());
    EXPECT_EQ(LogRecords(4150), 0);
}

TEST_F(MultiAuthRemoteControllerTest, WithoutTheDoorRightNothingIsSentOrLogged)
{
    LoginAs("op");
    m_first = Request(kDoor1);
    Settle();
    Journal::Clear();
    m_dialog->GetConfirmBtn()->click();
    Settle();
    EXPECT_TRUE(ZeboSim::ControlCalls().empty());
    EXPECT_TRUE(m_first->EventEnable());
    EXPECT_EQ(LogRecords(4150), 0);
    bool asked = false;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        asked = asked || (entry.name == "CheckRight" && entry.args == "412, 8, 1");
    }
    EXPECT_TRUE(asked) << "the door-operate sub-right of the access-control right, telling the operator";
}

TEST_F(MultiAuthRemoteControllerTest, TheGatewayTargetKeepsItsTerminatingZero)
{
    const std::string longHost(300, 'h');
    m_norv.AddDevice(longHost, 9);
    m_norv.AddDoor(longHost, "door-long", 4);
    m_first = Request("door-long");
    Settle();
    m_dialog->OnOpenDoor();
    const std::vector<ZeboSim::ControlCall> calls = ZeboSim::ControlCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].strTarget, longHost.substr(0, 255));
    EXPECT_TRUE(calls[0].bTerminated);
}

TEST_F(MultiAuthRemoteControllerTest, ClosingAsksOnlyWithPendingRequestsAndIgnoresEachOnConfirmation)
{
    TwoRequests();
    m_dialog->show();
    Journal::Clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    m_dialog->GetCloseBtn()->click();
    Settle();
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question)[0].text,
              QStringLiteral("The events not be processed will be ignored, continue?"));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Events()->GetEventCount(), 2);
    EXPECT_TRUE(m_first->EventEnable());
    EXPECT_EQ(LogRecords(4151), 0);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_dialog->GetCloseBtn()->click();
    Settle();
    ExpectBothIgnoredAndGone();
    EXPECT_EQ(Text("m_pLabelPage"), QStringLiteral("0/0"));
    EXPECT_FALSE(Button("pNextBtn")->isEnabled());
    EXPECT_FALSE(Button("pPreviousBtn")->isEnabled());
    EXPECT_FALSE(m_dialog->findChild<QTimer*>()->isActive());

    // Nothing pending: no question.
    const EventPtr decided = Request(kDoor1);
    decided->SetProcessResult(Tessel::EVENT_IGNORED);
    Settle();
    m_dialog->show();
    m_dialog->GetCloseBtn()->click();
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 2u);
    EXPECT_EQ(Events()->GetEventCount(), 0);
    EXPECT_FALSE(m_dialog->isVisible());
}
TEST_F(MultiAuthRemoteControllerTest, EscapeAndTheWindowsCloseAskAsTheCloseButtonDoes)
{
    // Leaving the dialog by the keyboard or the window manager must not hide pending requests undecided.
    const struct
    {
        const char* name;
        std::function<void(CMultiAuthRemoteController&)> close;
    } ways[] = {
        {"Escape",
         [](CMultiAuthRemoteController& dialog)
         {
             EXPECT_TRUE(WaitForTheGuard(dialog));
             QTest::keyClick(&dialog, Qt::Key_Escape);
         }},
        {"window close", [](CMultiAuthRemoteController& dialog) { dialog.close(); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        TwoRequests();
        m_dialog->show();
        Journal::Clear();
        const std::size_t asked = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size();
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
        way.close(*m_dialog);
        Settle();
        ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), asked + 1);
        EXPECT_TRUE(m_dialog->isVisible()) << "declined: the requests stay in sight";
        EXPECT_TRUE(m_first->EventEnable());
        EXPECT_EQ(Events()->GetEventCount(), 2);

        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        way.close(*m_dialog);
        Settle();
        ExpectBothIgnoredAndGone();
        EXPECT_FALSE(m_dialog->findChild<QTimer*>()->isActive());
    }
}

TEST_F(MultiAuthRemoteControllerTest, AnEarlierRequestRemovedMovesTheShownOneUpThePages)
{
    TwoRequests();
    Button("pNextBtn")->click();
    ASSERT_EQ(Text("m_pLabelPage"), QStringLiteral("2/2"));

    Events()->RemoveEvent(m_first->GetEventGuid());
    Settle();
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 2"));
    EXPECT_EQ(Text("m_pLabelPage"), QStringLiteral("1/1"));
    EXPECT_FALSE(Button("pPreviousBtn")->isEnabled());
    EXPECT_FALSE(Button("pNextBtn")->isEnabled());
}

TEST_F(MultiAuthRemoteControllerTest, ADestroyedDialogHearsNothingMore)
{
    m_first = Request(kDoor1);
    Settle();
    m_dialog.reset();
    // A pass that still reached the dialog would touch freed memory, which the sanitizers report.
    m_first->SetProcessResult(Tessel::EVENT_IGNORED);
    m_second = Request(kDoor2);
    Settle();
    EXPECT_EQ(LogRecords(4151), 0);
}

// A press and release of the left button at the middle of a button, delivered through the window system, which
// gives no input to a window that a modal window blocks.
void ClickAtOnce(QWidget& button)
{
    QWidget* window = button.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button.mapTo(window, button.rect().center()));
}

// The click is the operator's, meant for the dialog: given once the dialog takes input.
void ClickThroughTheWindow(QWidget& button)
{
    EXPECT_TRUE(WaitForTheGuard(button));
    QWidget* window = button.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button.mapTo(window, button.rect().center()));
}

// A dialog the operator works in, modal as the client's dialogs are.
std::unique_ptr<QDialog> OperatorsDialog()
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(640, 480);
    dialog->show();
    return dialog;
}

// Requests that come while the operator works in a modal dialog are shown over it and take input there; once that
// dialog ends the door dialog is back with its own parent, still showing. A modal dialog that opens while a request
// waits gets the door dialog over it too, and the door dialog outlives the dialogs it was shown over.
TEST_F(MultiAuthRemoteControllerTest, RequestsDuringAModalDialogShowOverItAndTakeInput)
{
    std::unique_ptr<QDialog> working = OperatorsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(working.get()));
    TwoRequests();
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    EXPECT_EQ(QApplication::activeModalWidget(), working.get()) << "the operator's dialog stays modal";

    ClickThroughTheWindow(*m_dialog->GetCancelBtn());
    EXPECT_EQ(m_first->GetEventProcessResult(), Tessel::EVENT_IGNORED) << "Ignore takes the click";
    Settle();
    EXPECT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 2"));

    working->hide();
    ASSERT_TRUE(WaitFor([&] { return m_dialog->isVisible() && m_dialog->parentWidget() == nullptr; }));
    working.reset();

    std::unique_ptr<QDialog> later = OperatorsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(later.get()));
    ASSERT_TRUE(WaitFor([&] { return m_dialog->isVisible() && m_dialog->parentWidget() == later.get(); }))
        << "the waiting request goes over the dialog opened after it";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    ClickThroughTheWindow(*m_dialog->GetConfirmBtn());
    EXPECT_EQ(m_second->GetEventProcessResult(), Tessel::EVENT_PROCESSED) << "Open Door takes the click";
    EXPECT_EQ(ZeboSim::ControlCalls().size(), 1u);
    later.reset();
    EXPECT_EQ(m_dialog->parentWidget(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return m_dialog->isVisible(); }));
}

// The dialog stays over every window, also with nothing left to decide: a modal dialog opened while it shows a
// decided request takes it over itself, where its close button, not covered and not blocked, closes it.
TEST_F(MultiAuthRemoteControllerTest, ADecidedRequestGoesOverAModalDialogOpenedLaterAndCloses)
{
    m_first = Request(kDoor1);
    Settle();
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    ClickThroughTheWindow(*m_dialog->GetCancelBtn());
    Settle();
    ASSERT_EQ(Text("m_pLabelExpireTime"), QStringLiteral("Ignored"));

    std::unique_ptr<QDialog> later = OperatorsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(later.get()));
    ASSERT_TRUE(WaitFor([&] { return m_dialog->isVisible() && m_dialog->parentWidget() == later.get(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    ClickThroughTheWindow(*m_dialog->GetCloseBtn());
    EXPECT_FALSE(m_dialog->isVisible()) << "the close button takes the click";
    EXPECT_EQ(Events()->GetEventCount(), 0);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
}

// A request over a small question of the operator's (as the help-call window's close question): the door dialog
// goes over it but leaves its buttons free, so that a click meant for its OK does not land on "Open Door".
TEST_F(MultiAuthRemoteControllerTest, OverASmallDialogItLeavesThatDialogsButtonsFree)
{
    QDialog question;
    question.setWindowModality(Qt::ApplicationModal);
    question.setGeometry(220, 220, 360, 160);
    auto* ok = new QPushButton(QStringLiteral("OK"), &question);
    ok->setGeometry(190, 120, 76, 28);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    m_first = Request(kDoor1);
    Settle();
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    ASSERT_EQ(m_dialog->parentWidget(), &question);
    const QRect door = m_dialog->frameGeometry();
    EXPECT_FALSE(door.intersects(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()))) << "OK stays free";
    EXPECT_TRUE(door.intersects(question.frameGeometry())) << "over the question, where the operator looks";
}

// The dialog's own question, asked when it closes with requests pending, is modal over it: the door dialog stays
// where it is under its question, and the operator answers it.
TEST_F(MultiAuthRemoteControllerTest, ItsOwnCloseQuestionLeavesItInPlaceAndIsAnswered)
{
    TwoRequests();
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    int rounds = 0;
    bool stayed = true;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& question)
        {
            // Shown as its modal run shows it, then given the event loop for a while before the answer.
            question.setWindowModality(Qt::ApplicationModal);
            question.show();
            for (; rounds < 50; ++rounds)
            {
                QCoreApplication::processEvents();
                stayed = stayed && m_dialog->parentWidget() == nullptr && question.isVisible();
            }
            question.reject();
        });
    m_dialog->GetCloseBtn()->click();
    Settle();
    EXPECT_EQ(rounds, 50);
    EXPECT_TRUE(stayed) << "the door dialog moved under its own question";
    EXPECT_EQ(m_dialog->parentWidget(), nullptr);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Events()->GetValidEventCount(), 2) << "the question was not confirmed";
}

// During the lock nothing but the unlock acts: a request shows, the lock's window keeps the input and stays the
// modal one, and neither the door dialog's buttons nor its close decide anything.
TEST_F(MultiAuthRemoteControllerTest, DuringTheLockARequestShowsAndNothingDecidesIt)
{
    std::unique_ptr<QDialog> lock = OperatorsDialog();
    auto* manager = OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
    manager->SetLockState(Tessel::SoftWare::Locked);
    CScopeGuard unlock([manager] { manager->SetLockState(Tessel::SoftWare::UnLocked); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lock.get()));
    TwoRequests();
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    EXPECT_EQ(QApplication::activeModalWidget(), lock.get());

    ClickThroughTheWindow(*m_dialog->GetConfirmBtn());
    m_dialog->GetConfirmBtn()->click();
    m_dialog->GetCancelBtn()->click();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    m_dialog->GetCloseBtn()->click();
    Settle();
    EXPECT_TRUE(ZeboSim::ControlCalls().empty());
    EXPECT_TRUE(m_first->EventEnable());
    EXPECT_TRUE(m_second->EventEnable());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Text("m_pLabelExpireTime"), Countdown(m_first));

    unlock.Undo();
    lock->hide();
    ClickThroughTheWindow(*m_dialog->GetCancelBtn());
    EXPECT_EQ(m_first->GetEventProcessResult(), Tessel::EVENT_IGNORED) << "after the lock the request is decided";
}

// A request that comes while the operator works in another window: it shows without taking the keyboard from that
// window, and a click or key aimed at what was there before it showed decides nothing. A moment later the same
// click opens the door. The next request, which then takes the first one's place under the pointer, is guarded the
// same way: the second click of a double click opens no other door.
TEST_F(MultiAuthRemoteControllerTest, ARequestTakesNoClickOrKeyAimedBeforeItShowedAndLeavesTheFocus)
{
    QWidget working;
    working.resize(640, 480);
    working.show();
    working.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }));
    TwoRequests();
    m_dialog->show();
    EXPECT_TRUE(m_dialog->testAttribute(Qt::WA_ShowWithoutActivating)) << "the window in use keeps the keyboard";
    EXPECT_TRUE(m_dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "over the client's other windows";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    // The platform here activates every window it shows, as a window manager may for one over the focused window.
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }))
        << "the keyboard goes back to the window in use";
    QPushButton* open = m_dialog->GetConfirmBtn();
    QPushButton* ignore = m_dialog->GetCancelBtn();
    ClickAtOnce(*open);
    ClickAtOnce(*ignore);
    for (QPushButton* button : {open, ignore})
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
    }
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(ZeboSim::ControlCalls().empty()) << "no door opened";
    EXPECT_TRUE(m_first->EventEnable()) << "nor the request ignored";
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty()) << "nor closing asked";
    EXPECT_TRUE(m_dialog->isVisible());

    ClickThroughTheWindow(*open);
    EXPECT_EQ(ZeboSim::ControlCalls().size(), 1u) << "a moment later the click opens the door";
    Settle();
    ASSERT_EQ(Text("m_pLabelDoorName"), QStringLiteral("Door 2"));
    ClickAtOnce(*open);
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Space);
    Settle();
    EXPECT_EQ(ZeboSim::ControlCalls().size(), 1u);
    EXPECT_TRUE(m_second->EventEnable());
    ClickThroughTheWindow(*ignore);
    EXPECT_EQ(m_second->GetEventProcessResult(), Tessel::EVENT_IGNORED);
}
} // namespace
} // namespace tessel::test
