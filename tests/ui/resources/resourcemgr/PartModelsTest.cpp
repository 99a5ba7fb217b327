// The logic model's part models of a group and the Group tab's list model over them, under Qt's model tester
// while the resource tree changes beneath them.
#include "tests/ui/resources/resourcemgr/ResourceMgrWorld.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/AlarmInputNode.h"
#include "ui/resources/GroupListModel.h"
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>

#include <OxelGUIToolkit/Combination_Model.h>
#include <Vistrel/AbstractCameraListModel.h>
#include <Vistrel/AbstractLogicAlarmInputListModel.h>
#include <Vistrel/LogicModel.h>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PartModelsTest : public CResourceMgrWorld
{
protected:
    static Vistrel::LogicNodeParam EveryKind()
    {
        Vistrel::LogicNodeParam param;
        param.bAlarmInput = param.bAllAlarmInputTypes = param.bAlarmOutput = true;
        param.bRegion = param.bDoor = param.bChannelController = true;
        return param;
    }
};

TEST_F(PartModelsTest, EachGroupHasOneListPerKindThatFollowsTheTree)
{
    Vistrel::CLogicModel logic(EveryKind(), Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager(),
                               nullptr);
    OxelGUIToolkit::CCombination_Model* area = logic.FindAreaModelByAreaID(m_gate->GetID());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area, logic.FindAreaModelByAreaID(m_gate->GetID())) << "made once";
    EXPECT_EQ(logic.FindAreaModelByAreaID(9999), nullptr);
    EXPECT_EQ(logic.GetAreaIndexByAreaID(m_gate->GetID()).data(667).toString(), "Gate");
    const QList<QAbstractItemModel*> parts = area->GetAllModels();
    ASSERT_EQ(parts.size(), 6);
    EXPECT_NE(dynamic_cast<Vistrel::CAbstractCameraListModel*>(parts[0]), nullptr);
    EXPECT_NE(dynamic_cast<Vistrel::CAbstractLogicAlarmInputListModel*>(parts[1]), nullptr);
    std::vector<int> counts;
    for (QAbstractItemModel* part : parts)
    {
        counts.push_back(part->rowCount());
    }
    EXPECT_THAT(counts, ElementsAre(4, 2, 1, 1, 1, 1));

    Tessel::CGroupListModel list(nullptr);
    for (QAbstractItemModel* part : parts)
    {
        list.AddModel(part);
    }
    QAbstractItemModelTester listTester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester cameraTester(parts[0], QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester inputTester(parts[1], QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(list.rowCount(), 10);
    EXPECT_EQ(list.index(4, 1).data().toString(), "10.0.0.9");
    EXPECT_EQ(list.index(4, 2).data().toString(), "SN-PANEL");
    EXPECT_EQ(list.index(0, 1).data(396).toString(), "010.000.000.010");
    EXPECT_EQ(list.index(7, 0).data(821).toUInt(), m_region) << "every role of the row passes";

    // A camera leaves, one comes, an alarm input is renamed: the lists follow row by row.
    ASSERT_TRUE(Manager()->DeleteCamera(m_cameras[1]));
    AddChannel("ch9", 9);
    ASSERT_TRUE(Create(m_gate, "ch9"));
    ASSERT_TRUE(Manager()->FindAlarmInputNodeByID(m_inputs[0])->SetNickName("Back window"));
    ProcessEvents();
    EXPECT_THAT(Texts(*parts[0], Qt::DisplayRole), ElementsAre("Cam1_NVR", "Cam3_NVR", "Cam4_NVR", "Cam9_NVR"));
    EXPECT_THAT(Texts(*parts[1], Qt::DisplayRole), ElementsAre("Back window", "Smoke_Panel"));
    EXPECT_EQ(list.rowCount(), 10);
    EXPECT_NE(logic.FindAlarmOutputByAlarmOutputID(m_output), nullptr);
    EXPECT_NE(logic.FindDoorByDoorID(m_door), nullptr);
    EXPECT_EQ(logic.FindChannelControllerByChannelControllerID(m_controller)->GetDeviceGUID(), "panel-guid");

    list.Clear();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.headerData(2, Qt::Horizontal).toString(), "Serial No.");
    list.AddModel(parts[1]);
    EXPECT_EQ(list.rowCount(), 2);

    // The group goes: its lists empty themselves and leave.
    const unsigned int gateID = m_gate->GetID();
    ASSERT_TRUE(Manager()->DeleteGroup(gateID));
    m_gate = GroupRef();
    ProcessEvents();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.GetModelCount(), 0);
    EXPECT_EQ(logic.FindAreaModelByAreaID(gateID), nullptr);
}
} // namespace
} // namespace tessel::test
