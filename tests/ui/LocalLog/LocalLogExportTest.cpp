// The alarm log tool in both modes, offscreen, over a real user store and log store, a storage server of the
// simulated device library and a fake manager of the maker's devices.
#include "ui/LocalLog/LocalLogExport.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/InterfaceSet.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/LocalLog/ClientLog/FcLogSearchObject.h"
#include "ui/LocalLog/FCAlarmPictureWidget.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/LocalLog/DoubleClick.h"
#include "tests/ui/UserManage/StoreDelegate.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolPushButton.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the alarm log page in its two modes, searching the store and opening an exported file,
// and checks the resulting rows, notices, journal entries and written files. The fixture first
// builds the client around the page: tables, managers, the client facade, two users and a
// simulated storage server with pictures. Dialogs are answered in advance: a test queues an action
// and an answer, then calls the handler that opens the dialog. Results are read from the
// simulators' notice lists and from the model of filtered rows. Pages use singletons, so each page
// has to be gone before TearDown dismantles those.
CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

// Compares the first argument of each WriteLog entry, the text up to the first comma, with the
// type. The tests use 1300 to count searches and 1400 to count exports.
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

// Notices shown through the client facade. Those of the toolkit are kept in a separate list, so a
// test can check that a message came by one way and not by the other.
std::vector<QString> NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}

