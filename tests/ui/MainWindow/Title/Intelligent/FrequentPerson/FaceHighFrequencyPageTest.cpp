// The frequent-person page over a demo site whose recorder runs frequent-person tasks: the entry, the search
// conditions, pages of fifteen faces with their captions, a clicked result's capture and recording, the task
// list's add, select, cancel, delete and clear, and cameras leaving the tree.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/CreatTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyInterface.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyModel.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FrequentPersonResources.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDConflictTaskWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSubPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"
#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_CreatTaskWnd.h"
#include "ui_FaceHighFrequencyDlg.h"
#include "ui_HFPDConflictTaskWidget.h"
#include "ui_HFPDSubPicture.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/Sim.h>
#include <Rekmo/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tessel::test
{
namespace
{
using Tessel::CFaceHighFrequencyDlg;
using Tessel::CHFPDConflictTaskWidget;
using ::testing::ElementsAre;

// The address the site file in SetUp gives the recorder. The simulator calls that script its
// answers or list its tasks take it together with kPort, so changing it here means changing it in
// the site file too.
constexpr const char* kNvr = "192.0.2.11";

// Reads the notices recorded since the last OxelGUIToolkitSim::Reset, so a test that wants the
// texts of a single step calls ClearShown before that step.
QStringList Notices()
{
    QStringList texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts << shown.text;
    }
    return texts;
}

// Pushes a frequent-person button ("m_pHFPDDetailButton" or "m_pHFPDAddFDLibButton") of the shown tile.
void PushTileButton(OxelGUIToolkit::CPicLabelList& grid, int shown, const char* button)
{
    // A fatal assertion leaves just this helper and not the test that called it. Here it keeps
    // at() within range and click() off a null button; the caller's own expectations then show
    // that nothing happened.
    ASSERT_LT(shown, grid.GetShownLabels().size());
    auto* push = grid.GetShownLabels().at(shown)->findChild<QToolButton*>(QLatin1String(button));
    ASSERT_NE(push, nullptr) << button;
    push->click();
}

// Questions such as "Cancel Task" are recorded as dialogs and told apart by title, while notices
// are told apart by text. An empty list therefore shows that the operator was asked nothing since
// the last reset.
QStringList DialogTitles()
{
    QStringList titles;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog))
    {
        titles << shown.title;
    }
    return titles;
}
} // namespace

TEST(FaceHighFrequencyEntryTest, TheEntryNamesItselfAndKeepsItsFirstPage)
{
    Tessel::CFaceHighFrequencyInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "FaceHighFrequencyAlarm");
    EXPECT_EQ(entry.GetPanelName(), "Frequently Appeared Person");
    EXPECT_EQ(entry.GetPanelDescription(), "Showing the detected frequently appeared persons.");
    EXPECT_EQ(entry.GetTabName(), "Frequently Appeared Person");
    EXPECT_EQ(entry.GetMenuName(), "Frequently Appeared Person");
    EXPECT_EQ(entry.GetWorkInfomation(), "The live view is in process.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    // The view is null until InitUi has run: building the entry and reading its names and icons
    // must not build the page.
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    entry.InitUi();
    QWidget* page = entry.GetOperatorView();
    ASSERT_NE(qobject_cast<CFaceHighFrequencyDlg*>(page), nullptr);
    EXPECT_EQ(page->parent(), nullptr);
    // A repeated InitUi has to keep the page it made, because whoever took the pointer from
    // GetOperatorView goes on using it.
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), page);
}

