// The arming region and access-control tabs of the event management window on an X server, over the demo site's
// alarm host and access controllers. Run under xvfb-run on the xcb platform; elsewhere it is skipped.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/TreeViewWidget.h"

#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/EventManagement/ModelRows.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tessel::test
{
namespace
{
// Two tests work the event management window as an operator would, one on an alarm zone and one on
// a door. Each starts the demo site, shows the dialog, waits for the tree and the page to load,
// changes settings through the widgets and clicks Save. The result is then read back from the
// simulated device or the client's own objects, not from the widgets, so a page that only looks
// saved fails. The order matters because loading is asynchronous: each step waits for the state
// that the next one uses. Screen pictures are kept from before and after the save.
class RegionPageScreenshotTest : public CAlarmSiteTest
{
protected:
    // Stays declared before m_system, which takes its address: members are built in this order and
    // destroyed in reverse, so the pointer holds for the whole life of m_system.
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
};

bool NoticeShown(const QString& text)
{
    // Any recorded notice counts, not just the newest, and the whole text must match. That lets a
    // caller poll this while other notices come and go.
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        if (shown.text == text)
        {
            return true;
        }
    }
    return false;
}

QString ShotFolder()
{
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    // Without the variable the pictures go to the working directory. The folder has to exist
    // beforehand, as QImage::save does not create one.
    return dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".");
}

