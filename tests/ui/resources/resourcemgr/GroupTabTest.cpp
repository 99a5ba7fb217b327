// The Group tab of the device management page: what the table, the title and the four buttons show for the
// chosen group or folder, the user's rights and the selection.
#include "tests/ui/resources/resourcemgr/ResourceMgrWorld.h"

#include "ui/resources/GroupResourceMgr.h"
#include "ui/resources/GroupTreeView.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/FilterLineEdit.h>

#include <QtGui/QHelpEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

#include <QtWidgets/QTabWidget>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Fixture for the tests below. It adds two helpers to what the base provides: ImportKind drives
// the import dialog from a button click, and GateID gives the id that the tests pass to
// OnGroupResourceItemClicked.
class GroupTabTest : public CResourceMgrWorld
{
protected:
    // The kind the import dialog opens on, read from the current tab of the dialog the Import button shows.
    QString ImportKind()
    {
        QString kind;
        // The action and the Cancel answer are queued before the click, since the dialog is
        // handled while click() runs. kind is captured by reference and returned straight after,
        // so the action has to have run by then. Queuing it after the click would return an empty
        // string.
        OxelGUIToolkitSim::PushAction(
            [&kind](QDialog& dialog)
            {
                // Without the tab widget the result is an empty string, so the caller's comparison
                // fails with a readable message instead of a null dereference here.
                const auto* tabs = dialog.findChild<QTabWidget*>("m_pTabTitle");
                kind = tabs != nullptr ? tabs->tabText(tabs->currentIndex()) : QString();
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
        Child<QPushButton>("m_pBtnImport")->click();
        return kind;
    }

    unsigned int GateID() const { return m_gate->GetID(); }
};

// One step of the table-driven test: the first fields are what the loop applies (rights, node
// kind, selected rows), the rest is what it expects back.
struct ChoiceCase
{
    const char* name;
    // -1 chooses the group itself, other values a folder under it.
    int nodeKind;
    std::set<int> rights;
    // Row numbers in the table as shown for this choice, so they count within rows: in
    // CameraFolder 1 is Cam2_NVR.
    std::vector<int> selected;
    const char* title;
    std::vector<std::string> rows;
    const char* buttons; // import modify delete config
};

// The order matters, since the selections below are positions in it: 0 to 3 are cameras, 4 and 5
// alarm inputs, 6 the alarm output, 7 the region, 8 the door and 9 the controller. Adding or
// moving an entry shifts those numbers and the count of 10 in the titles. It must also stay above
// kChoices, which copies it during static initialization.
const std::vector<std::string> kAll = {"Cam1_NVR",    "Cam2_NVR",    "Cam3_NVR",     "Cam4_NVR",         "Window_Panel",
                                       "Smoke_Panel", "Siren_Panel", "Zone A_Panel", "Front door_Panel", "Lift_Panel"};
const std::vector<std::string> kCameras = {"Cam1_NVR", "Cam2_NVR", "Cam3_NVR", "Cam4_NVR"};

// The number in each title equals the length of that case's rows. With two rows selected, import
// and delete stay 1 while modify and config drop to 0. With no rights, import and delete are 0 in
// each case, and modify stays 1 just for the camera and the controller.
const ChoiceCase kChoices[] = {
    {"GroupWithACamera", -1, {301, kDeviceConfig}, {0}, "Resources of Group Gate(10)", kAll, "1 1 1 1"},
    {"GroupWithTwoRows", -1, {301, kDeviceConfig}, {0, 4}, "Resources of Group Gate(10)", kAll, "1 0 1 0"},
    {"GroupWithoutSelection", -1, {301}, {}, "Resources of Group Gate(10)", kAll, "1 0 0 0"},
    {"CameraFolder", 2, {301}, {1}, "Encode Channel Resources of Group Gate(4)", kCameras, "1 1 1 1"},
    {"AlarmInputFolder",
     4,
     {301},
     {0},
     "Alarm Input Resources of Group Gate(2)",
     {"Window_Panel", "Smoke_Panel"},
     "1 1 1 1"},
    {"AlarmOutputFolder", 5, {301}, {0}, "Alarm Output Resources of Group Gate(1)", {"Siren_Panel"}, "1 1 1 1"},
    {"RegionFolder", 13, {301}, {0}, "Arming Region Resources of Group Gate(1)", {"Zone A_Panel"}, "1 1 1 1"},
    {"DoorFolder", 16, {301}, {0}, "Door Resources of Group Gate(1)", {"Front door_Panel"}, "1 1 1 1"},
    {"ControllerFolder", 18, {301}, {0}, "Channel Controller Resources of Group Gate(1)", {"Lift_Panel"}, "1 1 1 1"},
    // Outside the six: the kind of before (cameras after the group), no template, only the count.
    {"UnknownFolder", 7, {301}, {}, "(4)", kCameras, "1 0 0 0"},
    {"CameraWithoutRight", -1, {}, {0}, "Resources of Group Gate(10)", kAll, "0 1 0 1"},
    {"AlarmInputWithoutRight", -1, {}, {4}, "Resources of Group Gate(10)", kAll, "0 0 0 1"},
    {"AlarmOutputWithoutRight", -1, {}, {6}, "Resources of Group Gate(10)", kAll, "0 0 0 1"},
    {"RegionWithoutRight", -1, {}, {7}, "Resources of Group Gate(10)", kAll, "0 0 0 1"},
    {"DoorWithoutRight", -1, {}, {8}, "Resources of Group Gate(10)", kAll, "0 0 0 1"},
    {"ControllerWithoutRight", -1, {}, {9}, "Resources of Group Gate(10)", kAll, "0 1 0 1"},
};

TEST_F(GroupTabTest, TheTableTitleAndButtonsFollowTheChoiceTheRightsAndTheSelection)
{
    for (const ChoiceCase& c : kChoices)
    {
        // All cases run in one test, so the trace names the one that failed.
        SCOPED_TRACE(c.name);
        // The rights change without a call to UpdateAfterSwitchUser, so the expected buttons also
        // show that a new choice and selection pick up the current rights.
        m_users.m_rights = c.rights;
        // Choosing the group first gives each case the same starting point. UnknownFolder depends
        // on it: its camera rows are what an unknown kind shows after the group, not after
        // whichever folder the previous case chose.
        Page().OnGroupResourceItemClicked(GateID(), -1);
        Page().OnGroupResourceItemClicked(GateID(), c.nodeKind);
        EXPECT_EQ(Title(), c.title);
        EXPECT_THAT(Rows(), ElementsAreArray(c.rows));
        EXPECT_EQ(Table()->currentIndex().row(), 0) << "the first row is current";
        Select(c.selected);
        EXPECT_EQ(Buttons(), c.buttons);
        // Clears the selection and the current index, so the next case's check for current row 0
        // can't pass on a leftover, and a case that selects nothing starts with nothing selected.
        Table()->selectionModel()->clear();
    }
}

TEST_F(GroupTabTest, TheTableShowsNameAddressAndSerialNumberWithoutIconsAndSortsAddressesInOrder)
{
    // Created before the first choice so that it watches the filling and the sorting as well. In
    // Fatal mode an inconsistent model signal or index aborts the run at once.
    QAbstractItemModelTester tester(Table()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Page().OnGroupResourceItemClicked(GateID(), -1);
    const QAbstractItemModel& table = *Table()->model();
    EXPECT_EQ(table.headerData(0, Qt::Horizontal).toString(), "Nick Name");
    EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), "IP");
    EXPECT_EQ(table.headerData(2, Qt::Horizontal).toString(), "Serial No.");
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(table.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
    }
    EXPECT_EQ(table.index(0, 1).data().toString(), "10.0.0.10");
    EXPECT_EQ(table.index(0, 2).data().toString(), "SN-NVR");
    EXPECT_FALSE(table.index(0, 0).data(Qt::DecorationRole).isValid());

    // The mouse clicks below need a header that is laid out and visible, hence the tab switch,
    // show() and the wait for exposure.
    Page().SetCurrentTabIndex(1);
    Page().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page()));
    QHeaderView* header = qobject_cast<QTreeView*>(Table())->header();
    // The point is in viewport coordinates: five pixels inside the left edge of the address
    // section, halfway down.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(header->sortIndicatorSection(), 1);
    // As text "10.0.0.10" would come first: the sortable form puts the panel's 10.0.0.9 before it.
    const auto order = header->sortIndicatorOrder() == Qt::AscendingOrder ? "10.0.0.9" : "10.0.0.10";
    EXPECT_EQ(table.index(0, 1).data().toString(), order);
    // Row 9 is the last of the ten, so it must hold the opposite end of the order. order is a
    // const char*, and wrapping it in std::string compares the text rather than the pointers.
    EXPECT_EQ(table.index(9, 1).data().toString(),
              std::string(order) == "10.0.0.9" ? QString("10.0.0.10") : QString("10.0.0.9"));

    // Back on the name column and then another choice: the rows come in the group's order again.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    Page().OnGroupResourceItemClicked(GateID(), -1);
    EXPECT_THAT(Rows(), ElementsAreArray(kAll));
}