// Gives each test its own simulated site and a page shown over it. The site has a recorder with
// four channels that runs frequent-person tasks and a fixed camera that runs none, so the tests
// can tick cameras of one device, of two, or of a device without support. The tests call the
// page's slots or emit its widgets' signals directly and then compare the page with the task list
// the simulated recorder holds.
class FaceHighFrequencyPageTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        // The search manager looks at its worker every 500 ms and the details pause 500 ms once read; the cases
        // wait for the worker and the details, not for the steps.
        OxelGUIToolkitSim::SetLongestWait(20);
        CAlarmSiteTest::SetUp();
        // Sixteen results are one more than a page of fifteen, which gives a second page with a
        // single face. The fixed camera has no FrequentPerson element, and the refusal "High
        // frequency search not supported." rests on that. Channel 1 exists on both devices on
        // purpose, for the test that looks up a capture's camera.
        WriteFile("SimSite.xml",
                  "<SimSite><Device Kind=\"NetworkRecorder\" Name=\"Lobby NVR\" Address=\"192.0.2.11\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Hfp.Nvr-2031\" Serial=\"H1\" Added=\"1\"><FrequentPerson Results=\"16\"/>"
                  "<Channel No=\"1\" Name=\"Entrance\"/><Channel No=\"2\" Name=\"Reception\"/>"
                  "<Channel No=\"3\" Name=\"Lift Hall\"/><Channel No=\"4\" Name=\"Stairs\"/></Device>"
                  "<Device Kind=\"FixedCamera\" Name=\"Office Camera\" Address=\"192.0.2.21\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Hfp.Ipc-2031\" Serial=\"H2\" Added=\"1\">"
                  "<Channel No=\"1\" Name=\"Open Office\"/></Device></SimSite>");
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // Confirm is the answer to any dialog a test has queued nothing for, so deletes and clears
        // go through unless a test pushes a Cancel or an action first.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        StartRoad(2);
        // A fatal failure inside StartRoad ends StartRoad alone, so SetUp has to ask for it, or
        // the page would be built over a site that never came up. TearDown still runs after this
        // return and copes with the null page.
        if (HasFatalFailure())
        {
            return;
        }
        m_page = std::make_unique<CFaceHighFrequencyDlg>();
        // At this size the grid is expected to show five by three tiles. Tests that count the
        // shown labels depend on it, and one resizes away and back to force a new layout.
        m_page->resize(1138, 816);
        m_page->show();
        // Delivers the pending show and layout events, so that the grid has its real size before a
        // test fills it.
        QCoreApplication::processEvents();
    }

    // The page goes first, while the cameras and devices it refers to still exist; taking the site
    // down before it would leave it with released ones. The wait set by SetUp is replaced last, so
    // that it does not carry over to tests that run later in the same process.
    void TearDown() override
    {
        m_page.reset();
        CAlarmSiteTest::TearDown();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    // This accessor and the next dereference m_page, so they can be used from the page's creation
    // in SetUp until TearDown resets it.
    Ui_CFaceHighFrequencyDlg& Ui() { return *m_page->GetUi(); }
    Tessel::CFaceHighFrequencyModel& Model() { return *m_page->GetCameraModel(); }

    // Searches the tree depth first and returns the first node whose text is exactly the name, or
    // an invalid index when there is none. Cameras are listed as channel name, underscore, device
    // name, for example "Entrance_Lobby NVR". The index is a plain QModelIndex, so look it up
    // again after the model has changed.
    QModelIndex Node(const QString& name, const QModelIndex& parent = QModelIndex())
    {
        for (int row = 0; row < Model().rowCount(parent); ++row)
        {
            const QModelIndex index = Model().index(row, 0, parent);
            if (index.data().toString() == name)
            {
                return index;
            }
            // The node itself becomes the parent of the next search, so cameras are found at
            // whatever depth they hang, and a node's children are looked at before its next
            // sibling.
            const QModelIndex below = Node(name, index);
            if (below.isValid())
            {
                return below;
            }
        }
        return QModelIndex();
    }

    // Sets the check state through the model, by the role a click on the check box uses. Ticks add
    // up: a test that wants another selection calls Model().ResetCheckState() first, otherwise
    // cameras of two devices end up ticked together.
    void Tick(const QString& name)
    {
        const QModelIndex index = Node(name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        Model().setData(index, Qt::Checked, Qt::CheckStateRole);
    }

    // Forgets the notices and dialogs recorded so far, which lets the next ElementsAre name
    // exactly what one step showed. Confirm is set again because the tests count on an accepting
    // answer wherever they queue none. Queue actions and answers after this call.
    static void ClearShown()
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    }

    // Replaces the recorder's whole answer, so fields not set here return to their defaults. With
    // (12, 40) a task has twelve results but stays at 40 percent, which keeps it running and open
    // to a cancel; the default of -1 lets it finish.
    void SetResults(int results, int stallAt = -1)
    {
        RekmoSim::HFPDAnswer answer;
        answer.results = results;
        answer.stallAt = stallAt;
        RekmoSim::SetHFPDAnswer(kNvr, kPort, answer);
    }

    // Counts the faces on the current page of the search results, not the total: sixteen results
    // give 15 and then 1. The task list's results are in another grid, m_pHumanConflictPicResult,
    // which this does not count.
    int Tiles() { return Ui().m_pPicResultFrame->GetPicNum(); }

    // Reaches the recorder through one of its cameras, because the controller is asked by camera
    // ID here. The result is empty when the controller does not know the camera, and a device
    // lookup with it then fails in the caller's assertion.
    QString NvrGUID()
    {
        tessel::ICamera* camera = m_controller->GetICameraByID(CameraNamed("Entrance_Lobby NVR")->GetID());
        return camera != nullptr ? QString::fromStdString(camera->GetDeviceGUID()) : QString();
    }

    // Clicks the tile until its task's results show (the recorder may still be working on it).
    static bool ClickUntilShown(CHFPDConflictTaskWidget* tile)
    {
        // Clicks again in each round, since one click on a task that is still running does not
        // bring its results. The return value is false when the time runs out first, so callers
        // assert it.
        return WaitFor(
            [&]
            {
                Q_EMIT tile->SignalClicked();
                // The values the tests below meet are 0 for finished with results, 1 for a failed
                // progress reading, 2 for stopped and 3 for running. Starting at -1 keeps a status
                // that was not written from passing for one of them.
                int status = -1;
                tile->GetCompleteStatus(status);
                return status == 0;
            });
    }

    // Add, with the recorder picked in the create-task dialog.
    void AddNvrTask()
    {
        const QString guid = NvrGUID();
        // The action has to be queued before OnAddHFPDTask, which opens the dialog and returns
        // once it is closed. The action then works the dialog from inside: it picks the recorder
        // by name, sets the period and applies.
        OxelGUIToolkitSim::PushAction(
            [guid](QDialog& dialog)
            {
                // The cast is unchecked and holds because the create-task dialog is the next one
                // to open. A dialog shown before it would receive this action instead.
                auto& window = static_cast<CCreatTaskWnd&>(dialog);
                QAbstractItemModel* model = window.GetUi()->m_pServerView->model();
                for (int row = 0; row < model->rowCount(); ++row)
                {
                    if (model->index(row, 0).data().toString() == QLatin1String("Lobby NVR"))
                    {
                        window.GetUi()->m_pServerView->setCurrentIndex(model->index(row, 0));
                    }
                }
                // The period is fixed so that each call asks for the same task. The "Task already
                // exists." case relies on that, and so does the test that first creates a task
                // with these two dates on the device itself; change the dates in both places.
                window.GetUi()->m_pDateTimeStart->setDateTime(QDateTime(QDate(2019, 3, 1), QTime(0, 0, 0)));
                window.GetUi()->m_pDateTimeEnd->setDateTime(QDateTime(QDate(2019, 3, 2), QTime(0, 0, 0)));
                window.OnApplyBtn();
            });
        m_page->OnAddHFPDTask();
    }

    // Runs `remove` once, when the next search of results ends: inside the slot that searched, behind its wait
    // dialog, as the operator's click or a device leaving the tree would. Undone with the returned object.
    std::unique_ptr<QObject> WhenTheSearchEnds(std::function<void()> remove)
    {
        // The object is the receiver of the connection, so destroying it disconnects the lambda.
        // The caller must keep the returned pointer in a named variable until the search has run;
        // a discarded one would undo the hook at once.
        auto context = std::make_unique<QObject>();
        // The flag is shared with the lambda because it is needed after this function has
        // returned.
        auto done = std::make_shared<bool>(false);
        QObject::connect(OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current(),
                         &tessel::CHFPDSearchManager::SignalSearchFileComplete, context.get(),
                         [done, remove]()
                         {
                             // The flag goes up before remove() is called, so that a search ending
                             // inside the removal cannot start a second one.
                             if (!*done)
                             {
                                 *done = true;
                                 remove();
                             }
                         });
        return context;
    }

    // The recorder's cameras leave the tree: its tiles go.
    void RecorderLeaves()
    {
        // Plays just the announcement that a row is about to go: the model itself is not changed.
        // Node still finds the camera afterwards, and AddNvrTask can pick the recorder again. The
        // one row of the entrance is enough to take away the recorder's tiles.
        const QModelIndex camera = Node("Entrance_Lobby NVR");
        ASSERT_TRUE(camera.isValid());
        m_page->OnRowsAboutToBeRemoved(camera.parent(), camera.row(), camera.row());
    }

    std::unique_ptr<CFaceHighFrequencyDlg> m_page;
};

// The page's "Cancel Task?" and "Clear Task List?" carry the information sign.
TEST(FrequentPersonQuestionTest, TheQuestionShowsTheInformationSign)
{
    // The dialog is built here without the page, so its pictures are registered explicitly, and
    // before the constructor that looks them up.
    Tessel::InitFrequentPersonResources();
    CDeleteTaskWnd dialog;
    const auto* icon = dialog.findChild<QLabel*>("m_pLabelIcon");
    ASSERT_NE(icon, nullptr);
    // QLabel::pixmap() returns a null pointer when no picture was set, while a picture that could
    // not be loaded is set but null. Both have to be asked, in this order.
    ASSERT_NE(icon->pixmap(), nullptr);
    EXPECT_FALSE(icon->pixmap()->isNull());
}