// Messages about opening files, ticking rows and picture downloads arrive here, while search and
// log export results appear in NoticeTexts. The list grows until the toolkit simulator is reset.
std::vector<QString> ToolkitNotices()
{
    std::vector<QString> texts;
    for (const auto& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// ASSERT needs a function that returns void, so a child that is not found is recorded as a failure
// and null is still returned to the caller.
template <class T> T* Child(QWidget& page, const char* name)
{
    T* child = page.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Encodes a picture of a single colour in memory. Because the colour is uniform, one pixel of a
// thumbnail is enough to tell which picture it was made from.
QByteArray Png(Qt::GlobalColor colour)
{
    QImage face(40, 30, QImage::Format_RGB32);
    face.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    return png;
}

class LocalLogExportTest : public test::CSystemTableTest
{
protected:
    // The order matters: the tables exist before the managers are initialised on them, and the
    // users are created before the admin logs in. The journal is cleared at the very end so that
    // tests count just their own entries.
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
        // The admin is kept because InsertAlarms writes its ID on each alarm and the search test
        // names it as the user to search for.
        ASSERT_NE(m_admin = Users()->CreateUser("admin", test::Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_TRUE(Users()->UserLogin("admin", test::Digest("Admin#2024")));

        DaxoSim::Reset();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device server;
        server.kind = DaxoSim::DeviceKind::StorageServer;
        server.address = "192.0.2.90";
        server.userName = "admin";
        server.password = "Storage.Test-1";
        DaxoSim::AddDevice(server);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30("192.0.2.90", 8000, "admin", "Storage.Test-1", &info);
        ASSERT_GE(login, 0);
        // "srv" carries a live login and "srv-offline" carries -1, a server that is known but not
        // logged in. A GUID in neither entry, such as "srv-unknown", gives the third case.
        m_manager.AddDevice("srv", login);
        m_manager.AddDevice("srv-offline", -1);
        AddRecorder("dome-a", "192.0.2.22");
        // dome-b and dome-c share one address on purpose; the address search is tested on which of
        // the two it picks.
        AddRecorder("dome-b", "192.0.2.33");
        AddRecorder("dome-c", "192.0.2.33");
        // The interface set is given the address of a fixture member, so TearDown has to set it
        // back to null before the fixture is destroyed.
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_manager);
        const QByteArray snap = Png(Qt::darkCyan);
        const QByteArray contrast = Png(Qt::darkRed);
        // Alarms refer to pictures by these URLs. An alarm with both joins them with "##", the
        // snapshot first.
        DaxoSim::AddPicture("pic://snap", std::vector<unsigned char>(snap.begin(), snap.end()));
        DaxoSim::AddPicture("pic://contrast", std::vector<unsigned char>(contrast.begin(), contrast.end()));
        // Dialogs for which a test has queued no answer are closed, so a handler that opens one
        // does not wait for a user.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
        Journal::Clear();
    }
    void TearDown() override
    {
        // The page goes first, while the managers, the facade and the simulators it works with are
        // still in place.
        m_pPage.reset();
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        DaxoSim::Reset();
        OxelGUIToolkitSim::Reset();
        // The facade has to be shut down before it is deleted, and it is deleted here so that the
        // next test starts with a new one.
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // The recorder has no login; the GUID and address are what the tests need, since alarms name
    // the device by GUID and the search form names it by address.
    void AddRecorder(const std::string& guid, const std::string& address)
    {
        auto device = m_manager.AddDevice(guid, -1);
        device->stRecord.strDeviceGUID = guid;
        device->stRecord.stDetail.stLoginParam.strAddress = address;
    }
    // Built from local calendar fields, so the alarm times read as 10:00 on 1 March 2024 in
    // whatever time zone the tests run.
    static time_t Base() { return Tamber::TimeUtil::LocalFields2TimeT(2024, 3, 1, 10, 0, 0); }
    // Face comparison alarms of the admin at Base() + i, device GUID and picture as given.
    void InsertAlarms(const std::vector<std::tuple<std::string, std::string, std::string>>& alarms,
                      unsigned int type = 100103)
    {
        ASSERT_TRUE(AlarmLogSession::Begin());
        // The ID sets everything that tells the rows apart: alarm 3 occurs at Base() + 3 and reads
        // "Similarity 83". Alarm 2 also gets ", known", which gives the keyword filter a match and
        // the CSV a comma inside a field. Numbering starts at 1 on each call, so a test calls this
        // once.
        unsigned int id = 1;
        for (const auto& [guid, url, server] : alarms)
        {
            AlarmLogStruct entry;
            entry.ID = id;
            entry.LogType = static_cast<Alarm::AlarmType>(type);
            entry.OccurTime = Base() + id;
            entry.DeviceGUID = guid;
            entry.DeviceName = "Square Dome";
            entry.DeviceCategory = Device::ENCODE_DEVICE;
            entry.ElementID = static_cast<int>(id);
            entry.UserName = "admin";
            entry.UserID = static_cast<int>(m_admin->GetID());
            entry.DetailInfo = "Similarity " + std::to_string(80 + id) + (id == 2 ? ", known" : "");
            entry.PictureUrl = url;
            entry.StorageServerGUID = server;
            AlarmLogSession::Insert(entry);
            ++id;
        }
        ASSERT_TRUE(AlarmLogSession::Commit());
    }
    static void SetRange(QWidget& page, const QDateTime& start, const QDateTime& stop)
    {
        Child<OxelGUIToolkit::CDateTimeEdit>(page, "m_pDateStartTime")->setDateTime(start);
        Child<OxelGUIToolkit::CDateTimeEdit>(page, "m_pDateStopTime")->setDateTime(stop);
    }
    // The range is 100 seconds long and covers the few alarms of an ordinary test. A test with
    // more alarms than that has to set its own range.
    static void SetSearchRange(QWidget& page)
    {
        SetRange(page, QDateTime::fromSecsSinceEpoch(Base()), QDateTime::fromSecsSinceEpoch(Base() + 100));
    }
    // click() runs the page's slot before it returns. The tests rely on that and read the rows
    // straight afterwards.
    static void Search(QWidget& page) { Child<QPushButton>(page, "m_pBtnSearch")->click(); }
    // The face-comparison alarms of the search range.
    static void SearchComparisons(QWidget& page)
    {
        SetSearchRange(page);
        // Entry 1 is the comparison type that InsertAlarms writes by default. With entry 0, Face
        // Capture, none of those alarms would be found.
        Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(1);
        Search(page);
    }
    static Tessel::CMutiPageWidgetEx* List(QWidget& page)
    {
        return Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget");
    }
    // Counts the rows of all pages, not those of the page on show: seven entries at two rows a
    // page still give 7.
    static int Rows(QWidget& page) { return List(page)->GetTreeView()->TopLevelItemCount(); }
    static QAbstractItemModel* Shown(QWidget& page) { return List(page)->GetTreeView()->GetBackupModel(); }
    // Column 0 holds the tick, 1 the picture, 2 the device IP, 3 the device name, 4 the time, 5
    // the type and 6 the detail.
    static QString Cell(QWidget& page, int row, int column, int role = Qt::DisplayRole)
    {
        return Shown(page)->index(row, column).data(role).toString();
    }
    // The shown row whose detail begins with the text.
    static int RowOf(QWidget& page, const QString& detail)
    {
        // Rows are found by their detail, so that the tests do not depend on the list's order. The
        // first match counts, and a prefix is enough: "Similarity 82" finds "Similarity 82,
        // known".
        for (int row = 0; row < Rows(page); ++row)
        {
            if (Cell(page, row, 6).startsWith(detail))
            {
                return row;
            }
        }
        ADD_FAILURE() << detail.toStdString();
        return -1;
    }
    static void Click(QWidget& page, int row, int column)
    {
        // The filtered rows of all pages: the page on show may hold a single row of this height.
        QAbstractItemModel* model = Shown(page);
        // The slot is called by its name as text. After a rename this still compiles, but the call
        // returns false and nothing is clicked.
        QMetaObject::invokeMethod(&page, "OnClickAction", Q_ARG(QModelIndex, model->index(row, column)));
    }
    static void Tick(QWidget& page, int row)
    {
        QAbstractItemModel* model = Shown(page);
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // Confirms the next file dialog with the path typed in.
    static void AnswerPath(const char* field, const QString& path)
    {
        // Action and answer are queued, so this must run before the handler that opens the dialog,
        // once for each dialog. The field name has to suit the dialog: "pCBox" for the file
        // chooser, "pBackcBox" for the backup dialog.
        OxelGUIToolkitSim::PushAction(
            [field, path](QDialog& dialog)
            {
                auto* combo = dialog.findChild<OxelGUIToolkit::CPathComboBox*>(field);
                ASSERT_NE(combo, nullptr);
                // The file chooser takes a chosen item, the backup dialog the typed text.
                combo->addItem(path);
                combo->setCurrentIndex(combo->count() - 1);
                combo->setEditText(path);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }
    // Opens the file and waits until the rows on show have their thumbnails.
    static void Open(Tessel::CLocalLogExport& page, const QString& path)
    {
        AnswerPath("pCBox", path);
        page.OnImportBtnClicked();
        WaitForThumbnails(page);
    }
    static void WaitForThumbnails(QWidget& page)
    {
        // The thumbnail loader is recognised by its "busy" property. For any other child the
        // property is an invalid QVariant, and the child is skipped.
        for (QObject* child : page.findChildren<QObject*>())
        {
            if (child->property("busy").isValid())
            {
                ASSERT_TRUE(test::WaitFor([child] { return !child->property("busy").toBool(); }));
            }
        }
    }
    // Pages of a few rows, whatever the window's height.
    static void SetRowsPerPage(QWidget& page, int rows)
    {
        // Adaptive sizing has to be off, or the height of the view would decide how many rows a
        // page takes.
        List(page)->GetTreeView()->SetAdaptive(false);
        List(page)->GetTreeView()->SetItemsPerPage(rows);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Runs an export handler over one ticked comparison row whose downloads the storage server holds back. Memory
    // runs short as soon as the handler's wait dialog shows with a download held; `warned` runs right after, and
    // `tick` on every look before. True when the warning closed the dialog at once, the download still held.
    bool WarnWhileTheExportWaits(
        const std::function<void(Tessel::CLocalLogExport&)>& handler, const std::function<void()>& warned,
        const std::function<void()>& tick = [] {})
    {
        CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        // The monitor is a singleton created for this run. The guard deletes it on every way out,
        // so that no memory state carries over to the next test.
        const test::CScopeGuard dropMonitor([monitor] { delete monitor; });
        InsertAlarms({{"dome-a", "pic://snap##pic://contrast", "srv"}});
        // Kept after the handler: the end of the work reaches it queued.
        m_pPage = std::make_unique<Tessel::CLocalLogExport>(nullptr, true);
        Tessel::CLocalLogExport& page = *m_pPage;
        SearchComparisons(page);
        if (Rows(page) != 1)
        {
            ADD_FAILURE() << Rows(page) << " rows found";
            return false;
        }
        Tick(page, 0);
        // Held before the handler starts, so that the downloads cannot finish before the warning.
        // The guard below lets them go again on every way out.
        DaxoSim::HoldPictures(true);
        const test::CScopeGuard release([] { DaxoSim::HoldPictures(false); });
        bool warning = false;
        bool closedWhileHeld = false;
        QTimer poll;
        // The handler does not return while its dialog waits, so a timer running in the dialog's
        // event loop is the way to act in the meantime. It fires every millisecond, and the flag
        // lets the warning go out just once.
        QObject::connect(&poll, &QTimer::timeout,
                         [&]
                         {
                             tick();
                             // Looked up again on every tick, because the dialog does not exist
                             // until the handler has created it.
                             auto* chase = page.findChild<OxelGUIToolkit::CChaseDialog*>();
                             if (warning || chase == nullptr || !chase->isVisible() ||
                                 DaxoSim::HeldPictureDownloads() == 0)
                             {
                                 return;
                             }
                             warning = true;
                             emit monitor->SignalMemoryNotEnough();
                             // Read directly after the signal and before warned() runs. With the
                             // download still held, the dialog can only have closed because of the
                             // warning and not because the work was done.
                             closedWhileHeld = !chase->isVisible() && DaxoSim::HeldPictureDownloads() > 0;
                             // This must follow the reading above, since the callback may release
                             // the downloads at once, as the picture export test does.
                             warned();
                         });
        poll.start(1);
        handler(page);
        poll.stop();
        // Fails when the handler came back without a tick ever having seen the visible dialog and
        // a held download together.
        EXPECT_TRUE(warning);
        return closedWhileHeld;
    }
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    test::CStoreSystemManager m_system;
    test::CFakeNorvDeviceManager m_manager{"norv"};
    CUser* m_admin = nullptr;
    QTemporaryDir m_dir;
    // Filled by WarnWhileTheExportWaits alone; the other tests keep their page on the stack. It
    // must outlive that function, because the export's end is delivered through the event queue.
    std::unique_ptr<Tessel::CLocalLogExport> m_pPage;
};

TEST_F(LocalLogExportTest, EachModeShowsItsOwnButtonsAndTheFormStartsAsGiven)
{
    for (const bool searchMode : {true, false})
    {
        Tessel::CLogImportAndExportWidget tool(nullptr, searchMode);
        EXPECT_EQ(tool.GetTitle(), searchMode ? "Search Alarm Log" : "Open Alarm Log");
        EXPECT_EQ(tool.size(), QSize(1024, 768));
        auto* page = tool.findChild<Tessel::CLocalLogExport*>();
        ASSERT_NE(page, nullptr);
        // isHidden() tells whether the widget itself was hidden, which works here although the
        // tool is never shown. isVisible() would be false for every widget.
        EXPECT_EQ(Child<QWidget>(*page, "m_pBtnImport")->isHidden(), searchMode);
        EXPECT_EQ(Child<QWidget>(*page, "pBackupBtn")->isHidden(), !searchMode);
        EXPECT_EQ(Child<QWidget>(*page, "pPicStoreBtn")->isHidden(), !searchMode);
        // Column 0 is the tick for choosing rows to export, so it goes along with the export
        // buttons and is hidden when a file is opened.
        EXPECT_EQ(List(*page)->GetTreeView()->isColumnHidden(0), !searchMode);
        EXPECT_EQ(Child<OxelGUIToolkit::CDateTimeEdit>(*page, "m_pDateStopTime")->time(), QTime(23, 59, 59));
        auto* types = Child<OxelGUIToolkit::CComboBox>(*page, "m_pComBoxAlarmType");
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(0), "Face Capture");
        // The entry's data is not its index: entry 1 carries 2.
        EXPECT_EQ(types->itemData(1).toInt(), 2);
        EXPECT_EQ(types->currentIndex(), 0);
        QAbstractItemModel* model = Shown(*page);
        const QStringList headers{"Alarm Picture", "Device IP", "Device Name", "Alarm Time", "Alarm Type", "Detail"};
        for (int column = 1; column <= 6; ++column)
        {
            // The list of headers begins with column 1, because column 0 has no title to check;
            // hence the shift by one.
            EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), headers.at(column - 1));
        }
        // The advanced fields come and go with the expand button.
        auto* more = Child<OxelGUIToolkit::CToolPushButton>(*page, "m_pBtnMoreInfo");
        EXPECT_TRUE(Child<QWidget>(*page, "m_pLineEditDeviceIP")->isHidden());
        EXPECT_TRUE(Child<QWidget>(*page, "m_pBtnReset")->isHidden());
        more->click();
        EXPECT_FALSE(Child<QWidget>(*page, "m_pLineEditDeviceIP")->isHidden());
        EXPECT_EQ(Child<QLabel>(*page, "m_pLabelDetail")->text(), "Detail:");
        more->click();
        EXPECT_TRUE(Child<QWidget>(*page, "m_pLabelDeviceName")->isHidden());
    }
}

TEST_F(LocalLogExportTest, TheRangeMustRunForwardsWithinOneCalendarMonth)
{
    Tessel::CLocalLogExport page(nullptr, true);
    // 31 January has no counterpart in February, so the month ends on 29 February 2024, at the
    // same time of day. 10:00:00 is still accepted and 10:00:01 is refused. Equal start and stop
    // are accepted, and a stop one second earlier is refused.
    const QDateTime start(QDate(2024, 1, 31), QTime(10, 0, 0));
    struct Case
    {
        QDateTime stop;
        bool searched;
    };
    const Case cases[] = {
        {start, true},
        {QDateTime(QDate(2024, 2, 29), QTime(10, 0, 0)), true},
        {QDateTime(QDate(2024, 2, 29), QTime(10, 0, 1)), false},
        {start.addSecs(-1), false},
    };
    int searches = 0;
    for (const Case& item : cases)
    {
        SetRange(page, start, item.stop);
        Search(page);
        searches += item.searched ? 1 : 0;
        // Refused ranges write no operation log, so the count over the four cases runs 1, 2, 2, 2.
        EXPECT_EQ(WrittenLogs(1300), searches) << item.stop.toString().toStdString();
    }
    EXPECT_THAT(NoticeTexts(), ElementsAre("There is no available results.", "There is no available results.",
                                           "Only support the log query within one month period.",
                                           "The start time should be earlier than  end time."));
}

TEST_F(LocalLogExportTest, TheDeviceAddressPicksTheLastDeviceThatHasIt)
{
    InsertAlarms({{"dome-a", "pic://snap", "srv"}, {"dome-b", "pic://snap", "srv"}, {"dome-c", "pic://snap", "srv"}});
    Tessel::CLocalLogExport page(nullptr, true);
    SetSearchRange(page);
    Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(1);
    auto* address = Child<OxelGUIToolkit::CLineEdit>(page, "m_pLineEditDeviceIP");
    struct Case
    {
        QString address;
        QStringList details;
    };
    const Case cases[] = {
        {"   ", {"Similarity 81", "Similarity 82, known", "Similarity 83"}},
        {"192.0.2.22", {"Similarity 81"}},
        {"192.0.2.33", {"Similarity 83"}},
        {"192.0.2.99", {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.address.toStdString());
        address->setText(item.address);
        Search(page);
        QStringList details;
        for (int row = 0; row < Rows(page); ++row)
        {
            details << Cell(page, row, 6);
            // The camera IDs of the store are unknown to the facade.
            EXPECT_EQ(Cell(page, row, 2), "");
            EXPECT_EQ(Cell(page, row, 3), "Square Dome");
        }
        EXPECT_EQ(details, item.details);
    }
    // No search and no operation log for an address no device has.
    EXPECT_EQ(WrittenLogs(1300), 3);
    // The one notice comes from the unknown address; the three earlier searches each found rows.
    EXPECT_THAT(NoticeTexts(), ElementsAre("There is no available results."));
    // The face captures are their own type.
    address->clear();
    Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(0);
    Search(page);
    EXPECT_EQ(Rows(page), 0);
}

TEST_F(LocalLogExportTest, ARefusedOrCancelledSearchIsStillLogged)
{
    // The search has to last long enough to be caught running, first by the click and then by the
    // timer. With few alarms it could be over before either.
    std::vector<std::tuple<std::string, std::string, std::string>> alarms(30000, {"dome-a", "", ""});
    InsertAlarms(alarms);
    Tessel::CLocalLogExport page(nullptr, true);
    // The last alarm lies 30,000 seconds after Base(), far outside the 100 seconds of
    // SetSearchRange.
    SetRange(page, QDateTime::fromSecsSinceEpoch(Base()), QDateTime::fromSecsSinceEpoch(Base() + 40000));
    Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(1);
    // A search of its own still runs: the click is refused without a dialog.
    auto* search = page.findChild<Tessel::CFcLogSearchObject*>();
    ASSERT_NE(search, nullptr);
    std::vector<unsigned int> users{m_admin->GetID()};
    // Started on the page's own search object, past the button, so that the page finds it busy
    // when the button is clicked.
    ASSERT_TRUE(
        search->StartSearchLog(Base(), Base() + 40000, users, static_cast<Alarm::AlarmType>(100103), "", "", ""));
    Search(page);
    EXPECT_EQ(WrittenLogs(1300), 1);
    // These rows come from the search started directly. The page lists its result even though the
    // click in between was refused.
    ASSERT_TRUE(test::WaitFor([&] { return Rows(page) == 30000; }, std::chrono::seconds(120)));

    // Cancelled as soon as the wait shows: the rows gathered so far are listed.
    bool cancelled = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* chase = page.findChild<OxelGUIToolkit::CChaseDialog*>();
                         // The cancel button is clicked once, on the first tick that finds the
                         // dialog visible.
                         if (chase != nullptr && chase->isVisible() && !cancelled)
                         {
                             cancelled = true;
                             chase->GetCancelBtn()->click();
                         }
                     });
    poll.start(1);
    Search(page);
    poll.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(WrittenLogs(1300), 2);
    // The stopped search still reports its end: what it gathered, or the message.
    ASSERT_TRUE(test::WaitFor([&] { return Rows(page) > 0 || !NoticeTexts().empty(); }, std::chrono::seconds(120)));
    // How far the search got before the cancel depends on timing, so the number of rows has an
    // upper bound and no exact value.
    EXPECT_LE(Rows(page), 30000);
}

TEST_F(LocalLogExportTest, OnlyAPictureClickWithASnapshotOpensTheDetailWindow)
{
    // The alarms read 81 to 85 and take one case each: a full entry, one without a picture, one
    // without a storage server, one whose server is not logged in and one whose server is unknown.
    InsertAlarms({{"dome-a", "pic://snap##pic://contrast", "srv"},
                  {"dome-a", "", "srv"},
                  {"dome-a", "pic://snap", ""},
                  {"dome-a", "pic://snap", "srv-offline"},
                  {"dome-a", "pic://snap", "srv-unknown"}});
    Tessel::CLocalLogExport page(nullptr, true);
    SetSearchRange(page);
    Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(1);
    Search(page);
    ASSERT_EQ(Rows(page), 5);
    // Searches again on each call, because the page creates the window with the first click that
    // opens it.
    const auto window = [&page] { return page.findChild<Tessel::CFCAlarmPictureWidget*>(); };
    // Each column but the picture column, on a row whose picture could be opened.
    for (int column : {0, 2, 3, 4, 5, 6})
    {
        Click(page, RowOf(page, "Similarity 81"), column);
    }
    // The right column, but a row without a snapshot: still no window.
    Click(page, RowOf(page, "Similarity 82"), 1);
    EXPECT_EQ(window(), nullptr);
    // A row without a storage server: the window as it is.
    Click(page, RowOf(page, "Similarity 83"), 1);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    window()->hide();
    // Servers unknown or not logged in.
    Click(page, RowOf(page, "Similarity 84"), 1);
    // A server that is not logged in and one that is unknown give the same notice, hence two equal
    // texts below.
    Click(page, RowOf(page, "Similarity 85"), 1);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_THAT(NoticeTexts(),
                ElementsAre("Can not find related storage server.", "Can not find related storage server."));
    Click(page, RowOf(page, "Similarity 81"), 1);
    EXPECT_TRUE(window()->isVisible());
    // The window is reused: it was opened twice, and the page still has a single one.
    EXPECT_EQ(page.findChildren<Tessel::CFCAlarmPictureWidget*>().size(), 1);
}

TEST_F(LocalLogExportTest, TheWriterCodesBecomeTheirTexts)
{
    Tessel::CLocalLogExport page(nullptr, true);
    // 1 is the success code, 0 means the file could not be opened and 2 that the export failed. 7
    // has no text of its own and falls to the unknown error.
    for (int code : {1, 0, 2, 7})
    {
        QMetaObject::invokeMethod(&page, "OnWriteOver", Q_ARG(int, code));
    }
    // This slot takes no code and reports success, which is the fifth text below.
    QMetaObject::invokeMethod(&page, "OnBackOver");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export successful.", "Open file failed!", "Export failed!",
                                           "Unknown error.", "Export successful."));
}

// Memory runs short while the writer waits on a picture download: the wait dialog closes at once, yet the handler
// returns only after the writer has ended, with the file and its pictures written.
TEST_F(LocalLogExportTest, AMemoryWarningDuringAnExportClosesTheDialogAndTheHandlerStillWaitsForTheWriter)
{
    // Written by the releasing thread and read by the test, hence atomic.
    std::atomic<bool> heldWhenLogged{false};
    std::thread releaser;
    // Destroying a std::thread that is still joinable ends the process, so the guard joins on
    // every way out. The downloads are released first, so that nothing is left waiting on them. On
    // the normal path the thread has been joined already and joinable() is false.
    const test::CScopeGuard join(
        [&releaser]
        {
            DaxoSim::HoldPictures(false);
            if (releaser.joinable())
            {
                releaser.join();
            }
        });
    const bool closedWhileHeld = WarnWhileTheExportWaits(
        [this](Tessel::CLocalLogExport& page)
        {
            AnswerPath("pBackcBox", Path("m.xml"));
            page.OnExportCheckedClicked();
        },
        [&]
        {
            // The handler goes on to "Log Backup" and then waits for the writer, away from any event loop: the
            // download is let go from here once the log shows it got there.
            releaser = std::thread(
                [&heldWhenLogged]
                {
                    test::WaitFor([] { return WrittenLogs(1400) == 1; });
                    // Read before the release in the next line; the other way round the count
                    // could already be 0. True means that the handler wrote its log entry while
                    // the writer was still waiting.
                    heldWhenLogged = DaxoSim::HeldPictureDownloads() > 0;
                    DaxoSim::HoldPictures(false);
                });
        });
    EXPECT_TRUE(closedWhileHeld);
    // The join ensures that heldWhenLogged has its final value before it is checked.
    releaser.join();
    EXPECT_TRUE(heldWhenLogged);
    // Back from the handler, the writer is done.
    EXPECT_EQ(QDir(Path("m")).entryList(QDir::Files).size(), 2);
    QFile written(Path("m.xml"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Similarity 81"));
    // The writer's end is queued for the page, so its notice appears once events are handled again
    // after the handler has returned.
    QCoreApplication::processEvents();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export successful."));
}

// The same for the picture export: the thread's end is still told once it comes.
TEST_F(LocalLogExportTest, AMemoryWarningDuringAPictureExportClosesTheDialog)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("pictures"));
    const bool closedWhileHeld = WarnWhileTheExportWaits(
        [](Tessel::CLocalLogExport& page) { page.OnExportPicBtnClicked(); }, [] { DaxoSim::HoldPictures(false); },
        [this]
        {
            // The folder dialog comes before the wait dialog and is answered from the same timer.
            // While no file dialog is the active modal window the cast gives null, and the tick
            // does nothing.
            if (auto* folder = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            {
                folder->setDirectory(Path("pictures"));
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(folder, "accept");
            }
        });
    EXPECT_TRUE(closedWhileHeld);
    // One file for the one row, although its alarm names two pictures; the log export writes both.
    EXPECT_EQ(QDir(Path("pictures")).entryList(QDir::Files).size(), 1);
    // The end of the download may reach the page after the handler has returned, so the notice is
    // waited for.
    ASSERT_TRUE(test::WaitFor([] { return !ToolkitNotices().empty(); }));
    EXPECT_THAT(ToolkitNotices(), ElementsAre("Download picture successful."));
}

TEST_F(LocalLogExportTest, ExportsWriteTheTickedOrAllFilteredRowsAndOpenAgain)
{
    InsertAlarms({{"dome-a", "pic://snap##pic://contrast", "srv"},
                  {"dome-a", "pic://snap", "srv"},
                  {"dome-a", "pic://snap##pic://contrast", "srv"}});
    Tessel::CLocalLogExport page(nullptr, true);
    SetSearchRange(page);
    Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(1);
    Search(page);
    ASSERT_EQ(Rows(page), 3);

    // With nothing ticked the page answers through the toolkit, opens no dialog and starts no
    // export, so the facade's list stays empty.
    page.OnExportCheckedClicked();
    EXPECT_THAT(ToolkitNotices(), ElementsAre("Select an item."));
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    Tick(page, RowOf(page, "Similarity 81"));
    Tick(page, RowOf(page, "Similarity 83"));
    AnswerPath("pBackcBox", Path("a.xml"));
    page.OnExportCheckedClicked();
    EXPECT_EQ(WrittenLogs(1400), 1);
    // A wrong format is refused, and counts no export.
    AnswerPath("pBackcBox", Path("a.txt"));
    page.OnExportCheckedClicked();
    EXPECT_EQ(WrittenLogs(1400), 1);
    // All rows through a keyword filter, ticked or not.
    std::vector<QStringList> keys{{}, {}, {}, {}, {}, {}, {"known"}};
    // The keys are one list for each column. Only the seventh, column 6 with the detail, holds a
    // word, and "known" occurs in alarm 82 alone.
    List(page)->SetFilterKeysType(Tessel::FilterKeysContains);
    List(page)->FilterWithKeyWords(keys);
    ASSERT_EQ(Rows(page), 1);
    // The ending is accepted in capitals too. The one filtered row is exported although it was not
    // ticked.
    AnswerPath("pBackcBox", Path("b.CSV"));
    page.OnExportAllBtnClicked();
    EXPECT_EQ(WrittenLogs(1400), 2);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export successful.", "The format is not supported.", "Export successful."));
    // Two ticked rows with two pictures each make four files, in the folder "a" beside "a.xml".
    EXPECT_EQ(QDir(Path("a")).entryList(QDir::Files).size(), 4);

    Tessel::CLocalLogExport opened(nullptr, false);
    SetRowsPerPage(opened, 10);
    Open(opened, Path("a.xml"));
    ASSERT_EQ(Rows(opened), 2);
    const int first = RowOf(opened, "Similarity 81");
    EXPECT_GE(RowOf(opened, "Similarity 83"), 0);
    // The first page is still filtered to alarm 82, but all three alarms have the same type, so
    // its type text serves for comparison.
    EXPECT_EQ(Cell(opened, first, 5), Cell(page, 0, 5));
    EXPECT_EQ(Cell(opened, first, 3), "Square Dome");
    // The picture is of one colour, so a single pixel shows that the row got its own snapshot and
    // not the placeholder.
    EXPECT_EQ(Shown(opened)->index(first, 1).data(Qt::DecorationRole).value<QImage>().pixelColor(20, 20),
              QColor(Qt::darkCyan));
    // The picture window reads the two files beside the log.
    Click(opened, first, 1);
    auto* window = opened.findChild<Tessel::CFCAlarmPictureWidget*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    // A second file replaces the first; the CSV brings its comma back.
    Open(opened, Path("b.CSV"));
    ASSERT_EQ(Rows(opened), 1);
    // The detail contains a comma, which must come back as part of the text and not as the start
    // of another column.
    EXPECT_EQ(Cell(opened, 0, 6), "Similarity 82, known");
    EXPECT_EQ(Shown(opened)->index(0, 1).data(Qt::DecorationRole).value<QImage>().size(), QSize(90, 90));
    const std::vector<QString> notices = ToolkitNotices();
    // The notice from the export without a tick is still the one of its kind; opening the files
    // added none.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "Select an item."), 1);
}

TEST_F(LocalLogExportTest, OpenRefusesForeignFilesAndKeepsPicturesInTheFilesFolder)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("x.csv/pics"));
    ASSERT_TRUE(picture.save(Path("x.csv/pics/one.png")));
    ASSERT_TRUE(picture.save(Path("outside.png")));
    // Four entries for four picture cases: one inside the folder, one that leads out of it by
    // "..", one that names a file that does not exist and one without a picture.
    const QByteArray log = "<?xml version=\"1.0\"?>\n<Logs>"
                           "<Log><SnapPicPath>pics/one.png</SnapPicPath><DeviceIP>192.0.2.22</DeviceIP>"
                           "<OperationTime>2024-03-01 10:00:01</OperationTime><ObjectType>Face Capture</ObjectType>"
                           "</Log>"
                           "<Log><SnapPicPath>../outside.png</SnapPicPath><Detail>up</Detail></Log>"
                           "<Log><SnapPicPath>pics/gone.png</SnapPicPath><ObjectType>Face Picture Comparison "
                           "Alarm</ObjectType></Log>"
                           "<Log><DeviceName>no picture</DeviceName></Log>"
                           "</Logs>";
    Write(Path("x.csv/log.xml"), log);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("dir/pics"));
    Write(Path("dir/log.xml"), log);
    ASSERT_TRUE(picture.save(Path("dir/pics/one.png")));
    // Three files of a familiar look that must give no rows: a field outside any entry beside an
    // empty entry, a different root element, and a CSV with other column titles.
    Write(Path("early.xml"), "<Logs><DeviceIP>1</DeviceIP><Log/></Logs>");
    Write(Path("client.xml"), "<LogTypes><Log><DeviceIP>1</DeviceIP></Log></LogTypes>");
    Write(Path("other.csv"), "Snap,Contrast,IP,Name,Time,Type,Detail\nx,y,1,2,3,4,5\n");

    Tessel::CLocalLogExport page(nullptr, false);
    SetRowsPerPage(page, 10);
    // ".csv" in the folder name wins over the file's ending: read as CSV, no rows.
    for (const char* name : {"x.csv/log.xml", "early.xml", "client.xml", "other.csv", "absent.xml"})
    {
        Open(page, Path(name));
        EXPECT_EQ(Rows(page), 0) << name;
    }
    // One notice for each of the five files.
    EXPECT_EQ(ToolkitNotices().size(), 5u);

    Open(page, Path("dir/log.xml"));
    ASSERT_EQ(Rows(page), 4);
    const auto thumbnail = [&page](int row)
    { return Shown(page)->index(row, 1).data(Qt::DecorationRole).value<QImage>().pixelColor(45, 45); };
    // Row 3 names no picture, so its thumbnail shows what the placeholder looks like.
    const QColor placeholder = thumbnail(3);
    EXPECT_EQ(thumbnail(0), QColor(Qt::darkGreen));
    EXPECT_NE(placeholder, QColor(Qt::darkGreen));
    // outside.png exists and can be read, but its path leaves the log's folder. The row therefore
    // keeps the placeholder, as does the one whose file does not exist.
    EXPECT_EQ(thumbnail(1), placeholder);
    EXPECT_EQ(thumbnail(2), placeholder);
    // A path that leaves the folder opens no picture.
    Click(page, 1, 1);
    auto* window = page.findChild<Tessel::CFCAlarmPictureWidget*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->findChild<QLabel*>("m_pLabelPic")->pixmap(Qt::ReturnByValue).isNull());
    window->hide();
    // An entry without any picture path opens no window, unlike row 1, whose path is given but not
    // followed.
    Click(page, 3, 1);
    EXPECT_FALSE(window->isVisible());

    // The search narrows the rows: the type's text, empty fields and a covering range.
    SetRange(page, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(23, 0)));
    Search(page);
    // With Face Capture selected, row 0 alone matches: rows 1 and 3 have no type and row 2 is a
    // comparison.
    EXPECT_EQ(Rows(page), 1);
    Child<OxelGUIToolkit::CComboBox>(page, "m_pComBoxAlarmType")->setCurrentIndex(1);
    SetRange(page, QDateTime(QDate(2000, 3, 1), QTime(0, 0)), QDateTime(QDate(2000, 3, 2), QTime(0, 0)));
    Search(page);
    // The one comparison entry has no time, and a range in the year 2000 does not take it in.
    EXPECT_EQ(Rows(page), 0);
    // In this mode the search button filters the opened rows, and no search is written to the
    // operation log.
    EXPECT_EQ(WrittenLogs(1300), 0);
}

