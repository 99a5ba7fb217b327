// The group trees' models with their row icons, and the name refresh of resources from their devices.
#include "tests/ui/resources/resourcemgr/GroupOperationsWorld.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "ui/resources/GroupResModel.h"
#include "ui/resources/ImportGroupResModel.h"
#include "ui/resources/ResourceNameUpdate.h"
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <QtGui/QPixmap>
#include <QtTest/QAbstractItemModelTester>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kNodeTypeRole = 657;

class GroupTreeModelsTest : public CGroupOperationsWorld
{
protected:
    // The import tree test looks for rows of types 6, 8, 9, 14, 15 and 17 in one model built from
    // these flags and ends at the first it cannot find. A flag dropped here therefore has to go
    // together with the matching entry in that list.
    static Vistrel::LogicNodeParam EveryKind()
    {
        Vistrel::LogicNodeParam param;
        param.bCamera = true;
        param.bAlarmInput = true;
        param.bAllAlarmInputTypes = true;
        param.bAlarmOutput = true;
        param.bRegion = true;
        param.bDoor = true;
        param.bChannelController = true;
        return param;
    }

    // The first row of the node type under the group row.
    static QModelIndex RowOf(const QAbstractItemModel& model, const QModelIndex& group, unsigned int nodeType)
    {
        for (int row = 0; row < model.rowCount(group); ++row)
        {
            const QModelIndex index = model.index(row, 0, group);
            if (index.data(kNodeTypeRole).toUInt() == nodeType)
            {
                return index;
            }
        }
        // An invalid index means that no child of the group has the type. Callers assert isValid()
        // before they read from the result.
        return QModelIndex();
    }

    static bool HasPixmap(const QModelIndex& index, int role)
    {
        // An invalid QVariant fails the conversion test, and a null pixmap would pass it, so both
        // conditions are needed to show that an icon is really there.
        const QVariant value = index.data(role);
        return value.canConvert<QPixmap>() && !value.value<QPixmap>().isNull();
    }

    // Lets the model take the group manager's reports until the group has its rows.
    static QModelIndex GroupRow(Vistrel::CLogicModel& model, unsigned int groupID)
    {
        // The limit of 2000 turns makes a group that does not arrive end in an invalid index
        // instead of a hang. The condition is checked before the first turn, so a group already in
        // the model costs no waiting.
        for (int turn = 0; turn < 2000 && !model.GetAreaIndexByAreaID(groupID).isValid(); ++turn)
        {
            DrainNotifications();
            ProcessEvents();
        }
        return model.GetAreaIndexByAreaID(groupID);
    }
};

TEST_F(GroupTreeModelsTest, TheGroupPageModelPutsTheDeleteIconOnGroupRowsOnly)
{
    Tessel::CGroupResModel model(EveryKind());
    // The tester is attached before the first rows arrive, so it also checks the insertions that
    // GroupRow waits for. In Fatal mode the first inconsistency aborts the test program.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex gate = GroupRow(model, m_gate->GetID());
    ASSERT_TRUE(gate.isValid());
    EXPECT_EQ(gate.data(466).toString(), QStringLiteral("Delete"));
    EXPECT_TRUE(HasPixmap(gate, 436));
    EXPECT_FALSE(gate.data(467).isValid());

    const QModelIndex camera = RowOf(model, gate, 6);
    ASSERT_TRUE(camera.isValid());
    // The qualified call bypasses the override and asks the base model directly, so the test holds
    // whatever the base returns for a camera. The next expectation rules out that the base itself
    // says "Delete".
    EXPECT_EQ(camera.data(466), model.Vistrel::CLogicModel::data(camera, 466)) << "the base answers";
    EXPECT_FALSE(camera.data(466).toString() == QStringLiteral("Delete"));
    EXPECT_EQ(model.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);

    // Rows come and go under the tester.
    const GroupRef porch = NewGroup("Porch");
    // The row has to be seen before the group is deleted. Otherwise the wait below would end at
    // once and no removal would have been checked.
    ASSERT_TRUE(GroupRow(model, porch->GetID()).isValid());
    ASSERT_TRUE(Manager()->DeleteGroup(porch->GetID()));
    // This is the reverse of GroupRow: it turns until the index becomes invalid. It can also end
    // at the limit, so the expectation after the loop decides whether the row really went.
    for (int turn = 0; turn < 2000 && model.GetAreaIndexByAreaID(porch->GetID()).isValid(); ++turn)
    {
        DrainNotifications();
        ProcessEvents();
    }
    EXPECT_FALSE(model.GetAreaIndexByAreaID(porch->GetID()).isValid());
}

