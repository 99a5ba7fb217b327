// The frequent-person search manager against the simulated recorder: its forwarders, and the result-page search
// behind its busy dialog (refused, successful, failing later, cancelled).

#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/SearchHFPDImageFileController.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"

#include <PluginAPI/Entity/LoginParam.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <Rekmo/Sim.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <memory>

namespace tessel::test
{
namespace
{
using Manager = OxelGUIToolkit::CObjectSingleton<CHFPDSearchManager>;
// Results asked for per search and per page read. With the 16 results set up below, the first
// search brings 15 and the second brings the single one left.
constexpr int kPage = 15;

// The busy dialog on screen now, or null.
OxelGUIToolkit::CChaseDialog* BusyDialog()
{
    // The application's list of top-level widgets also holds hidden ones, so a dialog that was
    // closed but not yet deleted would match without the visibility check.
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* dialog = qobject_cast<OxelGUIToolkit::CChaseDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible())
        {
            return dialog;
        }
    }
    return nullptr;
}

// Each test gets its own page widget and a manager created under it. Two handlers write the
// manager's signals to m_seen in order of arrival, so a test can compare the whole sequence, such
// as Start then Complete, instead of counting single signals.
class CHFPDSearchManagerTest : public CPictureSearchWorldTest
{
protected:
    void SetUp() override
    {
        CPictureSearchWorldTest::SetUp();
        m_pPage = std::make_unique<QWidget>();
        // The page becomes the manager's QObject parent, so deleting the page deletes the manager
        // too. The parent widget set on the next line is the one the busy dialog is opened over.
        m_pManager = Manager::Instance(m_pPage.get());
        m_pManager->SetParentWidget(m_pPage.get());
        QObject::connect(m_pManager, &CHFPDSearchManager::SignalSearchFileStart, [this] { m_seen.push_back("Start"); });
        QObject::connect(m_pManager, &CHFPDSearchManager::SignalSearchFileComplete,
                         [this]
                         {
                             m_seen.push_back("Complete");
                             // Sampled inside the handler, because the dialog is gone again once
                             // the search call has returned.
                             m_bDialogAtComplete = BusyDialog() != nullptr;
                         });
    }

    void TearDown() override
    {
        // The page takes the manager and its controller with it, so they have to go while the
        // simulated world of the base class still stands.
        m_pPage.reset();
        CPictureSearchWorldTest::TearDown();
    }

    // Creates a search task on camera 1 and reads its progress until it reaches 100, then returns
    // the task ID that result pages are asked for with. The checks are EXPECTs because a gtest
    // ASSERT can't be used in a function that returns a value.
    std::string FinishedTask()
    {
        Rekmo::SearchHFPDSearchTaskParam param{"2019-03-01T00:00:00", "2019-03-01T23:59:59", {"1"}};
        std::string task;
        EXPECT_TRUE(m_pManager->CreatHFPDSearchTask(&Camera(1), param, task));
        int progress = 0;
        // Ten readings at most, so a task that never finishes fails the check below instead of
        // hanging the test.
        for (int reading = 0; reading < 10 && progress < 100; ++reading)
        {
            EXPECT_TRUE(m_pManager->GetHFPDTaskProgress(task, progress, &Camera(1), nullptr));
        }
        EXPECT_EQ(progress, 100);
        return task;
    }

    std::unique_ptr<QWidget> m_pPage;
    CHFPDSearchManager* m_pManager = nullptr;
    std::vector<std::string> m_seen;
    bool m_bDialogAtComplete = false;
};

