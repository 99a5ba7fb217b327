// The smart search camera model over the real group manager: check boxes on every item, the header, the
// checked cameras in tree order, the checked-camera limit and the removal report.

#include "tests/logical/Groups/GroupTreeTest.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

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
using Tessel::CSmartSearchCameraModel;

constexpr int kCheckLimit = 365;

class CSmartSearchCameraModelTest : public CGroupTreeTest
{
protected:
    static void Turn()
    {
        DrainNotifications();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CSmartSearchCameraModel> MakeModel(Tessel::SmartPictureType type = Tessel::SMART_PICTURE_FACE)
    {
        auto model = std::make_unique<CSmartSearchCameraModel>(&m_delegate, nullptr, type);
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

TEST_F(CSmartSearchCameraModelTest, EveryItemHasACheckBoxAndTheHeaderReadsAll)
{
    GroupRef gate = NewGroup("Gate");
    NewCamera(gate, 1);
    auto model = MakeModel();
    Turn();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex group = model->index(0, 0);
    const QModelIndex camera = model->index(0, 0, group);
    ASSERT_TRUE(camera.isValid());
    for (const QModelIndex& item : {group, camera})
    {
        const QVariant state = model->data(item, Qt::CheckStateRole);
        EXPECT_TRUE(state.isValid());
        EXPECT_EQ(state.toInt(), 0);
    }
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "All");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_TRUE(model->headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, kCheckLimit).isValid()) << "no limit until asked";
}

TEST_F(CSmartSearchCameraModelTest, CheckedCamerasComeDepthFirstInTreeOrder)
{
    GroupRef gate = NewGroup("Gate");
    GroupRef hall = NewGroup("Hall");
    GroupRef yard = NewGroup("Yard");
    const unsigned int cam1 = NewCamera(gate, 1);
    const unsigned int cam2 = NewCamera(gate, 2);
    const unsigned int cam3 = NewCamera(hall, 3);
    const unsigned int cam4 = NewCamera(hall, 4);
    NewCamera(yard, 5);
    auto model = MakeModel();
    Turn();
    ASSERT_EQ(model->rowCount(), 3);
    // Gate whole, Hall partly (its second camera), Yard not at all.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(1, 0, model->index(1, 0)), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(model->data(model->index(1, 0), Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(IDs(model->GetCheckedCameras()), (std::vector<unsigned int>{cam1, cam2, cam4}));
    QVector<unsigned int> ids;
    EXPECT_TRUE(model->GetCheckedCameraIDs(ids));
    EXPECT_EQ(ids, (QVector<unsigned int>{cam1, cam2, cam4}));
    QVector<CameraStruct> structs{CameraStruct()};
    EXPECT_TRUE(model->GetCheckedCameraStructs(structs));
    ASSERT_EQ(structs.size(), 3);
    EXPECT_EQ(structs[0].uiCameraID, cam1);
    EXPECT_EQ(structs[2].uiCameraID, cam4);
    (void)cam3;

    model->ResetCheckState();
    EXPECT_TRUE(model->GetCheckedCameras().isEmpty());
}

// A ticked camera row that the logic model no longer knows is left out; the rows after it still count.
TEST_F(CSmartSearchCameraModelTest, ATickedCameraRowTheModelNoLongerKnowsIsSkipped)
{
    GroupRef gate = NewGroup("Gate");
    NewCamera(gate, 1);
    const unsigned int cam2 = NewCamera(gate, 2);
    auto model = MakeModel();
    Turn();
    const QModelIndex group = model->index(0, 0);
    model->setData(group, Qt::Checked, Qt::CheckStateRole);
    // The first row now names a camera the model holds no camera for.
    ASSERT_TRUE(model->setData(model->index(0, 0, group), 999999u, 676));
    EXPECT_EQ(IDs(model->GetCheckedCameras()), std::vector<unsigned int>{cam2});
    QVector<CameraStruct> structs;
    EXPECT_TRUE(model->GetCheckedCameraStructs(structs));
    ASSERT_EQ(structs.size(), 1);
    EXPECT_EQ(structs[0].uiCameraID, cam2);
}

TEST_F(CSmartSearchCameraModelTest, TheCheckedCameraLimitFollowsTheKind)
{
    struct Case
    {
        int type;
        int multi;
    };
    const std::vector<Case> cases = {{0, 128}, {1, 1}, {2, 1}, {3, 128}, {4, 128}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.type);
        auto model = MakeModel(static_cast<Tessel::SmartPictureType>(each.type));
        model->IsSupportMultiChannelSearch(false);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, kCheckLimit).toInt(), 1);
        model->IsSupportMultiChannelSearch(true);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, kCheckLimit).toInt(), each.multi);
    }
    auto other = MakeModel(static_cast<Tessel::SmartPictureType>(7));
    other->IsSupportMultiChannelSearch(false);
    other->IsSupportMultiChannelSearch(true);
    EXPECT_EQ(other->headerData(0, Qt::Horizontal, kCheckLimit).toInt(), 1) << "another kind leaves it";
}

TEST_F(CSmartSearchCameraModelTest, ARemovalReportsOnlyTheFirstRemovedCamera)
{
    GroupRef gate = NewGroup("Gate");
    const unsigned int cam1 = NewCamera(gate, 1);
    const unsigned int cam2 = NewCamera(gate, 2);
    auto model = MakeModel();
    Turn();
    std::vector<unsigned int> removed;
    QObject::connect(model.get(), &CSmartSearchCameraModel::SignalCameraRemoved,
                     [&](unsigned int id) { removed.push_back(id); });
    model->OnRowsAboutToBeRemoved(model->index(0, 0), 0, 1);
    EXPECT_EQ(removed, std::vector<unsigned int>{cam1}) << "two rows, one report";
    model->OnRowsAboutToBeRemoved(QModelIndex(), 0, 0);
    EXPECT_EQ(removed.size(), 1u) << "a group row is no camera";

    removed.clear();
    ASSERT_TRUE(Manager()->DeleteCamera(cam2));
    Turn();
    EXPECT_EQ(removed, std::vector<unsigned int>{cam2});
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(IDs(model->GetCheckedCameras()), std::vector<unsigned int>{cam1});
}
} // namespace
} // namespace tessel::test