TEST_F(FaceHighFrequencyPageTest, ThePageStartsEmptyOnRetrieval)
{
    EXPECT_EQ(Ui().tabWidget->currentIndex(), 0);
    EXPECT_EQ(Ui().tabWidget->tabText(0), "Retrieval");
    EXPECT_EQ(Ui().tabWidget->tabText(1), "High Frequency Personnel Detection Collision");
    EXPECT_EQ(m_page->windowTitle(), "CFaceCheckInDlg");
    EXPECT_FALSE(Ui().m_pPbtExportCurrent->isEnabled());
    EXPECT_FALSE(Ui().m_pExportBtnAlarm->isEnabled());
    EXPECT_FALSE(Ui().m_pExportBtnConflict->isEnabled());
    EXPECT_FALSE(Ui().m_pPbtDel->isEnabled());
    EXPECT_FALSE(Ui().m_pPbtDelAll->isEnabled());
    // The default times span whole days. Tests that copy the start date to the end date therefore
    // search one day, from 00:00:00 to 23:59:59, which is a valid period.
    EXPECT_EQ(Ui().m_pStartDateTime->time(), QTime(0, 0, 0));
    EXPECT_EQ(Ui().m_pEndDateTime->time(), QTime(23, 59, 59));
    // An empty result still counts as one page, and the tests that empty a filled page expect the
    // count to return to 1.
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
    EXPECT_EQ(Tiles(), 0);
}

TEST_F(FaceHighFrequencyPageTest, TheSearchConditionsAreCheckedInTheirOrder)
{
    // Makes the period valid first, so that the refusals that follow come from the cameras. Each
    // step then leaves one condition broken: no camera, cameras of two devices, a device without
    // such tasks, and last the period.
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre("Please select a camera."));

    ClearShown();
    Tick("Entrance_Lobby NVR");
    Tick("Open Office_Office Camera");
    m_page->OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre("Select a device."));

    ClearShown();
    Model().ResetCheckState();
    Tick("Open Office_Office Camera");
    m_page->OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre("High frequency search not supported.")) << "cameras run no task";

    ClearShown();
    Model().ResetCheckState();
    Tick("Entrance_Lobby NVR");
    // Equal times are the edge of the rule: the end has to be later than the start, not merely no
    // earlier.
    Ui().m_pEndDateTime->setDateTime(Ui().m_pStartDateTime->dateTime());
    m_page->OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre("The start time can't be later than or equal to end time."));
    // Four refused searches must leave nothing behind on the recorder, which shows that the
    // conditions are checked before a task is created.
    EXPECT_TRUE(RekmoSim::HFPDTasks(kNvr, kPort).empty());
}

TEST_F(FaceHighFrequencyPageTest, SixteenResultsMakeTwoPagesOfCaptionedFaces)
{
    Tick("Entrance_Lobby NVR");
    // Two cameras of one recorder are a valid selection and make one search; cameras of different
    // devices are what is refused.
    Tick("Reception_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15) << Notices().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_page->SearchTotal(), 16U);
    EXPECT_EQ(Ui().m_pPicResultFrame->GetShownLabels().size(), 15) << "five by three fit the grid";
    // A larger window has room for other tile counts, so this shows that the layout keeps to
    // fifteen and still shows the whole page.
    m_page->resize(1300, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ui().m_pPicResultFrame->GetShownLabels().size(), 15) << "and still after a resize";
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 2);
    EXPECT_TRUE(Ui().m_pPbtExportCurrent->isEnabled());
    EXPECT_TRUE(Ui().m_pExportBtnAlarm->isEnabled());
    // This refers to an entry of the first page, so the caption and the tooltip are compared
    // before the page changes below. A result with frequency 12 reads "Frequency: 12", then its
    // own caption on the next line.
    const Rekmo::SearchTaskHFPDData& first = m_page->SearchResults().front();
    EXPECT_EQ(CFaceHighFrequencyDlg::CaptionOf(first),
              QStringLiteral("Frequency: %1\n%2").arg(first.uiFrequency).arg(QString::fromStdString(first.strCaption)));
    const unsigned int key = Ui().m_pPicResultFrame->GetFirstPicLsh();
    EXPECT_EQ(Ui().m_pPicResultFrame->GetLabelTip(key), CFaceHighFrequencyDlg::CaptionOf(first));

    // The first page took 15 of the 16 faces, so one is left. SearchResults holds the page on show
    // and shrinks with it, while the page count comes from the total and must not be worked out
    // again from that one face.
    m_page->OnChangePage(2);
    EXPECT_EQ(Tiles(), 1);
    EXPECT_EQ(m_page->SearchResults().size(), 1U);
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 2) << "a later page keeps the count";
}

// A refused search keeps the shown results whole: paging stays on the page the operator went to, and the shown
// results' camera leaving the tree still empties them (no released camera stays behind).
TEST_F(FaceHighFrequencyPageTest, ARefusedSearchLeavesTheShownResultsTheirPagingAndCameras)
{
    // Pairs the notice a refusal must show with the change that provokes it, made on top of a
    // search that has just succeeded.
    struct Refusal
    {
        const char* notice;
        std::function<void()> arrange;
    };
    const std::vector<Refusal> refusals = {
        {"The start time can't be later than or equal to end time.",
         [this] { Ui().m_pEndDateTime->setDateTime(Ui().m_pStartDateTime->dateTime()); }},
        // Last, so that the removal below follows a refusal that never got as far as the cameras.
        {"Select a device.", [this] { Tick("Open Office_Office Camera"); }},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.notice);
        // Each round begins with a search that succeeds, so the ticks and the end time the
        // previous refusal left behind are put right first. Without this the second round would be
        // refused for its period.
        Model().ResetCheckState();
        Tick("Entrance_Lobby NVR");
        Ui().m_pStartDateTime->setTime(QTime(0, 0, 0));
        Ui().m_pEndDateTime->setDateTime(QDateTime(Ui().m_pStartDateTime->date(), QTime(23, 59, 59)));
        m_page->OnBtnSearch();
        ASSERT_EQ(Tiles(), 15) << Notices().join(QLatin1Char('|')).toStdString();

        ClearShown();
        refusal.arrange();
        m_page->OnBtnSearch();
        EXPECT_THAT(Notices(), ElementsAre(refusal.notice));
        EXPECT_EQ(Tiles(), 15);

        // Goes through the navigator's own button instead of calling the page's slot, because the
        // navigator's page number is checked as well as the faces.
        Ui().m_pPageController->OnNextBtnClicked();
        EXPECT_EQ(Tiles(), 1) << "the second page of the shown results";
        EXPECT_EQ(Ui().m_pPageController->GetCurrentPage(), 2) << "the navigator stays where the operator went";
    }
    RecorderLeaves();
    EXPECT_EQ(Tiles(), 0) << "the shown results' camera left the tree";
    EXPECT_FALSE(Ui().m_pPbtExportCurrent->isEnabled());
}

TEST_F(FaceHighFrequencyPageTest, ASearchWhoseCameraLeavesTheTreeWhileItRunsShowsNothing)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    // The camera leaves behind the wait dialog, before the results are in.
    QObject context;
    bool left = false;
    QObject::connect(OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current(),
                     &tessel::CHFPDSearchManager::SignalSearchFileStart, &context,
                     [&]
                     {
                         // The camera may leave just once, even if the page starts more than one
                         // search.
                         if (!left)
                         {
                             left = true;
                             RecorderLeaves();
                         }
                     });
    m_page->OnBtnSearch();
    // Proves that the search really began. A refused search would also leave the grid empty and
    // the exports off, and the checks below would then pass without testing anything.
    ASSERT_TRUE(left);
    EXPECT_EQ(Tiles(), 0);
    EXPECT_FALSE(Ui().m_pPbtExportCurrent->isEnabled());
    EXPECT_FALSE(Ui().m_pExportBtnAlarm->isEnabled());
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
}