TEST_F(CHFPDSearchManagerTest, EveryOperationButTheResultPageIsTheControllersAnswer)
{
    Rekmo::HFPDCap cap{};
    unsigned int count = 0;
    ASSERT_TRUE(m_pManager->GetTaskHFPDCap(cap, count, &m_device));
    EXPECT_NE(cap.bySearchTask, 0);
    EXPECT_NE(cap.byCollisionTask, 0);
    CPictureDevice unknown;
    EXPECT_FALSE(m_pManager->GetTaskHFPDCap(cap, count, &unknown));

    const std::string task = FinishedTask();
    std::string collision;
    // The operations take a camera and a device. The search task above went through the camera
    // with no device, and this collision task goes through the device with no camera, so both ways
    // in are covered.
    ASSERT_TRUE(m_pManager->CreatHFPDCollisionTask(
        Rekmo::HFPDCollisionInputData{"2019-03-01T00:00:00", "2019-03-02T00:00:00", 10, 85, 7}, collision, nullptr,
        &m_device));
    const std::vector<Rekmo::HFPDCollisionTaskInfo> tasks = m_pManager->GetHFPDCollisionTask(&m_device);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].strTaskID, collision);
    int progress = 0;
    ASSERT_TRUE(m_pManager->GetHFPDTaskProgress(collision, progress, nullptr, &m_device));
    EXPECT_TRUE(m_pManager->PauseHFPDTask(collision, nullptr, &m_device));
    EXPECT_TRUE(m_pManager->ResumeHFPDTask(collision, nullptr, &m_device));
    EXPECT_TRUE(m_pManager->CancelHFPDTask(collision, nullptr, &m_device));
    EXPECT_TRUE(m_pManager->DeleteHFPDTask(collision, nullptr, &m_device));
    // The same call succeeded one line earlier; now the task is gone and the controller's refusal
    // has to come back unchanged.
    EXPECT_FALSE(m_pManager->DeleteHFPDTask(collision, nullptr, &m_device));
    EXPECT_TRUE(VistrelSim::Notices().empty()) << "the manager adds no message of its own";

    unsigned int error = 0;
    // The suffix picks the second person of the finished task, so the number of details must equal
    // the frequency the simulator gives for person 2.
    ASSERT_TRUE(m_pManager->SearchHFPDTaskResult({&Camera(1)}, task + "-2", error, nullptr));
    const std::vector<Rekmo::SearchTaskHFPDDeatilData> details = m_pManager->GetSearchTaskHFPDDetailData();
    ASSERT_EQ(details.size(), static_cast<std::size_t>(RekmoSim::HFPDFrequency(2)));

    Journal::Clear();
    // The same login is passed for both addresses. The journal shows the user name and password
    // going along with the recorder's own picture address, while the other host is asked with an
    // empty user name and no password.
    for (const std::string& url : {details[0].strFaceUrl, std::string("http://198.51.100.7:8000/hfpd/1-face.jpg")})
    {
        unsigned char* bytes = nullptr;
        unsigned int length = 0;
        m_pManager->DownLoadDataByurl(bytes, length, Login(), url);
        // The downloaded buffer belongs to the caller. When nothing was downloaded the pointer is
        // still null, and delete[] accepts that.
        delete[] bytes;
    }
    EXPECT_THAT(JournalCalls("DownLoadDataByurl"),
                testing::ElementsAre(details[0].strFaceUrl + ", operator, password",
                                     "http://198.51.100.7:8000/hfpd/1-face.jpg, , no password"));

    Rekmo::CPlaybackFile* file = m_pManager->GetPlaybackFile(1700000000, &Camera(1));
    EXPECT_NE(file, nullptr);
    std::string package;
    ASSERT_TRUE(
        m_pManager->CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask{task, 0, 1000}, package, &Camera(1), nullptr));
    for (int reading = 0; reading < 10 && progress < 100; ++reading)
    {
        m_pManager->GetHFPDTaskProgress(package, progress, &Camera(1), nullptr);
    }
    char* data = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(m_pManager->ExportSearchDataPackage(package, data, length, &Camera(1), nullptr));
    // Takes over the exported buffer at once, so it is freed even when a later ASSERT leaves the
    // test early.
    const std::unique_ptr<char[]> owned(data);
    EXPECT_GT(length, 0u);
    int channel = 0;
    ASSERT_TRUE(m_pManager->SDKChannelToORVIX(&Camera(2), channel, true));
    EXPECT_EQ(channel, 2);
}

