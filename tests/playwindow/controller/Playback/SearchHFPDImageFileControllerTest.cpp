#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/playwindow/controller/Playback/SearchSignals.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/SearchHFPDImageFileController.h"

#include "logical/Entity/LoginParam.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
using OxelPlayWindow::CSearchHFPDImageFileController;

constexpr int kPage = 15;
constexpr long kBeginTime = 1700000000;

class CSearchHFPDImageFileControllerTest : public CPictureSearchWorldTest
{
protected:
    // Reads the progress until it stops moving; answers the last value read.
    int ProgressUntilSettled(const std::string& task)
    {
        int progress = -1;
        for (int reading = 0; reading < 10; ++reading)
        {
            int now = -1;
            if (!m_controller.GetHFPDTaskProgress(task, now, nullptr, &m_device))
            {
                return -1;
            }
            if (now == progress)
            {
                break;
            }
            progress = now;
        }
        return progress;
    }

    std::string FinishedTask()
    {
        std::string task;
        Rekmo::SearchHFPDSearchTaskParam param;
        param.strTaskName = "Lobby regulars";
        EXPECT_TRUE(m_controller.CreatHFPDSearchTask(&Camera(1), param, task));
        EXPECT_EQ(ProgressUntilSettled(task), 100);
        return task;
    }

    CSearchHFPDImageFileController m_controller;
};

TEST_F(CSearchHFPDImageFileControllerTest, ATaskRunsToTheEndAndCanBePausedResumedCancelledAndDeleted)
{
    Rekmo::HFPDCap cap;
    unsigned int status = 0;
    ASSERT_TRUE(m_controller.GetTaskHFPDCap(cap, status, &m_device));
    EXPECT_TRUE(cap.bSupport);

    std::string task;
    ASSERT_TRUE(m_controller.CreatHFPDSearchTask(&Camera(1), Rekmo::SearchHFPDSearchTaskParam(), task));
    EXPECT_FALSE(task.empty());
    int progress = -1;
    ASSERT_TRUE(m_controller.GetHFPDTaskProgress(task, progress, &Camera(1), nullptr));
    EXPECT_GT(progress, 0);
    EXPECT_LT(progress, 100);
    ASSERT_TRUE(m_controller.PauseHFPDTask(task, nullptr, &m_device));
    const int paused = progress;
    ASSERT_TRUE(m_controller.GetHFPDTaskProgress(task, progress, nullptr, &m_device));
    EXPECT_EQ(progress, paused) << "a paused task stands still";
    ASSERT_TRUE(m_controller.ResumeHFPDTask(task, nullptr, &m_device));
    EXPECT_EQ(ProgressUntilSettled(task), 100);

    std::string other;
    ASSERT_TRUE(m_controller.CreatHFPDSearchTask(&Camera(2), Rekmo::SearchHFPDSearchTaskParam(), other));
    ASSERT_TRUE(m_controller.CancelHFPDTask(other, nullptr, &m_device));
    EXPECT_EQ(ProgressUntilSettled(other), 0);
    EXPECT_EQ(RekmoSim::HFPDTasks(kAddress, kPort).size(), 2u);
    ASSERT_TRUE(m_controller.DeleteHFPDTask(other, nullptr, &m_device));
    EXPECT_FALSE(m_controller.GetHFPDTaskProgress(other, progress, nullptr, &m_device));
    EXPECT_THAT(RekmoSim::HFPDTasks(kAddress, kPort), testing::ElementsAre(task));
    EXPECT_FALSE(m_controller.PauseHFPDTask(task, nullptr, nullptr)) << "no device, no task";
    RekmoTest::CFakeCamera stranger{CameraStruct{}};
    EXPECT_FALSE(m_controller.CreatHFPDSearchTask(&stranger, Rekmo::SearchHFPDSearchTaskParam(), other))
        << "a camera the library does not know";
    EXPECT_FALSE(m_controller.CreatHFPDSearchTask(nullptr, Rekmo::SearchHFPDSearchTaskParam(), other));
}

TEST_F(CSearchHFPDImageFileControllerTest, CollisionTasksAreListedPerDevice)
{
    std::string task;
    Rekmo::HFPDCollisionInputData data;
    data.strTaskName = "Cross check";
    ASSERT_TRUE(m_controller.CreatHFPDCollisionTask(data, task, nullptr, &m_device));
    const std::vector<Rekmo::HFPDCollisionTask> tasks = m_controller.GetHFPDCollisionTask(&m_device);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].strTaskID, task);
    EXPECT_EQ(tasks[0].strTaskName, "Cross check");
    CPictureDevice unknown;
    EXPECT_TRUE(m_controller.GetHFPDCollisionTask(&unknown).empty());
}

