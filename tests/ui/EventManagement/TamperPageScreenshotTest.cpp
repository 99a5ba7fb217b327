// The tamper page on an X server over the demo site: the fixed camera's live picture with its cover rectangle,
// which the operator deletes, draws anew, resizes and moves with the mouse and saves; and the page on the camera
// event tab of the event management dialog. Run under xvfb-run on the xcb platform; elsewhere it is
// skipped. The screens are saved as tamper-page.png and tamper-tab.png in TESSEL_SHOT_DIR (or the working folder).

#include "tests/ui/EventManagement/TamperPageSiteTest.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/TreeViewWidget.h"

#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>

namespace tessel::test
{
namespace
{
using namespace DaxoHideAlarm;

class TamperPageScreenshotTest : public CTamperPageSiteTest
{
protected:
    QImage Picture() const
    {
        CEventPlayWindow* window = PlayWindow();
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), window->width(), window->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Through the window system, as the operator's mouse would: press, steps of the way, release.
    void Drag(QPoint from, QPoint to)
    {
        QWindow* window = m_frame.windowHandle();
        const auto at = [this](QPoint point) { return PlayWindow()->mapTo(&m_frame, point); };
        QTest::mouseMove(window, at(from));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(from));
        for (int step = 1; step <= 8; ++step)
        {
            QTest::mouseMove(window, at(from + (to - from) * step / 8));
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(to));
    }

    // Red pixels along an edge of the picture, a pixel either side. The pattern has a red bar from x 212 to 255:
    // the edges are looked for elsewhere.
    static int RedAlong(const QImage& image, int y, int from, int to)
    {
        return CountPixels(image, QRect(QPoint(from, y - 1), QPoint(to, y + 1)), NearColour(QColor(255, 0, 0), 60));
    }
    static int RedDown(const QImage& image, int x, int from, int to)
    {
        return CountPixels(image, QRect(QPoint(x - 1, from), QPoint(x + 1, to)), NearColour(QColor(255, 0, 0), 60));
    }
};

TEST_F(TamperPageScreenshotTest, TheCoverRectangleDrawnWithTheMouseShowsOverTheLivePictureAndIsSaved)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    CoverFields fields;
    fields.dwEnable = 2;
    fields.dwHandleType = 0x04;
    // (20, 20) to (120, 90) in the window.
    fields.wArea[0] = 40;
    fields.wArea[1] = 40;
    fields.wArea[2] = 200;
    fields.wArea[3] = 140;
    ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
    m_frame.resize(1240, 900);
    m_frame.move(0, 0);
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    ASSERT_TRUE(m_pTamper->Load(CameraID(kOffice)));
    ASSERT_TRUE(m_ui.m_pcheckBox_Cover->isChecked());
    CEventPlayWindow* window = PlayWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([window] { return window->IsLiveViewWorking(); }));
    EXPECT_EQ(window->size(), QSize(352, 288));

    // The stored rectangle is drawn over the playing picture.
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Picture();
            return RedAlong(shot, 20, 25, 115) > 60;
        }))
        << "the stored cover area shows";

    // "Delete" takes it away, and a drag draws a new one.
    m_ui.m_pBtnDeleteSelect_Cover->click();
    EXPECT_TRUE(window->GetCoverArea().isNull());
    Drag(QPoint(160, 120), QPoint(300, 250));
    EXPECT_EQ(window->GetCoverArea(), QRect(QPoint(160, 120), QPoint(300, 250)));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Picture();
            return RedDown(shot, 160, 125, 245) > 80 && RedAlong(shot, 20, 25, 115) < 10;
        }))
        << "the new cover area replaces the stored one";
    // Its corner handle resizes it, and a drag from inside moves it.
    Drag(QPoint(300, 250), QPoint(330, 270));
    EXPECT_EQ(window->GetCoverArea(), QRect(QPoint(160, 120), QPoint(330, 270)));
    Drag(QPoint(200, 160), QPoint(180, 150));
    EXPECT_EQ(window->GetCoverArea(), QRect(QPoint(140, 110), QPoint(310, 260)));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = Picture();
            return RedDown(shot, 140, 115, 255) > 80 && RedDown(shot, 160, 125, 245) < 10;
        }))
        << "the moved cover area shows where it went";
    // The picture plays under it: more than the red and the black of an empty window.
    EXPECT_GT(CountPixels(shot, QRect(0, 0, 140, 100), [](QColor c) { return c.saturation() > 80 && c.red() < 200; }),
              500);

    QApplication::processEvents();
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        (dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) + QStringLiteral("/tamper-page.png"));

    OxelGUIToolkitSim::Reset();
    m_pTamper->OnBtnSave();
    EXPECT_THAT(Notices(), ::testing::ElementsAre("Save successful."));
    const DAXO_HIDEALARM_V40 saved = KeptCover(kOffice);
    EXPECT_EQ((std::array<int, 4>{Half(saved, kLeft), Half(saved, kTop), Half(saved, kWidth), Half(saved, kHeight)}),
              (std::array<int, 4>{280, 220, 340, 300}));
}
class TamperTabScreenshotTest : public CAlarmSiteTest
{
protected:
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
};

TEST_F(TamperTabScreenshotTest, TheTamperingAlarmOfTheFixedCameraShowsItsLivePictureOnTheCameraTab)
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
    const int tamper = types->findData(1);
    ASSERT_GE(tamper, 0) << "the fixed camera offers tamper detection";
    types->setCurrentIndex(tamper);
    EXPECT_EQ(types->currentText(), QStringLiteral("Tampering Alarm"));
    EXPECT_EQ(pages->currentIndex(), 1);

    auto* window = pages->widget(1)->findChild<CEventPlayWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([window] { return window->IsLiveViewWorking() && window->isVisible(); }));
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QApplication::processEvents();
            shot = dialog.screen()->grabWindow(0).toImage();
            // The test pattern's yellow bar plays in the window.
            return CountPixels(shot, OnScreen(window), NearColour(QColor(255, 255, 0), 40)) > 2000;
        }))
        << "the live picture plays on the page";
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    shot.save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) + QStringLiteral("/tamper-tab.png"));
}
} // namespace
} // namespace tessel::test