TEST_F(CHFPDSearchManagerTest, WithNeitherCameraNorDeviceNothingIsSearched)
{
    // With both pointers null the call returns before anything starts: no Start signal, no active
    // controller and no request in the journal.
    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{"hfpd-1", 0, kPage}, nullptr, nullptr);
    EXPECT_FALSE(m_pManager->IsSearching());
    EXPECT_EQ(m_pManager->GetActiveController(), nullptr);
    EXPECT_TRUE(m_seen.empty());
    EXPECT_TRUE(JournalCalls("SearchTaskHFPDResult").empty());
}

TEST_F(CHFPDSearchManagerTest, AResultPageCompletesInsideTheBusyDialog)
{
    // Sixteen results are one more than a page, which forces a second search with a start index of
    // 15.
    RekmoSim::SetHFPDAnswer(kAddress, kPort, RekmoSim::HFPDAnswer{16});
    const std::string task = FinishedTask();
    bool searchingInside = false;
    QString dialogText;
    // This handler runs in the middle of the search call, the only time the dialog can be
    // examined. If no dialog were on screen, dialogText would stay empty and the check for its
    // text further down would fail.
    QObject::connect(m_pManager, &CHFPDSearchManager::SignalSearchFileStart,
                     [&]
                     {
                         searchingInside = m_pManager->IsSearching();
                         if (OxelGUIToolkit::CChaseDialog* dialog = BusyDialog())
                         {
                             EXPECT_EQ(dialog->parentWidget(), m_pPage.get());
                             for (QPushButton* button : dialog->findChildren<QPushButton*>())
                             {
                                 // A Cancel button may exist in the dialog as long as it is
                                 // hidden, so visibility and text are tested together.
                                 EXPECT_FALSE(button->isVisible() && button->text() == "Cancel") << "no Cancel";
                             }
                             for (QLabel* label : dialog->findChildren<QLabel*>())
                             {
                                 dialogText += label->text();
                             }
                         }
                     });
    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{task, 0, kPage}, nullptr, &m_device);
    // Both signals are already there when the call returns, so no waiting is needed here.
    EXPECT_EQ(m_seen, (std::vector<std::string>{"Start", "Complete"}));
    EXPECT_TRUE(m_bDialogAtComplete) << "the page's handler runs while the dialog is open";
    EXPECT_TRUE(searchingInside);
    EXPECT_TRUE(dialogText.contains("Searching...")) << dialogText.toStdString();
    EXPECT_FALSE(m_pManager->IsSearching());
    EXPECT_EQ(BusyDialog(), nullptr);
    EXPECT_NE(m_pManager->GetActiveController(), nullptr);
    EXPECT_EQ(m_pManager->GetSearchTaskHFPDCount(), 16u);
    EXPECT_EQ(m_pManager->GetSearchTaskHFPDData(1, kPage).size(), static_cast<std::size_t>(kPage));

    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{task, kPage, kPage}, nullptr, &m_device);
    EXPECT_THAT(JournalCalls("SearchTaskHFPDResult"), testing::ElementsAre(task + ", 0, 15", task + ", 15, 15"));
    // Page 1 is read again after the second search. It now holds only what that search brought:
    // the result at start index 15, whose record index ends in 16 because records are counted from
    // 1.
    const std::vector<Rekmo::SearchTaskHFPDData> second = m_pManager->GetSearchTaskHFPDData(1, kPage);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].strRecordDataIndex, task + "-16");
}

TEST_F(CHFPDSearchManagerTest, ARefusedStartClosesTheDialogAtOnceWithoutComplete)
{
    // Start is sent before the controller is asked, so a refused task still gives Start, but
    // Complete never follows. A listener can't count on the two coming in pairs.
    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{"no-such-task", 0, kPage}, &Camera(1), nullptr);
    EXPECT_EQ(m_seen, (std::vector<std::string>{"Start"}));
    EXPECT_FALSE(m_pManager->IsSearching());
    EXPECT_FALSE(m_pManager->GetActiveController()->IsSearching());
    EXPECT_EQ(BusyDialog(), nullptr);
}

