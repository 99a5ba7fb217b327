// The batch arming dialog over fake maker devices: the rows and their states of guard, ticking and clearing with
// the right check, failures collected after all rows, and the devices' reports while it is open.
#include "ui/MainWindow/Title/DeviceSetalarm.h"
#include "ui/resources/DeviceManager.h"

#include "tests/support/ScopeGuard.h"
#include "tests/ui/MainWindow/Title/ToolsTest.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TabWidget.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rows used by number in these tests are 0 Hall, 1 Gate, 2 Lobby and 3 Yard. Beware of the
// names: m_hall is the device with GUID "hall" but the display name "Lobby", while the row "Hall"
// is the base fixture's own device with GUID "dev-guid".
class DeviceSetalarmTest : public CToolsTest
{
protected:
    // Sets up the three states the dialog has to tell apart: Gate requested and armed, Lobby
    // requested but not armed, Yard neither. The two relays have the login modes 5 and 6, which
    // the dialog leaves out.
    void AddDevices() override
    {
        m_gate = AddDevice("gate", "Gate", 0);
        m_hall = AddDevice("hall", "Lobby", 0);
        m_yard = AddDevice("yard", "Yard", 0);
        AddDevice("relay5", "Relay five", 5);
        AddDevice("relay6", "Relay six", 6);
        m_gate->bArmRequested = m_gate->bArmed = true;
        m_hall->bArmRequested = true;
    }

    // Null when the view is not found or its model is of another type, so a test can assert on it
    // before reading rows.
    static QStandardItemModel* Rows(CDeviceSetalarm& dialog)
    {
        auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pViewEncoderSetalarm");
        return view != nullptr ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
    }

    // Values are compared as text: a check state reads "0" for unticked and "2" for ticked, a flag
    // "false" or "true".
    static std::vector<std::string> Column(QStandardItemModel& rows, int column, int role)
    {
        std::vector<std::string> values;
        for (int row = 0; row < rows.rowCount(); ++row)
        {
            values.push_back(rows.index(row, column).data(role).toString().toStdString());
        }
        return values;
    }

