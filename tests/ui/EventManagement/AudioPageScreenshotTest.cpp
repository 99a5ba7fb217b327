// The audio exception page of the event management dialog on an X server, over the demo site: the fixed camera's
// live input level moves the chart, and the threshold slider moves its red line. Run under xvfb-run on the xcb
// platform; elsewhere it is skipped.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/EventManagement/AudioShowWidget.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/TreeViewWidget.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Slider.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel::test
{
namespace
{
// Opens the whole event management dialog on a real screen and judges the audio page by its
// pixels. The test finds the fixed camera in the tree, selects it, switches to audio detection and
// waits for live levels before it takes pictures. Two pictures at least a second apart must differ
// inside the chart, and the red threshold line must lie in the pixel row that the slider's value
// gives. The slider is then put back, as the PIR page is opened from the same dialog and an
// unsaved change would raise a question.
class AudioPageScreenshotTest : public CAlarmSiteTest
{
protected:
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    // Takes a pointer to m_users, so it is declared after it: members are built in order and
    // destroyed in reverse.
    CUsersSystemManager m_system{&m_users};
};

// Grabs the whole screen and not the widget, so the picture shows what the X server displays and
// is addressed in screen coordinates. Pending events are handled first, so that outstanding
// repaints are in it. The picture is also saved, to TESSEL_SHOT_DIR or the working directory.
QImage Shot(const QWidget& window, const char* name)
{
    QApplication::processEvents();
    const QImage shot = window.screen()->grabWindow(0).toImage();
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    shot.save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) + QLatin1Char('/') +
              QLatin1String(name));
    return shot;
}

// Counts red pixels in one row of the chart, y pixels below its top. The limits accept near-red,
// so slight differences in drawing do not matter.
int RedInRow(const QImage& shot, const QRect& chart, int y)
{
    return CountPixels(shot, QRect(chart.left(), chart.top() + y, chart.width(), 1),
                       [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
}

TEST_F(AudioPageScreenshotTest, TheFixedCameraShowsItsLiveLevelAndTheThresholdLineFollowsTheSlider)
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
    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidgetCameraEvent"));
    auto* chart = dialog.findChild<CAudioShowWidget*>(QStringLiteral("m_pWidgetAudioShow"));
    auto* threshold = dialog.findChild<OxelGUIToolkit::CSlider*>(QStringLiteral("m_pHSliderAudioThr"));
    ASSERT_TRUE(tree && types && pages && chart && threshold);
    QModelIndex found;
    const QAbstractItemModel* model = tree->GetModel();
    // The tree has two levels here, groups and their cameras. The outer loop ends with the group
    // that holds the camera.
    for (int group = 0; group < model->rowCount() && !found.isValid(); ++group)
    {
        const QModelIndex parent = model->index(group, 0);
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            // Role 676 carries the camera's ID.
            if (model->index(row, 0, parent).data(676).toUInt() == camera->GetID())
            {
                found = model->index(row, 0, parent);
            }
        }
    }
    ASSERT_TRUE(found.isValid());
    tree->SetExpanded(found.parent(), true);
    tree->SetCurrentIndex(found);
    const int audio = types->findData(4);
    // findData gives -1 when the camera does not offer the event type.
    ASSERT_GE(audio, 0) << "the fixed camera offers audio detection";
    types->setCurrentIndex(audio);
    ASSERT_TRUE(WaitFor([&] { return pages->currentIndex() == 4 && chart->isVisible(); }));
    EXPECT_EQ(types->currentText(), QStringLiteral("Audio Detection"));
    ASSERT_TRUE(WaitFor([&] { return chart->GetHistory().size() >= 5; }));
    // The rows and counts below rest on this size: 150 pixels high and 480 wide.
    EXPECT_EQ(chart->size(), QSize(480, 150));

    const QImage first = Shot(dialog, "audio-page-1.png");
    QElapsedTimer second;
    second.start();
    const QVector<float> before = chart->GetHistory();
    // Waits for both: a second has passed and the history has changed.
    ASSERT_TRUE(WaitFor([&] { return second.elapsed() >= 1000 && chart->GetHistory() != before; }));
    const QImage later = Shot(dialog, "audio-page-2.png");
    const QRect area = OnScreen(chart);
    EXPECT_NE(first.copy(area), later.copy(area)) << "the bars move";
    // At threshold 50 the line is 150 * 50 / 100 = 75 pixels from the bottom, hence in row 75.
    // More than 400 of the 480 pixels must be red, which leaves room for what covers the line.
    EXPECT_GT(RedInRow(later, area, 75), 400) << "the line at half the height";

    // 30 of 100: 30 % of the height from the bottom.
    threshold->setValue(30);
    const QImage moved = Shot(dialog, "audio-page-threshold.png");
    // 30 % of 150 is 45, and 150 - 45 gives row 105.
    EXPECT_GT(RedInRow(moved, area, 105), 400);
    // The old row has to be free of the line; a few stray pixels are allowed.
    EXPECT_LT(RedInRow(moved, area, 75), 10);
    // Back to the device's value, so that leaving the page asks nothing.
    threshold->setValue(50);

    // The same camera's PIR alarm, as the demo keeps it.
    const int pir = types->findData(2);
    ASSERT_GE(pir, 0) << "the fixed camera offers its PIR alarm";
    types->setCurrentIndex(pir);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEdit_Pir_Name"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pages->currentIndex() == 2 && name->isVisible(); }));
    EXPECT_EQ(types->currentText(), QStringLiteral("Pir Alarm"));
    EXPECT_EQ(name->text(), QString::fromUtf8("PIR 前门"));
    EXPECT_TRUE(name->isEnabled());
    Shot(dialog, "pir-page.png");
}
} // namespace
} // namespace tessel::test