TEST_F(FaceHighFrequencyPageTest, AClickedFaceStaysMarkedOnItsOwnPageOnly)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    OxelGUIToolkit::CPicLabelList& grid = *Ui().m_pPicResultFrame;
    // The first face: the next page numbers its one face as the first again.
    const unsigned int clicked = grid.GetFirstPicLsh();
    // The two calls together stand for a mouse click: the grid marks the tile, and the page learns
    // its number.
    grid.SetPicSelected(clicked, true);
    m_page->OnPictrueClicked(clicked);
    m_page->resize(1200, 860);
    QCoreApplication::processEvents();
    EXPECT_THAT(grid.GetSelectedPics(nullptr), ElementsAre(clicked)) << "a resize keeps the clicked face marked";

    m_page->OnChangePage(2);
    ASSERT_EQ(Tiles(), 1);
    // The resize makes the grid lay its tiles out again, which is when a remembered mark would be
    // put back. Picture numbers start again on each page, so a mark remembered by number alone
    // would land on a face nobody clicked.
    m_page->resize(1138, 816);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.GetSelectedPics(nullptr).isEmpty()) << "no face of the next page was clicked";
}

TEST_F(FaceHighFrequencyPageTest, ATaskWithoutResultsSaysSoAndKeepsTheExportsOff)
{
    // The answer is set before the search so that the task it creates finishes without results.
    // This ends in a notice and differs from a refusal, since the search did run.
    SetResults(0);
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    EXPECT_THAT(Notices(), ElementsAre("No file found."));
    EXPECT_EQ(Tiles(), 0);
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 0 + 1);
    EXPECT_FALSE(Ui().m_pPbtExportCurrent->isEnabled());
}

TEST_F(FaceHighFrequencyPageTest, AClickedResultShowsItsFirstCaptureAndItsRecording)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    ClearShown();
    m_page->OnPictrueClicked(Ui().m_pPicResultFrame->GetFirstPicLsh());
    ASSERT_FALSE(m_page->DetailData().empty());
    EXPECT_THAT(Ui().m_pLabelDetail->text().toStdString(), ::testing::StartsWith("Camera: Entrance"));
    // Five separators of two blanks make six parts. Attributes contain single blanks themselves,
    // so splitting at one blank would give a different count.
    EXPECT_EQ(Ui().m_pLabelDetail->text().split(QStringLiteral("  ")).size(), 6)
        << "the camera and five attributes, two blanks apart: " << Ui().m_pLabelDetail->text().toStdString();
    EXPECT_FALSE(Notices().contains("No record file found.")) << "the capture's recording plays";
    // The caption label has just received a long text, and its new layout takes effect when events
    // are handled. Counting the tiles earlier would miss a grid that lost a row to it.
    QCoreApplication::processEvents();
    EXPECT_EQ(Ui().m_pPicResultFrame->GetShownLabels().size(), 15) << "the caption leaves the grid its room";
    // An unknown picture number changes nothing.
    const QString caption = Ui().m_pLabelDetail->text();
    m_page->OnPictrueClicked(9999);
    EXPECT_EQ(Ui().m_pLabelDetail->text(), caption);
}

TEST_F(FaceHighFrequencyPageTest, TheTaskListAddsSelectsAndDeletesTasks)
{
    // The queued Cancel answers the next dialog alone; later ones get Confirm again.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    m_page->OnAddHFPDTask();
    EXPECT_TRUE(Notices().isEmpty()) << "a cancelled Add says nothing" << Notices().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(m_page->TaskWidgets().empty());

    Ui().tabWidget->setCurrentIndex(1);
    SetResults(12);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    EXPECT_EQ(RekmoSim::HFPDTasks(kNvr, kPort).size(), 1U);
    EXPECT_EQ(m_page->TaskWidgets().front()->GetUi()->m_pLabelDeviceName->text(), "Lobby NVR");
    EXPECT_TRUE(Ui().m_pPbtDelAll->isEnabled());

    ClearShown();
    // Asks for the same recorder and period again. The page already lists that task, so it says so
    // and adds no second tile.
    AddNvrTask();
    EXPECT_THAT(Notices(), ElementsAre("Task already exists."));
    EXPECT_EQ(m_page->TaskWidgets().size(), 1U);

    // The tile is destroyed by the delete further down, so this pointer must not be used after
    // that.
    CHFPDConflictTaskWidget* tile = m_page->TaskWidgets().front();
    ASSERT_TRUE(ClickUntilShown(tile));
    EXPECT_EQ(m_page->SelectedTaskIndex(), 0);
    EXPECT_EQ(m_page->TaskTotal(), 12U);
    EXPECT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 12);
    EXPECT_TRUE(Ui().m_pExportBtnConflict->isEnabled());
    EXPECT_TRUE(Ui().m_pPbtDel->isEnabled());

    ClearShown();
    // Deletes the selected task after a confirmed question, both from the list and from the
    // recorder. The selection returns to -1 and the result side empties with it, which is why a
    // second call finds nothing to delete and asks nothing.
    m_page->OnDeleteHFPDTask();
    EXPECT_THAT(DialogTitles(), ElementsAre("Delete Task"));
    EXPECT_TRUE(m_page->TaskWidgets().empty());
    EXPECT_TRUE(RekmoSim::HFPDTasks(kNvr, kPort).empty());
    EXPECT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 0);
    EXPECT_FALSE(Ui().m_pPbtDel->isEnabled());
    EXPECT_FALSE(Ui().m_pPbtDelAll->isEnabled());
    EXPECT_EQ(m_page->SelectedTaskIndex(), -1);

    ClearShown();
    m_page->OnDeleteHFPDTask();
    EXPECT_TRUE(DialogTitles().isEmpty()) << "nothing selected: no dialog";
}

// The selected tile is shaded and framed in red, every other one framed in grey.
TEST_F(FaceHighFrequencyPageTest, OnlyTheSelectedTileIsShadedAndFramedInRed)
{
    // Both strings are compared character by character, blanks included, so even a change of
    // spacing in the tile's style sheet has to be repeated here.
    const QString normal = "QWidget#CHFPDConflictTaskWidget{background-color: none;border: 1px solid; "
                           "border-color: rgb(197, 197, 197);}";
    const QString selected = "QWidget#CHFPDConflictTaskWidget{ background-color: rgb(216, 216, 216);border: 1px "
                             "solid; border-color: rgb(164, 13, 13);}";
    Ui().tabWidget->setCurrentIndex(1);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    std::string guid;
    tessel::Device::DeviceCategory category{};
    m_page->TaskWidgets().front()->GetIPDevice(guid, category);
    // A second AddNvrTask would be refused as a duplicate, so the second tile is added directly,
    // for the same device under a task ID the recorder does not know. Selecting it must work all
    // the same, since the mark does not depend on results.
    m_page->AddDeviceHFPDTask("unknown-task", guid, category);
    ASSERT_EQ(m_page->TaskWidgets().size(), 2U);
    CHFPDConflictTaskWidget* first = m_page->TaskWidgets().at(0);
    CHFPDConflictTaskWidget* second = m_page->TaskWidgets().at(1);

    Q_EMIT first->SignalClicked();
    EXPECT_EQ(first->styleSheet().toStdString(), selected.toStdString());
    EXPECT_EQ(second->styleSheet().toStdString(), normal.toStdString());
    Q_EMIT second->SignalClicked();
    EXPECT_EQ(first->styleSheet().toStdString(), normal.toStdString());
    EXPECT_EQ(second->styleSheet().toStdString(), selected.toStdString());
    EXPECT_EQ(m_page->SelectedTaskIndex(), 1);
}