TEST_F(RegionPageScreenshotTest, AZoneGetsTheSilentTypeARelayAndTwoCamerasSavedFromTheTab)
{
    // The pictures are grabbed from a real screen. The skip returns from the test body, so neither
    // the site nor the dialog is started on another platform.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    StartRoad(kSiteGroups, &m_system);
    // Set before the dialog is built, so a question raised while it opens already has its answer.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // findChild goes by object name and type and gives null when either differs, so renaming a
    // widget in the form breaks these lookups. The assertion after them stops the test before a
    // null is used.
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    auto* page = dialog.findChild<QWidget*>(QStringLiteral("m_pTabWidgetPage4"));
    auto* tree = dialog.findChild<CTreeViewWidget*>(QStringLiteral("m_pRegionTreeViewWidget"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelRegion"));
    auto* types = dialog.findChild<OxelGUIToolkit::CComboBox*>(QStringLiteral("m_pComboBoxRegionType"));
    auto* relays = dialog.findChild<QTableWidget*>(QStringLiteral("m_pTableWidgetRegionLinkTrigger"));
    auto* sirens = dialog.findChild<QTableWidget*>(QStringLiteral("m_pTableWidgetRegionLinkSiren"));
    auto* cameras = dialog.findChild<QTreeView*>(QStringLiteral("m_pTreeViewCameraLinkage"));
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnRegionSave"));
    ASSERT_TRUE(tabs && page && tree && label && types && relays && sirens && cameras && save);
    // The page can be found as a child before it is a tab; until then indexOf gives -1.
    ASSERT_TRUE(WaitFor([&] { return tabs->indexOf(page) == 3; }));
    EXPECT_EQ(tabs->tabText(3).toStdString(), "Arming Region Event");
    tabs->setCurrentIndex(3);

    QModelIndex zone;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            zone = FindRow(tree->GetModel(), QModelIndex(), Qt::DisplayRole, QStringLiteral("Front Door"), true);
            return zone.isValid();
        }));
    tree->SetExpanded(zone.parent(), true);
    // Read now and kept as a plain number, because a QModelIndex does not outlive changes to its
    // model. The ID finds the same region again after the save.
    const unsigned int regionID = zone.data(821).toUInt();
    tree->SetCurrentIndex(zone);
    ASSERT_TRUE(WaitFor([&] { return label->text().endsWith(QStringLiteral(" Event Configuration")); }));
    // The title and the button are awaited separately, so no edit is made on a page that is still
    // loading.
    ASSERT_TRUE(WaitFor([&] { return save->isEnabled(); }));
    const int silent = types->findText(QStringLiteral("24 Hour No Sound Defence"));
    ASSERT_GE(silent, 0);
    types->setCurrentIndex(silent);
    // Checked without a wait: choosing the silent type must disable the siren table within the
    // same call.
    EXPECT_FALSE(sirens->isEnabled());
    ASSERT_EQ(relays->rowCount(), 12);
    // Rows count from 0, so this is the second relay; it is read back below as
    // byAssociateAlarmOut[1].
    relays->item(1, 0)->setCheckState(Qt::Checked);
    QAbstractItemModel* model = cameras->model();
    int checked = 0;
    for (const char* name : {"Entrance_Lobby NVR", "Gate_Yard DVR"})
    {
        const auto camera = CameraNamed(name);
        ASSERT_TRUE(camera);
        // The row is matched by camera ID under role 676, so the check does not depend on how the
        // tree words the camera's name.
        const QModelIndex row = FindRow(model, QModelIndex(), 676, camera->GetID(), false);
        ASSERT_TRUE(row.isValid()) << name;
        cameras->expand(row.parent());
        // setData returns false when the model refuses the tick, so a total of 2 means both
        // cameras were accepted.
        checked += model->setData(row, Qt::Checked, Qt::CheckStateRole) ? 1 : 0;
    }
    EXPECT_EQ(checked, 2);
    QApplication::processEvents();

    // Window 0 is the whole screen, which is why the table is looked up in the picture by its
    // place on the screen.
    const QImage before = dialog.screen()->grabWindow(0).toImage();
    const QString folder = ShotFolder();
    before.save(folder + QStringLiteral("/page-arming-region.png"));
    // The relay rows are drawn: dark text on the light table.
    EXPECT_GT(CountPixels(before, OnScreen(relays), [](QColor c) { return c.lightness() < 110; }), 20);

    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return NoticeShown(QStringLiteral("Save successful.")); }));
    const auto bytes = DaxoSim::ChannelConfig("192.0.2.51", 8000, 1183, 1);
    // The size is compared first, so the copy below fills the structure exactly and reads nothing
    // past the stored bytes.
    ASSERT_TRUE(bytes && bytes->size() == sizeof(tagDAXO_ALARMIN_PARAM));
    tagDAXO_ALARMIN_PARAM kept;
    std::memcpy(&kept, bytes->data(), sizeof(kept));
    EXPECT_EQ(kept.byType, 7);
    EXPECT_EQ(kept.byAssociateAlarmOut[1], 1);
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    IRegion* region = facade->GetRegionGroupMgrModel()->FindRegionInputByRegionInputID(regionID);
    ASSERT_NE(region, nullptr);
    TriggerMultiCameraActionStruct actions;
    ASSERT_TRUE(region->GetEvent(actions, Event::EventType(400)));
    // The count is exact: a camera lost in the save fails here, and so does an extra one.
    EXPECT_EQ(actions.TriggerCameraIDs.size(), 2u);
    QApplication::processEvents();
    dialog.screen()->grabWindow(0).toImage().save(folder + QStringLiteral("/page-arming-region-saved.png"));
    OxelGUIToolkitSim::Reset();
}

int RowOf(const QTableWidget* table, const QString& text)
{
    // The first row with exactly this text wins, and -1 means none. Each row searched needs an
    // item in column 0, since QTableWidget::item gives null for an empty cell.
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (table->item(row, 0)->text() == text)
        {
            return row;
        }
    }
    return -1;
}

