#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/playwindow/controller/Playback/SearchSignals.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/SearchHFPDImageFileController.h"

#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/Sim.h>

#include <Tamber/Error.h>

#include <QDateTime>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
        param.strStartTime = "2019-03-01T00:00:00";
        param.strEndTime = "2019-03-01T23:59:59";
        param.vecChannelNo = {"1"};
        EXPECT_TRUE(m_controller.CreatHFPDSearchTask(&Camera(1), param, task));
        EXPECT_EQ(ProgressUntilSettled(task), 100);
        return task;
    }

    CSearchHFPDImageFileController m_controller;
};

TEST_F(CSearchHFPDImageFileControllerTest, ATaskRunsToTheEndAndCanBePausedResumedCancelledAndDeleted)
{
    Rekmo::HFPDCap cap{};
    unsigned int status = 0;
    ASSERT_TRUE(m_controller.GetTaskHFPDCap(cap, status, &m_device));
    EXPECT_NE(cap.bySearchTask, 0) << "a recorder runs both task kinds";
    EXPECT_NE(cap.byCollisionTask, 0);
    RekmoSim::SetHFPDAnswer(kAddress, kPort, RekmoSim::HFPDAnswer{-1, -1, 0, 0, 1});
    cap = Rekmo::HFPDCap{};
    ASSERT_TRUE(m_controller.GetTaskHFPDCap(cap, status, &m_device));
    EXPECT_EQ(cap.bySearchTask, 0);
    EXPECT_NE(cap.byCollisionTask, 0);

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
    EXPECT_EQ(Tamber::Error::GetLastError().code, static_cast<int>(RekmoSim::kErrorNoSuchTask));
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
    Rekmo::HFPDCollisionInputData data{"2019-03-01T00:00:00", "2019-03-02T00:00:00", 10, 85, 7};
    ASSERT_TRUE(m_controller.CreatHFPDCollisionTask(data, task, nullptr, &m_device));
    const std::vector<Rekmo::HFPDCollisionTaskInfo> tasks = m_controller.GetHFPDCollisionTask(&m_device);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].strTaskID, task);
    EXPECT_THAT(JournalCalls("CreatHFPDCollisionTask"),
                testing::ElementsAre("2019-03-01T00:00:00, 2019-03-02T00:00:00, 10, 85, 7"));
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
    EXPECT_EQ(m_controller.GetSearchTaskHFPDData(1, kPage).size(), static_cast<std::size_t>(kPage));
    EXPECT_EQ(m_controller.GetSearchTaskHFPDCount(), static_cast<unsigned int>(RekmoSim::kHFPDResults));

    page.iSearchResultPosition = kPage; // page 2
    CSearchSignals seen(m_controller);
    ASSERT_TRUE(m_controller.SearchTaskHFPDResult(page, &Camera(1), nullptr));
    ASSERT_TRUE(WaitFor([&] { return seen.Has("Complete"); }));
    const std::vector<Rekmo::SearchTaskHFPDData> second = m_controller.GetSearchTaskHFPDData(1, kPage);
    ASSERT_EQ(second.size(), static_cast<std::size_t>(RekmoSim::kHFPDResults - kPage));
    EXPECT_EQ(second[0].strRecordDataIndex, task + "-16");
    EXPECT_EQ(second[0].strCaption, "Person 16");
    EXPECT_EQ(second[0].strFaceUrl.rfind("http://192.0.2.40:8000/", 0), 0u) << "at the device's own address";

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
    unsigned int error = 99;
    ASSERT_TRUE(m_controller.SearchHFPDTaskResult(Cameras(), task + "-1", error, &m_device));
    EXPECT_EQ(error, 0u);
    EXPECT_TRUE(seen.Names().empty());
    EXPECT_FALSE(m_controller.IsSearching());
    const std::vector<Rekmo::SearchTaskHFPDDeatilData> details = m_controller.GetSearchTaskHFPDDetailData();
    ASSERT_EQ(details.size(), static_cast<std::size_t>(RekmoSim::HFPDFrequency(1)));
    EXPECT_EQ(details[0].strRecordDataIndex, task + "-1");
    EXPECT_EQ(details[0].strChannelNo, "1");
    EXPECT_GT(details[0].fFaceWidth, 0.f);
    EXPECT_EQ(details[0].strCaptureTime.size(), std::string("yyyy-MM-dd hh:mm:ss").size());
    EXPECT_FALSE(details[0].strGender.empty());

    unsigned char* picture = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(m_controller.DownLoadDataByurl(picture, length, Login(), details[0].strFaceUrl));
    const std::unique_ptr<unsigned char[]> owned(picture);
    EXPECT_FALSE(QImage::fromData(picture, static_cast<int>(length), "JPG").isNull()) << "a face the client decodes";

    EXPECT_FALSE(m_controller.SearchHFPDTaskResult(Cameras(), "unknown", error, &m_device));
    EXPECT_EQ(error, RekmoSim::kErrorNoSuchTask);
}