TEST_F(GroupTabTest, TheSearchFiltersWithoutCaseAndAFilterMatchingNothingLeavesNoCurrentRow)
{
    Page().OnGroupResourceItemClicked(GateID(), -1);
    auto* search = Child<OxelGUIToolkit::CFilterLineEdit>("m_pSearchEdit");
    // The signal is emitted directly, without typing. The padded lower-case text still has to find
    // the four Cam rows, so blanks are trimmed and case is ignored.
    emit search->SignalFilterChanged("  cam  ");
    EXPECT_THAT(Rows(), ElementsAreArray(kCameras));
    EXPECT_EQ(Table()->currentIndex().row(), 0);
    // This text is in no name: it matches the serial number column, which leaves the six rows of
    // the panel.
    emit search->SignalFilterChanged("sn-panel");
    EXPECT_THAT(Rows(), ElementsAre("Window_Panel", "Smoke_Panel", "Siren_Panel", "Zone A_Panel", "Front door_Panel",
                                    "Lift_Panel"));
    emit search->SignalFilterChanged("nothing like it");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_FALSE(Table()->currentIndex().isValid());
    EXPECT_EQ(Title(), "Resources of Group Gate(10)") << "the count is the group's";
}

TEST_F(GroupTabTest, ChoosingInTheGroupPanelFillsTheTableAndARenameKeepsTheCount)
{
    auto* panel = Child<CGroupResourceMgr>("m_pGroupResMgr");
    QAbstractItemModel* tree = panel->m_pGroupTreeView->model();
    ASSERT_EQ(tree->rowCount(), 1);
    const QModelIndex gate = tree->index(0, 0);
    EXPECT_EQ(gate.data().toString(), "Gate");
    ASSERT_EQ(tree->rowCount(gate), 6) << "one folder per resource kind";
    // The choice goes through the tree itself rather than OnGroupResourceItemClicked, which tests
    // the connection from panel to page. Row 1 under the gate is the alarm input folder.
    panel->m_pGroupTreeView->setCurrentIndex(tree->index(1, 0, gate));
    ProcessEvents();
    EXPECT_EQ(Title(), "Alarm Input Resources of Group Gate(2)");
    EXPECT_EQ(ImportKind(), "Alarm Input");

    panel->m_pGroupTreeView->setCurrentIndex(gate);
    ProcessEvents();
    EXPECT_EQ(Title(), "Resources of Group Gate(10)");
    // The rename is made on the group, not on the page, so title and tree must both follow from
    // its notification once events are processed.
    ASSERT_TRUE(m_gate->SetName("North Gate"));
    ProcessEvents();
    EXPECT_EQ(Title(), "Resources of Group North Gate(10)");
    EXPECT_EQ(tree->index(0, 0).data().toString(), "North Gate");

    // A camera leaves: the count follows the table.
    ASSERT_TRUE(Manager()->DeleteCamera(m_cameras[0]));
    ProcessEvents();
    EXPECT_EQ(Title(), "Resources of Group North Gate(9)");
}