    // What the operator does to a row's box; the apply, the refresh and the wait follow at once.
    static void Tick(QStandardItemModel& rows, int row, bool checked)
    {
        rows.setData(rows.index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Expected reasons are taken from the same lookup the program offers, so the tests pin which
    // code is shown and not its wording.
    static std::string Reason(int module, int code) { return Facade()->GetErrorInfoByCode(module, code).toStdString(); }

    // Handles to the devices behind the dialog. Tests change their state through them and read
    // from vecSetArmedCalls which arming calls arrived, with true for arming and false for
    // disarming.
    std::shared_ptr<FakeNorvDeviceData> m_gate;
    std::shared_ptr<FakeNorvDeviceData> m_hall;
    std::shared_ptr<FakeNorvDeviceData> m_yard;
};

TEST_F(DeviceSetalarmTest, EveryDeviceButLoginModesFiveAndSixShowsItsStateOfGuard)
{
    // Set before the dialog is built, because the rows take their status from the devices at that
    // time.
    m_hall->iArmErrorModule = 1;
    m_hall->iArmErrorCode = 23;
    CDeviceSetalarm dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Device Setalarm");
    EXPECT_EQ(dialog.size(), QSize(500, 400));
    // The dialog is never shown here, so isVisible() would be false for each button. isVisibleTo()
    // tells whether it would appear along with the dialog.
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.GetCancelBtn()->isVisibleTo(&dialog));
    QStandardItemModel* rows = Rows(dialog);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_TRUE(rows->headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(rows->headerData(1, Qt::Horizontal).toString(), "Status of Guard");
    // The fixture's own device "Hall" comes first, neither requested nor armed.
    EXPECT_THAT(Column(*rows, 0, Qt::DisplayRole), ElementsAre("Hall", "Gate", "Lobby", "Yard"));
    // The box follows the request and not the actual state: Lobby is ticked although it is off
    // guard.
    EXPECT_THAT(Column(*rows, 0, Qt::CheckStateRole), ElementsAre("0", "2", "2", "0"));
    // A reason in brackets appears only where arming was requested and the device is still off
    // guard. Hall and Yard were never requested, so they read plain "Off Guard".
    EXPECT_THAT(Column(*rows, 1, Qt::ToolTipRole),
                ElementsAre("Off Guard", "On Guard", "Off Guard( " + Reason(1, 23) + " )", "Off Guard"));
    // This flag follows the actual state, so only Gate has it, unlike the boxes of column 0.
    EXPECT_THAT(Column(*rows, 1, 257), ElementsAre("false", "true", "false", "false"));
    EXPECT_THAT(Column(*rows, 1, 715), ElementsAre("dev-guid", "gate", "hall", "yard"));
    // Without a recorded error the reason is the device library's code 7.
    m_hall->iArmErrorModule = 0;
    // A second dialog reads the devices anew; the first one is still needed below for its tabs.
    CDeviceSetalarm again(nullptr);
    EXPECT_EQ(Rows(again)->index(2, 1).data(Qt::ToolTipRole).toString().toStdString(),
              "Off Guard( " + Reason(1, 7) + " )");
    // Cloud devices are not supported here: only the maker's tab is left, and hiding it again does nothing.
    auto* tabs = dialog.findChild<OxelGUIToolkit::CTabWidget*>("m_pTabWidget");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Norv Device");
    dialog.SetQueltHide();
    EXPECT_EQ(tabs->count(), 1);
    // Building two dialogs filled their rows and boxes without sending an arming call.
    EXPECT_THAT(m_gate->vecSetArmedCalls, IsEmpty());
}

TEST_F(DeviceSetalarmTest, InAnotherEditionTheMakerTabReadsDevice)
{
    // Has to precede the dialog, which names its tab while it is being built.
    SetEdition(1);
    CDeviceSetalarm dialog(nullptr);
    auto* tabs = dialog.findChild<OxelGUIToolkit::CTabWidget*>("m_pTabWidget");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Device");
    EXPECT_EQ(tabs->tabToolTip(0), "Device");
}

TEST_F(DeviceSetalarmTest, TheCloudTabIsNamedAfterTheServiceWhenItIsSupported)
{
    // Enabled before the dialog is built, as the second tab is decided at construction.
    ASSERT_TRUE(Facade()->SetEnableDeviceMgr(Device::QUELT_DEVICE, true));
    CDeviceSetalarm dialog(nullptr);
    auto* tabs = dialog.findChild<OxelGUIToolkit::CTabWidget*>("m_pTabWidget");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QString("%1 Device").arg(Facade()->GetQueltTrans()));
    // With the cloud tab present the same call does remove it, leaving the maker's tab.
    dialog.SetQueltHide();
    EXPECT_EQ(tabs->count(), 1);
}

// The cloud tab over a cloud manager that hands out its devices: "Garden" armed, "Shed" requested and off guard,
// and "Records" of which the manager hands out no object, so the controller keeps a record that is no cloud device.
class DeviceSetalarmCloudTest : public DeviceSetalarmTest
{
protected:
    void AddDevices() override
    {
        // The maker's devices stay in place, so the cloud tests run with both tabs filled.
        DeviceSetalarmTest::AddDevices();
        m_quelt.AddAccount(5, "Demo Cloud");
        const auto add = [this](unsigned int id, const std::string& name)
        {
            AbstractQueltStruct& device = m_quelt.AddDevice(id, "SN" + std::to_string(id));
            device.strDeviceName = name;
            device.iQueltAccountID = 5;
            device.strAccountName = "Demo Cloud";
        };
        add(301, "Garden");
        add(302, "Shed");
        add(303, "Records");
        // Asking the fake for an arming object is what makes the manager hand one out for this id.
        // No such call is made for 303, so "Records" stays a mere record and gets no row.
        m_garden = m_quelt.Arming(301);
        m_garden->bArmRequested = m_garden->bArmed = true;
        m_shed = m_quelt.Arming(302);
        m_shed->bArmRequested = true;
    }

