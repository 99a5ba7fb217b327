// The face check-in page and its search over a demo site whose camera holds two face picture libraries: the
// entry, the conditions, the pages and captions, the answer statuses, polls that never end, interrupts, the
// worker's record ranges and channel texts, downloads, the range export with its failures and cancel, and the
// download thread.

#include "tests/support/ClientFont.h"
#include "tests/support/Layouts.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/FaceCheckInSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInCamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInController.h"
#include "ui_ExportPicture.h"
#include "ui_FaceCheckInDlg.h"

#include <PluginAPI/Entity/LoginParam.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/FDLibSearchDescription.h>
#include <Cravel/Sim.h>
#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableWidget.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CFaceCheckInDlg;
using Tessel::CFaceCheckInSearchManager;
using Tessel::CSearchFaceCheckInCamera;
using ::testing::ElementsAre;

// Calls the page's slots on the GUI thread, as clicks would, against a demo site written as XML
// before the client starts. CravelSim answers the requests and remembers the last one, so the
// cases can compare the form, the request sent and the tiles shown. A camera is ticked first,
// because that fills the library list, then a library, then the search is started; the results
// stay in the search manager, from which the page and the exports work. Messages and dialogs are
// answered by the toolkit simulator and read back afterwards. Hooks and limits are static, so the
// fixture restores them after each case.
constexpr const char* kIpc = "192.0.2.21";
constexpr unsigned short kIpcPort = 8000;

// Lists the notices since the last reset in the order they were shown, so a check with ElementsAre
// also proves that no further notice appeared.
QStringList Notices()
{
    QStringList texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts << shown.text;
    }
    return texts;
}
} // namespace

TEST(FaceCheckInEntryTest, TheEntryNamesItselfAndMakesItsPageOnlyWhenAsked)
{
    Tessel::CFaceCheckInInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "FaceCheckIn");
    EXPECT_EQ(entry.GetPanelName(), "Face Recognition Check-in");
    EXPECT_EQ(entry.GetPanelDescription(), "Displaying the attendance records checked in/out by face recognition.");
    EXPECT_EQ(entry.GetTabName(), "Face Recognition Check-in");
    EXPECT_EQ(entry.GetMenuName(), "Face Recognition Check-in");
    EXPECT_EQ(entry.GetWorkInfomation(), "The live view is in process.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    // Asked after the names and icons have been read: none of those getters may create the page as
    // a side effect.
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
}

class FaceCheckInPageTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        // The search manager looks at its worker every 500 ms; the cases wait for the worker, not for the step.
        OxelGUIToolkitSim::SetLongestWait(20);
        CAlarmSiteTest::SetUp();
        // Later numbers rest on this site: 28 check-ins in the first library and 12 in the second
        // give, at 18 per page, two pages for the first alone and three for both. The recorder has
        // no library, which the list and notice cases use.
        WriteFile("SimSite.xml",
                  "<SimSite><Device Kind=\"NetworkRecorder\" Name=\"Lobby NVR\" Address=\"192.0.2.11\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Chk.Nvr-2031\" Serial=\"C1\" Added=\"1\">"
                  "<Channel No=\"1\" Name=\"Entrance\"/><Channel No=\"2\" Name=\"Reception\"/>"
                  "<Channel No=\"3\" Name=\"Lift Hall\"/><Channel No=\"4\" Name=\"Stairs\"/></Device>"
                  "<Device Kind=\"FixedCamera\" Name=\"Office Camera\" Address=\"192.0.2.21\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Chk.Ipc-2031\" Serial=\"C2\" Added=\"1\">"
                  "<Channel No=\"1\" Name=\"Open Office\"/>"
                  "<FaceLibrary ID=\"1\" Name=\"Staff\" CheckIns=\"28\"/>"
                  "<FaceLibrary ID=\"2\" Name=\"Visitors\" CheckIns=\"12\" NameOffset=\"28\"/></Device></SimSite>");
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // The error display of a failed search is a message the operator confirms.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        StartRoad(2);
        // A fatal assertion inside StartRoad leaves only StartRoad. Without this check the page
        // would be built on a client that did not start.
        if (HasFatalFailure())
        {
            return;
        }
        m_page = std::make_unique<CFaceCheckInDlg>();
        m_page->resize(1138, 820);
        m_page->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The folder hook set by ExportInto captures this fixture, so it has to go before the
        // fixture does.
        CExportRangeDialog::SetFolderDialogHook(nullptr);
        CExportRangeDialog::SetFreeSpaceHook(nullptr);
        CSearchFaceCheckInCamera::SetProgressLimit(CSearchFaceCheckInCamera::kProgressLimit);
        // The page goes before the base class tears down the client whose cameras it shows.
        m_page.reset();
        CAlarmSiteTest::TearDown();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    Ui_CFaceCheckInDlg& Ui() { return *m_page->GetUi(); }
    Tessel::CFaceCheckInModel& Model() { return *m_page->GetCameraModel(); }
    // The manager is a singleton shared with the page, so a case reads here the very results that
    // a page search left behind.
    CFaceCheckInSearchManager& Manager()
    {
        return *OxelGUIToolkit::CObjectSingleton<CFaceCheckInSearchManager>::Current();
    }

    // Searches depth first and compares the whole display text; the first match wins. An invalid
    // index means that no node has that name.
    QModelIndex Node(const QString& name, const QModelIndex& parent = QModelIndex())
    {
        for (int row = 0; row < Model().rowCount(parent); ++row)
        {
            const QModelIndex index = Model().index(row, 0, parent);
            if (index.data().toString() == name)
            {
                return index;
            }
            const QModelIndex below = Node(name, index);
            if (below.isValid())
            {
                return below;
            }
        }
        return QModelIndex();
    }

    // Sets the check state and then calls the page's slot, which does the rest of a click: it
    // fills the library list or raises the notice about a second device.
    void Tick(const QString& name)
    {
        const QModelIndex index = Node(name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        Model().setData(index, Qt::Checked, Qt::CheckStateRole);
        m_page->OnCameraTreeIndexSelected(index);
    }

    // Needs a camera with libraries ticked first; with an empty list the assertion fails. Row 0 is
    // "Staff" and row 1 is "Visitors".
    void TickLibrary(int row)
    {
        ASSERT_LT(row, Ui().m_pTreeViewFaceLib->rowCount());
        Ui().m_pTreeViewFaceLib->item(row, 0)->setCheckState(Qt::Checked);
    }

    // The tiles the grid shows: a whole device page fits on one grid page.
    int Tiles() { return Ui().m_pPicResultFrame->GetShownLabels().size(); }

    // Forgets what was shown, still confirming every message.
    static void ClearShown()
    {
        // The reset is followed by a fresh standing answer in the same way as in SetUp, so that
        // later messages are still confirmed.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    }

    // Looks the camera up by its ID on each call, so a case does not hold on to a pointer between
    // steps.
    const tessel::ICamera* Office()
    {
        return m_controller->GetICameraByID(CameraNamed("Open Office_Office Camera")->GetID());
    }

    // The folder the next folder choice gives (empty: cancelled).
    void ExportInto(const QString& folder)
    {
        // The hook reads m_chosen when the chooser is asked, not when it is installed. Clearing
        // the captions lets a case see whether a chooser was opened since this call.
        m_chosen = folder;
        m_captions.clear();
        CExportRangeDialog::SetFolderDialogHook(
            [this](const QString& caption)
            {
                m_captions << caption;
                return m_chosen;
            });
    }

    // Sorted by name, which the case with two exports needs to tell the plain file name from the
    // lengthened one.
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }

    QByteArray Content(const QString& name) const
    {
        QFile file(QDir(m_folder.path()).filePath(name));
        // A file that can't be opened gives an empty array, so the failure shows up as missing
        // content in the caller's checks.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<CFaceCheckInDlg> m_page;
    QTemporaryDir m_folder;
    QString m_chosen;
    QStringList m_captions;
};

TEST_F(FaceCheckInPageTest, TheFormStartsWithTodayAndTheDefaults)
{
    // Nothing has been searched yet, so there is nothing to export.
    EXPECT_FALSE(Ui().m_pPbtExportAll->isEnabled());
    EXPECT_EQ(Ui().m_pDateStart->date(), QDate::currentDate());
    EXPECT_EQ(Ui().m_pDateEnd->date(), QDate::currentDate());
    EXPECT_EQ(Ui().m_pTimeStart->time(), QTime(0, 0, 0));
    EXPECT_EQ(Ui().m_pTimeEnd->time(), QTime(23, 59, 59));
    EXPECT_EQ(Ui().m_pSearchNumlineEdit->text(), "1000");
    EXPECT_EQ(Ui().m_pSearchNumlineEdit->toolTip(), "Optional. If specified, it should be between 0 and 2000.");
    // The navigator shows one page even before a search; it does not go down to zero.
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
    EXPECT_EQ(m_page->windowTitle(), "CFaceCheckInDlg");
}

TEST_F(FaceCheckInPageTest, TickingTheCameraListsItsLibrariesUnticked)
{
    Tick("Open Office_Office Camera");
    ASSERT_EQ(Ui().m_pTreeViewFaceLib->rowCount(), 2);
    EXPECT_EQ(Ui().m_pTreeViewFaceLib->item(0, 0)->text(), "Staff");
    EXPECT_EQ(Ui().m_pTreeViewFaceLib->item(1, 0)->text(), "Visitors");
    // The library's ID travels in the item's user role. It is what a request carries, for example
    // "1,2" when both are ticked.
    EXPECT_EQ(Ui().m_pTreeViewFaceLib->item(1, 0)->data(Qt::UserRole).toString(), "2");
    EXPECT_EQ(Ui().m_pTreeViewFaceLib->item(0, 0)->checkState(), Qt::Unchecked);
    // A recorder without libraries empties the list.
    Model().ResetCheckState();
    // The ticks were reset just before, because ticking a camera of a second device beside the
    // first raises a notice instead.
    Tick("Entrance_Lobby NVR");
    EXPECT_EQ(Ui().m_pTreeViewFaceLib->rowCount(), 0);
}

TEST_F(FaceCheckInPageTest, TheConditionsAreCheckedInTheirOrder)
{
    // The conditions are checked in the order camera, time range, library, and the first one
    // missing ends the search with one notice.
    m_page->OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre("Select a camera."));

    ClearShown();
    Tick("Open Office_Office Camera");
    // A tick on a second device is not merely refused: the model ends up with no camera ticked at
    // all, so the first one has to be ticked again below.
    Tick("Entrance_Lobby NVR");
    EXPECT_THAT(Notices(), ElementsAre("Select a device."));
    QVector<tessel::CameraStruct> ticked;
    Model().GetCheckedCameraStructs(ticked);
    EXPECT_TRUE(ticked.isEmpty());

    struct Row
    {
        const char* name;
        int endDays;
        QTime from;
        QTime to;
        const char* notice;
    };
    // The last two rows sit on either side of the limit. From today at 00:00:00 to 23:59:59 of the
    // 29th day after is one second short of 30 days and passes, so the search gets as far as the
    // library, which is not ticked; one day more is refused.
    const Row rows[] = {
        {"one moment", 0, QTime(8, 0, 0), QTime(8, 0, 0), "The start time can't be later than or equal to end time."},
        {"end before start", -1, QTime(0, 0, 0), QTime(23, 59, 59),
         "The start time can't be later than or equal to end time."},
        {"30 days later", 30, QTime(0, 0, 0), QTime(23, 59, 59), "Time interval cannot be longer than 30 days."},
        {"29 days later", 29, QTime(0, 0, 0), QTime(23, 59, 59), "Select a face picture library."},
    };
    Tick("Open Office_Office Camera");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Drops the previous row's notice, so that each row sees just its own.
        ClearShown();
        Ui().m_pDateStart->setDate(QDate::currentDate());
        Ui().m_pDateEnd->setDate(QDate::currentDate().addDays(row.endDays));
        Ui().m_pTimeStart->setTime(row.from);
        Ui().m_pTimeEnd->setTime(row.to);
        m_page->OnBtnSearch();
        EXPECT_THAT(Notices(), ElementsAre(row.notice));
    }
    // The refusals happen on the client's side; no request went out for any of the rows.
    EXPECT_EQ(CravelSim::CheckInRequests(), 0);
}

