// The face comparison's check-box camera tree over the real group manager: every node has a check box, the
// header, ticked cameras in tree order with unticked groups hiding theirs, the reset and the removal report.

#include "tests/logical/Groups/GroupTreeTest.h"

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCmpCameraModel.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CFaceImageCmpCameraModel;

class CFaceImageCmpCameraModelTest : public CGroupTreeTest
{
protected:
    static void Turn()
    {
        DrainNotifications();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CFaceImageCmpCameraModel> MakeModel()
    {
        auto model = std::make_unique<CFaceImageCmpCameraModel>(&m_delegate, nullptr);
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal, model.get());
        return model;
    }

    unsigned int NewCamera(const GroupRef& group, int number)
    {
        AddChannel("ch" + std::to_string(number), number);
        CameraRef camera = Create(group, "ch" + std::to_string(number));
        EXPECT_TRUE(camera);
        return camera ? camera->GetID() : 0;
    }

    static std::vector<unsigned int> IDs(const QVector<ICamera*>& cameras)
    {
        std::vector<unsigned int> ids;
        for (const ICamera* camera : cameras)
        {
            ids.push_back(camera->GetCameraID());
        }
        return ids;
    }

    CGroupManagerDeletage m_delegate;
};

TEST_F(CFaceImageCmpCameraModelTest, EveryNodeHasACheckBoxUnderTheAllHeader)
{
    auto empty = MakeModel();
    empty->ResetCheckState(); // nothing to reset
    EXPECT_EQ(empty->rowCount(), 0);

    GroupRef gate = NewGroup("Gate");
    NewCamera(gate, 1);
    auto model = MakeModel();
    Turn();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex group = model->index(0, 0);
    for (const QModelIndex& item : {group, model->index(0, 0, group)})
    {
        ASSERT_TRUE(item.isValid());
        EXPECT_TRUE(model->data(item, Qt::CheckStateRole).isValid());
        EXPECT_EQ(model->data(item, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::EditRole).toString(), "All");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model->headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, 365).toInt(), 1);
}

TEST_F(CFaceImageCmpCameraModelTest, UntickedGroupsHideTheirCamerasFromAllThreeLookUps)
{
    GroupRef gate = NewGroup("Gate");
    GroupRef hall = NewGroup("Hall");
    GroupRef yard = NewGroup("Yard");
    const unsigned int cam1 = NewCamera(gate, 1);
    NewCamera(hall, 2);
    const unsigned int cam3 = NewCamera(hall, 3);
    NewCamera(yard, 4);
    auto model = MakeModel();
    Turn();
    ASSERT_EQ(model->rowCount(), 3);
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(1, 0, model->index(1, 0)), Qt::Checked, Qt::CheckStateRole);
    ASSERT_EQ(model->data(model->index(1, 0), Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(IDs(model->GetCheckedCameras()), (std::vector<unsigned int>{cam1, cam3}));
    QVector<unsigned int> ids{99};
    EXPECT_TRUE(model->GetCheckedCameraIDs(ids));
    EXPECT_EQ(ids, (QVector<unsigned int>{99, cam1, cam3})) << "appended";
    QVector<CameraStruct> structs{CameraStruct()};
    model->GetCheckedCameraStructs(structs);
    ASSERT_EQ(structs.size(), 2);
    EXPECT_EQ(structs[0].uiCameraID, cam1);
    EXPECT_EQ(structs[1].uiCameraID, cam3);

    // Unticking Gate hides its camera everywhere.
    model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(IDs(model->GetCheckedCameras()), std::vector<unsigned int>{cam3});
    ids.clear();
    model->GetCheckedCameraIDs(ids);
    EXPECT_EQ(ids, QVector<unsigned int>{cam3});
    model->GetCheckedCameraStructs(structs);
    EXPECT_EQ(structs.size(), 1);

    model->ResetCheckState();
    EXPECT_TRUE(model->GetCheckedCameras().isEmpty());
}

TEST_F(CFaceImageCmpCameraModelTest, RemovingSeveralCameraRowsReportsTheFirst)
{
    GroupRef gate = NewGroup("Gate");
    const unsigned int cam1 = NewCamera(gate, 1);
    const unsigned int cam2 = NewCamera(gate, 2);
    auto model = MakeModel();
    Turn();
    std::vector<unsigned int> removed;
    QObject::connect(model.get(), &CFaceImageCmpCameraModel::SignalCameraRemoved,
                     [&](unsigned int id) { removed.push_back(id); });
    model->OnRowsAboutToBeRemoved(model->index(0, 0), 0, 1);
    EXPECT_EQ(removed, std::vector<unsigned int>{cam1});
    model->OnRowsAboutToBeRemoved(QModelIndex(), 0, 0);
    EXPECT_EQ(removed.size(), 1u) << "a group row is no camera";

    removed.clear();
    ASSERT_TRUE(Manager()->DeleteCamera(cam2));
    Turn();
    EXPECT_EQ(removed, std::vector<unsigned int>{cam2});
}
} // namespace
} // namespace tessel::test