TEST_F(FaceHighFrequencyPageTest, ADeviceTaskIsAdoptedAndARunningTaskCancelsAtItsPercent)
{
    SetResults(12, 40);
    tessel::IAbstractDevice* device = m_controller->GetIDeviceByGUID(NvrGUID().toStdString());
    ASSERT_NE(device, nullptr);
    std::string existing;
    // Creates the task through the search manager, so the recorder runs it while the page's list
    // knows nothing of it. It has the same period as the one AddNvrTask asks for, and its ID comes
    // back in existing for the comparison with the tile.
    ASSERT_TRUE(OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current()->CreatHFPDCollisionTask(
        Rekmo::HFPDCollisionInputData{"2019-03-01T00:00:00", "2019-03-02T00:00:00", 10, 85, 7}, existing, nullptr,
        device));
    Ui().tabWidget->setCurrentIndex(1);
    AddNvrTask();
    EXPECT_THAT(Notices(), ElementsAre("The task already exists on the device. It is added to the client's task list "
                                       "automatically."));
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    CHFPDConflictTaskWidget* tile = m_page->TaskWidgets().front();
    std::string taskID;
    tile->GetTaskID(taskID);
    EXPECT_EQ(taskID, existing);

    Q_EMIT tile->SignalClicked();
    int status = -1;
    tile->GetCompleteStatus(status);
    EXPECT_EQ(status, 3) << "still running at 40 %";

    ClearShown();
    // On a running task the tile's delete signal means cancel: the question is "Cancel Task", and
    // the tile stays in the list with status 2 and the percentage it had reached.
    Q_EMIT tile->SignalDelete();
    EXPECT_THAT(DialogTitles(), ElementsAre("Cancel Task"));
    tile->GetCompleteStatus(status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(tile->GetUi()->m_pLabelResult->text().contains("40% Stopped"), true)
        << tile->GetUi()->m_pLabelResult->text().toStdString();
}

TEST_F(FaceHighFrequencyPageTest, ClearRemovesEveryTileAndTheTilesSizeToTheArea)
{
    Ui().tabWidget->setCurrentIndex(1);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    // The expected sizes follow from these numbers: a width of 236 gives tiles of 220, which is 16
    // less, and a height of 500 gives (500 - 14) / 6 = 81.
    Ui().m_pWidgetTaskList->resize(236, 500);
    m_page->OnWidgetResize();
    EXPECT_EQ(m_page->TaskWidgets().front()->width(), 220);
    EXPECT_EQ(m_page->TaskWidgets().front()->height(), (500 - 14) / 6);

    ClearShown();
    // Clearing goes further than the list: the recorder's task is deleted too, after a single
    // question for the whole list.
    m_page->OnClearHFPDTask();
    EXPECT_THAT(DialogTitles(), ElementsAre("Clear Task List"));
    EXPECT_TRUE(m_page->TaskWidgets().empty());
    EXPECT_TRUE(RekmoSim::HFPDTasks(kNvr, kPort).empty());
    EXPECT_FALSE(Ui().m_pPbtDelAll->isEnabled());
}

TEST_F(FaceHighFrequencyPageTest, ARemovedSearchCameraEmptiesTheResultsAndItsDevicesTilesGo)
{
    Tick("Entrance_Lobby NVR");
    Tick("Reception_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    // The second search camera, not the first, leaves: the results still go.
    const QModelIndex reception = Node("Reception_Lobby NVR");
    ASSERT_TRUE(reception.isValid());
    // First and last row are the same, so a single camera leaves. That is enough for both effects:
    // it belonged to the search whose results are shown, and its recorder owns the task tile.
    m_page->OnRowsAboutToBeRemoved(reception.parent(), reception.row(), reception.row());
    EXPECT_EQ(Tiles(), 0);
    EXPECT_FALSE(Ui().m_pPbtExportCurrent->isEnabled());
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
    EXPECT_TRUE(m_page->TaskWidgets().empty()) << "the recorder's tile goes with its cameras";
}
} // namespace tessel::test

namespace tessel::test
{
TEST_F(FaceHighFrequencyPageTest, SwitchingToTheTaskListRefreshesRunningTilesAndMarksAFailedReading)
{
    SetResults(12, 40);
    Ui().tabWidget->setCurrentIndex(1);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    CHFPDConflictTaskWidget* tile = m_page->TaskWidgets().front();
    // Leaves the task list while the recorder still answers, because it is the change back to that
    // tab that reads the progress of running tiles again.
    Ui().tabWidget->setCurrentIndex(0);
    // Filled in by hand because SetResults does not set a progress error. Results and stall stay
    // as before, so the failed reading is the one thing that changes.
    RekmoSim::HFPDAnswer failing;
    failing.results = 12;
    failing.stallAt = 40;
    failing.progressError = 23;
    RekmoSim::SetHFPDAnswer(kNvr, kPort, failing);
    ClearShown();
    Ui().tabWidget->setCurrentIndex(1);
    // Fatal on purpose, since front() on an empty list in the next line would be undefined.
    ASSERT_EQ(Notices().size(), 1);
    EXPECT_THAT(Notices().front().toStdString(), ::testing::StartsWith("Obtaining task progress failed. "));
    int status = -1;
    tile->GetCompleteStatus(status);
    EXPECT_EQ(status, 1);
    // A failed tile empties the result side when selected, and is not read again.
    ClearShown();
    Q_EMIT tile->SignalClicked();
    EXPECT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 0);
    Ui().tabWidget->setCurrentIndex(0);
    Ui().tabWidget->setCurrentIndex(1);
    // The recorder still answers with the error, so another reading would have brought another
    // notice. The empty list shows that a tile with status 1 is left out of the refresh.
    EXPECT_TRUE(Notices().isEmpty());
}

// What a details window showed while it was open.
struct DetailsSeen
{
    // These are copies, because the window is closed and its widgets may be gone by the time the
    // test compares them.
    QString title;
    // The zeros and false values are what remains when no window opened, so a test that expects
    // ten pictures or a scene fails instead of passing by accident.
    int pictures = 0;
    int pages = 0;
    QList<unsigned int> selected;
    unsigned int first = 0;
    QString firstTip;
    QString time;
    QString camera;
    QString attributes;
    bool scene = false;
    bool faceFramed = false;
    int secondPagePictures = 0;
    QString secondPageTip;
    QString timeAfterPaging;
};

// Call it before the push that opens the window: the action waits for the next dialog, which has
// to be the details window for the cast to hold. It writes through a reference, so seen must live
// until that dialog has closed.
void WatchDetails(DetailsSeen& seen)
{
    OxelGUIToolkitSim::PushAction(
        [&seen](QDialog& dialog)
        {
            auto& window = static_cast<CHFPDSubPicture&>(dialog);
            Ui_CHFPDSubPicture& ui = *window.GetUi();
            seen.title = window.GetTitle();
            seen.pictures = ui.m_pPictureFrame->GetPicNum();
            seen.pages = ui.m_pPageController->GetPageCount();
            seen.selected = ui.m_pPictureFrame->GetSelectedPics(nullptr);
            seen.first = ui.m_pPictureFrame->GetFirstPicLsh();
            seen.firstTip = ui.m_pPictureFrame->GetLabelTip(seen.first);
            seen.time = ui.m_pLabelTime->text();
            seen.camera = ui.m_pLabelChannel->text();
            seen.attributes = ui.m_pLabelAtt->text();
            // Qt::ReturnByValue selects the overload that returns a QPixmap, so a label without a
            // picture gives a null pixmap to ask and no pointer to dereference.
            seen.scene = !ui.m_pFrameBak->GetFirstLabel()->pixmap(Qt::ReturnByValue).isNull();
            seen.faceFramed = ui.m_pFrameBak->GetFirstLabel()->GetWidth() > 0;
            // Paging comes after the values of the first page are stored. The time label is then
            // read a second time, to show that turning the thumbnails does not move the scene
            // beside them.
            window.OnChangePage(2);
            seen.secondPagePictures = ui.m_pPictureFrame->GetPicNum();
            seen.secondPageTip = ui.m_pPictureFrame->GetLabelTip(ui.m_pPictureFrame->GetFirstPicLsh());
            seen.timeAfterPaging = ui.m_pLabelTime->text();
            // Closes the window, which lets the button click that opened it return to the test.
            window.reject();
        });
}

// The tile's "Frequency: 12" and the details' "Total:12": one capture per appearance.
TEST_F(FaceHighFrequencyPageTest, TheDetailsButtonListsAsManyCapturesAsTheTilesFrequencyTenAPageWithTheFirstShown)
{
    Tick("Entrance_Lobby NVR");
    Tick("Reception_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    const unsigned int frequency = m_page->SearchResults().front().uiFrequency;
    // The page checks below need between 11 and 20 captures. With a frequency of 12, for example,
    // the first page has 10 thumbnails and the second has 2.
    ASSERT_GT(frequency, 10U) << "more than a page of captures";
    ASSERT_LE(frequency, 20U) << "two pages of captures";
    ClearShown();
    DetailsSeen seen;
    WatchDetails(seen);
    PushTileButton(*Ui().m_pPicResultFrame, 0, "m_pHFPDDetailButton");
    ASSERT_EQ(m_page->DetailData().size(), frequency) << Notices().join(QLatin1Char('|')).toStdString();
    const Rekmo::SearchTaskHFPDDeatilData& first = m_page->DetailData().front();
    EXPECT_EQ(seen.title, "Details of Frequently Appeared Person Detection");
    EXPECT_EQ(seen.pictures, 10);
    EXPECT_EQ(seen.pages, 2);
    EXPECT_EQ(seen.selected, QList<unsigned int>{seen.first}) << "the first thumbnail is selected";
    EXPECT_EQ(seen.firstTip, QString::fromStdString(first.strCaptureTime));
    EXPECT_EQ(seen.time, "Snaped Time: " + QString::fromStdString(first.strCaptureTime));
    EXPECT_THAT(seen.camera.toStdString(), ::testing::StartsWith("Camera: "));
    EXPECT_THAT(seen.camera.toStdString(), ::testing::EndsWith("_Lobby NVR"));
    EXPECT_EQ(seen.attributes.count(QLatin1Char(' ')) >= 4, true) << seen.attributes.toStdString();
    EXPECT_FALSE(seen.attributes.contains(QStringLiteral("  "))) << "single blanks: " << seen.attributes.toStdString();
    EXPECT_TRUE(seen.scene) << "the first capture's scene";
    EXPECT_TRUE(seen.faceFramed) << "with the face rectangle";
    EXPECT_EQ(seen.secondPagePictures, static_cast<int>(frequency) - 10);
    // Index 10 is the eleventh capture, the first one on the second page of ten.
    EXPECT_EQ(seen.secondPageTip, QString::fromStdString(m_page->DetailData()[10].strCaptureTime));
    EXPECT_EQ(seen.timeAfterPaging, seen.time) << "paging keeps the scene side";
}

// The details' attribute line is wider than the column under the scene picture: it goes on in lines that end at
// the blanks between attributes, each line within the column, and read together they are the one line of single
// blanks. Before, the label wrapped anywhere it ran out of room ("Age Group: / Middle-Life", "No / Facial
// Expression"), so the attributes ran together.
TEST_F(FaceHighFrequencyPageTest, TheDetailsAttributesGoOnInLinesThatEndBetweenAttributes)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    QString shown;
    QStringList parts;
    int column = 0;
    QFont font;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            auto& window = static_cast<CHFPDSubPicture&>(dialog);
            Ui_CHFPDSubPicture& ui = *window.GetUi();
            shown = ui.m_pLabelAtt->text();
            column = ui.m_pFrameBak->width();
            // Measuring with the label's own font gives the widths it really draws; the
            // application's default font could put the breaks elsewhere.
            font = ui.m_pLabelAtt->font();
            window.reject();
        });
    PushTileButton(*Ui().m_pPicResultFrame, 0, "m_pHFPDDetailButton");
    ASSERT_FALSE(m_page->DetailData().empty()) << Notices().join(QLatin1Char('|')).toStdString();
    const Rekmo::SearchTaskHFPDDeatilData& first = m_page->DetailData().front();
    Tessel::CDataTransPublic* words = OxelGUIToolkit::CObjectSingleton<Tessel::CDataTransPublic>::Instance(m_page.get());
    // The order matters, as it is the order the line is expected to have: gender, age group,
    // glasses, smile, mask.
    parts = QStringList{words->GetGenderTrans(first.strGender), words->GetAgeGroupTrans(first.strAgeGroup),
                        words->GetGlassTrans(first.strGlasses), words->GetSmileTrans(first.strSmile),
                        words->GetMaskTrans(first.strMask)};
    // A null QString equals an empty one, so this finds an attribute without a word. Such a gap
    // would join into two blanks and upset the comparison with the label.
    ASSERT_FALSE(parts.contains(QString())) << "the demo's captures name every attribute";
    const QFontMetrics metrics(font);
    // Makes sure there is something to wrap. If the whole line fitted the column, the checks below
    // would pass without any break having been made.
    ASSERT_GT(metrics.horizontalAdvance(parts.join(QLatin1Char(' '))), column) << "one line is wider than the column";
    EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), parts.join(QLatin1Char(' ')));
    // Counts the attributes used up so far and runs on across the lines, so each attribute is
    // expected once and in order.
    int next = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
    {
        SCOPED_TRACE(line.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(line), column) << "within the column";
        // Whole attributes, one after another.
        QStringList onLine;
        // Adds whole attributes until they are as long as the line. With parts "ab", "cd", "ef"
        // and the line "ab cd", it takes two and stops at five characters. A line broken inside an
        // attribute, such as "ab c", would still take "cd" and compare unequal.
        while (next < parts.size() && onLine.join(QLatin1Char(' ')).size() < line.size())
        {
            onLine << parts.at(next++);
        }
        EXPECT_EQ(onLine.join(QLatin1Char(' ')), line) << "the line ends between two attributes";
    }
    EXPECT_EQ(next, parts.size());
}

