// Notices of the UI data controller: what each operation shows and announces.

#include "tests/support/AppFolderTest.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SimHooks.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/Sim.h>

#include <QtCore/QThread>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <thread>
#include <vector>

namespace
{
using Vistrel::CInformationMgr;
using VistrelSim::NoticeKind;

// Records a signal's emissions for as long as it lives.
class CRecorder
{
public:
    // The direct connection runs the record inside the emission, on the emitting thread. The
    // worker thread test depends on that to learn which thread emitted.
    template <class Signal, class F>
    CRecorder(CInformationMgr* sender, Signal signal, F record)
        : m_connection(QObject::connect(sender, signal, sender, record, Qt::DirectConnection))
    {
    }
    // The records write to locals of the test, while the fixture never destroys the manager.
    // Declare a recorder after the variables it captures, so that it disconnects before they go.
    ~CRecorder() { QObject::disconnect(m_connection); }

private:
    QMetaObject::Connection m_connection;
};

class InformationMgrTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        // Borrowed from the singleton holder and not deleted in TearDown, so connections and state
        // on it can outlast a test.
        m_pMgr = OxelGUIToolkit::CUiSingleton<CInformationMgr>::Instance();
    }
    void TearDown() override
    {
        // Notices may still be on screen when a test ends; left there, they would add to the
        // window counts of the next one.
        for (OxelGUIToolkit::CInformationDlg* notice : OxelGUIToolkit::CInformationDlg::VisibleNotices())
        {
            delete notice;
        }
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        CAppFolderTest::TearDown();
    }

    CInformationMgr* m_pMgr = nullptr;
};

TEST_F(InformationMgrTest, EachOperationShowsAndAnnouncesWhatItShould)
{
    QWidget page;
    std::vector<QString> events;
    std::vector<std::pair<QString, QWidget*>> snapshots;
    CRecorder eventRecorder(m_pMgr, &CInformationMgr::SignalShowEventInfo,
                            [&events](const QString& text) { events.push_back(text); });
    CRecorder snapshotRecorder(m_pMgr, &CInformationMgr::SignalShowSnapshotAtScreenRightBottom,
                               [&snapshots](const QString& path, QWidget* parent)
                               { snapshots.emplace_back(path, parent); });
    // Set before the first modal message, so that each box is answered without a user and the call
    // returns.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);

    m_pMgr->ShowInformationAtScreenRightBottom("Save successful.", &page, false, false, false);
    EXPECT_TRUE(events.empty());
    // Windows stay up throughout the test, so the counts add up: 1 here, 2 after the notice with
    // event, still 2 after the event alone, and 3 with the snapshot.
    EXPECT_EQ(VistrelSim::NoticeWindowsOnScreen(), 1);

    m_pMgr->ShowInfoAtRightBottomANDAddEvent("Delete preset failed: P1", &page);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "Delete preset failed: P1");
    EXPECT_EQ(VistrelSim::NoticeWindowsOnScreen(), 2);

    m_pMgr->ShowEventInformation("Gate set time success.");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "Gate set time success.");
    EXPECT_EQ(VistrelSim::NoticeWindowsOnScreen(), 2);

    const std::string picture = PathOf("shot.png");
    // A real picture is written, so the snapshot notice has a file to load.
    QPixmap pixels(64, 36);
    pixels.fill(Qt::darkGreen);
    ASSERT_TRUE(pixels.save(QString::fromStdString(picture)));
    m_pMgr->ShowSnapshotAtScreenRightBottom(QString::fromStdString(picture), &page);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].first, QString::fromStdString(picture));
    EXPECT_EQ(snapshots[0].second, &page);
    EXPECT_EQ(VistrelSim::NoticeWindowsOnScreen(), 3);

    m_pMgr->ShowLastErrorInfo("Device offline.", "Gate", "Failed to search file.", &page);
    m_pMgr->ShowLastErrorInfo("Device offline.", "", "", &page);
    m_pMgr->ShowMessageInfo("Information", "Exported.", &page);

    const auto notices = VistrelSim::Notices();
    // One record for each of the seven calls, in call order; the indexes below follow from that.
    ASSERT_EQ(notices.size(), 7u);
    EXPECT_EQ(notices[0].kind, NoticeKind::Notice);
    EXPECT_EQ(notices[1].kind, NoticeKind::NoticeAndEvent);
    EXPECT_EQ(notices[2].kind, NoticeKind::Event);
    EXPECT_EQ(notices[3].kind, NoticeKind::Snapshot);
    // ShowLastErrorInfo takes the detail first, then the title, then the text, which is easy to
    // mix up as all three are strings.
    EXPECT_EQ(notices[4].kind, NoticeKind::LastError);
    EXPECT_EQ(notices[4].title, "Gate");
    EXPECT_EQ(notices[4].text, "Failed to search file.");
    EXPECT_EQ(notices[4].detail, "Device offline.");
    EXPECT_EQ(notices[6].kind, NoticeKind::Message);

    // The modal messages went through the toolkit's message box.
    const auto messages = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    // Two last errors and one message; the notices and the event opened no box.
    ASSERT_EQ(messages.size(), 3u);
    // The box joins the parts as "title: text", a line break, then the detail. With title and text
    // empty only the detail is left, with no stray colon or blank line.
    EXPECT_EQ(messages[0].text, "Gate: Failed to search file.\nDevice offline.");
    EXPECT_EQ(messages[1].text, "Device offline.");
    EXPECT_EQ(messages[2].title, "Information");
    EXPECT_EQ(messages[2].text, "Exported.");
}