TEST_F(FaceCheckInPageTest, PagesOfEighteenFacesWithTheirCaptions)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    Ui().m_pTimeStart->setTime(QTime(8, 30, 0));
    m_page->OnBtnSearch();
    // 28 check-ins at 18 a page make two pages, and the first one is full.
    ASSERT_EQ(Tiles(), 18);
    EXPECT_EQ(m_page->GetPageCount(), 2);
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 2);
    EXPECT_TRUE(Ui().m_pPbtExportAll->isEnabled());
    std::optional<Cravel::FDLibSearchDescription> request = CravelSim::LastCheckInRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->strFDID, "1");
    EXPECT_EQ(request->strChannels, "1");
    // The position is zero-based and is (page - 1) * 18: 0 for the first page, 18 for the second
    // and 36 for the third.
    EXPECT_EQ(request->iSearchResultPosition, 0);
    EXPECT_EQ(request->uiPageSize, 18u);
    EXPECT_EQ(request->iMaxResults, 1000);
    // The dates are sent as whole days; the times of day from the form go separately into the time
    // range, here 08:30:00 to 23:59:59.
    EXPECT_EQ(request->strStartTime, QDate::currentDate().toString("yyyy-MM-ddT00:00:00").toStdString());
    EXPECT_EQ(request->strEndTime, QDate::currentDate().toString("yyyy-MM-ddT23:59:59").toStdString());
    ASSERT_EQ(request->vecTimeRanges.size(), 1u);
    EXPECT_EQ(request->vecTimeRanges[0].first, "08:30:00");
    EXPECT_EQ(request->vecTimeRanges[0].second, "23:59:59");
    const OxelGUIToolkit::CPicBaseLabel* first = Ui().m_pPicResultFrame->GetShownLabels().first();
    EXPECT_TRUE(first->HasPicture());
    EXPECT_EQ(first->GetCaption(), "Face Library: Staff\nName: Alex Chen\nFace Recognition Check-in Counts: 1");
    // Six tiles across and three down make the page of 18. 30 pixels of the width and 15 of the
    // height are taken off before dividing.
    EXPECT_EQ(first->size(),
              QSize((Ui().m_pPicResultFrame->width() - 30) / 6, (Ui().m_pPicResultFrame->height() - 15) / 3));

    m_page->OnChangePage(2);
    // The second page holds the rest, 28 - 18 = 10.
    EXPECT_EQ(Tiles(), 10);
    EXPECT_EQ(CravelSim::LastCheckInRequest()->iSearchResultPosition, 18);
    EXPECT_EQ(m_page->GetPageCount(), 2);

    // Both libraries, an empty limit: 40 persons on three pages, the third from 36.
    TickLibrary(1);
    Ui().m_pSearchNumlineEdit->clear();
    m_page->OnBtnSearch();
    EXPECT_EQ(CravelSim::LastCheckInRequest()->strFDID, "1,2");
    // An empty limit field is sent as -1 and not as 0.
    EXPECT_EQ(CravelSim::LastCheckInRequest()->iMaxResults, -1);
    EXPECT_EQ(m_page->GetPageCount(), 3);
    m_page->OnChangePage(3);
    EXPECT_EQ(CravelSim::LastCheckInRequest()->iSearchResultPosition, 36);
    EXPECT_EQ(CravelSim::LastCheckInRequest()->uiPageSize, 18u);
    // 28 + 12 = 40 persons, and 40 - 36 = 4 are left for the third page.
    ASSERT_EQ(Tiles(), 4);
    EXPECT_TRUE(Ui().m_pPicResultFrame->GetShownLabels().last()->GetCaption().startsWith("Face Library: Visitors\n"));
}

TEST_F(FaceCheckInPageTest, TotalsGiveThePageCounts)
{
    struct Row
    {
        int persons;
        int pages;
    };
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    // Takes the borders of the page count: none, exactly one full page, and one person more, which
    // opens a second page.
    for (const Row& row : {Row{0, 0}, Row{18, 1}, Row{19, 2}})
    {
        SCOPED_TRACE(row.persons);
        ClearShown();
        std::vector<CravelSim::CheckInPerson> persons(static_cast<std::size_t>(row.persons),
                                                      CravelSim::CheckInPerson{"P", "1", 2});
        CravelSim::SetFaceLibrary(kIpc, kIpcPort, {"1", "Staff"}, persons);
        m_page->OnBtnSearch();
        EXPECT_EQ(m_page->GetPageCount(), row.pages);
        // For no results the page counts 0 pages while the navigator still shows 1, hence the
        // lower bound.
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), std::max(1, row.pages));
        EXPECT_EQ(Notices().contains("No file found."), row.persons == 0);
        // Export follows the result: a search that finds nobody leaves the button off even though
        // it did not fail.
        EXPECT_EQ(Ui().m_pPbtExportAll->isEnabled(), row.persons > 0);
    }
}