// A tile's two buttons show pictures and say what they do, where they showed only "+" and "F".
TEST_F(FaceHighFrequencyPageTest, EachTilesButtonsShowAPictureAndSayWhatTheyDo)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    const std::pair<const char*, const char*> buttons[] = {{"m_pHFPDDetailButton", "Details"},
                                                           {"m_pHFPDAddFDLibButton", "Add to Face Picture Library"}};
    for (const OxelGUIToolkit::CPicBaseLabel* tile : Ui().m_pPicResultFrame->GetShownLabels())
    {
        for (const auto& [name, tip] : buttons)
        {
            SCOPED_TRACE(name);
            const auto* button = tile->findChild<QToolButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->toolTip(), QLatin1String(tip));
            EXPECT_TRUE(button->text().isEmpty()) << button->text().toStdString();
            // Asks for the picture at the size it is drawn. An icon made from a file that cannot
            // be read is not null itself and shows its failure only when a pixmap is requested.
            EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull());
        }
    }
}

TEST_F(FaceHighFrequencyPageTest, TheCollisionDetailsFindTheCameraOnTheComparisonDevice)
{
    Ui().tabWidget->setCurrentIndex(1);
    SetResults(12);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    CHFPDConflictTaskWidget* tile = m_page->TaskWidgets().front();
    // The collision grid fills when a finished task is clicked, so the results have to show before
    // a tile's button can be pushed.
    ASSERT_TRUE(ClickUntilShown(tile));
    ASSERT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 12);
    EXPECT_TRUE(Ui().m_pHumanConflictPicResult->GetShownLabels().at(0)->HasPicture()) << "with the device's login";
    ClearShown();
    DetailsSeen seen;
    WatchDetails(seen);
    // No camera is ticked in this test, so the name in the details cannot come from a search
    // selection; it has to be found from the capture's own data and the task's device.
    PushTileButton(*Ui().m_pHumanConflictPicResult, 1, "m_pHFPDDetailButton");
    EXPECT_EQ(seen.pictures, 10) << Notices().join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(seen.camera.toStdString(), ::testing::EndsWith("_Lobby NVR")) << "by device, category and channel";
    EXPECT_TRUE(seen.scene);
}

