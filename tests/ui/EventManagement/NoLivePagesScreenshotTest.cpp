// The video loss, defocus, scene change and VCA exception pages of the camera event tab on an X server, over the
// demo site. Run under xvfb-run on the xcb platform; elsewhere it is skipped.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/TreeViewWidget.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>

namespace tessel::test
{
namespace
{
// Walks the event dialog through four camera event pages in a real window and saves a picture of
// the screen for each. The fixture starts the demo site and stores a scene change record on a
// device, then the test picks a camera in the tree, chooses an event type and waits for the enable
// box before it grabs the screen. The simulated message boxes are shared by the whole run, so
// their standing answer has to be in place before a page is left. Each round ends by undoing its
// own change, because the next round starts by leaving that page.
class NoLivePagesScreenshotTest : public CAlarmSiteTest
{
protected:
    // The camera keeps a scene change record as a device fills it: free entries in its linked lists.
    static void KeepSceneRecord(const std::string& name)
    {
        // The camera gives the device GUID and the channel number, while the device list gives the
        // address and port. The simulator needs all four to place the record.
        const auto camera = CameraNamed(name);
        ASSERT_TRUE(camera);
        std::vector<AbstractNorvDeviceStruct> devices;
        ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
        tagDAXO_SCENECHANGE_DETECTION record;
        std::memset(&record, 0, sizeof(record));
        // The record carries its own size, which has to be set after the memset or it would be
        // wiped again.
        record.dwSize = sizeof(record);
        record.bySensitivity = 50;
        // Zero from the memset would not mean a free entry; the marker for that is 0xFFFFFFFF.
        std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFF);
        std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFF);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        for (const AbstractNorvDeviceStruct& device : devices)
        {
            if (device.strDeviceGUID == camera->GetDeviceGUID())
            {
                // 3356 is the command the scene change page reads, and the record goes into group
                // 0. A failed assertion leaves this helper alone, so the caller wraps the call in
                // ASSERT_NO_FATAL_FAILURE to stop as well.
                ASSERT_TRUE(DaxoSim::SetGroupConfig(device.strIPAddress, device.usPort, 3356, camera->GetChannelNo(), 0,
                                                    std::vector<unsigned char>(bytes, bytes + sizeof(record))));
            }
        }
    }

    // Declared before m_system, which takes its address: members are built in this order and
    // destroyed in reverse.
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
};

TEST_F(NoLivePagesScreenshotTest, TheCamerasOfferTheirPagesEnabledOnTheCameraTab)
{
    // Checked before the site starts, since the skip returns from the test at once.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    StartRoad(kSiteGroups, &m_system);
    ASSERT_NO_FATAL_FAILURE(KeepSceneRecord("Open Office_Office Camera"));
    // An untouched page asks nothing when the operator moves on; a question would otherwise block the run.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    // The dialog sits at the screen's corner so that it lies inside the whole-screen grab further
    // down.
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The widgets are found by object name and type. findChild returns null when either does not
    // match, which the assertion below catches before the loop uses them.
    auto* tree = dialog.findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget"));
    auto* types = dialog.findChild<OxelGUIToolkit::CComboBox*>(QStringLiteral("m_pComboBoxCameraEventType"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCameraEvent"));
    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
    ASSERT_TRUE(tree && types && label && pages);

    struct Case
    {
        const char* camera;
        // Serves twice: as the item data looked up in the event type box and as the index of the
        // page in the stack. Scene Change, for example, is 17 in both.
        int type;
        const char* text;
        const char* enable;
        const char* file;
    };
    const Case cases[] = {
        {"Entrance_Lobby NVR", 3, "Video Loss", "m_pcheckBox_VideoLoss", "page-video-loss.png"},
        {"Open Office_Office Camera", 5, "Defocus Detection", "m_pcheckBox_Defocus", "page-defocus.png"},
        {"Open Office_Office Camera", 17, "Scene Change", "m_pcheckBox_Scene", "page-scene-change.png"},
        {"Open Office_Office Camera", 18, "VCA Exception", "m_pcheckBox_VCADetection", "page-vca-exception.png"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        // Leaving the page before asked nothing.
        EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
        OxelGUIToolkitSim::Reset();
        // The standing answer is given again after the reset, so that a question raised in this
        // round gets Cancel instead of waiting for an operator.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
        const auto camera = CameraNamed(each.camera);
        ASSERT_TRUE(camera);
        QModelIndex found;
        const QAbstractItemModel* model = tree->GetModel();
        // The tree has two levels, groups with cameras below them, and role 676 of a camera row
        // holds the camera's ID. The outer loop stops after the group in which the camera was
        // found.
        for (int group = 0; group < model->rowCount() && !found.isValid(); ++group)
        {
            const QModelIndex parent = model->index(group, 0);
            for (int row = 0; row < model->rowCount(parent); ++row)
            {
                if (model->index(row, 0, parent).data(676).toUInt() == camera->GetID())
                {
                    found = model->index(row, 0, parent);
                }
            }
        }
        ASSERT_TRUE(found.isValid());
        tree->SetExpanded(found.parent(), true);
        tree->SetCurrentIndex(found);
        const QString title = QString::fromStdString(camera->GetCameraName()) + " Event Configuration";
        // The title shows that the dialog has switched to this camera. Looking up the event type
        // earlier could search the list of the camera before.
        ASSERT_TRUE(WaitFor([&] { return label->text() == title; }));
        const int index = types->findData(each.type);
        ASSERT_GE(index, 0) << "the camera offers the page";
        types->setCurrentIndex(index);
        EXPECT_EQ(types->currentText(), QString::fromLatin1(each.text));
        EXPECT_EQ(pages->currentIndex(), each.type);
        auto* enable = dialog.findChild<QCheckBox*>(QString::fromLatin1(each.enable));
        ASSERT_NE(enable, nullptr);
        ASSERT_TRUE(WaitFor([enable] { return enable->isEnabled(); }));
        enable->setChecked(true);

        // Lets pending paint events run, so that the checked box is on screen before the grab.
        QApplication::processEvents();
        // Window 0 is the whole screen, which is why the pixel check below works with the box's
        // position on the screen.
        const QImage shot = dialog.screen()->grabWindow(0).toImage();
        const char* dir = std::getenv("TESSEL_SHOT_DIR");
        // Without TESSEL_SHOT_DIR the pictures go to the working directory, for example
        // ./page-defocus.png.
        shot.save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) + QLatin1Char('/') +
                  QString::fromLatin1(each.file));
        // The enable box is drawn: dark text on the light panel.
        EXPECT_GT(CountPixels(shot, OnScreen(enable), [](QColor c) { return c.lightness() < 110; }), 10);
        // Every linkage table is titled.
        for (QTableWidget* table : pages->currentWidget()->findChildren<QTableWidget*>())
        {
            // Tables hidden on the page are passed over, and so are those without a header item,
            // for which horizontalHeaderItem returns null.
            if (table->isVisibleTo(pages) && table->horizontalHeaderItem(0) != nullptr)
            {
                EXPECT_FALSE(table->horizontalHeaderItem(0)->text().isEmpty()) << table->objectName().toStdString();
            }
        }
        // Back to the record as read, so that leaving the camera asks nothing.
        enable->setChecked(false);
    }
    // The check at the top of the loop covers the page before, so the last page needs this one.
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace tessel::test