TEST_F(FaceCheckInPageTest, AnswerStatusesEndThePageAsTheyShould)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    CravelSim::SetFaceLibrary(kIpc, kIpcPort, {"1", "Staff"}, {{"P", "1", 2}, {"Q", "1", 3}});
    int completed = 0;
    int failed = 0;
    QObject::connect(&Manager(), &CFaceCheckInSearchManager::SignalSearchFileComplete, [&] { ++completed; });
    QObject::connect(Manager().GetController(), &Tessel::CSearchFaceCheckInController::SignalSearchFailed,
                     [&] { ++failed; });
    struct Row
    {
        std::optional<std::string> status;
        int records;
        bool fails;
    };
    // An empty or unknown status fails the search, while "NO MATCH" is a success without records.
    // "MORE" gives its records like a finished answer, and a row without a status keeps the
    // simulator's own.
    const Row rows[] = {{std::string("NO MATCH"), 0, false},
                        {std::string("MORE"), 2, false},
                        {std::string(""), 0, true},
                        {std::string("BUSY"), 0, true},
                        {std::nullopt, 2, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.status.value_or("own"));
        CravelSim::SetCheckInStatus(kIpc, kIpcPort, row.status);
        // Both counters start again in each row, because the connections stay in place for the
        // whole loop.
        completed = 0;
        failed = 0;
        m_page->OnBtnSearch();
        // The manager reports completion once for failed searches too, so completion by itself
        // says nothing about success.
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(failed, row.fails ? 1 : 0);
        EXPECT_EQ(Manager().GetFaceCheckInData(1, 18).size(), row.records);
        EXPECT_EQ(Tiles(), row.records);
    }
}

TEST_F(FaceCheckInPageTest, AProgressBelowHundredIsPolledWithPausesAndEndsInBoundedTime)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    // Three answers below 100, then the page.
    CravelSim::SetCheckInProgress(kIpc, kIpcPort, 3);
    m_page->OnBtnSearch();
    EXPECT_EQ(Tiles(), 18);
    // Three answers below 100 and the final one make four requests: each poll asks again and does
    // not wait on the first request.
    EXPECT_EQ(CravelSim::CheckInRequests(), 4);

    // Never: the bound ends the search as failed with the time-out, and the package gives false. Three pauses of
    // 100 ms fit in the bound.
    CSearchFaceCheckInCamera::SetProgressLimit(std::chrono::milliseconds(300));
    // From here on the progress stays below 100, so the time limit set above is the only thing
    // that ends the search and the package request.
    CravelSim::SetCheckInProgress(kIpc, kIpcPort, CravelSim::kNeverComplete);
    int failed = 0;
    QObject::connect(Manager().GetController(), &Tessel::CSearchFaceCheckInController::SignalSearchFailed,
                     [&] { ++failed; });
    m_page->OnBtnSearch();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Tiles(), 0);
    std::string url;
    // The package request is bound by the same limit as the search, and on failure it leaves the
    // URL empty.
    EXPECT_FALSE(Manager().ExportSearchDataPackage(Office(), m_page->GetCondition(), url));
    EXPECT_TRUE(url.empty());
    // Read straight after the failed export, since a later call could put another error in its
    // place.
    const Tamber::Error::_ErrorCode last = Tamber::Error::GetLastError();
    EXPECT_EQ(last.module, 17);
    EXPECT_EQ(last.code, NET_UTILS_ERROR_TIMEOUT);
}

TEST_F(FaceCheckInPageTest, AnInterruptDuringTheSearchEndsItAsInterrupted)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    CravelSim::SetCheckInProgress(kIpc, kIpcPort, CravelSim::kNeverComplete);
    int interrupted = 0;
    // Counts the manager's own signal, which has to pass on the controller's interrupt once and
    // not twice.
    int relayed = 0;
    QObject::connect(Manager().GetController(), &Tessel::CSearchFaceCheckInController::SignalSearchInterrupt,
                     [&] { ++interrupted; });
    QObject::connect(&Manager(), &CFaceCheckInSearchManager::SignalSearchFileInterrupt, [&] { ++relayed; });
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout,
                     [&]
                     {
                         // More than one request means that the polling is really under way, so
                         // the cancel does not arrive before the search has begun.
                         if (CravelSim::CheckInRequests() > 1)
                         {
                             Manager().OnCancelSearch();
                         }
                     });
    cancel.start(50);
    // The search keeps delivering events while it waits; that is how the timer can fire and cancel
    // during this call. Blocking the event loop here would leave the search to run into its time
    // limit.
    m_page->OnBtnSearch();
    cancel.stop();
    // The controller's signal may arrive after the page's call has returned, so it is waited for
    // before the rest is checked.
    ASSERT_TRUE(WaitFor([&] { return interrupted == 1; }));
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(Tiles(), 0);
}