TEST_F(CHFPDSearchManagerTest, ALaterFailureShowsTheControllersTextAndStillCompletes)
{
    const std::string task = FinishedTask();
    // Set after the task is finished, so that creating it and reading its progress come before the
    // failure.
    RekmoSim::FailSearches(1, 7);
    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{task, 0, kPage}, &Camera(1), nullptr);
    EXPECT_EQ(m_seen, (std::vector<std::string>{"Start", "Complete"}));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notices[0].text, "Failed to search VCA picture.");
    // Complete says only that the search is over, not that it succeeded. Listeners must cope with
    // an empty page.
    EXPECT_TRUE(m_pManager->GetSearchTaskHFPDData(1, kPage).empty()) << "the page finds no results";
}

TEST_F(CHFPDSearchManagerTest, ACancelInterruptsAtTheNextPollAndCompleteStillArrives)
{
    const std::string task = FinishedTask();
    RekmoSim::HoldSearches(true);
    // Undoes the hold however the test ends, including the early return of a failed ASSERT.
    const CScopeGuard release([] { RekmoSim::HoldSearches(false); });
    // The cancel arrives from within the search call, right after Start. The searches are held at
    // that moment, so no result can get in ahead of it.
    QObject::connect(m_pManager, &CHFPDSearchManager::SignalSearchFileStart, m_pManager,
                     &CHFPDSearchManager::OnCancelSearch);
    bool interrupted = false;
    // The controller is a child of the manager and is there before any result page has been
    // searched, so its interrupt signal can be connected in advance.
    auto* controller = m_pManager->findChild<OxelPlayWindow::CSearchHFPDImageFileController*>();
    ASSERT_NE(controller, nullptr);
    QObject::connect(controller, &OxelPlayWindow::CSearchHFPDImageFileController::SignalSearchFileInterrupt,
                     [&] { interrupted = true; });
    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{task, 0, kPage}, &Camera(1), nullptr);
    // Waits for the second signal, since Complete may come only after the search call has
    // returned.
    ASSERT_TRUE(WaitFor([&] { return m_seen.size() == 2; }));
    EXPECT_EQ(m_seen, (std::vector<std::string>{"Start", "Complete"}));
    EXPECT_TRUE(interrupted);
    EXPECT_FALSE(m_pManager->IsSearching());
}

TEST_F(CHFPDSearchManagerTest, TheParentWidgetStaysWhenNoneIsGiven)
{
    EXPECT_EQ(m_pManager->GetParentWidget(), m_pPage.get());
    // A null widget is ignored instead of clearing the parent, so the dialog keeps a widget to
    // open over.
    m_pManager->SetParentWidget(nullptr);
    EXPECT_EQ(m_pManager->GetParentWidget(), m_pPage.get());
}

TEST_F(CHFPDSearchManagerTest, DestroyingTheParentMakesTheNextManagerAfresh)
{
    const std::string task = FinishedTask();
    m_pManager->SearchTaskHFPDResult(Rekmo::HFPDSearchTask{task, 0, kPage}, &Camera(1), nullptr);
    ASSERT_NE(m_pManager->GetActiveController(), nullptr);
    // A QPointer turns null by itself when its object is deleted, so it can be tested after the
    // page is gone, where a plain pointer would dangle.
    QPointer<QObject> controller = m_pManager->findChild<OxelPlayWindow::CSearchHFPDImageFileController*>();
    ASSERT_FALSE(controller.isNull());
    m_pPage.reset();
    // Current only looks the manager up, while Instance creates one when there is none. Asking
    // Instance here would hide that the old one is gone.
    EXPECT_EQ(Manager::Current(), nullptr);
    EXPECT_TRUE(controller.isNull()) << "the controller goes with its manager";
    QWidget other;
    CHFPDSearchManager* fresh = Manager::Instance(&other);
    ASSERT_NE(fresh, nullptr);
    // The new manager starts with no active controller: nothing of the earlier search is carried
    // over.
    EXPECT_EQ(fresh->GetActiveController(), nullptr);
    EXPECT_EQ(fresh->parent(), &other);
    m_pManager = fresh;
}
} // namespace
} // namespace tessel::test