// A group of the longest name: the title reads as far as the table's width allows and ends in an ellipsis, with
// the whole title on its tool tip; it widens nothing, and the page's own calls still read it whole.
TEST_F(GroupTabTest, ALongGroupNameShortensTheTitleToItsRoomAndItsTipReadsWhole)
{
    const QString longName = QString(64, QLatin1Char('x'));
    ASSERT_TRUE(m_gate->SetName(longName.toStdString()));
    ProcessEvents();
    Page().resize(800, 500);
    Page().show();
    Page().OnGroupResourceItemClicked(GateID(), -1);
    ProcessEvents();
    auto* title = Child<QLabel>("m_pLabelTitle");
    ASSERT_NE(title, nullptr);
    const QString whole = "Resources of Group " + longName + "(10)";
    EXPECT_EQ(Title().toStdString(), whole.toStdString());
    // Guards the premise: if the whole title fitted the label, nothing would be shortened and the
    // checks after it would prove nothing.
    ASSERT_GT(title->fontMetrics().horizontalAdvance(whole), title->contentsRect().width()) << "the case needs a name "
                                                                                               "longer than its room";
    EXPECT_LE(title->minimumSizeHint().width(), title->width()) << "a long title widens the page";
    // Sent straight to the label, so the tip appears without a real hover or its delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), title->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(title, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), whole.toStdString());
    // The tip is global to the application and would otherwise linger into later tests.
    QToolTip::hideText();
}