TEST_F(FaceCheckInPageTest, TheWorkerGivesRangesOfItsRecordsAndChannelTexts)
{
    CravelSim::SetFaceLibrary(kIpc, kIpcPort, {"1", "Staff"},
                              std::vector<CravelSim::CheckInPerson>(5, CravelSim::CheckInPerson{"P", "1", 1}));
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    // The first number is a position counted from 1. With five records, starting at 3 leaves
    // records 3, 4 and 5, starting at 7 leaves none, and an upper number beyond the end is cut to
    // what exists.
    EXPECT_EQ(Manager().GetFaceCheckInData(1, 18).size(), 5);
    EXPECT_EQ(Manager().GetFaceCheckInData(1, 0).size(), 0);
    EXPECT_EQ(Manager().GetFaceCheckInData(7, 18).size(), 0);
    EXPECT_EQ(Manager().GetFaceCheckInData(3, 18).size(), 3);
    EXPECT_EQ(Manager().GetImageSum(), 5u);

    const int recorder = m_controller->GetICameraByID(CameraNamed("Entrance_Lobby NVR")->GetID())->GetUserID();
    // Channels are joined with commas; one channel stands alone and an empty list gives an empty
    // text.
    EXPECT_EQ(CSearchFaceCheckInCamera::ChannelText({2, 3, 4}, recorder), "2,3,4");
    EXPECT_EQ(CSearchFaceCheckInCamera::ChannelText({3}, recorder), "3");
    EXPECT_EQ(CSearchFaceCheckInCamera::ChannelText({}, recorder), "");
}

TEST_F(FaceCheckInPageTest, ADownloadOfAnUnreachableUrlLeavesItsOutputsAndReleasesItsClient)
{
    // Gives both outputs known values, a real pointer and 99, so that a failed download which
    // touches either of them is noticed.
    unsigned char marker = 7;
    unsigned char* buffer = &marker;
    unsigned int length = 99;
    tessel::LoginParam login;
    login.strAddress = "192.0.2.21";
    login.usPort = 8000;
    login.strUserName = "admin";
    login.strPassword = "Chk.Ipc-2031";
    // Nothing listens on loopback port 9.
    EXPECT_FALSE(Manager().DownLoadDataByurl(buffer, length, login, "http://127.0.0.1:9/face.jpg"));
    EXPECT_EQ(buffer, &marker);
    EXPECT_EQ(length, 99u);
    // The HTTP client has to be closed on the failing path as well; a handle left open would be
    // counted here.
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
}

TEST_F(FaceCheckInPageTest, ExportAllOpensTheRangesAndWritesTheDevicesPackageOfOne)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    ASSERT_TRUE(Ui().m_pPbtExportAll->isEnabled());
    ExportInto(m_folder.path());
    QStringList ranges;
    // Queued before the button is pressed, because the press opens a modal dialog and returns only
    // when that has ended. The action runs inside it, in place of the operator.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            // The cast is unchecked and relies on the range dialog being the first one that the
            // button opens.
            auto& range = static_cast<CFaceCheckInExportPicture&>(dialog);
            OxelGUIToolkit::CTableWidget* table = range.GetUi()->m_pExportTable;
            for (int row = 0; row < table->rowCount(); ++row)
            {
                ranges << table->item(row, 1)->text();
            }
            EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "DownLoad");
            // Column 2 is the download column and column 1 holds the range text collected above.
            range.OnTableClicked(table->model()->index(0, 2));
        });
    m_page->OnDownloadBtnClicked();
    EXPECT_EQ(ranges, QStringList{"1-28"});
    EXPECT_EQ(m_captions, QStringList{"Export Face Recognition Check-in Records"});
    EXPECT_EQ(Notices().last(), "Downloaded.");
    const std::vector<OxelGUIToolkitSim::Shown> dialogs =
        OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front().title, "Select Export Range");
    const std::optional<Cravel::FDLibSearchDescription> request = CravelSim::LastCheckInRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->iSearchResultPosition, 0);
    // The export asks for up to 1000 records in one go. It does so on a condition of its own, so
    // the page keeps its size of 18 and can go on paging afterwards.
    EXPECT_EQ(request->iMaxResults, 1000);
    EXPECT_EQ(request->uiPageSize, 1000u);
    EXPECT_EQ(m_page->GetCondition().pageSize, 18u) << "the page keeps its own conditions";
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("FaceCheckInRecord"));
    EXPECT_TRUE(files.first().endsWith(".xls"));
    const QByteArray content = Content(files.first());
    EXPECT_TRUE(content.startsWith("<?xml"));
    EXPECT_TRUE(content.contains(">Alex Chen<"));
    EXPECT_TRUE(content.contains(">Staff<"));
    EXPECT_TRUE(content.contains(">28<"));
    // With 28 present and 29 absent, the package ends exactly at the last check-in.
    EXPECT_FALSE(content.contains(">29<"));
}

TEST_F(FaceCheckInPageTest, EveryRangeAsksAThousandRecordsAndTwoExportsKeepApart)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    Tessel::SearchFaceCheckInInfo conditions = m_page->GetCondition();
    CFaceCheckInExportPicture dialog(m_page.get());
    // The parameters come first, since the table is filled from them: 2500 records in steps of
    // 1000 give three rows, the last of them cut to 2001-2500.
    dialog.SetParama(conditions, 2500, Office());
    dialog.SetExportUI();
    OxelGUIToolkit::CTableWidget* table = dialog.GetUi()->m_pExportTable;
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 1)->text(), "2001-2500");
    ExportInto(m_folder.path());
    dialog.OnTableClicked(table->model()->index(2, 0));
    dialog.OnTableClicked(table->model()->index(2, 1));
    EXPECT_TRUE(m_captions.isEmpty()) << "only the DownLoad column acts";
    dialog.OnTableClicked(table->model()->index(2, 2));
    // Row 2 starts at 2 * 1000 = 2000. It still asks for 1000 records although its range names
    // only 500; the step is the same for each row.
    EXPECT_EQ(CravelSim::LastCheckInRequest()->iSearchResultPosition, 2000);
    EXPECT_EQ(CravelSim::LastCheckInRequest()->iMaxResults, 1000);
    dialog.OnTableClicked(table->model()->index(0, 2));
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 2);
    // Cuts off the four characters of ".xls".
    const QString stem = files.first().left(files.first().size() - 4);
    // File names carry the time. Two exports with the same time get the same stem, and the second
    // is told apart by an added 0; with different times the stems differ already. Either way,
    // neither file replaces the other.
    EXPECT_TRUE(files.contains(stem + "0.xls") || files.last().left(stem.size()) != stem)
        << files.join(' ').toStdString();
    EXPECT_EQ(Notices().count("Downloaded."), 2);

    // Neither a cancelled folder choice nor a null camera exports.
    ExportInto(QString());
    // The empty folder stands for a cancelled choice and must leave the two files as they are.
    dialog.OnTableClicked(table->model()->index(0, 2));
    CFaceCheckInExportPicture none(m_page.get());
    none.SetParama(conditions, 2500, nullptr);
    none.SetExportUI();
    // Without a camera the table gets no rows, so there is nothing to click and no export can
    // start.
    EXPECT_EQ(none.GetUi()->m_pExportTable->rowCount(), 0);
    EXPECT_EQ(Files().size(), 2);
}

