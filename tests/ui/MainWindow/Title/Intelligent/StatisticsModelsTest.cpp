// The statistics camera trees over a real group tree: the face capture types' nodes and check limits beside the
// people counting ones, their checked cameras and groups, the people counting and heat map trees under the picker's
// limit, and the road traffic tree telling which camera left it.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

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
// The people counting tree through the picker: type 3 checks one camera of a group and then nothing more; type 2
// shows groups only and checks two of three.
TEST_F(CStatisticsModelsTest, PeopleCountingTypesLimitWhatThePickerChecks)
{
    GroupRef gate = NewGroup("Gate");
    DrainNotifications();
    const auto click = [](Tessel::CCheckBoxHeatMapGroupView& view, const QModelIndex& index)
    {
        view.scrollTo(index);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(index).center());
    };
    {
        Tessel::CPeopleCountingCameraModel model(&m_delegate, nullptr, Tessel::SingleChannelMutiTime);
        ASSERT_TRUE(Filled(model, 3));
        EXPECT_EQ(model.headerData(0, Qt::Horizontal, Tessel::StatisticsTree::kCheckLimitRole), QVariant(1));
        Tessel::CCheckBoxHeatMapGroupView view;
        view.setModel(&model);
        view.resize(300, 400);
        view.show();
        view.expandAll();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QModelIndex office = model.index(0, 0);
        ASSERT_EQ(model.rowCount(office), 2);
        EXPECT_FALSE(view.UpdateChecked(&model, office, Qt::Checked));
        const QModelIndex first = model.index(0, 0, office);
        const QModelIndex second = model.index(1, 0, office);
        EXPECT_EQ(model.data(first, Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(model.data(second, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        click(view, second);
        EXPECT_EQ(model.data(second, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        click(view, first);
        click(view, second);
        EXPECT_EQ(model.data(first, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(model.data(second, Qt::CheckStateRole).toInt(), Qt::Checked);
        QVector<CameraStruct> cameras;
        model.GetCheckedCameraStructs(cameras);
        ASSERT_EQ(cameras.size(), 1);
        EXPECT_EQ(cameras[0].uiCameraID, m_cameras[1]->GetID());
    }
    Tessel::CPeopleCountingCameraModel model(&m_delegate, nullptr, Tessel::MutiGroupSingleTime);
    ASSERT_TRUE(Filled(model, 3));
    Tessel::CCheckBoxHeatMapGroupView view;
    view.m_nCountNodeType = 0;
    view.setModel(&model);
    view.resize(300, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(model.rowCount(model.index(row, 0)), 0);
        click(view, model.index(row, 0));
    }
    QVector<unsigned int> groups;
    ASSERT_TRUE(model.GetCheckedGroupIDs(groups));
    QList<QString> names;
    ASSERT_TRUE(model.GetCheckedGroupNames(names));
    EXPECT_EQ(groups, (QVector<unsigned int>{m_office->GetID(), m_yard->GetID()}));
    EXPECT_EQ(names, (QList<QString>{QStringLiteral("Office"), QStringLiteral("Yard")}));
    EXPECT_EQ(model.data(model.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// The heat map tree: limit 64 in its header, every node with a check box, the IDs appended to what the caller holds,
// and a group without checked cameras that yields none.
TEST_F(CStatisticsModelsTest, TheHeatMapTreeHoldsItsLimitAndAppendsTheCheckedIDs)
{
    Tessel::CHeatMapCameraModel model(&m_delegate, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(Filled(model, 2));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Tessel::StatisticsTree::kCheckLimitRole), QVariant(64));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Tessel::StatisticsTree::kHeaderFlagRole), QVariant(true));
    const QModelIndex yard = model.index(1, 0);
    EXPECT_EQ(model.data(model.index(0, 0, yard), Qt::CheckStateRole), QVariant(0));
    model.setData(yard, Qt::Checked, Qt::CheckStateRole);
    QVector<unsigned int> ids{7};
    ASSERT_TRUE(model.GetCheckedCameraIDs(ids, QModelIndex()));
    EXPECT_EQ(ids, (QVector<unsigned int>{7, m_cameras[2]->GetID()}));
    ids.clear();
    ASSERT_TRUE(model.GetCheckedCameraIDs(ids, model.index(0, 0)));
    EXPECT_TRUE(ids.isEmpty());
}
} // namespace tessel::test