// The alarm window hands every camera of the site: a capture of the recorder's channel 1 names the recorder's
// camera, not the fixed camera whose only channel is also 1 and which comes first in the list.
TEST_F(FaceHighFrequencyPageTest, TheDetailsNameTheCapturesCameraOnItsOwnDeviceAmongEveryCamera)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    m_page->OnPictrueClicked(Ui().m_pPicResultFrame->GetFirstPicLsh());
    ASSERT_FALSE(m_page->DetailData().empty());
    tessel::ICamera* entrance = m_controller->GetICameraByID(CameraNamed("Entrance_Lobby NVR")->GetID());
    tessel::ICamera* office = m_controller->GetICameraByID(CameraNamed("Open Office_Office Camera")->GetID());
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(office, nullptr);
    // The test means something only while both cameras have the same channel number. If they
    // differed, a lookup by channel alone would find the right one too.
    ASSERT_EQ(office->GetChannelNo(), entrance->GetChannelNo());
    std::vector<Rekmo::SearchTaskHFPDDeatilData> captures{m_page->DetailData().front()};
    // Ties the capture to the entrance's channel whatever the simulator chose, written as decimal
    // text because the field is a string.
    captures[0].strChannelNo = std::to_string(entrance->GetChannelNo());
    // The first case puts the wrong camera first in the list and names the right one separately;
    // the second names none and relies on the list's order. Both have to end at the recorder's
    // entrance.
    const struct
    {
        const char* name;
        tessel::ICamera* given;
        std::vector<tessel::ICamera*> cameras;
    } cases[] = {
        {"the alarm's camera given", entrance, {office, entrance}},
        {"no camera given, the first is the recorder's", nullptr, {entrance, office}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a new window, so no name from the case before can remain in the label. It
        // is destroyed at the end of the round, before the page that is its parent.
        CHFPDSubPicture window(m_page.get());
        window.SetPictureData(captures, c.cameras, c.given);
        ClearShown();
        ASSERT_TRUE(window.ShowUI());
        EXPECT_EQ(window.GetUi()->m_pLabelChannel->text().toStdString(),
                  "Camera: " + OxelGUIToolkit::ConvertToUnicode(entrance->GetCameraName().c_str()).toStdString());
    }
}

TEST_F(FaceHighFrequencyPageTest, AddToLibraryTakesThePicturesOwnBytesAndNothingWithoutThem)
{
    Tick("Entrance_Lobby NVR");
    Ui().m_pEndDateTime->setDate(Ui().m_pStartDateTime->date());
    m_page->OnBtnSearch();
    ASSERT_EQ(Tiles(), 15);
    ClearShown();
    // Cancel closes the library dialog without adding anything; that it opened at all shows that
    // the tile had its picture's bytes.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    PushTileButton(*Ui().m_pPicResultFrame, 2, "m_pHFPDAddFDLibButton");
    EXPECT_THAT(DialogTitles(), ElementsAre("Add to face picture library"));
    ASSERT_NE(m_page->GetAddToFaceLibDlg(), nullptr);
    EXPECT_EQ(Ui().m_pPicResultFrame->GetButClickedPic(), 2);

    // The details window's thumbnails: one whose face cannot be fetched opens nothing, its caption stays.
    std::vector<Rekmo::SearchTaskHFPDDeatilData> captures(2);
    // The first capture points to a picture the recorder does not serve and has no scene; the
    // second is a copy of a real one. Side by side they show that a failed fetch costs its own
    // tile the picture and leaves the other alone.
    captures[0].strCaptureTime = "2019-03-01 08:00:00";
    captures[0].strFaceUrl = "http://192.0.2.11/none.jpg";
    m_page->OnPictrueClicked(Ui().m_pPicResultFrame->GetFirstPicLsh());
    ASSERT_FALSE(m_page->DetailData().empty());
    captures[1] = m_page->DetailData().front();
    CHFPDSubPicture window(m_page.get());
    window.SetPictureData(captures, {m_controller->GetICameraByID(CameraNamed("Entrance_Lobby NVR")->GetID())}, nullptr);
    ClearShown();
    ASSERT_TRUE(window.ShowUI());
    Ui_CHFPDSubPicture& ui = *window.GetUi();
    ASSERT_EQ(ui.m_pPictureFrame->GetPicNum(), 2) << "an empty tile keeps its place";
    EXPECT_EQ(ui.m_pPictureFrame->GetLabelTip(ui.m_pPictureFrame->GetFirstPicLsh()), "2019-03-01 08:00:00");
    EXPECT_EQ(ui.m_pLabelTime->text(), "Snaped Time:") << "the first capture has no scene: nothing shown";
    PushTileButton(*ui.m_pPictureFrame, 0, "m_pHFPDAddFDLibButton");
    EXPECT_TRUE(DialogTitles().isEmpty());
    // Queued after the first button's check, so that the Cancel meets the dialog the second button
    // opens.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    PushTileButton(*ui.m_pPictureFrame, 1, "m_pHFPDAddFDLibButton");
    EXPECT_THAT(DialogTitles(), ElementsAre("Add to face picture library"));
    // There is a buffer entry for the unfetched face as well, which keeps the number of buffers
    // equal to the number of tiles.
    EXPECT_EQ(window.PictureBuffers().size(), 2);
}

