// The camera event tab of the event management dialog on an X server, over the demo site: the fixed camera with
// "Face Detection" chosen. Run under xvfb-run on the xcb platform; elsewhere it is skipped.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/TreeViewWidget.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel::test
{
namespace
{
class CameraEventScreenshotTest : public CAlarmSiteTest
{
protected:
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
};

TEST_F(CameraEventScreenshotTest, TheFixedCameraOffersFaceDetectionOnTheCameraTab)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    StartRoad(kSiteGroups, &m_system);
    const auto camera = CameraNamed("Open Office_Office Camera");
    ASSERT_TRUE(camera);
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto* tree = dialog.findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget"));
    auto* types = dialog.findChild<OxelGUIToolkit::CComboBox*>(QStringLiteral("m_pComboBoxCameraEventType"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCameraEvent"));
    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
    ASSERT_TRUE(tree && types && label && pages);
    QModelIndex found;
    const QAbstractItemModel* model = tree->GetModel();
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
    ASSERT_TRUE(WaitFor([&] { return label->text() == title; }));
    const int face = types->findData(6);
    ASSERT_GE(face, 0) << "the fixed camera offers face detection";
    types->setCurrentIndex(face);
    EXPECT_EQ(types->currentText(), QStringLiteral("Face Detection"));
    EXPECT_EQ(pages->currentIndex(), 6);

    QApplication::processEvents();
    const QImage shot = dialog.screen()->grabWindow(0).toImage();
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    shot.save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) +
              QStringLiteral("/camera-event-tab.png"));
    // The label is drawn: dark text on the light panel.
    EXPECT_GT(CountPixels(shot, OnScreen(label), [](QColor c) { return c.lightness() < 110; }), 20);
}
} // namespace
} // namespace tessel::test
