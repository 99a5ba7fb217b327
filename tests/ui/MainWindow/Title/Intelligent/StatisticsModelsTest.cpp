// The face capture and road traffic camera trees over a real group tree: the face capture types' nodes and check
// limits beside the people counting ones, their checked cameras and groups, and the road traffic tree telling which
// camera left it.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace tessel::test
{
class CStatisticsModelsTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        m_office = NewGroup("Office");
        m_yard = NewGroup("Yard");
        for (int i = 1; i <= 3; ++i)
        {
            AddChannel("ch" + std::to_string(i), i);
            m_cameras.push_back(Create(i <= 2 ? m_office : m_yard, "ch" + std::to_string(i)));
            ASSERT_TRUE(m_cameras.back());
        }
        DrainNotifications();
    }

    void TearDown() override
    {
        m_cameras.clear();
        m_office = nullptr;
        m_yard = nullptr;
        CGroupTreeTest::TearDown();
    }

    static bool Filled(const Vistrel::CLogicModel& model, int groups)
    {
        return WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return model.rowCount() == groups;
            });
    }

    CGroupManagerDeletage m_delegate;
    GroupRef m_office;
    GroupRef m_yard;
    std::vector<CameraRef> m_cameras;
};

TEST_F(CStatisticsModelsTest, FaceCaptureTypesShapeTheTreeAsPeopleCountingOnesButFiveHasNoLimit)
{
    struct Row
    {
        int type;
        bool cameras;
        QVariant limit;
    };
    const Row rows[] = {{1, true, 2}, {2, false, 2}, {3, true, 1}, {4, false, 1}, {5, true, QVariant()}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        Tessel::CFaceCaptureCameraModel model(&m_delegate, nullptr,
                                              static_cast<Tessel::FaceCaptureModelType>(row.type));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_TRUE(Filled(model, 2));
        EXPECT_EQ(model.rowCount(model.index(0, 0)), row.cameras ? 2 : 0);
        EXPECT_EQ(model.headerData(0, Qt::Horizontal, Tessel::StatisticsTree::kCheckLimitRole), row.limit);
        EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("All"));
        EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
    // People counting type 5 keeps its limit of one.
    EXPECT_EQ(Tessel::CPeopleCountingCameraModel::CheckLimit(Tessel::SingleChannelSingleTime), QVariant(1));
}

TEST_F(CStatisticsModelsTest, TheFaceCaptureTreeGivesItsCheckedCamerasAndGroupsAndResets)
{
    Tessel::CFaceCaptureCameraModel model(&m_delegate, nullptr, Tessel::FaceCaptureMutiChannelSingleTime);
    ASSERT_TRUE(Filled(model, 2));
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(0, 0, model.index(0, 0)), Qt::Checked, Qt::CheckStateRole);
    QVector<CameraStruct> cameras;
    model.GetCheckedCameraStructs(cameras);
    ASSERT_EQ(cameras.size(), 2);
    EXPECT_EQ(cameras[0].uiCameraID, m_cameras[0]->GetID());
    EXPECT_EQ(cameras[1].uiCameraID, m_cameras[2]->GetID());
    QVector<unsigned int> groups{99};
    ASSERT_TRUE(model.GetCheckedGroupIDs(groups));
    QList<QString> names;
    ASSERT_TRUE(model.GetCheckedGroupNames(names));
    ASSERT_FALSE(groups.contains(99u));
    EXPECT_TRUE(groups.contains(m_yard->GetID()));
    EXPECT_TRUE(names.contains(QStringLiteral("Yard")));
    model.ResetCheckState();
    model.GetCheckedCameraStructs(cameras);
    EXPECT_TRUE(cameras.isEmpty());
}

TEST_F(CStatisticsModelsTest, TheRoadTrafficTreeHasNoChecksAndTellsWhichCameraLeft)
{
    Tessel::CRoadTrafficCameraModel model(&m_delegate, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(Filled(model, 2));
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 2);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Tessel::StatisticsTree::kCheckLimitRole).isValid());
    QSignalSpy removed(&model, &Tessel::CRoadTrafficCameraModel::SignalCameraRemoved);
    const unsigned int id = m_cameras[2]->GetID();
    ASSERT_TRUE(m_yard->DeleteCamera(id));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return removed.count() > 0;
        }));
    EXPECT_EQ(removed.first().first().toUInt(), id);
}
} // namespace tessel::test
