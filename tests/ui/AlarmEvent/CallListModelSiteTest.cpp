// The call list over a site of help-call terminals: a timed-out call is handed back only while its camera still is
// the terminal's own, as the help-call manager confirms.

#include "tests/ui/AlarmEvent/HelpCallSiteTest.h"

#include "ui/AlarmEvent/CallListModel.h"

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/StandardItem.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtTest/QAbstractItemModelTester>

#include <gmock/gmock.h>

#include <string>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::CStandardItem;
using Tessel::CCallListModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CallListModelSiteTest = CHelpCallSiteTest;

TEST_F(CallListModelSiteTest, OnlyTimedOutCallsOfATerminalsOwnCameraAreHandedBackInAppendOrder)
{
    StartSite();
    // The site's cameras reach the group model after the start.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
            const auto booth = CameraNamed("Booth_Help Point");
            return booth && CameraNamed("Left_Twin Point") && CameraNamed("Yard_Plain Camera") && cameras != nullptr &&
                   cameras->FindCameraByCameraID(booth->GetID()) != nullptr;
        }));
    const std::string terminal = DeviceAt(kTerminal).strDeviceGUID;
    const std::string twin = DeviceAt(kTwin).strDeviceGUID;
    const std::string plain = DeviceAt(kPlain).strDeviceGUID;
    const unsigned int booth = CameraID("Booth_Help Point");
    const unsigned int left = CameraID("Left_Twin Point");
    const unsigned int yard = CameraID("Yard_Plain Camera");

    CCallListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto append = [&](const std::string& guid, unsigned int camera, int state)
    {
        CCallListModel::CallListStruct call;
        call.strDeviceGUID = guid;
        call.uiCameraID = camera;
        call.iCallState = state;
        call.strAlarmSource = QStringLiteral("Help Point");
        return model.AppendRow(model.RootItem(), call);
    };
    CStandardItem* first = append(terminal, booth, CCallListModel::CallTimeout);
    append(terminal, booth, CCallListModel::CallAnswered);
    append(terminal, booth, CCallListModel::CallFinished);
    // A camera the terminal does not own, told under its GUID.
    append(terminal, yard, CCallListModel::CallTimeout);
    // Two cameras: not a help-call terminal of one channel.
    append(twin, left, CCallListModel::CallTimeout);
    append(plain, yard, CCallListModel::CallTimeout);
    CStandardItem* second = append(terminal, booth, CCallListModel::CallTimeout);

    EXPECT_THAT(model.GetTimeoutItemList(terminal, booth), ElementsAre(first, second));
    EXPECT_THAT(model.GetTimeoutItemList(terminal, yard), IsEmpty());
    EXPECT_THAT(model.GetTimeoutItemList(twin, left), IsEmpty());
    EXPECT_THAT(model.GetTimeoutItemList(plain, yard), IsEmpty());
    EXPECT_THAT(model.GetTimeoutItemList("no such terminal", booth), IsEmpty());
    // The timed-out rows block a new row; the window re-arms them instead.
    EXPECT_FALSE(model.CanAppend(terminal, booth));
}
} // namespace
} // namespace tessel::test