TEST_F(GroupTreeModelsTest, TheImportTreeModelPutsBothIconsOnGroupAndResourceRows)
{
    Tessel::CImportGroupResModel model(EveryKind());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex gate = GroupRow(model, m_gate->GetID());
    ASSERT_TRUE(gate.isValid());
    std::vector<QModelIndex> rows{gate};
    for (unsigned int type : {6u, 8u, 9u, 14u, 15u, 17u})
    {
        rows.push_back(RowOf(model, gate, type));
        // The check stands inside the loop so that a missing kind is reported with its type number
        // and no invalid index reaches the icon checks.
        ASSERT_TRUE(rows.back().isValid()) << type;
    }
    for (const QModelIndex& row : rows)
    {
        SCOPED_TRACE(row.data(kNodeTypeRole).toUInt());
        EXPECT_TRUE(HasPixmap(row, 436));
        EXPECT_TRUE(HasPixmap(row, 437));
        EXPECT_EQ(row.data(466).toString(), QStringLiteral("Delete"));
        EXPECT_EQ(row.data(467).toString(), QStringLiteral("Modify"));
    }
    EXPECT_EQ(model.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
}

class NameUpdateTest : public GroupTreeModelsTest
{
protected:
    void SetUp() override
    {
        GroupTreeModelsTest::SetUp();
        m_pModel = std::make_unique<Tessel::CGroupResModel>(EveryKind());
        // The group's rows have to be in the model before a test calls Cameras(), which reads the
        // resources out of the model and not from the group manager.
        ASSERT_TRUE(GroupRow(*m_pModel, m_gate->GetID()).isValid());
        // Names of the operator's own, which the refresh replaces.
        for (std::size_t at = 0; at < m_cameras.size(); ++at)
        {
            // Index 0 becomes "Old1" and index 3 "Old4", none of which equals a device name such
            // as "Cam1_NVR", so each refresh has a visible effect.
            ASSERT_TRUE(Manager()->FindCameraByID(m_cameras[at])->SetNickName("Old" + std::to_string(at + 1)));
        }
        // Forget() comes last, so that the logs and notices the tests compare start after the
        // setup.
        Forget();
    }

    void TearDown() override
    {
        // The model goes before the base class takes down the world it was built on, the reverse
        // of SetUp.
        m_pModel.reset();
        GroupTreeModelsTest::TearDown();
    }

    QVector<ICamera*> Cameras() const
    {
        QVector<ICamera*> cameras;
        // EXPECT is used because a fatal ASSERT needs a function that returns void. On failure the
        // test goes on with the list as it is.
        EXPECT_TRUE(m_pModel->GetAllCamerasByAreaID(cameras, m_gate->GetID()));
        return cameras;
    }

    static std::string CameraName(unsigned int id) { return Manager()->FindCameraByID(id)->GetCameraName(); }

    std::unique_ptr<Tessel::CGroupResModel> m_pModel;
};

TEST_F(NameUpdateTest, EveryCameraGetsItsDeviceNameAndEachSuccessIsLoggedOnce)
{
    const QVector<ICamera*> cameras = Cameras();
    ASSERT_EQ(cameras.size(), 4);
    // An empty result means that nothing failed: the heading is not returned on its own.
    EXPECT_EQ(Tessel::CResourceNameUpdate::Cameras(cameras, QStringLiteral("Update camera name failed! Failed list:")),
              QString());
    EXPECT_EQ(CameraName(m_cameras[0]), "Cam1_NVR");
    EXPECT_THAT(Logs(),
                ElementsAre("104 Gate/Cam1_NVR", "104 Gate/Cam2_NVR", "104 Gate/Cam3_NVR", "104 Gate/Cam4_NVR"));
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(NameUpdateTest, FailuresComeAsOneLineEachUnderTheHeadingAndTheOthersAreStillRefreshed)
{
    // The names are taken before the refresh because the failure lines show the name a camera
    // still has, not the refused one.
    const std::string before1 = CameraName(m_cameras[1]);
    const std::string before2 = CameraName(m_cameras[2]);
    // The second and third camera cannot store their new names.
    Execute("CREATE TRIGGER RefuseSome BEFORE UPDATE ON Camera WHEN CAST(NEW.Name AS TEXT) IN ('Cam2_NVR', 'Cam3_NVR') "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QVector<ICamera*> three = Cameras();
    three.resize(3);
    // The list is now first camera, null, second, third. The null entry must neither end the run
    // nor add a line to the message.
    three.insert(1, nullptr);

    const QString message =
        Tessel::CResourceNameUpdate::Cameras(three, QStringLiteral("Update camera name failed! Failed list:"));

    const QString error = m_pFacade->GetErrorInfo();
    // Lines are joined by a newline with none at the end: the heading, then "name: error" for the
    // second and the third camera.
    EXPECT_EQ(message, QStringLiteral("Update camera name failed! Failed list:") + "\n" +
                           QString::fromStdString(before1) + ": " + error + "\n" + QString::fromStdString(before2) +
                           ": " + error);
    EXPECT_EQ(CameraName(m_cameras[1]), before1);
    EXPECT_THAT(Logs(), ElementsAre("104 Gate/Cam1_NVR"));
}

TEST_F(NameUpdateTest, CamerasOfChannelTypeTwoAndOtherAlarmInputTypesAreLeftAlone)
{
    AddChannel("ch9", 9)->stRecord.iChannelType = 2;
    const CameraRef ninth = Create(m_gate, "ch9");
    ASSERT_TRUE(ninth);
    // The fifth camera reaches the model through notifications and events, so its row has to be
    // waited for.
    for (int turn = 0; turn < 2000 && Cameras().size() < 5; ++turn)
    {
        DrainNotifications();
        ProcessEvents();
    }
    ASSERT_EQ(Cameras().size(), 5);
    const std::string before = ninth->GetCameraName();
    Forget();
    // A camera of channel type 2 is skipped silently: its name stays and it does not count as a
    // failure, so the result is empty.
    EXPECT_EQ(Tessel::CResourceNameUpdate::Cameras(Cameras(), QStringLiteral("x")), QString());
    EXPECT_EQ(ninth->GetCameraName(), before);
    EXPECT_EQ(Logs().size(), 4u) << "the four others";

    Forget();
    QVector<IAlarmInput*> inputs;
    ASSERT_TRUE(m_pModel->GetAlarmInputsByAreaID(inputs, m_gate->GetID()));
    ASSERT_EQ(inputs.size(), 2);
    const int type = inputs[0]->GetAlarmInputType();
    EXPECT_EQ(Tessel::CResourceNameUpdate::AlarmInputs(inputs, QStringLiteral("x")), QString());
    // The expected count depends on the world's input type: with type 0 or 1 both inputs are
    // logged, with another type neither is.
    EXPECT_EQ(Logs().size(), type == 0 || type == 1 ? 2u : 0u);
}

TEST_F(NameUpdateTest, AlarmOutputsAreRefreshedWithoutALogAndTheListLookUpsFollowTheGroup)
{
    QVector<IRegion*> regions;
    ASSERT_TRUE(m_pModel->GetRegionInputsByAreaID(regions, m_gate->GetID()));
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions[0]->ToStruct().uiRegionID, m_region);
    IRegion* byFacade = m_pFacade->GetIRegionInputByID(m_region);
    ASSERT_NE(byFacade, nullptr);
    EXPECT_EQ(byFacade->ToStruct().uiRegionID, m_region);
    EXPECT_EQ(m_pFacade->GetIRegionInputByID(4242), nullptr);
    QVector<IDoor*> doors;
    ASSERT_TRUE(m_pModel->GetDoorsByAreaID(doors, m_gate->GetID()));
    EXPECT_EQ(doors.size(), 1);
    QVector<IChannelController*> controllers;
    ASSERT_TRUE(m_pModel->GetChannelControllersByAreaID(controllers, m_gate->GetID()));
    EXPECT_EQ(controllers.size(), 1);
    // An unknown group is told by the return value, in contrast to the facade's single look-up
    // above, which answers an unknown ID with null.
    EXPECT_FALSE(m_pModel->GetDoorsByAreaID(doors, 4242));

    IAlarmOutput* output = m_pModel->FindAlarmOutputByAlarmOutputID(m_output);
    ASSERT_NE(output, nullptr);
    Tessel::CResourceNameUpdate::AlarmOutputs({output}, QStringLiteral("x"));
    EXPECT_THAT(Logs(), IsEmpty());
}
} // namespace
} // namespace tessel::test