    // The counterpart of Rows() for the cloud tab's view, with null under the same conditions.
    static QStandardItemModel* CloudRows(CDeviceSetalarm& dialog)
    {
        auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pViewQueltSetalarm");
        return view != nullptr ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
    }

    std::shared_ptr<FakeQueltArming> m_garden;
    std::shared_ptr<FakeQueltArming> m_shed;
};

TEST_F(DeviceSetalarmCloudTest, TheCloudDevicesTheManagerHandsOutAreListedArmedAndDisarmed)
{
    ASSERT_TRUE(Facade()->SetEnableDeviceMgr(Device::QUELT_DEVICE, true));
    CDeviceSetalarm dialog(nullptr);
    QStandardItemModel* rows = CloudRows(dialog);
    ASSERT_NE(rows, nullptr);
    // The third record is missing, so row 0 is Garden and row 1 is Shed throughout the cloud
    // tests.
    EXPECT_THAT(Column(*rows, 0, Qt::DisplayRole), ElementsAre("Garden", "Shed"));
    // Both are ticked because both are requested, although only Garden is armed.
    EXPECT_THAT(Column(*rows, 0, Qt::CheckStateRole), ElementsAre("2", "2"));
    EXPECT_THAT(Column(*rows, 1, 706), ElementsAre("301", "302"));
    EXPECT_THAT(Column(*rows, 1, 709), ElementsAre("100", "100"));
    // Without a recorded error the cloud's default reason (0, 113).
    EXPECT_THAT(Column(*rows, 1, Qt::ToolTipRole), ElementsAre("On Guard", "Off Guard( " + Reason(0, 113) + " )"));

    // Clearing the box withdraws the request as well, so the status afterwards is plain "Off
    // Guard" without a reason.
    Tick(*rows, 0, false);
    EXPECT_THAT(m_garden->vecSetArmedCalls, ElementsAre(false));
    EXPECT_EQ(rows->index(0, 1).data(Qt::ToolTipRole).toString(), "Off Guard");
    Tick(*rows, 0, true);
    EXPECT_THAT(m_garden->vecSetArmedCalls, ElementsAre(false, true));
    EXPECT_EQ(rows->index(0, 1).data(Qt::ToolTipRole).toString(), "On Guard");
    // Shed stays requested and ticked: never touched.
    EXPECT_THAT(m_shed->vecSetArmedCalls, IsEmpty());
    const std::vector<std::string> logs = LogRows();
    ASSERT_EQ(logs.size(), 2u);
    // Disarming is logged under 2101 and arming under 2100, in the order of the two ticks.
    EXPECT_EQ(logs[0].substr(0, 4), "2101");
    EXPECT_EQ(logs[1].substr(0, 4), "2100");

    // The device now refuses the change, and the failure is told by name. ElementsAre also shows
    // that the two successful changes before it raised no event.
    m_shed->bArmFails = true;
    Tick(*rows, 1, false);
    EXPECT_THAT(Texts(VistrelSim::NoticeKind::Event), ElementsAre("Shed set unarmed failed."));
}

TEST_F(DeviceSetalarmCloudTest, CloudReportsKeepTheStatusCurrentAndAnnounceAGoingOffGuard)
{
    ASSERT_TRUE(Facade()->SetEnableDeviceMgr(Device::QUELT_DEVICE, true));
    // One registration must serve the whole cloud side; a second would announce each report twice.
    EXPECT_EQ(m_quelt.DeviceObserverCount(), 1u);
    struct Case
    {
        int kind;
        bool requested;
        std::string tip;    // empty: unchanged
        std::string notice; // empty: none
    };
    // The pair 1, 29 is what each report below carries, so this text can only come from the report
    // itself.
    const std::string failed = Reason(1, 29);
    const std::string offGuard = Reason(0, 113);
    // Kind 5 shows the reason carried by the report, kind 1 the cloud's default reason instead of
    // the carried one, and kind 15 is ignored here although the maker's devices use it for going
    // on guard. Without a request the brackets are dropped, but the notice is still given.
    const std::vector<Case> cases = {
        {4, true, "On Guard", ""},
        {5, true, "Off Guard( " + failed + " )", "Shed Off Guard( " + failed + " )"},
        {5, false, "Off Guard", "Shed Off Guard"},
        {1, true, "Off Guard( " + offGuard + " )", "Shed Off Guard( " + offGuard + " )"},
        {15, true, "", ""},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.kind);
        VistrelSim::Reset();
        m_shed->bArmRequested = item.requested;
        // A new dialog per case starts from the device's own state and not from the status the
        // previous report left in the row.
        CDeviceSetalarm dialog(nullptr);
        QStandardItemModel* rows = CloudRows(dialog);
        const QString before = rows->index(1, 1).data(Qt::ToolTipRole).toString();
        m_quelt.ReportDeviceState(302, item.kind, 1, 29);
        // No device has this id. If the report were not ignored, a second notice or a changed row
        // would show it.
        m_quelt.ReportDeviceState(999, item.kind, 1, 29);
        ProcessEvents();
        EXPECT_EQ(rows->index(1, 1).data(Qt::ToolTipRole).toString().toStdString(),
                  item.tip.empty() ? before.toStdString() : item.tip);
        // A report about Shed must not reach Garden's row.
        EXPECT_EQ(rows->index(0, 1).data(Qt::ToolTipRole).toString(), "On Guard");
        const std::vector<std::string> notices = Texts(VistrelSim::NoticeKind::NoticeAndEvent);
        if (item.notice.empty())
        {
            EXPECT_THAT(notices, IsEmpty());
        }
        else
        {
            EXPECT_THAT(notices, ElementsAre(item.notice));
        }
    }
    // Checked after all cases: reports change what is displayed and never send an arming call.
    EXPECT_THAT(m_shed->vecSetArmedCalls, IsEmpty());
}