// An alarm log entry as the export writes it.
QByteArray LogEntry(const QString& picture, const QString& detail)
{
    // The two texts are inserted as they are, so they must already be valid inside XML. arg() with
    // both arguments replaces them in one pass, so a percent sign with a digit in the first is not
    // taken for a place marker.
    return QString("<Log><SnapPicPath>%1</SnapPicPath><DeviceIP>192.0.2.22</DeviceIP>"
                   "<OperationTime>2024-03-01 10:00:01</OperationTime><ObjectType>Face Capture</ObjectType>"
                   "<Detail>%2</Detail></Log>\n")
        .arg(picture, detail)
        .toUtf8();
}

// Copies of a QImage share their data and cache key until one of them is changed, so equal keys
// mean that two rows hold the same image.
QImage Thumbnail(QAbstractItemModel* model, int row)
{
    return model->index(row, 1).data(Qt::DecorationRole).value<QImage>();
}

// Only the rows on show hold a thumbnail of their own, decoded at its size; every other row shares one placeholder,
// and a picture too large to decode at that size keeps it.
TEST_F(LocalLogExportTest, OnlyTheRowsOnShowHoldTheirOwnThumbnails)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("pics"));
    // A colour of its own for each row, so that a thumbnail on the wrong row is noticed.
    const QList<QColor> colours{Qt::darkGreen, Qt::darkBlue, Qt::darkYellow, Qt::darkMagenta, Qt::darkCyan};
    QByteArray log = "<?xml version=\"1.0\"?>\n<Logs>\n";
    for (int row = 0; row < colours.size(); ++row)
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(colours.at(row));
        ASSERT_TRUE(picture.save(Path(QString("pics/%1.png").arg(row))));
        log += LogEntry(QString("pics/%1.png").arg(row), QString("row %1").arg(row));
    }
    // Decoded whole, this one would take 100 MB for its 90 pixels.
    QImage huge(5000, 5000, QImage::Format_Mono);
    // At one bit a pixel the picture takes about 3 MB here. Decoded at four bytes a pixel it would
    // be 5,000 x 5,000 x 4 bytes, the 100 MB named above.
    huge.fill(1);
    ASSERT_TRUE(huge.save(Path("pics/huge.png")));
    log += LogEntry("pics/huge.png", "huge") + LogEntry("", "none") + "</Logs>\n";
    Write(Path("log.xml"), log);

    Tessel::CLocalLogExport page(nullptr, false);
    // Two rows a page split the seven entries into rows 0 and 1, 2 and 3, 4 and 5, and row 6
    // alone.
    SetRowsPerPage(page, 2);
    Open(page, Path("log.xml"));
    ASSERT_EQ(Rows(page), 7);
    Tessel::CFilterTreeViewEx* view = List(page)->GetTreeView();
    QAbstractItemModel* all = Shown(page);
    const auto ownColour = [&](int row) { return Thumbnail(all, row).pixelColor(45, 45) == colours.at(row); };
    // The entry without a picture shows the placeholder every row starts with.
    const qint64 placeholder = Thumbnail(all, 6).cacheKey();
    const auto shared = [&](int row) { return Thumbnail(all, row).cacheKey() == placeholder; };
    struct Case
    {
        int page;
        std::vector<int> shown;
    };
    // Page 3 holds row 4 and the huge picture's row, which keeps the placeholder on show.
    for (const Case& item : {Case{1, {0, 1}}, Case{3, {4}}, Case{2, {2, 3}}})
    {
        SCOPED_TRACE(item.page);
        // Each change of page must load the new rows' thumbnails and give the rows that left the
        // view their placeholder back. The order 1, 3, 2 goes both forwards and backwards.
        view->SetFilterPage(item.page);
        ASSERT_TRUE(test::WaitFor(
            [&]
            { return std::all_of(item.shown.begin(), item.shown.end(), [&](int row) { return ownColour(row); }); }));
        // The wait above covers the coloured rows only. The huge picture has no colour to wait
        // for, so its row is judged once the loader has nothing left to do.
        WaitForThumbnails(page);
        for (int row = 0; row < 7; ++row)
        {
            const bool onShow = std::find(item.shown.begin(), item.shown.end(), row) != item.shown.end();
            // Row 5, the huge picture, is left out of the shown rows of page 3, so it must share
            // the placeholder there as well.
            EXPECT_EQ(shared(row), !onShow) << row;
            if (onShow)
            {
                EXPECT_EQ(Thumbnail(all, row).size(), QSize(90, 90));
            }
        }
    }
}