// A person's captures lie inside the span its task searched, and a span that runs on past now ends at now: a
// search over today lists today's captures with their recording, not another day's.
TEST_F(CSearchHFPDImageFileControllerTest, APersonsCapturesLieInsideTheSearchedSpan)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date(), QTime(0, 0));
    struct Span
    {
        const char* name;
        QDateTime from, to;
        bool collision; // a comparison task of the device, else a search task of the camera
    };
    const Span spans[] = {
        {"a past day", QDateTime(QDate(2019, 3, 1), QTime(0, 0)), QDateTime(QDate(2019, 3, 1), QTime(23, 59, 59)),
         false},
        {"today", midnight, midnight.addSecs(86399), false},
        {"the last hour", now.addSecs(-3600), now.addSecs(-60), false},
        {"a past week's comparison", QDateTime(QDate(2026, 1, 5), QTime(8, 0)),
         QDateTime(QDate(2026, 1, 12), QTime(8, 0)), true},
    };
    for (const Span& span : spans)
    {
        const std::string from = span.from.toString(Qt::ISODate).toStdString();
        const std::string to = span.to.toString(Qt::ISODate).toStdString();
        std::string task;
        if (span.collision)
        {
            ASSERT_TRUE(m_controller.CreatHFPDCollisionTask(Rekmo::HFPDCollisionInputData{from, to, 10, 85, 7}, task,
                                                            nullptr, &m_device));
        }
        else
        {
            Rekmo::SearchHFPDSearchTaskParam param;
            param.strStartTime = from;
            param.strEndTime = to;
            param.vecChannelNo = {"1"};
            ASSERT_TRUE(m_controller.CreatHFPDSearchTask(&Camera(1), param, task));
        }
        ASSERT_EQ(ProgressUntilSettled(task), 100) << span.name;
        unsigned int error = 0;
        ASSERT_TRUE(m_controller.SearchHFPDTaskResult(span.collision ? std::vector<ICamera*>() : Cameras(), task + "-7",
                                                      error, &m_device))
            << span.name;
        const std::vector<Rekmo::SearchTaskHFPDDeatilData> details = m_controller.GetSearchTaskHFPDDetailData();
        ASSERT_EQ(details.size(), static_cast<std::size_t>(RekmoSim::HFPDFrequency(7))) << span.name;
        const qint64 first = span.from.toSecsSinceEpoch();
        const qint64 last = std::min(span.to.toSecsSinceEpoch(), QDateTime::currentDateTime().toSecsSinceEpoch());
        for (const Rekmo::SearchTaskHFPDDeatilData& detail : details)
        {
            const QDateTime taken = QDateTime::fromString(QString::fromStdString(detail.strCaptureTime),
                                                          QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            ASSERT_TRUE(taken.isValid()) << span.name << ": " << detail.strCaptureTime;
            EXPECT_GE(taken.toSecsSinceEpoch(), first)
                << span.name << ": " << detail.strCaptureTime << " from " << from;
            EXPECT_LE(taken.toSecsSinceEpoch(), last) << span.name << ": " << detail.strCaptureTime << " to " << to;
            if (!span.collision)
            {
                ASSERT_NE(detail.pPlaybackFile, nullptr) << span.name;
                EXPECT_LE(detail.pPlaybackFile->GetBeginTime(), taken.toSecsSinceEpoch()) << span.name;
                EXPECT_GE(detail.pPlaybackFile->GetEndTime(), taken.toSecsSinceEpoch()) << span.name;
            }
        }
        EXPECT_LT(QDateTime::fromString(QString::fromStdString(details.front().strCaptureTime),
                                        QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  QDateTime::fromString(QString::fromStdString(details.back().strCaptureTime),
                                        QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            << span.name << ": the captures spread over the span";
    }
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
        m_controller.CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask{task, 15, 1000}, package, &Camera(1), nullptr));
    char* data = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(m_controller.ExportSearchDataPackage(package, data, length, &Camera(1), nullptr))
        << "the package is not finished yet";
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(ProgressUntilSettled(package), 100);
    ASSERT_TRUE(m_controller.ExportSearchDataPackage(package, data, length, &Camera(1), nullptr));
    const std::unique_ptr<char[]> owned(data);
    const std::string document(data, length);
    EXPECT_NE(document.find("<Workbook"), std::string::npos);
    EXPECT_NE(document.find(task + "-16<"), std::string::npos) << "the range from 15 on";
    EXPECT_EQ(document.find(task + "-15<"), std::string::npos);
    EXPECT_NE(document.find(task + "-20<"), std::string::npos);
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