TEST_F(FaceCheckInPageTest, FailedAndCancelledExportsSayWhyAndWriteNothing)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    Tessel::SearchFaceCheckInInfo conditions = m_page->GetCondition();
    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        QString folder;
        QString notice; // the start of it
    };
    const QString folder = m_folder.path();
    // Each row breaks a different step: the package request, the HTTP transfer, writing into the
    // folder, and the free space on the disk. The first two share a notice that is followed by the
    // error's text; the other two name their cause themselves.
    const Row rows[] = {
        {"refused", [] { CravelSim::RefuseCheckIn(kIpc, kIpcPort, 23); }, folder, "Downloading failed."},
        {"nowhere", [] { DaxoUtilsSim::Fail(DaxoUtilsSim::Call::HttpExchange); }, folder, "Downloading failed."},
        {"no right", [] {}, folder + "/missing", "Exporting failed.No right to write data into the path."},
        {"full", [] { CExportRangeDialog::SetFreeSpaceHook([](const QString&) { return 3; }); }, folder,
         "Exporting failed.Hard disk space is not enough."},
    };
    for (const Row& row : rows)
    {
        // The refusal, the failing transfer and the space hook are global. The guard undoes them
        // at the end of each pass, and also when an assertion leaves the test early.
        CScopeGuard undo(
            [] {
                CravelSim::RefuseCheckIn(kIpc, kIpcPort, 0);
                DaxoUtilsSim::Succeed(DaxoUtilsSim::Call::HttpExchange);
                CExportRangeDialog::SetFreeSpaceHook(nullptr);
            });
        row.arrange();
        ExportInto(row.folder);
        CFaceCheckInExportPicture dialog(m_page.get());
        dialog.SetParama(conditions, 28, Office());
        dialog.SetExportUI();
        dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(0, 2));
        ASSERT_FALSE(Notices().isEmpty()) << row.name;
        EXPECT_TRUE(Notices().last().startsWith(row.notice)) << row.name << ": " << Notices().last().toStdString();
        if (row.notice == "Downloading failed.")
        {
            EXPECT_GT(Notices().last().size(), row.notice.size()) << row.name << ": the error's text follows";
        }
        EXPECT_TRUE(Files().isEmpty()) << row.name;
    }

    // A cancel during the package request waits for it, then says so.
    CSearchFaceCheckInCamera::SetProgressLimit(std::chrono::milliseconds(800));
    // The request can't finish by itself now, so it is sure to be still running when the cancel
    // comes after 100 ms of the 800 ms allowed.
    CravelSim::SetCheckInProgress(kIpc, kIpcPort, CravelSim::kNeverComplete);
    ExportInto(folder);
    CFaceCheckInExportPicture dialog(m_page.get());
    dialog.SetParama(conditions, 28, Office());
    dialog.SetExportUI();
    // Tied to the dialog, so the call is dropped if the dialog is gone. It fires during the click
    // below, which keeps delivering events while it waits.
    QTimer::singleShot(100, &dialog, [&] { dialog.OnCancelDownload(); });
    dialog.OnTableClicked(dialog.GetUi()->m_pExportTable->model()->index(0, 2));
    // The request itself ends without a package, but the cancel takes precedence over the failure
    // in what the operator reads.
    EXPECT_EQ(Notices().last(), "Cancelled.");
    EXPECT_TRUE(Files().isEmpty());
}

// A refused search clears the grid and leaves nothing to export: neither the earlier results nor the half-built
// condition of the refused one.
TEST_F(FaceCheckInPageTest, ARefusedSearchTurnsExportAllOff)
{
    Tick("Open Office_Office Camera");
    for (const char* refusal : {"library", "dates"})
    {
        SCOPED_TRACE(refusal);
        TickLibrary(0);
        // Puts the end date back along with the library tick, so each pass starts from a search
        // that succeeds and turns the button on.
        Ui().m_pDateEnd->setDate(QDate::currentDate());
        m_page->OnBtnSearch();
        ASSERT_TRUE(Ui().m_pPbtExportAll->isEnabled());
        ClearShown();
        if (QByteArray(refusal) == "library")
        {
            Ui().m_pTreeViewFaceLib->item(0, 0)->setCheckState(Qt::Unchecked);
        }
        else
        {
            // Yesterday as the end lies before today's start, so the time check refuses the search
            // while the library is still ticked.
            Ui().m_pDateEnd->setDate(QDate::currentDate().addDays(-1));
        }
        m_page->OnBtnSearch();
        EXPECT_EQ(Notices().size(), 1);
        EXPECT_EQ(Tiles(), 0);
        EXPECT_FALSE(Ui().m_pPbtExportAll->isEnabled());
    }
}

