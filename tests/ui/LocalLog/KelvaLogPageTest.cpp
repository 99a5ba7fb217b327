// The recorder edition's log page and log file viewer, offscreen, over a real user store and log store and the
// simulated recorder.
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/LocalLog/KelvaLogWidget.h"
#include "ui/LocalLog/LoadKelvaLogFile.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "ui_CKelvaLogWidget.h"
#include "ui_CLoadKelvaLogFileUi.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/Wait.h"
#include "tests/ui/UserManage/StoreDelegate.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gmock/gmock.h>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;

const char kAddress[] = "192.0.2.11";

CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

// The journal keeps the arguments of a call as one string, with the log type up to the first
// comma: "1300,..." counts for 1300. The count covers what was written since SetUp cleared the
// journal as its last step, so it grows over a test.
int WrittenLogs(int type)
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog" && std::stoi(entry.args.substr(0, entry.args.find(','))) == type)
        {
            ++count;
        }
    }
    return count;
}

// Gives the notices since SetUp in the order shown; the tests remove none in between, so a later
// check has to list the earlier ones too.
std::vector<QString> NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}

// Brings up the whole chain that the page needs: tables, managers, controller, three users and a
// logged-in simulated recorder. TearDown ends the controller and the managers in the reverse
// order, and the tests build their widgets as locals, so these are gone before it runs.
class KelvaLogPageTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        StartNotifyLoop();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&m_system, nullptr,
                                                                                              nullptr, nullptr);
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        ASSERT_NE(Users()->CreateUser("root", test::Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(Users()->CreateUser("admin", test::Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(Users()->CreateUser("op", test::Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        // The tests start as admin; the one about rights logs in as op itself.
        ASSERT_TRUE(Users()->UserLogin("admin", test::Digest("Admin#2024")));
        DaxoSim::Reset();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device device;
        device.address = kAddress;
        device.userName = "admin";
        device.password = "Device.Test-1";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_iLogin = DAXO_Login_V30(kAddress, 8000, "admin", "Device.Test-1", &info);
        ASSERT_GE(m_iLogin, 0);
        m_base = Tamber::TimeUtil::LocalFields2TimeT(2024, 3, 1, 10, 0, 0);
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
        // Cleared last, so that whatever the steps above wrote does not count in WrittenLogs.
        Journal::Clear();
    }
    void TearDown() override
    {
        DaxoSim::Reset();
        OxelGUIToolkitSim::Reset();
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }
    // Gives the recorder `count` logs from m_base on, for the same address and port as the login
    // in SetUp. A range of zero length at m_base holds just the first of them; one of 100 seconds
    // holds all three that the range test sets.
    void SetLogs(unsigned int count)
    {
        DaxoSim::LogRule rule;
        rule.count = count;
        rule.first = m_base;
        rule.ipv4 = "192.0.2.50";
        rule.netUser = "admin";
        DaxoSim::DeviceLogs logs;
        logs.rules[DaxoSim::LogKind::FirstPass] = {rule};
        DaxoSim::SetDeviceLogs(kAddress, 8000, logs);
    }
    void SetRange(CKelvaLogWidget& page, time_t from, time_t to) const
    {
        page.m_pUi->pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(from));
        page.m_pUi->pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(to));
    }
    static int Rows(CKelvaLogWidget& page) { return page.m_pUi->pMutiPageWidget->GetTreeView()->TopLevelItemCount(); }
    static int Rows(LoadKelvaLogFile& viewer)
    {
        return viewer.m_pUi->pMutiPageWidget->GetTreeView()->TopLevelItemCount();
    }
    static QAbstractItemModel* Shown(LoadKelvaLogFile& viewer)
    {
        return viewer.m_pUi->pMutiPageWidget->GetTreeView()->GetBackupModel();
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The file is closed when the object goes, so the viewer reads it complete. A failed open ends
    // this helper only, not the test that called it.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Plays the two events of a drag in the order Qt sends them. Both are handled inside
    // sendEvent, so the tests can look at the viewer as soon as this returns, and the mime data on
    // the stack lives long enough. Qt marks a new drag event as ignored, so the check proves that
    // the widget took it.
    static void Drop(QWidget& target, const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
        {
            urls << QUrl::fromLocalFile(path);
        }
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }

    test::CStoreSystemManager m_system;
    QTemporaryDir m_dir;
    int m_iLogin = -1;
    time_t m_base = 0;
};

TEST_F(KelvaLogPageTest, TheRangeRunsUpToThirtyDaysLessASecond)
{
    SetLogs(3);
    // A log from the local store, five seconds into the device logs' range, which makes the last
    // search of this test find four rows instead of three.
    ASSERT_TRUE(OperationLogSession::Begin());
    OperationLogStruct entry;
    entry.Type = static_cast<OperationLogStruct::LogType>(1300);
    entry.OccurTime = m_base + 5;
    entry.UserName = "admin";
    OperationLogSession::Insert(entry);
    ASSERT_TRUE(OperationLogSession::Commit());
    CKelvaLogWidget page(nullptr);
    EXPECT_EQ(page.GetTitle(), "Log Search");
    EXPECT_EQ(page.size(), QSize(800, 600));
    EXPECT_TRUE(page.m_pUi->pSearchWidget->isEnabled());
    page.SetLoginID(m_iLogin);
    EXPECT_EQ(page.m_pUi->pStartTime->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    EXPECT_EQ(page.m_pUi->pEndTime->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    struct Case
    {
        time_t length;
        bool searched;
    };
    int searches = 0;
    // Thirty days are 30 * 86400 = 2592000 seconds, so 2591999 is the longest range taken and
    // 2592000 the shortest refused. A range that ends before it starts is refused, one of a single
    // moment is searched. An accepted search writes one log of type 1300, so the count runs 1, 1,
    // 1, 2.
    for (const Case& item : {Case{2591999, true}, Case{2592000, false}, Case{-1, false}, Case{0, true}})
    {
        SetRange(page, m_base, m_base + item.length);
        page.m_pUi->pSearchBtn->click();
        searches += item.searched ? 1 : 0;
        EXPECT_EQ(WrittenLogs(1300), searches) << item.length;
    }
    EXPECT_THAT(NoticeTexts(), ElementsAre("Only support the log query within one month period.",
                                           "The start time should be earlier than  end time."));
    // The last search (one second) found the first device log only; the list was emptied before it.
    EXPECT_EQ(Rows(page), 1);
    SetRange(page, m_base, m_base + 100);
    // The last search's thread may still be ending when the click comes, and the page takes no search while it
    // runs: the click is made again until a search takes. The rows come back from the search thread.
    EXPECT_TRUE(tessel::test::WaitFor(
        [&]
        {
            // Clicks only while the rows are not there yet: three from the recorder and the one
            // inserted above. Once they are, a further click would empty the list again.
            if (Rows(page) != 4)
            {
                page.m_pUi->pSearchBtn->click();
            }
            return Rows(page) == 4;
        }))
        << Rows(page);
}

TEST_F(KelvaLogPageTest, WithoutTheRightBothPanelsAreDisabled)
{
    // The user changes before the page is built, and nothing more is called on it: building it has
    // to be enough to disable both panels.
    ASSERT_TRUE(Users()->UserLogin("op", test::Digest("Oper#2024")));
    CKelvaLogWidget page(nullptr);
    EXPECT_FALSE(page.m_pUi->pSearchWidget->isEnabled());
    EXPECT_FALSE(page.m_pUi->pLogWidget->isEnabled());
}

TEST_F(KelvaLogPageTest, ASearchClickWhileOneRunsDoesNothing)
{
    // Many logs make the search last long enough for the wait dialog to show, which is when the
    // second request is made.
    SetLogs(12000);
    CKelvaLogWidget page(nullptr);
    page.SetLoginID(m_iLogin);
    SetRange(page, m_base, m_base + 100000);
    bool clicked = false;
    QTimer poll;
    // The click below does not return until the rows are in, so the second request has to come
    // from a timer that fires in the event loop inside it.
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* chase = page.findChild<OxelGUIToolkit::CChaseDialog*>();
                         if (chase != nullptr && chase->isVisible() && !clicked)
                         {
                             // Set before the call, so that a timeout during it cannot ask a third
                             // time.
                             clicked = true;
                             page.OnSearchLog();
                         }
                     });
    poll.start(1);
    page.m_pUi->pSearchBtn->click();
    poll.stop();
    EXPECT_TRUE(clicked);
    // One log entry for two requests shows that the second was dropped before it was logged.
    EXPECT_EQ(WrittenLogs(1300), 1);
    EXPECT_EQ(Rows(page), 12000);
}

TEST_F(KelvaLogPageTest, BackupsNameTheirFileAndAreLoggedWhateverTheOutcome)
{
    SetLogs(2);
    CKelvaLogWidget page(nullptr);
    page.SetLoginID(m_iLogin);
    page.OnBackupBtnClicked();
    EXPECT_THAT(NoticeTexts(), ElementsAre("No log to backup."));
    SetRange(page, m_base, m_base + 100);
    page.m_pUi->pSearchBtn->click();
    ASSERT_EQ(Rows(page), 2);
    struct Case
    {
        const char* typed;
        const char* written;
    };
    // A name that already holds ".xml" in lower case is kept, even with more behind it as in
    // "a.xml.bak"; to the others ".xml" is added. The match heeds case, so "a.XML" becomes
    // "a.XML.xml".
    for (const Case& item : {Case{"a", "a.xml"}, Case{"a.XML", "a.XML.xml"}, Case{"a.xml.bak", "a.xml.bak"}})
    {
        page.OnBackUp(Path(item.typed));
        EXPECT_TRUE(QFile::exists(Path(item.written))) << item.typed;
    }
    // The directory "absent" was never made, so the file cannot be opened.
    page.OnBackUp(Path("absent/b"));
    EXPECT_EQ(WrittenLogs(1400), 4);
    // A write that fails at once can end before the wait dialog would open: its notice comes by the event loop.
    EXPECT_TRUE(test::WaitFor([] { return NoticeTexts().size() == 5; }));
    EXPECT_THAT(NoticeTexts(), ElementsAre("No log to backup.", "Backup successful.", "Backup successful.",
                                           "Backup successful.", "Open file failed!"));

    // The viewer reads the backup back, and a second file adds its rows.
    LoadKelvaLogFile viewer(nullptr);
    EXPECT_EQ(viewer.GetTitle(), "Log File");
    EXPECT_EQ(viewer.m_pUi->pCBox->GetFilter(), "Log Files (*.xml)");
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "");
    // Each file holds the two rows backed up, so both together give four. Dropped at once they
    // leave one entry in the chooser, the path of the last file.
    Drop(viewer, {Path("a.xml"), Path("a.XML.xml")});
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Remote Log");
    EXPECT_EQ(viewer.m_pUi->pCBox->count(), 1);
    EXPECT_EQ(viewer.m_pUi->pCBox->currentText(), Path("a.XML.xml"));
    ASSERT_EQ(Rows(viewer), 4);
    QAbstractItemModel* rows = Shown(viewer);
    // The values set in SetLogs come back after the way through the file: the network user in
    // column 3 and the address in column 5.
    EXPECT_EQ(rows->index(0, 3).data().toString(), "admin");
    EXPECT_EQ(rows->index(0, 5).data().toString(), "192.0.2.50");
    // The writer keeps the description under "Description", which the viewer does not read.
    EXPECT_EQ(rows->index(0, 7).data().toString(), "");
    // A row of a file names no local file: a click opens nothing.
    viewer.OnClickAction(rows->index(0, 8));
    EXPECT_EQ(NoticeTexts().size(), 5u);
    EXPECT_EQ(viewer.findChild<QWidget*>("CSnapShotDialog"), nullptr);
}

TEST_F(KelvaLogPageTest, TheViewerRefusesFilesWithoutTheKindListFirst)
{
    // Here LogTypes stands inside RemoteLog, the reverse of good.xml below, so its entry must not
    // show up as a row.
    Write(Path("late.xml"), "<?xml version=\"1.0\"?><RemoteLog><LogTypes><Logs><Log><MajorType>x</MajorType></Log>"
                            "</Logs></LogTypes></RemoteLog>");
    Write(Path("log.csv"), "Operation time,Major Type\n1,2\n");
    Write(Path("good.xml"), "<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs><Log><MajorType>Operation</MajorType>"
                            "<AlarmInName>Input 1</AlarmInName><Description>Said</Description></Log></Logs>"
                            "</RemoteLog></LogTypes>");
    LoadKelvaLogFile viewer(nullptr);
    Drop(viewer, {Path("late.xml")});
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Remote Log");
    Drop(viewer, {Path("log.csv")});
    EXPECT_EQ(Rows(viewer), 0);
    const auto warnings = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].title, "Error");
    // The refusal names the file, so the operator knows which of several dropped files it was.
    EXPECT_EQ(warnings[1].text, "Log File is not match!\n" + QDir::toNativeSeparators(Path("log.csv")) +
                                    " is not a device log exported by Log Search.");
    Drop(viewer, {Path("good.xml")});
    ASSERT_EQ(Rows(viewer), 1);
    EXPECT_EQ(Shown(viewer)->index(0, 1).data().toString(), "Operation");
    // Column 7 takes its text from AlarmInName; "Said" from the Description of the same entry must
    // not appear.
    EXPECT_EQ(Shown(viewer)->index(0, 7).data().toString(), "Input 1");
}
TEST_F(KelvaLogPageTest, ARefusedFileLeavesTheRowsAndThePathAsTheyWere)
{
    // One entry, used three times in good.xml and twice in second.xml, so a row count tells which
    // files were loaded and how often.
    const QByteArray log = "<Log><MajorType>Operation</MajorType><RemoteOperator>admin</RemoteOperator></Log>";
    Write(Path("good.xml"),
          "<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs>" + log + log + log + "</Logs></RemoteLog></LogTypes>");
    Write(Path("second.xml"),
          "<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs>" + log + log + "</Logs></RemoteLog></LogTypes>");
    Write(Path("log.csv"), "Operation time,Major Type\n1,2\n");
    // Starts like good.xml and breaks off inside an entry: it passes the check of the kind and
    // fails only in the parser.
    Write(Path("broken.xml"), "<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs><Log>");
    LoadKelvaLogFile viewer(nullptr);
    OxelGUIToolkit::CPathComboBox* chooser = viewer.m_pUi->pCBox;
    chooser->SetPath(Path("good.xml"));
    ASSERT_EQ(Rows(viewer), 3);

    struct Case
    {
        const char* file;
        const char* reason;
    };
    // Not a device log file, one that cannot be read, and one that matches but cannot be parsed: each is told,
    // with the file's name.
    for (const Case& item :
         {Case{"log.csv", " is not a device log exported by Log Search."}, Case{"absent.xml", " cannot be read."},
          Case{"broken.xml", " is damaged or cut short: none of its entries could be read."}})
    {
        SCOPED_TRACE(item.file);
        // The messages pile up over the cases, so only the growth belongs to this one.
        const std::size_t before = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).size();
        chooser->SetPath(Path(item.file));
        const auto warnings = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
        ASSERT_EQ(warnings.size() - before, 1u);
        EXPECT_EQ(warnings.back().title, "Error");
        EXPECT_TRUE(warnings.back().text.endsWith(QDir::toNativeSeparators(Path(item.file)) + item.reason))
            << warnings.back().text.toStdString();
        EXPECT_EQ(Rows(viewer), 3);
        // The refused path may be replaced by the old one only later, from the event loop, so this
        // waits for it.
        EXPECT_TRUE(test::WaitFor([&] { return chooser->currentText() == Path("good.xml"); }))
            << chooser->currentText().toStdString();
        EXPECT_EQ(chooser->count(), 1);
        // Counted again after the path went back: if putting it back loaded good.xml once more,
        // there would be six rows.
        EXPECT_EQ(Rows(viewer), 3);
    }
    // Another backup adds its rows once, and the one before stays offered.
    chooser->SetPath(Path("second.xml"));
    EXPECT_EQ(Rows(viewer), 5);
    EXPECT_EQ(chooser->currentText(), Path("second.xml"));
    EXPECT_EQ(chooser->count(), 2);
}

TEST_F(KelvaLogPageTest, ThePageAndTheViewerListsAreReadOnly)
{
    CKelvaLogWidget page(nullptr);
    LoadKelvaLogFile viewer(nullptr);
    // With no trigger set, neither a double click nor a key opens an editor on a log cell.
    EXPECT_EQ(page.m_pUi->pMutiPageWidget->GetTreeView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(viewer.m_pUi->pMutiPageWidget->GetTreeView()->editTriggers(), QAbstractItemView::NoEditTriggers);
}
} // namespace