TEST_F(FaceHighFrequencyPageTest, AWindowWithoutCapturesSaysNoDetails)
{
    CHFPDSubPicture window(m_page.get());
    // The camera is handed over although there are no captures. Its name must still not appear,
    // because the label describes a capture.
    window.SetPictureData({}, {m_controller->GetICameraByID(CameraNamed("Entrance_Lobby NVR")->GetID())}, nullptr);
    EXPECT_FALSE(window.ShowUI());
    EXPECT_THAT(Notices(), ElementsAre("No Details."));
    EXPECT_EQ(window.GetUi()->m_pPictureFrame->GetPicNum(), 0);
    EXPECT_EQ(window.GetUi()->m_pLabelChannel->text(), "Camera:");
}

TEST_F(FaceHighFrequencyPageTest, ATileDeletedWhileItsClickSearchesItsResultsIsLeftAlone)
{
    Ui().tabWidget->setCurrentIndex(1);
    SetResults(12);
    struct Case
    {
        const char* what;
        std::function<void()> remove;
        bool taskStays;
    };
    // The device keeps the task only when its cameras left.
    const Case cases[] = {
        {"Delete", [this] { m_page->OnDeleteHFPDTask(); }, false},
        {"Clear", [this] { m_page->OnClearHFPDTask(); }, false},
        {"the recorder leaving the tree", [this] { RecorderLeaves(); }, true},
    };
    // The recorder leaving has to stay the last case: its task remains on the recorder, and the
    // part after the loop takes up that same task. A Delete or Clear behind it would remove it.
    for (const Case& c : cases)
    {
        ClearShown();
        AddNvrTask();
        ASSERT_EQ(m_page->TaskWidgets().size(), 1U) << c.what;
        // A QPointer turns null when the tile is destroyed, which is both the loop's end condition
        // and the way to avoid emitting on a tile that is gone.
        const QPointer<CHFPDConflictTaskWidget> tile = m_page->TaskWidgets().front();
        const std::unique_ptr<QObject> hook = WhenTheSearchEnds(c.remove);
        // The first clicks may find the task still running, and then no search ends and the hook
        // does not fire. Clicking goes on until one does. The tile can die inside its own signal,
        // so the pointer is read again after the emit.
        ASSERT_TRUE(WaitFor(
            [&]
            {
                if (tile != nullptr)
                {
                    Q_EMIT tile->SignalClicked();
                }
                return tile == nullptr;
            }))
            << c.what;
        EXPECT_TRUE(m_page->TaskWidgets().empty()) << c.what;
        EXPECT_EQ(m_page->SelectedTaskIndex(), -1) << c.what;
        EXPECT_FALSE(Ui().m_pPbtDel->isEnabled()) << c.what;
        EXPECT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 0) << c.what << ": no results of a deleted task";
        EXPECT_FALSE(Ui().m_pExportBtnConflict->isEnabled()) << c.what;
        EXPECT_EQ(RekmoSim::HFPDTasks(kNvr, kPort).size(), c.taskStays ? 1U : 0U) << c.what;
    }

    // The page goes on: the task the recorder kept comes back as a tile and shows its results.
    ClearShown();
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    CHFPDConflictTaskWidget* tile = m_page->TaskWidgets().front();
    ASSERT_TRUE(ClickUntilShown(tile));
    EXPECT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 12);
}

TEST_F(FaceHighFrequencyPageTest, ATileDeletedWhileItsCancelRunsIsLeftAlone)
{
    Ui().tabWidget->setCurrentIndex(1);
    // Stalled at 40 percent, the task is still running when the delete signal comes, so the page
    // asks to cancel it and does not delete it outright.
    SetResults(12, 40);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);

    // The recorder leaves while the operator is asked: nothing is cancelled on a tile that is gone.
    QPointer<CHFPDConflictTaskWidget> tile = m_page->TaskWidgets().front();
    ClearShown();
    // The tile disappears while its question is open, and the answer is still a confirmation. The
    // page has to find out after the dialog that the tile no longer exists.
    OxelGUIToolkitSim::PushAction([this](QDialog&) { RecorderLeaves(); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Q_EMIT tile->SignalDelete();
    EXPECT_THAT(DialogTitles(), ElementsAre("Cancel Task"));
    EXPECT_TRUE(tile.isNull());
    EXPECT_TRUE(m_page->TaskWidgets().empty());
    // The recorder keeps the task, since a device leaving the tree removes tiles and not tasks.
    // The next AddNvrTask brings it back as a tile.
    ASSERT_EQ(RekmoSim::HFPDTasks(kNvr, kPort).size(), 1U);

    // Deleted while the cancelled task's results are searched: the tile is left alone and its results go with it.
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    tile = m_page->TaskWidgets().front();
    ClearShown();
    const std::unique_ptr<QObject> hook = WhenTheSearchEnds([this] { m_page->OnDeleteHFPDTask(); });
    // One signal runs the whole chain: the cancel is confirmed, the stopped task's results are
    // searched, and the end of that search runs the hook, which deletes the selected tile behind a
    // question of its own. The two titles must appear in that order.
    Q_EMIT tile->SignalDelete();
    EXPECT_THAT(DialogTitles(), ElementsAre("Cancel Task", "Delete Task"));
    EXPECT_TRUE(tile.isNull());
    EXPECT_TRUE(m_page->TaskWidgets().empty());
    EXPECT_TRUE(RekmoSim::HFPDTasks(kNvr, kPort).empty());
    EXPECT_FALSE(Ui().m_pPbtDel->isEnabled());
    EXPECT_EQ(Ui().m_pHumanConflictPicResult->GetPicNum(), 0);
    EXPECT_FALSE(Ui().m_pExportBtnConflict->isEnabled());
}

TEST_F(FaceHighFrequencyPageTest, ReloadingListsTheTaskEachDeviceRuns)
{
    ASSERT_NE(m_page->GetDeviceCombinationModel(), nullptr);
    Ui().tabWidget->setCurrentIndex(1);
    // With an empty list and no task on any device, the reload has nothing to clear and nothing to
    // list.
    m_page->WaitForGetTask();
    EXPECT_TRUE(m_page->TaskWidgets().empty()) << "no device runs a task yet";
    SetResults(12);
    AddNvrTask();
    ASSERT_EQ(m_page->TaskWidgets().size(), 1U);
    ClearShown();
    // Clearing asks first; a refusal keeps the list as it is.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The reload clears the old list first, which would also delete the recorder's task, so it
    // goes through the same question as the Clear button and stops when that is refused.
    m_page->WaitForGetTask();
    EXPECT_THAT(DialogTitles(), ElementsAre("Clear Task List"));
    EXPECT_EQ(m_page->TaskWidgets().size(), 1U);
    // Confirmed: the task goes from the device with the list, so nothing comes back.
    ClearShown();
    // ClearShown has made Confirm the answer again, so this time the clearing goes ahead before
    // the devices are asked for their tasks.
    m_page->WaitForGetTask();
    EXPECT_TRUE(m_page->TaskWidgets().empty());
}
} // namespace tessel::test