TEST_F(DeviceSetalarmTest, TickingArmsClearingDisarmsAndAMatchingRowIsLeftAlone)
{
    CDeviceSetalarm dialog(nullptr);
    QStandardItemModel* rows = Rows(dialog);
    // Row 3 is Yard, which starts unticked, so this is a real change and leads to one arming call.
    Tick(*rows, 3, true);
    EXPECT_THAT(m_yard->vecSetArmedCalls, ElementsAre(true));
    EXPECT_EQ(rows->index(3, 1).data(Qt::ToolTipRole).toString(), "On Guard");
    EXPECT_EQ(rows->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Row 1 is Gate, which starts ticked. Clearing it leads to one disarming call.
    Tick(*rows, 1, false);
    EXPECT_THAT(m_gate->vecSetArmedCalls, ElementsAre(false));
    EXPECT_EQ(rows->index(1, 1).data(Qt::ToolTipRole).toString(), "Off Guard");
    // Hall was requested and ticked throughout: never touched.
    EXPECT_THAT(m_hall->vecSetArmedCalls, IsEmpty());
    const std::vector<std::string> logs = LogRows();
    ASSERT_EQ(logs.size(), 2u);
    // Arming came first this time, so 2100 precedes 2101.
    EXPECT_EQ(logs[0].substr(0, 4), "2100");
    EXPECT_EQ(logs[1].substr(0, 4), "2101");
    EXPECT_THAT(Texts(VistrelSim::NoticeKind::Event), IsEmpty());
}

TEST_F(DeviceSetalarmTest, ARefusedRightSpringsTheBoxBackAndArmsNothing)
{
    // The dialog still opens and lists the devices without the right; the refusal shows only when
    // a box is changed.
    m_users.Refuse(static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG));
    CDeviceSetalarm dialog(nullptr);
    QStandardItemModel* rows = Rows(dialog);
    Tick(*rows, 3, true);
    Tick(*rows, 1, false);
    // Each box returns to what the device has: Yard was never requested, Gate still is.
    EXPECT_EQ(rows->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(rows->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_THAT(m_yard->vecSetArmedCalls, IsEmpty());
    EXPECT_THAT(m_gate->vecSetArmedCalls, IsEmpty());
    EXPECT_THAT(LogRows(), IsEmpty());
    // One notice for each of the two refused ticks.
    EXPECT_THAT(Texts(VistrelSim::NoticeKind::Notice),
                ElementsAre(Vistrel::CInformationMgr::NoPermissionText().toStdString(),
                            Vistrel::CInformationMgr::NoPermissionText().toStdString()));
}

TEST_F(DeviceSetalarmTest, FailuresAndDatabaseErrorsAreToldAfterAllRowsAndTheBoxFollowsTheDevice)
{
    struct Case
    {
        const char* name;
        int row;
        bool checked;
        bool fails;
        bool throws;
        std::string message;
    };
    // Each case changes a box away from its starting state, since a row that already matches would
    // not reach the device. A refused call and a database exception must end in the same message.
    const std::vector<Case> cases = {
        {"arming fails", 3, true, true, false, "Yard set armed failed."},
        {"disarming fails", 1, false, true, false, "Gate set unarmed failed."},
        {"database error arming", 3, true, false, true, "Yard set armed failed."},
        {"database error disarming", 1, false, false, true, "Gate set unarmed failed."},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        VistrelSim::Reset();
        const auto& device = item.row == 1 ? m_gate : m_yard;
        device->bArmFails = item.fails;
        device->bArmThrows = item.throws;
        // The flags are put back at the end of each case, also after a failure, because the
        // devices are shared by all cases.
        const CScopeGuard restore([&device] { device->bArmFails = device->bArmThrows = false; });
        CDeviceSetalarm dialog(nullptr);
        QStandardItemModel* rows = Rows(dialog);
        Tick(*rows, item.row, item.checked);
        EXPECT_THAT(Texts(VistrelSim::NoticeKind::Event), ElementsAre(item.message));
        // The box ends opposite to the click: arming Yard fails and it reads unticked, disarming
        // Gate fails and it reads ticked.
        EXPECT_EQ(rows->index(item.row, 0).data(Qt::CheckStateRole).toInt(),
                  item.checked ? Qt::Unchecked : Qt::Checked);
        // A failed change leaves no log row; only successful ones are recorded.
        EXPECT_THAT(LogRows(), IsEmpty());
    }
}

TEST_F(DeviceSetalarmTest, ReportsKeepTheStatusCurrentAndAnnounceAGoingOffGuard)
{
    struct Case
    {
        int kind;
        bool requested;
        bool armed;
        std::string tip;    // empty: unchanged
        std::string notice; // empty: none
    };
    const std::string failed = Reason(1, 29);
    // The reason used for kind 3, whatever pair the report carries.
    const std::string offline = Reason(1, 7);
    // Kind 15 puts the device on guard with or without a request. Kind 16 shows the carried reason
    // 1, 29, kind 3 always 1, 7. Both still announce going off guard when nothing was requested,
    // just without brackets. Kind 1 changes nothing here, while the cloud devices do react to it.
    const std::vector<Case> cases = {
        {15, true, true, "On Guard", ""},
        {15, false, true, "On Guard", ""},
        {16, true, false, "Off Guard( " + failed + " )", "Yard Off Guard( " + failed + " )"},
        {16, false, false, "Off Guard", "Yard Off Guard"},
        {3, true, false, "Off Guard( " + offline + " )", "Yard Off Guard( " + offline + " )"},
        {3, false, false, "Off Guard", "Yard Off Guard"},
        {1, true, false, "", ""},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.kind);
        VistrelSim::Reset();
        // Set before the dialog is built and left unchanged during the report, so it alone decides
        // whether a reason is shown.
        m_yard->bArmRequested = item.requested;
        CDeviceSetalarm dialog(nullptr);
        QStandardItemModel* rows = Rows(dialog);
        // Kept for the case in which the report must leave the status as it was.
        const QString before = rows->index(3, 1).data(Qt::ToolTipRole).toString();
        m_norv.ReportDeviceState("yard", item.kind, 1, 29);
        // A report for a GUID that no row has must neither change a row nor add a notice.
        m_norv.ReportDeviceState("unknown", item.kind, 1, 29);
        ProcessEvents();
        EXPECT_EQ(rows->index(3, 1).data(Qt::ToolTipRole).toString().toStdString(),
                  item.tip.empty() ? before.toStdString() : item.tip);
        // The flag is compared only where the report is expected to change the status; otherwise
        // the unchanged text is the check.
        if (!item.tip.empty())
        {
            EXPECT_EQ(rows->index(3, 1).data(257).toBool(), item.armed);
        }
        // The other rows stay as they were.
        EXPECT_EQ(rows->index(1, 1).data(Qt::ToolTipRole).toString(), "On Guard");
        const std::vector<std::string> notices = Texts(VistrelSim::NoticeKind::NoticeAndEvent);
        if (item.notice.empty())
        {
            EXPECT_THAT(notices, IsEmpty());
        }
        else
        {
            EXPECT_THAT(notices, ElementsAre(item.notice));
        }
    }
    // Status updates never start an apply.
    EXPECT_THAT(m_yard->vecSetArmedCalls, IsEmpty());
    EXPECT_THAT(LogRows(), IsEmpty());
}

// "All" shows ticked exactly when every row is: as the devices are read, and after every change and refresh.
TEST_F(DeviceSetalarmTest, TheHeaderBoxReadsTickedExactlyWhenEveryRowIs)
{
    const auto header = [](QStandardItemModel& rows)
    { return rows.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); };
    {
        // The inner scope closes this dialog before the next is opened, so the second has only the
        // devices' state to read.
        CDeviceSetalarm dialog(nullptr);
        QStandardItemModel* rows = Rows(dialog);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(header(*rows), Qt::Unchecked) << "two of four are requested";
        // Three of four are ticked now. The header stays unticked and shows no partial state.
        Tick(*rows, 0, true);
        EXPECT_EQ(header(*rows), Qt::Unchecked);
        Tick(*rows, 3, true);
        EXPECT_EQ(header(*rows), Qt::Checked);
    }
    // Opened again, every device reads requested.
    CDeviceSetalarm dialog(nullptr);
    QStandardItemModel* rows = Rows(dialog);
    ASSERT_NE(rows, nullptr);
    // The requests made through the first dialog have stayed with the devices.
    ASSERT_THAT(Column(*rows, 0, Qt::CheckStateRole), Each("2"));
    EXPECT_EQ(header(*rows), Qt::Checked);
    // A single cleared row is enough to clear the header again.
    Tick(*rows, 2, false);
    EXPECT_EQ(header(*rows), Qt::Unchecked);
}

TEST_F(DeviceSetalarmTest, TheHeaderBoxTicksEveryRowAndEachDeviceIsCheckedForTheRight)
{
    // Leaves Gate as the only requested device, so the header has three rows to change and one to
    // pass over.
    m_hall->bArmRequested = false;
    CDeviceSetalarm dialog(nullptr);
    QStandardItemModel* rows = Rows(dialog);
    auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pViewEncoderSetalarm");
    dialog.show();
    // The click below needs real section positions and sizes, which exist once the window is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QHeaderView* header = view->header();
    // Mouse events of a header view arrive at its viewport. The point lies 30 pixels into the
    // first section at half height, where the "All" box has to react.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 30, header->height() / 2));
    EXPECT_THAT(Column(*rows, 0, Qt::CheckStateRole), ElementsAre("2", "2", "2", "2"));
    EXPECT_THAT(m_hall->vecSetArmedCalls, ElementsAre(true));
    EXPECT_THAT(m_yard->vecSetArmedCalls, ElementsAre(true));
    // Gate was ticked already, so ticking all sends it no call, while the others above got exactly
    // one each.
    EXPECT_THAT(m_gate->vecSetArmedCalls, IsEmpty());
}
} // namespace
} // namespace tessel::test
