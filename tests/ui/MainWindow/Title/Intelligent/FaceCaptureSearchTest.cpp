// The face capture search layer as the client has it before its device query: the record the charts read, a
// manager whose search finds nothing and says so, and a controller that starts nothing and reports no search.

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"

#include <Journal/Journal.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <cstring>
#include <memory>

namespace tessel::test
{
namespace
{
bool Warned(const CLogCapture& log)
{
    for (const LogLine& line : log.LinesAt("WARN"))
    {
        if (line.message.find("face capture statistics query is not built yet") != std::string::npos)
        {
            return true;
        }
    }
    return false;
}
} // namespace

class CFaceCaptureSearchTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        VistrelSim::Reset();
        Journal::Clear();
    }
};

TEST_F(CFaceCaptureSearchTest, TheRecordHoldsTheCountsTheChartsReadAtTheirOffsets)
{
    tagDAXO_FACECAPTURE_STATISTICS_RECORD record;
    std::vector<unsigned char> bytes(sizeof(record), 0);
    const auto put = [&bytes](std::size_t at, std::uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); };
    put(0, 312);
    put(28, 40);
    for (std::size_t group = 0; group < 8; ++group)
    {
        put(32 + 4 * group, static_cast<std::uint32_t>(group + 1));
    }
    put(112, 25);
    put(116, 15);
    std::memcpy(&record, bytes.data(), bytes.size());
    EXPECT_EQ(record.dwSize, 312u);
    EXPECT_EQ(record.dwPeopleNum, 40u);
    EXPECT_EQ(record.dwAgeGroupNum[0], 1u); // Teenage
    EXPECT_EQ(record.dwAgeGroupNum[7], 8u); // Midage
    EXPECT_EQ(record.dwMaleNum, 25u);
    EXPECT_EQ(record.dwFemaleNum, 15u);
}

TEST_F(CFaceCaptureSearchTest, AManagerSearchEmptiesTheResultsAndSaysTheQueryIsMissing)
{
    CLogCapture log;
    Tessel::CFaceCaptureSearchManager manager;
    auto page = std::make_unique<QWidget>();
    manager.SetParentWidget(page.get());
    manager.SetParentWidget(nullptr);
    EXPECT_EQ(manager.GetParentWidget(), page.get());
    page.reset();
    EXPECT_EQ(manager.GetParentWidget(), nullptr);

    tessel::CameraStruct camera;
    camera.uiCameraID = 7;
    camera.strDeviceGUID = "dev-guid";
    manager.SearchFaceCaptureData({camera}, 1700000000, 1700086399, 1, false);
    QVector<Tessel::FaceCaptureResultStruct> results(3);
    manager.GetFaceCaptureData(results);
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(Warned(log));
    // No login, no wait, no device call, no message.
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

TEST_F(CFaceCaptureSearchTest, AControllerStartsNothingAndReportsNoSearch)
{
    CLogCapture log;
    CStatisticsCamera camera;
    camera.record.uiCameraID = 7;
    Tessel::CSearchFaceCaptureDataController controller;
    CSearchRecorder recorder(controller);
    EXPECT_FALSE(controller.SearchFaceCaptureData(&camera, 1700000000, 1700086399, 1, 4, false));
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.signals_.empty());
    EXPECT_FALSE(controller.IsSearching());
    EXPECT_TRUE(Warned(log));
    EXPECT_EQ(controller.GetCameraStruct().uiCameraID, tessel::CameraStruct().uiCameraID);
    EXPECT_EQ(controller.GetBeginTime(), -1);
    EXPECT_EQ(controller.GetGroupID(), 0xFFFFFFFFu);
    Tessel::FaceCaptureDataStruct data;
    data.vecData.resize(2);
    controller.GetFaceCaptureData(data);
    EXPECT_TRUE(data.vecData.isEmpty());
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_TRUE(Journal::Entries().empty());
}
} // namespace tessel::test