// A page asked while no camera is ticked searches nothing; the navigator still pages once a camera is ticked again.
TEST_F(FaceCheckInPageTest, APageAskedWithNoCameraTickedLeavesTheNavigatorWorking)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 18);
    const QModelIndex camera = Node("Open Office_Office Camera");
    Model().setData(camera, Qt::Unchecked, Qt::CheckStateRole);
    // The untick needs the slot call as well: that is where the page takes notice that it has no
    // camera.
    m_page->OnCameraTreeIndexSelected(camera);
    ASSERT_EQ(m_page->GetCurrentCamera(), nullptr);
    const int requests = CravelSim::CheckInRequests();
    // Raises the navigator's own signal by name and does not call the page's slot, so the
    // connection between the two is part of the test. The argument type has to match the signal's,
    // or the call returns false.
    ASSERT_TRUE(QMetaObject::invokeMethod(Ui().m_pPageController, "SignalPageChanged", Q_ARG(unsigned int, 2u)));
    EXPECT_EQ(CravelSim::CheckInRequests(), requests);
    EXPECT_EQ(Tiles(), 0);
    EXPECT_FALSE(Ui().m_pPbtExportAll->isEnabled()) << "nothing shown, nothing to export";

    Tick("Open Office_Office Camera");
    // Search is not pressed again: ticking the camera is enough for the second page to be asked,
    // from position 18 with its 10 faces.
    ASSERT_TRUE(QMetaObject::invokeMethod(Ui().m_pPageController, "SignalPageChanged", Q_ARG(unsigned int, 2u)));
    EXPECT_EQ(CravelSim::LastCheckInRequest()->iSearchResultPosition, 18);
    EXPECT_EQ(Tiles(), 10);
    EXPECT_TRUE(Ui().m_pPbtExportAll->isEnabled());
}

// The page exports for the camera it shows. A camera of the same device searched before may have left the tree
// and been released since (the sanitizers watch).
TEST_F(FaceCheckInPageTest, TheExportAsksWithTheCameraGivenNotAReleasedOneSearchedBefore)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    Tessel::SearchFaceCheckInInfo conditions = m_page->GetCondition();
    auto released = std::make_unique<CStatisticsCamera>();
    // Copies the real camera's record, so to the manager this short-lived camera belongs to the
    // same device.
    released->record = Office()->ToStruct();
    Manager().SearchFaceCheckInResult(released.get(), conditions);
    // Makes sure the search really ran with the camera that is about to be released.
    ASSERT_EQ(Manager().GetFaceCheckInData(1, 18).size(), 18);
    released.reset();

    std::string url;
    EXPECT_TRUE(Manager().ExportSearchDataPackage(Office(), conditions, url));
    EXPECT_FALSE(url.empty());
    // Emptied first, so the check after the null camera shows that the call wrote nothing.
    url.clear();
    EXPECT_FALSE(Manager().ExportSearchDataPackage(nullptr, conditions, url));
    EXPECT_TRUE(url.empty());
}

TEST_F(FaceCheckInPageTest, CaptionsNameTheLibraryOnlyWhenTheCameraHasItAndTilesNeverShrinkBelowAPixel)
{
    // No results: resizing changes nothing.
    m_page->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(Tiles(), 0);

    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 18);
    // The camera's libraries are no longer known under the shown page: the next captions name no library.
    CravelSim::RefuseCheckIn(kIpc, kIpcPort, 23);
    // The library query is refused only for the length of this call, which empties the list while
    // the results stay shown. The refusal is lifted on the next line so that it does not touch
    // later requests.
    m_page->OnCameraTreeIndexSelected(Node("Open Office_Office Camera"));
    CravelSim::RefuseCheckIn(kIpc, kIpcPort, 0);
    ASSERT_EQ(Ui().m_pTreeViewFaceLib->rowCount(), 0);
    // Resizing lays the tiles out anew and builds their captions again without a new search, so
    // the changed library list shows in them.
    m_page->resize(1200, 860);
    QCoreApplication::processEvents();
    ASSERT_EQ(Tiles(), 18);
    EXPECT_EQ(Ui().m_pPicResultFrame->GetShownLabels().first()->GetCaption(),
              "Face Library: \nName: Alex Chen\nFace Recognition Check-in Counts: 1");
    const OxelGUIToolkit::CPicBaseLabel* first = Ui().m_pPicResultFrame->GetShownLabels().first();
    EXPECT_EQ(first->size(),
              QSize((Ui().m_pPicResultFrame->width() - 30) / 6, (Ui().m_pPicResultFrame->height() - 15) / 3));

    // Integer division would give (20 - 30) / 6 = -1 and (10 - 15) / 3 = -1 here, so the tile size
    // needs its lower bound of one pixel.
    Ui().m_pPicResultFrame->resize(20, 10);
    m_page->ChangePictureSize();
    for (const OxelGUIToolkit::CPicBaseLabel* label : Ui().m_pPicResultFrame->GetShownLabels())
    {
        EXPECT_GE(label->width(), 1);
        EXPECT_GE(label->height(), 1);
    }
}