TEST_F(GroupTabTest, AGroupOfOtherMakersShowsTransportChannelsAndATransportCameraHasNoConfig)
{
    GroupRef transit = Manager()->CreateGroup("Transit", true, kEnd);
    ASSERT_TRUE(transit);
    // The category is set before the channel joins the group, so the group's resource is created
    // from a channel that already counts as transport.
    AddChannel("t1", 21)->stRecord.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
    ASSERT_TRUE(Create(transit, "t1"));
    DrainNotifications();
    // The import page shows the tab of other makers' channels only in an edition that supports them.
    VistrelSim::SupportAnswers transport;
    transport.iTransport = 1;
    VistrelSim::SetSupportAnswers(*m_pFacade, transport);
    // Restores the support answers however the test ends, so that they don't leak out of it.
    CScopeGuard clear([this] { VistrelSim::ClearSupportAnswers(*m_pFacade); });
    Page().OnGroupResourceItemClicked(transit->GetID(), -1);
    EXPECT_EQ(Title(), "Resources of Group Transit(1)");
    EXPECT_EQ(ImportKind(), "ThirdParty Channel");
    Page().OnGroupResourceItemClicked(transit->GetID(), 2);
    EXPECT_EQ(Title(), "Encode Channel Resources of Group Transit(1)");
    EXPECT_EQ(ImportKind(), "ThirdParty Channel");
    Select({0});
    // Config is 0 here, whereas a selected camera of the gate gives "1 1 1 1".
    EXPECT_EQ(Buttons(), "1 1 1 0");
    // Releases the group before the guard runs; left to scope exit, it would go after it, as
    // locals are destroyed in reverse order.
    transit = GroupRef();
}

TEST_F(GroupTabTest, TheGroupPanelFollowsTheUserAfterASwitch)
{
    auto* panel = Child<CGroupResourceMgr>("m_pGroupResMgr");
    Page().OnGroupResourceItemClicked(GateID(), -1);
    Select({0});
    EXPECT_TRUE(panel->m_pGroupTreeView->dragEnabled());
    m_users.m_rights = {};
    // The selected camera row survives the switch: modify and config stay 1, as in
    // CameraWithoutRight, while import, delete and dragging go with the right.
    Page().UpdateAfterSwitchUser();
    EXPECT_EQ(Buttons(), "0 1 0 1");
    EXPECT_FALSE(panel->m_pGroupTreeView->dragEnabled());
    m_users.m_rights = {301};
    Page().UpdateAfterSwitchUser();
    EXPECT_TRUE(panel->m_pGroupTreeView->dragEnabled());
}

TEST_F(GroupTabTest, AGroupTheModelDoesNotKnowLeavesAnEmptyTableAndTitle)
{
    Page().OnGroupResourceItemClicked(GateID(), -1);
    // The gate is chosen first so that there are rows and a title to lose. An unknown id empties
    // both, unlike kNone below, which leaves the ten rows.
    Page().OnGroupResourceItemClicked(9999, -1);
    EXPECT_EQ(Title(), "");
    EXPECT_THAT(Rows(), IsEmpty());
    // Nothing chosen: the title goes, the rows stay.
    Page().OnGroupResourceItemClicked(GateID(), -1);
    Page().OnGroupResourceItemClicked(kNone, -1);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Rows().size(), 10u);
}
} // namespace
} // namespace tessel::test