TEST_F(CSearchHFPDImageFileControllerTest, ResultsAreSearchedInPagesOfFifteen)
{
    const std::string task = FinishedTask();
    Rekmo::HFPDSearchTask page{task, 0, kPage};
    {
        CSearchSignals seen(m_controller);
        ASSERT_TRUE(m_controller.SearchTaskHFPDResult(page, nullptr, &m_device)) << "a device alone suffices";
        EXPECT_TRUE(m_controller.IsSearching());
        ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
        EXPECT_EQ(seen.Names(), (std::vector<std::string>{"AboutToClear", "Clear", "Start", "Succ", "Complete"}));
    }
    EXPECT_EQ(m_controller.GetDevice(), &m_device);
    EXPECT_EQ(m_controller.GetCamera(), nullptr);
    EXPECT_EQ(m_controller.GetSearchTaskHFPDData(0, kPage).size(), static_cast<std::size_t>(kPage));

    page.iSearchResultPosition = kPage; // page 2
    CSearchSignals seen(m_controller);
    ASSERT_TRUE(m_controller.SearchTaskHFPDResult(page, &Camera(1), nullptr));
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    const std::vector<Rekmo::SearchTaskHFPDData> second = m_controller.GetSearchTaskHFPDData(0, kPage);
    ASSERT_EQ(second.size(), static_cast<std::size_t>(RekmoSim::kHFPDResults - kPage));
    EXPECT_EQ(second[0].strResultID, task + "-16");

    seen.Clear();
    EXPECT_FALSE(m_controller.SearchTaskHFPDResult(page, nullptr, nullptr));
    EXPECT_TRUE(seen.Names().empty());
    EXPECT_EQ(m_controller.GetSearchTaskHFPDData(0, kPage).size(), second.size()) << "nothing was cleared";
}

TEST_F(CSearchHFPDImageFileControllerTest, ARefusedResultSearchClearsThenFailsWithoutComplete)
{
    CSearchSignals seen(m_controller);
    EXPECT_FALSE(
        m_controller.SearchTaskHFPDResult(Rekmo::HFPDSearchTask{"no-such-task", 0, kPage}, &Camera(1), nullptr));
    EXPECT_FALSE(m_controller.IsSearching());
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"AboutToClear", "Clear", "Start", "Failed"}));
}

TEST_F(CSearchHFPDImageFileControllerTest, OneResultsDetailsComeAtOnceWithoutSignals)
{
    const std::string task = FinishedTask();
    CSearchSignals seen(m_controller);
    unsigned int counter = 2;
    ASSERT_TRUE(m_controller.SearchHFPDTaskResult(Cameras(), task + "-1", counter, &m_device));
    EXPECT_EQ(counter, 2u + RekmoSim::kHFPDDetails);
    EXPECT_TRUE(seen.Names().empty());
    EXPECT_FALSE(m_controller.IsSearching());
    const std::vector<Rekmo::SearchTaskHFPDDeatilData> details = m_controller.GetSearchTaskHFPDDetailData();
    ASSERT_EQ(details.size(), static_cast<std::size_t>(RekmoSim::kHFPDDetails));
    EXPECT_EQ(details[0].strResultID, task + "-1");

    unsigned char* picture = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(m_controller.DownLoadDataByurl(picture, length, Login(), details[0].strPictureUrl));
    const std::unique_ptr<unsigned char[]> owned(picture);
    EXPECT_GT(length, 4u);
    EXPECT_EQ(picture[0], 0xFF);
}

TEST_F(CSearchHFPDImageFileControllerTest, TheDeviceLoginGoesOnlyToTheDevicesOwnAddress)
{
    const LoginParam login = Login();
    const struct
    {
        const char* url;
        bool credentials;
    } cases[] = {
        {"http://192.0.2.40:8000/hfpd/1.jpg", true},
        {"HTTPS://192.0.2.40:8000/hfpd/1.jpg", true},
        {"http://198.51.100.7:8000/hfpd/1.jpg", false},
        {"http://192.0.2.40:8001/hfpd/1.jpg", false},
        {"http://192.0.2.40/hfpd/1.jpg", false},
        {"ftp://192.0.2.40:8000/hfpd/1.jpg", false},
        {"http://192.0.2.40:8000@198.51.100.7:8000/hfpd/1.jpg", false},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.url);
        Journal::Clear();
        unsigned char* picture = nullptr;
        unsigned int length = 0;
        const bool downloaded = m_controller.DownLoadDataByurl(picture, length, login, item.url);
        delete[] picture;
        EXPECT_THAT(JournalCalls("DownLoadDataByurl"),
                    testing::ElementsAre(std::string(item.url) +
                                         (item.credentials ? ", operator, password" : ", , no password")));
        if (!item.credentials)
        {
            EXPECT_FALSE(downloaded);
        }
    }
}

TEST_F(CSearchHFPDImageFileControllerTest, APackageOfAFinishedTaskIsExported)
{
    const std::string task = FinishedTask();
    std::string package;
    ASSERT_TRUE(
        m_controller.CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask{task, 0, 0}, package, &Camera(1), nullptr));
    char* data = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(m_controller.ExportSearchDataPackage(package, data, length, &Camera(1), nullptr))
        << "the package is not finished yet";
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(ProgressUntilSettled(package), 100);
    ASSERT_TRUE(m_controller.ExportSearchDataPackage(package, data, length, &Camera(1), nullptr));
    const std::unique_ptr<char[]> owned(data);
    EXPECT_EQ(std::string(data, length), "PK\x03\x04" + task);
    ASSERT_TRUE(m_controller.DeleteHFPDTask(package, nullptr, &m_device));
}

TEST_F(CSearchHFPDImageFileControllerTest, AResultsVideoAndChannelAreTheCamerasOwn)
{
    Rekmo::CPlaybackFile* file = m_controller.GetPlaybackFile(kBeginTime, &Camera(2));
    ASSERT_NE(file, nullptr);
    EXPECT_LE(file->GetBeginTime(), kBeginTime);
    EXPECT_GE(file->GetEndTime(), kBeginTime);
    EXPECT_EQ(m_controller.GetPlaybackFile(kBeginTime, nullptr), nullptr);
    int channel = -1;
    ASSERT_TRUE(m_controller.SDKChannelToORVIX(&Camera(2), channel, false));
    EXPECT_EQ(channel, 2);
}
} // namespace
} // namespace tessel::test