// Each file that gives no rows says why, naming the file; one that breaks off lists its first rows and says so.
TEST_F(LocalLogExportTest, AnOpenedLogSaysWhyItGaveNoRowsOrThatItWasCutShort)
{
    // The full header line that the CSV reader expects. "other.csv" has seven columns too, but
    // shorter titles, and is refused for its header.
    const QByteArray header = "Snap Picture Path,Contrast Picture Path,Device IP,Device Name,Alarm Time,Alarm Type,"
                              "Detail\n";
    // The content holds a zero byte, at which a plain string would end, so its length of 14 is
    // given.
    Write(Path("garbage.xml"), QByteArray("\x89\x01\xfe garbage \x00\x13", 14));
    Write(Path("client.xml"), "<LogTypes><Log><DeviceIP>1</DeviceIP></Log></LogTypes>");
    Write(Path("empty.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n</Logs>\n");
    // Breaks off inside the first entry's tag, before there is anything to list. That is reported
    // differently from a log that is whole but empty.
    Write(Path("broken.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n<Lo");
    Write(Path("other.csv"), "Snap,Contrast,IP,Name,Time,Type,Detail\nx,y,1,2,3,4,5\n");
    Write(Path("header.csv"), header);
    Write(Path("notes.txt"), "hello");
    // Two whole entries and a third that ends in the middle of its detail. The unfinished one is
    // listed too, which makes three rows.
    Write(Path("cut.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "one") + LogEntry("", "two") +
                               "<Log><DeviceIP>192.0.2.22</DeviceIP><Detail>thr");
    // The second line ends inside the alarm type. It still counts as an entry, so two rows are
    // expected.
    Write(Path("cut.csv"), header + ",,192.0.2.22,Dome,2024-03-01 10:00:01,Face Capture,one\n" +
                               ",,192.0.2.22,Dome,2024-03-01 10:00:02,Fa");
    Write(Path("whole.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "one") + "</Logs>\n");
    Write(Path("whole.csv"), header + ",,192.0.2.22,Dome,2024-03-01 10:00:01,Face Capture,one\n");
    struct Case
    {
        const char* name;
        int rows;
        QString notice; // %1 is the file
    };
    const QString noMatch = "Log File is not match!\n";
    const Case cases[] = {
        {"garbage.xml", 0, noMatch + "%1 is not an alarm log exported by Search Alarm Log."},
        {"client.xml", 0, noMatch + "%1 is not an alarm log exported by Search Alarm Log."},
        {"empty.xml", 0, noMatch + "%1 holds no alarm log entries."},
        {"broken.xml", 0, noMatch + "%1 is damaged or cut short before its first entry."},
        {"other.csv", 0,
         noMatch + "The first line of %1 is not the header of an alarm log exported by Search Alarm Log in this "
                   "language."},
        {"header.csv", 0, noMatch + "%1 holds no alarm log entries."},
        {"notes.txt", 0, noMatch + "%1 is neither an XML nor a CSV file."},
        {"absent.xml", 0, noMatch + "%1 cannot be read: No such file or directory"},
        {"cut.xml", 3,
         "%1 is damaged or cut short: only its first 3 entries could be read, the last one perhaps incomplete."},
        {"cut.csv", 2,
         "%1 is damaged or cut short: only its first 2 entries could be read, the last one perhaps incomplete."},
        {"whole.xml", 1, ""},
        {"whole.csv", 1, ""},
    };
    Tessel::CLocalLogExport page(nullptr, false);
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        // Clears the notices of the file before, so that each case sees its own. It has to come
        // before Open, which queues the dialog's action and answer.
        OxelGUIToolkitSim::Reset();
        Open(page, Path(item.name));
        EXPECT_EQ(Rows(page), item.rows);
        if (item.notice.isEmpty())
        {
            EXPECT_THAT(ToolkitNotices(), IsEmpty());
        }
        else
        {
            EXPECT_THAT(ToolkitNotices(), ElementsAre(item.notice.arg(QDir::toNativeSeparators(Path(item.name)))));
        }
    }
}

// The path is what the field shows: typed in without choosing an entry of its list, it is opened; a path that
// names no file is opened and said to be unreadable; only an empty field is refused at the field.
TEST_F(LocalLogExportTest, TheFileChooserOpensThePathTypedIntoItsField)
{
    Write(Path("whole.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "one") + "</Logs>\n");
    // Unlike AnswerPath, this adds no entry to the field's list and sets just the text, so the
    // page can have the path from nowhere else.
    const auto type = [](const QString& text)
    {
        OxelGUIToolkitSim::PushAction(
            [text](QDialog& dialog)
            {
                auto* field = dialog.findChild<OxelGUIToolkit::CPathComboBox*>("pCBox");
                ASSERT_NE(field, nullptr);
                field->setEditText(text);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    };
    Tessel::CLocalLogExport page(nullptr, false);
    // The blanks around the path must be dropped, or no such file would be found.
    type("  " + Path("whole.xml") + " ");
    page.OnImportBtnClicked();
    EXPECT_EQ(Rows(page), 1);
    EXPECT_THAT(ToolkitNotices(), IsEmpty());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip), IsEmpty());

    type(Path("absent.xml"));
    page.OnImportBtnClicked();
    // The log on show stays.
    EXPECT_EQ(Rows(page), 1);
    EXPECT_THAT(ToolkitNotices(),
                ElementsAre("Log File is not match!\n" + QDir::toNativeSeparators(Path("absent.xml")) +
                            " cannot be read: No such file or directory"));

    // Refused at the field: the dialog stays until it is closed, and nothing is opened.
    OxelGUIToolkitSim::Reset();
    // Confirm is refused while the field is blank and the dialog stays open, so a further answer
    // is needed to close it and let the handler return.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
    type("   ");
    page.OnImportBtnClicked();
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_EQ(tips.size(), 1u);
    // The refusal is shown as a tool tip at the field and not as a notice, and no file is tried.
    EXPECT_EQ(tips.front().text, "File path cannot be empty.");
    EXPECT_THAT(ToolkitNotices(), IsEmpty());
}

// A file whose rows would take more memory than the client may still use is refused before it is read.
TEST_F(LocalLogExportTest, ALogTooLargeForTheMemoryLeftIsRefused)
{
    CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    const test::CScopeGuard dropMonitor([monitor] { delete monitor; });
    Write(Path("log.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "one") + "</Logs>\n");
    Tessel::CLocalLogExport page(nullptr, false);
    // Memory use at the very limit leaves 0 MB for the rows, the figure that the notice names.
    VistrelSim::SetSystemUsage(*monitor, 0, 0, CSystemStatusMonitor::kMemoryUsageLimit);
    Open(page, Path("log.xml"));
    EXPECT_EQ(Rows(page), 0);
    EXPECT_THAT(ToolkitNotices(),
                ElementsAre("Log File is not match!\n" + QDir::toNativeSeparators(Path("log.xml")) +
                            " is too large to open: its entries would take more than the 0 MB of memory the client "
                            "may still use."));
    // The same file opens once memory use is down to 10 per cent, so the refusal came from the
    // memory and not from the file.
    VistrelSim::SetSystemUsage(*monitor, 0, 0, 10);
    Open(page, Path("log.xml"));
    EXPECT_EQ(Rows(page), 1);
    // Still the one notice of the refusal: the second opening added none.
    EXPECT_EQ(ToolkitNotices().size(), 1u);
}

// A file that cannot be read at all (missing, or refused by the system) leaves the log on show with its pictures;
// one that is read and gives no rows replaces it.
TEST_F(LocalLogExportTest, AFileThatCannotBeReadKeepsTheLogOnShow)
{
    CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    const test::CScopeGuard dropMonitor([monitor] { delete monitor; });
    // Set before the first file is opened, so that the memory check does not refuse the log that
    // is meant to stay on show.
    VistrelSim::SetSystemUsage(*monitor, 0, 0, 10);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("shown/pics"));
    ASSERT_TRUE(picture.save(Path("shown/pics/one.png")));
    Write(Path("shown/log.xml"),
          "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("pics/one.png", "one") + LogEntry("", "two") + "</Logs>\n");
    // A plain file used as a folder in "plain.txt/log.xml" makes the system answer "Not a
    // directory" instead of "No such file".
    Write(Path("plain.txt"), "not a folder");
    Write(Path("empty.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n</Logs>\n");
    Write(Path("big.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "big") + "</Logs>\n");
    const QString noMatch = "Log File is not match!\n";
    struct Case
    {
        QString path;
        QString notice;
        int usage; // memory in use, per cent
    };
    // Three paths that the system cannot open and one file that the memory check refuses before
    // reading. All four must leave the two rows as they are.
    const Case cases[] = {
        {Path("absent.xml"), noMatch + "%1 cannot be read: No such file or directory", 10},
        {Path("plain.txt/log.xml"), noMatch + "%1 cannot be read: Not a directory", 10},
        {Path("absent.csv"), noMatch + "%1 cannot be read: No such file or directory", 10},
        {Path("big.xml"),
         noMatch + "%1 is too large to open: its entries would take more than the 0 MB of memory the client may "
                   "still use.",
         CSystemStatusMonitor::kMemoryUsageLimit},
    };
    Tessel::CLocalLogExport page(nullptr, false);
    SetRowsPerPage(page, 10);
    Open(page, Path("shown/log.xml"));
    ASSERT_EQ(Rows(page), 2);
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.path.toStdString());
        OxelGUIToolkitSim::Reset();
        VistrelSim::SetSystemUsage(*monitor, 0, 0, item.usage);
        Open(page, item.path);
        EXPECT_THAT(ToolkitNotices(), ElementsAre(item.notice.arg(QDir::toNativeSeparators(item.path))));
        ASSERT_EQ(Rows(page), 2);
        EXPECT_EQ(Cell(page, RowOf(page, "one"), 6), "one");
        // Its pictures are still found beside its own file.
        Click(page, RowOf(page, "one"), 1);
        auto* window = page.findChild<Tessel::CFCAlarmPictureWidget*>();
        ASSERT_NE(window, nullptr);
        // "pics/one.png" is relative to the folder of the log on show. If a failed opening had
        // changed that folder, the picture would not be found.
        EXPECT_FALSE(window->findChild<QLabel*>("m_pLabelPic")->pixmap(Qt::ReturnByValue).isNull());
        window->hide();
    }
    // The last case left memory use at the limit, at which this file would be refused before being
    // read and the old rows would stay.
    VistrelSim::SetSystemUsage(*monitor, 0, 0, 10);
    Open(page, Path("empty.xml"));
    // An empty log is read successfully, so it replaces the rows, unlike the files above.
    EXPECT_EQ(Rows(page), 0);
}

// A text longer than any export writes is cut where it is read, and the notice names the file: the rows cost what
// ordinary ones do.
TEST_F(LocalLogExportTest, ARunawayTextIsCutWhereItIsReadWithANoticeNamingTheFile)
{
    const QString longDetail = QString(300000, QLatin1Char('d'));
    const QString longName = QString(5000, QLatin1Char('n'));
    // A character pair at the cut stays whole or goes whole.
    const QString pairAtCut = QString(1023, QLatin1Char('p')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    // Exactly 1,024 characters, the longest text that is still shown whole.
    const QString normal = QString(1024, QLatin1Char('k'));
    Write(Path("long.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n<Log><SnapPicPath>" + QByteArray(9000, 'x') +
                                "</SnapPicPath><DeviceName>" + longName.toUtf8() + "</DeviceName><Detail>" +
                                longDetail.toUtf8() + "</Detail></Log>\n<Log><DeviceName>" + pairAtCut.toUtf8() +
                                "</DeviceName><Detail>a &amp; b</Detail></Log>\n<Log><Detail>" + normal.toUtf8() +
                                "</Detail></Log>\n" + "</Logs>\n");
    const QByteArray header = "Snap Picture Path,Contrast Picture Path,Device IP,Device Name,Alarm Time,Alarm Type,"
                              "Detail\n";
    Write(Path("long.csv"), header + ",," + QByteArray(2000, 'i') + ",Dome,2024-03-01 10:00:01,Face Capture," +
                                longDetail.toUtf8() + "\n,,192.0.2.22,Dome,2024-03-01 10:00:02,Face Capture," +
                                normal.toUtf8() + "\n");
    Write(Path("short.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "one") + "</Logs>\n");
    const QString cut = "%1 holds texts longer than any alarm log export writes: only their beginnings are shown.";

    Tessel::CLocalLogExport page(nullptr, false);
    SetRowsPerPage(page, 10);
    Open(page, Path("long.xml"));
    ASSERT_EQ(Rows(page), 3);
    EXPECT_THAT(ToolkitNotices(), ElementsAre(cut.arg(QDir::toNativeSeparators(Path("long.xml")))));
    // Sizes and beginnings: a text of thousands of characters is no message to read.
    const auto begins = [](const QString& cell, const QString& text, int size)
    { return cell.size() == size && text.startsWith(cell); };
    EXPECT_TRUE(begins(Cell(page, 0, 6), longDetail, 1024));
    EXPECT_TRUE(begins(Cell(page, 0, 3), longName, 1024));
    // Picture paths have a larger limit than the other texts: 4,096 of the 9,000 characters
    // remain.
    EXPECT_TRUE(begins(Cell(page, 0, 1, Tessel::LogRole::PictureUrl1), QString(9000, QLatin1Char('x')), 4096));
    // After 1,023 letters comes a character made of two UTF-16 units, at positions 1,023 and
    // 1,024. A cut after 1,024 units would split it, so it goes as a whole and 1,023 letters
    // remain.
    EXPECT_TRUE(begins(Cell(page, 1, 3), pairAtCut, 1023));
    // The entity comes back as a single character; the text is short and is not cut.
    EXPECT_EQ(Cell(page, 1, 6), "a & b");
    EXPECT_TRUE(begins(Cell(page, 2, 6), normal, 1024));

    OxelGUIToolkitSim::Reset();
    Open(page, Path("long.csv"));
    ASSERT_EQ(Rows(page), 2);
    EXPECT_THAT(ToolkitNotices(), ElementsAre(cut.arg(QDir::toNativeSeparators(Path("long.csv")))));
    EXPECT_TRUE(begins(Cell(page, 0, 6), longDetail, 1024));
    // In CSV the device IP is cut at 1,024 as well, and the columns after it stay in place, as the
    // detail above shows.
    EXPECT_TRUE(begins(Cell(page, 0, 2), QString(2000, QLatin1Char('i')), 1024));
    EXPECT_TRUE(begins(Cell(page, 1, 6), normal, 1024));

    OxelGUIToolkitSim::Reset();
    Open(page, Path("short.xml"));
    EXPECT_EQ(Rows(page), 1);
    // The notice belongs to the file being opened: an ordinary file after two cut ones brings
    // none.
    EXPECT_THAT(ToolkitNotices(), IsEmpty());
}

// A failed export says which path it could not write and the system's reason after the text it always began with.
TEST_F(LocalLogExportTest, AFailedExportNamesThePathAndTheReason)
{
    // The second alarm has a picture, so an export also needs a picture folder, which the
    // "taken.xml" case depends on.
    InsertAlarms({{"dome-a", "", ""}, {"dome-a", "pic://snap", "srv"}});
    Tessel::CLocalLogExport page(nullptr, true);
    SearchComparisons(page);
    ASSERT_EQ(Rows(page), 2);
    Write(Path("plain.txt"), "not a folder");
    // The picture folder for "taken.xml" would be called "taken", and a file already has that
    // name.
    Write(Path("taken"), "a file where the picture folder goes");
    // A folder with the name of the log file itself, which the export must not replace.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.xml"));
    const auto native = [this](const char* name) { return QDir::toNativeSeparators(Path(name)); };
    const struct
    {
        const char* path;
        QString notice;
    } cases[] = {
        {"plain.txt/a.xml", "Open file failed!\n" + native("plain.txt/a.xml") + " cannot be written: Not a directory"},
        {"plain.txt/a.csv", "Open file failed!\n" + native("plain.txt/a.csv") + " cannot be written: Not a directory"},
        {"taken.xml", "Open file failed!\nThe picture folder " + native("taken") + " cannot be made: File exists"},
        {"folder.xml", "Open file failed!\n" + native("folder.xml") + " cannot be replaced: it is not a file."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // The list of notices keeps growing from case to case, so the wait is for one more than
        // before.
        const std::size_t shown = NoticeTexts().size();
        AnswerPath("pBackcBox", Path(c.path));
        page.OnExportAllBtnClicked();
        ASSERT_TRUE(test::WaitFor([shown] { return NoticeTexts().size() > shown; }));
        EXPECT_EQ(NoticeTexts().back(), c.notice);
    }
    // When the picture folder cannot be made, no log file is left behind either.
    EXPECT_FALSE(QFileInfo::exists(Path("taken.xml")));
}

// The disk fills while the file is written: no file of more than a few bytes can grow here.
TEST_F(LocalLogExportTest, AnExportThatCannotBeWrittenInFullNamesThePathAndTheReason)
{
    InsertAlarms({{"dome-a", "", ""}, {"dome-a", "", ""}});
    Tessel::CLocalLogExport page(nullptr, true);
    SearchComparisons(page);
    ASSERT_EQ(Rows(page), 2);
    // Once for each of the two formats, both of which have to notice a failed write.
    for (const char* name : {"full.xml", "full.csv"})
    {
        SCOPED_TRACE(name);
        const std::size_t shown = NoticeTexts().size();
        struct rlimit before
        {
        };
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // A write past the limit fails with its error instead of ending the process.
        void (*signalBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
        // Runs at the end of each round, so the limit holds for one export at a time.
        const test::CScopeGuard restore(
            [&]
            {
                // The limit goes back before the signal handler. In the other order, a write
                // between the two steps could meet the tiny limit with the default action and end
                // the process.
                setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, signalBefore);
            });
        // Set once the path is given, so that nothing else of the test writes under it.
        OxelGUIToolkitSim::PushAction(
            [this, name, &before](QDialog& dialog)
            {
                auto* combo = dialog.findChild<OxelGUIToolkit::CPathComboBox*>("pBackcBox");
                ASSERT_NE(combo, nullptr);
                combo->setEditText(Path(name));
                struct rlimit tiny = before;
                // Sixteen bytes are less than either format needs for its first line. Only the
                // soft limit is lowered; the hard one stays, so the guard can raise it again
                // without special rights.
                tiny.rlim_cur = 16;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        page.OnExportAllBtnClicked();
        ASSERT_TRUE(test::WaitFor([shown] { return NoticeTexts().size() > shown; }));
        EXPECT_EQ(NoticeTexts().back(), "Export failed!\n" + QDir::toNativeSeparators(Path(name)) +
                                            " could not be written in full: File too large");
        // The part that was written must be removed, so that no shortened log is left under the
        // chosen name.
        EXPECT_FALSE(QFileInfo::exists(Path(name)));
    }
}

// A double click in either list opens the row's picture at most, never an editor on its cell.
TEST_F(LocalLogExportTest, TheListsAreReadOnly)
{
    InsertAlarms({{"dome-a", "pic://snap", "srv"}});
    Write(Path("log.xml"), "<?xml version=\"1.0\"?>\n<Logs>\n" + LogEntry("", "one") + "</Logs>\n");
    for (const bool searchMode : {true, false})
    {
        SCOPED_TRACE(searchMode);
        Tessel::CLocalLogExport page(nullptr, searchMode);
        // The page is given a size and shown so that the cells have a place on screen that a
        // double click can hit.
        page.resize(974, 645);
        page.show();
        if (searchMode)
        {
            SearchComparisons(page);
        }
        else
        {
            Open(page, Path("log.xml"));
        }
        ASSERT_EQ(Rows(page), 1);
        Tessel::CFilterTreeViewEx* view = List(page)->GetTreeView();
        // The device name and the detail, two text columns in which an editor could open.
        for (int column : {3, 6})
        {
            tessel::test::ExpectNoEditorOnDoubleClick(*view, column);
        }
    }
}
} // namespace
