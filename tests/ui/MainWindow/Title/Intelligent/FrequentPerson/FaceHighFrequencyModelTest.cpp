// The frequent-person camera tree over the group manager: header, checked cameras and groups, reset and removal.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyModel.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CFaceHighFrequencyModel;
constexpr int kNodeTypeRole = 657;
constexpr int kGroupIDRole = 666;
constexpr int kCameraIDRole = 676;

class CFaceHighFrequencyModelTest : public CGroupTreeTest
{
protected:
    // Groups "Hall" with six cameras and "Yard" with two.
    void Fill()
    {
        int number = 1;
        for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{{"Hall", 6}, {"Yard", 2}})
        {
            GroupRef group = NewGroup(name);
            m_groups.push_back(group);
            for (int camera = 0; camera < count; ++camera, ++number)
            {
                AddChannel("ch" + std::to_string(number), number)->stRecord.bOnline = true;
                ASSERT_TRUE(Create(group, "ch" + std::to_string(number)));
            }
        }
        DrainNotifications();
        ASSERT_TRUE(WaitFor(
            [this]
            {
                QCoreApplication::processEvents();
                return m_model->rowCount() == 2 && m_model->rowCount(m_model->index(1, 0)) == 2;
            }));
    }

    void TearDown() override
    {
        m_tester.reset();
        m_model.reset();
        m_groups.clear();
        CGroupTreeTest::TearDown();
    }

    QModelIndex Camera(int group, int row) const { return m_model->index(row, 0, m_model->index(group, 0)); }
    unsigned int CameraID(int group, int row) const { return Camera(group, row).data(kCameraIDRole).toUInt(); }

    std::vector<GroupRef> m_groups;
    CGroupManagerDeletage m_delegate;
    std::unique_ptr<CFaceHighFrequencyModel> m_model = std::make_unique<CFaceHighFrequencyModel>(&m_delegate);
    std::unique_ptr<QAbstractItemModelTester> m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
};

TEST_F(CFaceHighFrequencyModelTest, TheHeaderIsAnUncheckedAllWithTheCheckLimit)
{
    EXPECT_EQ(m_model->columnCount(), 1);
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal, Qt::EditRole).toString(), "All");
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_TRUE(m_model->headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal, 365).toInt(), 1024);
    m_model->ResetCheckState(); // nothing to reset
    QVector<unsigned int> ids{7};
    m_model->GetCheckedGroupIDs(ids);
    EXPECT_TRUE(ids.isEmpty());
    QVector<CameraStruct> cameras(1);
    m_model->GetCheckedCameraStructs(cameras);
    EXPECT_TRUE(cameras.isEmpty());
}

TEST_F(CFaceHighFrequencyModelTest, APartlyCheckedGroupGivesItsCheckedCamerasAndItsOwnIDAndName)
{
    Fill();
    EXPECT_EQ(m_model->data(Camera(0, 0), Qt::CheckStateRole).toInt(), 0) << "no state reads unchecked";
    EXPECT_EQ(m_model->index(0, 0).data(kNodeTypeRole).toInt(), 1);
    EXPECT_EQ(Camera(0, 0).data(kNodeTypeRole).toInt(), 6);
    m_model->setData(Camera(0, 1), Qt::Checked, Qt::CheckStateRole);
    m_model->setData(Camera(0, 4), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(m_model->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);

    QVector<unsigned int> ids{99};
    m_model->GetCheckedCameraIDs(ids, QModelIndex());
    EXPECT_EQ(ids, (QVector<unsigned int>{99, CameraID(0, 1), CameraID(0, 4)})) << "appended, depth first";
    QVector<CameraStruct> cameras;
    m_model->GetCheckedCameraStructs(cameras);
    ASSERT_EQ(cameras.size(), 2);
    EXPECT_EQ(cameras[0].uiCameraID, CameraID(0, 1));
    EXPECT_EQ(cameras[1].uiCameraID, CameraID(0, 4));
    EXPECT_EQ(m_model->GetCheckedCameras(m_model->index(1, 0)).size(), 0) << "nothing checked in the yard";

    QVector<unsigned int> groups;
    m_model->GetCheckedGroupIDs(groups);
    EXPECT_EQ(groups, (QVector<unsigned int>{m_model->index(0, 0).data(kGroupIDRole).toUInt()}));
    QList<QString> names;
    m_model->GetCheckedGroupNames(names);
    EXPECT_EQ(names, (QList<QString>{"Hall"}));

    m_model->setData(m_model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    m_model->GetCheckedGroupNames(names);
    EXPECT_EQ(names, (QList<QString>{"Hall", "Yard"}));
    EXPECT_EQ(m_model->GetCheckedCameras(QModelIndex()).size(), 4);

    m_model->ResetCheckState();
    EXPECT_TRUE(m_model->GetCheckedCameras(QModelIndex()).isEmpty());
    m_model->GetCheckedGroupIDs(groups);
    EXPECT_TRUE(groups.isEmpty());
}

TEST_F(CFaceHighFrequencyModelTest, RemovingRowsThreeToFiveReportsTheCameraOfRowThreeOnly)
{
    Fill();
    QSignalSpy removed(m_model.get(), &CFaceHighFrequencyModel::SignalCameraRemoved);
    m_model->OnRowsAboutToBeRemoved(m_model->index(0, 0), 3, 5);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toUInt(), CameraID(0, 3));
    m_model->OnRowsAboutToBeRemoved(QModelIndex(), 0, 1);
    EXPECT_EQ(removed.count(), 1) << "a group row is no camera";
}

TEST_F(CFaceHighFrequencyModelTest, ACameraLeavingTheGroupTreeIsReportedByItsID)
{
    Fill();
    QSignalSpy removed(m_model.get(), &CFaceHighFrequencyModel::SignalCameraRemoved);
    const unsigned int id = CameraID(1, 1);
    ASSERT_TRUE(m_groups.at(1)->DeleteCamera(id));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return removed.count() > 0;
        }));
    EXPECT_EQ(removed.first().first().toUInt(), id);
}
} // namespace
} // namespace tessel::test