// In the client's font, at the page the least window (1024 x 768) and full screen on 1280 x 1024 give: every
// caption row keeps the library, the person's name and the count whole, shortening a label before its value.
TEST_F(FaceCheckInPageTest, EveryCaptionKeepsItsLibraryNameAndCountWholeAtTheLeastWindowAndFullScreen)
{
    // Declared first, so the font is in place before the layouts settle and stays until the last
    // measurement.
    const CClientFont clientFont;
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    for (const QSize page : {QSize(1022, 657), QSize(1278, 913)})
    {
        SCOPED_TRACE(page.width());
        m_page->resize(page);
        m_page->show();
        // The tiles take their size from the grid, so the layouts have to come to rest before the
        // search fills it.
        SettleLayouts();
        m_page->OnBtnSearch();
        ASSERT_EQ(Tiles(), 18);
        for (const OxelGUIToolkit::CPicBaseLabel* label : Ui().m_pPicResultFrame->GetShownLabels())
        {
            SCOPED_TRACE(label->GetCaption().toStdString());
            const QStringList rows = label->CaptionRows();
            QFont captionFont = label->font();
            // The rows are measured at 0.8 of the label's point size, and below against a width 8
            // pixels short of the label's. Both have to follow the label's own drawing if that
            // changes.
            captionFont.setPointSizeF(captionFont.pointSizeF() * 0.8);
            for (const QString& row : rows)
            {
                EXPECT_LE(QFontMetrics(captionFont).horizontalAdvance(row), label->width() - 8) << row.toStdString();
            }
            // Joined with spaces, so that a value broken over two rows at a space is still found
            // whole.
            const QString shown = rows.join(QLatin1Char(' '));
            for (const QString& line : label->GetCaption().split(QLatin1Char('\n')))
            {
                // Takes what follows the first colon and space: "Face Library: Staff" gives
                // "Staff". Labels may be shortened, but these values may not.
                const QString value = line.mid(line.indexOf(QStringLiteral(": ")) + 2);
                EXPECT_TRUE(shown.contains(value)) << shown.toStdString() << " lacks " << value.toStdString();
            }
        }
    }
}

TEST_F(FaceCheckInPageTest, TheDownloadThreadExportsOnceAndEnds)
{
    const QString path = m_folder.path() + "/thread.xls";
    Tessel::CFaceCheckInDownloadThread thread;
    thread.SetDownloadParma(0, 1000, Office(), path);
    // Runs before the thread object is destroyed, as it is declared after it. If the wait below
    // fails, the thread is still told to stop; destroying a running QThread ends the program.
    CScopeGuard stop([&] { thread.stop(); });
    thread.start();
    ASSERT_TRUE(thread.wait(30000)) << "one export, then the run ends by itself";
    EXPECT_TRUE(QFile::exists(path));
    // A result of zero stands for the successful export, next to the file that now exists.
    EXPECT_EQ(thread.GetDownloadResult(), 0.0f);
}

TEST_F(FaceCheckInPageTest, TheCameraModelCollectsWhatIsCheckedAsItsFrequentPersonTwinDoes)
{
    // Watches the model through the whole test; in this mode an inconsistent index, parent or
    // signal aborts at once.
    QAbstractItemModelTester tester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::EditRole).toString(), "All");
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, 365).toInt(), 1024);
    const QModelIndex camera = Node("Open Office_Office Camera");
    ASSERT_TRUE(camera.isValid());
    EXPECT_EQ(Model().data(camera, Qt::CheckStateRole).toInt(), 0);
    Model().setData(camera, Qt::Checked, Qt::CheckStateRole);
    const QVector<tessel::ICamera*> cameras = Model().GetCheckedCameras(QModelIndex());
    ASSERT_EQ(cameras.size(), 1);
    EXPECT_EQ(cameras.front()->GetCameraID(), Office()->GetCameraID());
    QVector<unsigned int> ids;
    Model().GetCheckedCameraIDs(ids, QModelIndex());
    EXPECT_EQ(ids, QVector<unsigned int>{Office()->GetCameraID()});
    QList<QString> names;
    Model().GetCheckedGroupNames(names);
    // The group is reported by the name of the ticked camera's parent node, although the group
    // itself was not ticked.
    EXPECT_EQ(names, QList<QString>{camera.parent().data().toString()});
    QVector<unsigned int> groups;
    Model().GetCheckedGroupIDs(groups);
    EXPECT_EQ(groups.size(), 1);
    Model().ResetCheckState();
    EXPECT_TRUE(Model().GetCheckedCameras(QModelIndex()).isEmpty());

    std::vector<unsigned int> removed;
    QObject::connect(&Model(), &Tessel::CFaceCheckInModel::SignalCameraRemoved,
                     [&](unsigned int id) { removed.push_back(id); });
    // Called while the row is still in the model, because the camera's ID has to be read before
    // the node disappears.
    Model().OnRowsAboutToBeRemoved(camera.parent(), camera.row(), camera.row());
    EXPECT_EQ(removed, std::vector<unsigned int>{Office()->GetCameraID()});
}

TEST_F(FaceCheckInPageTest, RemovingTheCurrentCameraInARangeOrGroupClearsThePage)
{
    Tick("Open Office_Office Camera");
    TickLibrary(0);
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 18);
    const QModelIndex group = Node("Open Office_Office Camera").parent();
    // Removes the group and not the camera, so the page has to find its current camera below the
    // removed row.
    m_page->OnRowsAboutToBeRemoved(QModelIndex(), group.row(), group.row());
    QCoreApplication::processEvents();
    EXPECT_EQ(Tiles(), 0);
    EXPECT_EQ(m_page->GetCurrentCamera(), nullptr);
    EXPECT_FALSE(Ui().m_pPbtExportAll->isEnabled());
    EXPECT_EQ(Ui().m_pTreeViewFaceLib->rowCount(), 0);
    // A later page change searches nothing.
    const int requests = CravelSim::CheckInRequests();
    // With no current camera, a late page change must return before a request is sent; the request
    // count stays as it was.
    m_page->OnChangePage(2);
    EXPECT_EQ(CravelSim::CheckInRequests(), requests);
}
} // namespace tessel::test