TEST_F(InformationMgrTest, ARefusalNoticeReplacesTheOneStillOnScreen)
{
    m_pMgr->ShowInformationAtScreenRightBottom("Save successful.", nullptr, false, false, false);
    // Three refusals in a row must leave one window, each replacing the one before, while the
    // unrelated "Save successful." stays.
    for (int i = 0; i < 3; ++i)
    {
        m_pMgr->ShowInformationAtScreenRightBottom(CInformationMgr::NoPermissionText(), nullptr, false, false, false);
    }
    const auto visible = OxelGUIToolkit::CInformationDlg::VisibleNotices();
    // The list runs from the oldest window to the newest, so the surviving refusal comes second.
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible[0]->GetText(), "Save successful.");
    EXPECT_EQ(visible[1]->GetText(), "No permission.");

    // Other texts still stack.
    m_pMgr->ShowInformationAtScreenRightBottom("Save successful.", nullptr, false, false, false);
    EXPECT_EQ(VistrelSim::NoticeWindowsOnScreen(), 3);
    // Replacing a window does not take back its record: 1 + 3 + 1 calls give 5 records but only 3
    // windows.
    EXPECT_EQ(VistrelSim::Notices().size(), 5u);
}

TEST_F(InformationMgrTest, NoticesShowMarkupAsText)
{
    // By default a QLabel guesses the format and would treat this text as rich text, with an image
    // to load. Names that come from outside must appear as typed.
    m_pMgr->ShowInformationAtScreenRightBottom("<img src=\"/etc/passwd\">Gate", nullptr, false, false, false);
    const auto visible = OxelGUIToolkit::CInformationDlg::VisibleNotices();
    ASSERT_EQ(visible.size(), 1);
    // All labels of the notice are checked, as the text could end up in whichever of them the
    // layout uses.
    for (QLabel* label : visible[0]->findChildren<QLabel*>())
    {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(visible[0]->GetText(), "<img src=\"/etc/passwd\">Gate");
}

TEST_F(InformationMgrTest, NoticesFromAWorkerThreadAppearOnTheGuiThread)
{
    QThread* gui = QThread::currentThread();
    std::vector<QThread*> emitters;
    CRecorder recorder(m_pMgr, &CInformationMgr::SignalShowEventInfo,
                       [&emitters](const QString&) { emitters.push_back(QThread::currentThread()); });
    std::thread worker([this]
                       { m_pMgr->ShowInfoAtRightBottomANDAddEvent("Failed to connect to the device.", nullptr); });
    // The GUI thread is blocked here, so the call must hand its work over and return. If it waited
    // for the GUI thread, neither thread could go on.
    worker.join();
    // The handed over notice appears only once the GUI thread handles its events, which happens
    // during this wait.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return emitters.size() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(emitters[0], gui);
    EXPECT_EQ(VistrelSim::NoticeWindowsOnScreen(), 1);
}

// A running client announces events for as long as it runs: the records keep the newest only.
TEST_F(InformationMgrTest, TheRecordsOfALongRunKeepTheNewestTenThousand)
{
    for (int i = 0; i < 10005; ++i)
    {
        m_pMgr->ShowEventInformation(QString::number(i));
        // Fills the toolkit's record next to the manager's. They are separate lists, and each has
        // to drop its oldest entries by itself.
        OxelGUIToolkitSim::Hooks::Record(OxelGUIToolkitSim::Kind::ToolTip, QString(), QString::number(i));
    }
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 10000u);
    // 10005 entries numbered 0 to 10004 go in and 10000 are kept, so 0 to 4 are dropped and 5
    // becomes the oldest.
    EXPECT_EQ(notices.front().text, "5");
    EXPECT_EQ(notices.back().text, "10004");
    const std::vector<OxelGUIToolkitSim::Shown> shown = OxelGUIToolkitSim::ShownItems();
    ASSERT_EQ(shown.size(), 10000u);
    EXPECT_EQ(shown.front().text, "5");
    EXPECT_EQ(shown.back().text, "10004");
}
} // namespace