TEST_F(RegionPageScreenshotTest, ADoorGetsAnEventCodeAndTheAudioWarningSavedFromTheTab)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    StartRoad(kSiteGroups, &m_system);
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    auto* page = dialog.findChild<QWidget*>(QStringLiteral("m_pTabWidgetPage5"));
    auto* tree = dialog.findChild<CTreeViewWidget*>(QStringLiteral("m_pACSDeviceTreeViewWidget"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelACS"));
    auto* types = dialog.findChild<QTableWidget*>(QStringLiteral("m_pTableWidgetACSEventTypes"));
    auto* actions = dialog.findChild<QTableWidget*>(QStringLiteral("m_pTableWidgetACSLinks"));
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnACSSave"));
    ASSERT_TRUE(tabs && page && tree && label && types && actions && save);
    // The frame adds the tab once the access-control devices are counted.
    ASSERT_TRUE(WaitFor([&] { return tabs->indexOf(page) >= 0; }));
    // The tab is expected last, wherever that is: with five tabs its index would be 4. It is
    // therefore opened by widget rather than by number.
    EXPECT_EQ(tabs->indexOf(page), tabs->count() - 1);
    EXPECT_EQ(tabs->tabText(tabs->indexOf(page)).toStdString(), "ACS Event");
    tabs->setCurrentWidget(page);

    QModelIndex door;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // A door's name need not be unique, so the controller is found first and the door is
            // sought under it. Both are looked up afresh at each poll, as an index may go stale
            // while the tree fills.
            const QModelIndex device =
                FindRow(tree->GetModel(), QModelIndex(), Qt::DisplayRole, QStringLiteral("ACS Controller 1"));
            door = FindRow(tree->GetModel(), device, Qt::DisplayRole, QStringLiteral("Door 1"));
            return door.isValid();
        }));
    tree->SetExpanded(door.parent(), true);
    const std::string guid = door.data(849).toString().toStdString();
    tree->SetCurrentIndex(door);
    ASSERT_TRUE(WaitFor([&] { return label->text() == QStringLiteral("Door 1 Event Configuration"); }));
    ASSERT_TRUE(WaitFor([&] { return save->isEnabled(); }));
    ASSERT_EQ(types->rowCount(), 29);
    const int timeout = RowOf(types, QStringLiteral("Door Open Timeout"));
    ASSERT_GE(timeout, 0);
    // The table has 29 rows, so the ticked one is scrolled into view for the picture.
    types->scrollToItem(types->item(timeout, 0));
    types->item(timeout, 0)->setCheckState(Qt::Checked);
    const int audio = RowOf(actions, QStringLiteral("Audio Warning"));
    ASSERT_GE(audio, 0);
    actions->item(audio, 0)->setCheckState(Qt::Checked);
    QApplication::processEvents();

    const QImage before = dialog.screen()->grabWindow(0).toImage();
    const QString folder = ShotFolder();
    before.save(folder + QStringLiteral("/page-acs-event.png"));
    // The event rows are drawn: dark text on the light table.
    EXPECT_GT(CountPixels(before, OnScreen(types), [](QColor c) { return c.lightness() < 110; }), 20);

    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return NoticeShown(QStringLiteral("Save successful.")); }));
    IAbstractNorvDeviceManager* norv = CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager();
    // The GUID read from the tree before the save leads back to the same door. The object returned
    // is released through DestroyDoorCopy below.
    IAbstractACSDoor* kept = norv->FindDoorByGUID(guid);
    ASSERT_NE(kept, nullptr);
    TriggerActionStruct linkage;
    // From here to the release the checks are EXPECT, not ASSERT: a failed ASSERT would return at
    // once and leave the door object unreleased.
    EXPECT_TRUE(kept->GetEvent(linkage, Event::EventType(1500)));
    EXPECT_TRUE(linkage.TriggerAlarmSound);
    EXPECT_TRUE(kept->IsEventTypeLinked(1514));
    // 1514 is linked and its neighbour 1513 is not, so the save did not simply link every event
    // type.
    EXPECT_FALSE(kept->IsEventTypeLinked(1513));
    // The last use of kept; a new check on the door belongs above this line.
    norv->DestroyDoorCopy(kept);
    QApplication::processEvents();
    dialog.screen()->grabWindow(0).toImage().save(folder + QStringLiteral("/page-acs-event-saved.png"));
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace tessel::test
