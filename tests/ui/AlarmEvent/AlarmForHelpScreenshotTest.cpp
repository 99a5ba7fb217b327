// The modal "Alarm For Help" dialog on an X server over the demo site: a help call of the site's help-call
// terminal rings in the first of four cells with the terminal camera's live video, the terminal's name stands in
// the call list, and "4 Split" is checked; then calls ring in every cell and the fifth waits in the call list.
// Run under xvfb-run on the xcb platform.

#include "tests/ui/AlarmEvent/AlarmForHelpSiteTest.h"
#include "tests/ui/AlarmEvent/OperatorWindow.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/SplitWidget.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/SystemOption/RealPointer.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tessel::test
{
namespace
{
using AlarmForHelpScreenshotTest = CAlarmForHelpSiteTest;

QRect OnScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

void SaveShot(const QImage& shot, const char* name)
{
    if (qEnvironmentVariableIsSet("TESSEL_SHOT_DIR"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT_DIR") + "/" + name);
    }
}

// Pixels of no grey, as the test pattern is drawn.
bool Saturated(QColor colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()}) -
               std::min({colour.red(), colour.green(), colour.blue()}) >
           80;
}

bool Near(QColor colour, int red, int green, int blue)
{
    return std::abs(colour.red() - red) < 12 && std::abs(colour.green() - green) < 12 &&
           std::abs(colour.blue() - blue) < 12;
}

bool Near(QColor colour, QColor to)
{
    return Near(colour, to.red(), to.green(), to.blue());
}

TEST_F(AlarmForHelpScreenshotTest, AHelpCallRingsInTheFirstOfFourCellsWithTheTerminalInTheCallList)
{
    StartTerminal();
    AddHelpCallRow(1, m_uiCameraID);

    Tessel::AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
    // As the alarm panel opens it: centred on its screen, shown, then at its normal size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.move(screen.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.SetWndNormal();
    dialog.SetPreview(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));

    ASSERT_EQ(dialog.GetCallListModel()->CallItems().size(), 1);
    const QStandardItem* row = dialog.GetCallListModel()->CallItems().front();
    EXPECT_EQ(row->text().toStdString(), m_terminal.strDeviceName);
    ASSERT_NE(dialog.GetSplitWidgets().at(0)->GetAlarmForHelpDlg(), nullptr);
    const QMenu* splitMenu = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnSplitScreen"))->menu();
    ASSERT_NE(splitMenu, nullptr);
    for (const QAction* action : splitMenu->actions())
    {
        EXPECT_EQ(action->isChecked(), action->text() == QStringLiteral("4 Split")) << action->text().toStdString();
    }
    EXPECT_EQ(dialog.size(), QSize(1024, 768));
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Alarm For Help"));

    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("m_pTreeviewCallerList"));
    const auto cellGrey = [](QColor c) { return Near(c, 49, 49, 49); };
    // Read on every look: the layout places the cells once the sizes settle.
    const auto cellOnScreen = [&](int k) { return OnScreen(*dialog.GetSplitWidgets().at(k)); };
    const auto rowOnScreen = [&]
    {
        const QRect rect = list->visualRect(list->model()->index(0, 0, list->model()->index(0, 0)));
        return QRect(list->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    };
    const QImage shot = GrabScreenWhen(
        [&](const QImage& s)
        {
            const QRect free1 = cellOnScreen(1);
            const QRect free3 = cellOnScreen(3);
            const QRect row = rowOnScreen();
            // The free cells are filled in their grey; the call's row shows its icon and name.
            const QRect busy = cellOnScreen(0);
            return free1.width() > 300 && CountPixels(s, busy, Saturated) > 0.1 * busy.width() * busy.height() &&
                   CountPixels(s, free1, cellGrey) > 0.9 * free1.width() * free1.height() &&
                   CountPixels(s, free3, cellGrey) > 0.9 * free3.width() * free3.height() &&
                   CountPixels(s, row, [](QColor c) { return c.lightness() < 100; }) > 20 &&
                   PictureShare(s, row, QStringLiteral(":/Tessel/Images/AlarmForHelp/icon-alarmwait.png"),
                                list->iconSize().isValid() ? list->iconSize() : QSize(16, 16)) > 0.9;
        });
    SaveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "alarm-for-help.png");
    ASSERT_FALSE(shot.isNull());
    // The busy cell shows its window: the terminal camera's test pattern, not the empty cell's grey.
    const QRect busy = cellOnScreen(0);
    EXPECT_LT(CountPixels(shot, busy, cellGrey), 0.5 * busy.width() * busy.height());
    EXPECT_GT(CountPixels(shot, busy, Saturated), 0.1 * busy.width() * busy.height());
    // Centred on the screen.
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - screen.center().y()), 2);

    // A press on a free cell outlines it, and only it, in red.
    QTest::mousePress(dialog.GetSplitWidgets().at(1), Qt::LeftButton);
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // Every edge of the frame, in full red, inside the cell.
    const auto edges = [&]
    {
        const QRect cell = cellOnScreen(1);
        return std::vector<QRect>{
            QRect(cell.left(), cell.top(), cell.width(), 1), QRect(cell.left(), cell.bottom(), cell.width(), 1),
            QRect(cell.left(), cell.top(), 1, cell.height()), QRect(cell.right(), cell.top(), 1, cell.height())};
    };
    const QImage pressed = GrabScreenWhen(
        [&](const QImage& s)
        {
            for (const QRect& edge : edges())
            {
                if (CountPixels(s, edge, red) < 0.9 * std::max(edge.width(), edge.height()))
                {
                    return false;
                }
            }
            return true;
        });
    QTest::mouseRelease(dialog.GetSplitWidgets().at(1), Qt::LeftButton);
    SaveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "alarm-for-help-pressed.png");
    ASSERT_FALSE(pressed.isNull()) << "the pressed cell has its red frame";
    const QRect other = cellOnScreen(3);
    EXPECT_EQ(CountPixels(pressed, QRect(other.topLeft(), QSize(other.width(), 1)), red), 0);

    // Closing with the call ringing asks first; the test answers so.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    OxelGUIToolkitSim::Reset();
}

// The panel's open dialog, put under another window, comes back on top with the next call.
TEST_F(AlarmForHelpScreenshotTest, ANewCallBringsTheOpenDialogBackOverTheMainWindow)
{
    StartTerminal();
    Tessel::CAlarmEvent panel(nullptr);
    QWidget main;
    PaintAsOperatorsWindow(main);
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    panel.OnAlarmForHelp(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    auto* dialog = panel.findChild<Tessel::AlarmForHelpPreviewDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const auto middle = [dialog]
    {
        const QPoint centre = dialog->frameGeometry().center();
        return QRect(centre - QPoint(20, 20), QSize(40, 40));
    };
    const auto isMagenta = [](QColor c) { return Near(c, kOperatorsWindowColour); };
    const auto under = [&](const QImage& s) { return CountPixels(s, middle(), isMagenta) > 1500; };
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& s) { return !under(s); }).isNull()) << "the dialog is shown";

    // The main window over the dialog, as a click on it can leave it. On a busy machine the window manager may
    // still be raising the dialog it has just mapped: the main window is raised again until it stays over it.
    main.raise();
    const QImage covered = GrabScreenWhen(
        [&](const QImage& s)
        {
            if (under(s))
            {
                return true;
            }
            main.raise();
            return false;
        });
    SaveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "alarm-for-help-under.png");
    ASSERT_FALSE(covered.isNull()) << "the main window covers the dialog";

    panel.OnAlarmForHelp(2, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    const QImage back = GrabScreenWhen([&](const QImage& s) { return CountPixels(s, middle(), isMagenta) == 0; });
    SaveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "alarm-for-help-back.png");
    EXPECT_FALSE(back.isNull()) << "the dialog is on top again";
    EXPECT_EQ(panel.findChildren<Tessel::AlarmForHelpPreviewDlg*>().size(), 1);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    dialog->close();
    OxelGUIToolkitSim::Reset();
}

// A call that rings while the operator works in a modal dialog leaves the keyboard there; once the operator has
// brought that dialog back over the call dialog (as a click on the blocked call dialog does), the next call does not
// cover it again.
TEST_F(AlarmForHelpScreenshotTest, ANewCallLeavesTheOperatorsModalDialogOverIt)
{
    StartTerminal();
    QWidget main;
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto* panel = new Tessel::CAlarmEvent(&main);
    QDialog working(&main);
    working.setWindowModality(Qt::ApplicationModal);
    PaintAsOperatorsWindow(working);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    working.setGeometry(QRect(screen.center() - QPoint(200, 120), QSize(400, 240)));
    working.show();
    working.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&working));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }));
    const QRect middle(OnScreen(working).center() - QPoint(20, 20), QSize(40, 40));
    const auto isMagenta = [](QColor c) { return Near(c, kOperatorsWindowColour); };
    const auto seen = [&](const QImage& s) { return CountPixels(s, middle, isMagenta) > 1500; };

    panel->OnAlarmForHelp(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    auto* dialog = panel->findChild<Tessel::AlarmForHelpPreviewDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(QApplication::activeWindow(), &working) << "the operator's dialog keeps the keyboard";

    // The operator clicks the call dialog, which the modal dialog blocks: the modal dialog comes back on top.
    ASSERT_TRUE(RealPointer::AgreeOnThePlace(*dialog));
    RealPointer::MoveThePointer(*dialog, QPoint(dialog->width() - 40, dialog->height() - 80));
    RealPointer::Xdotool(QStringLiteral("click 1"));
    ASSERT_FALSE(GrabScreenWhen(seen).isNull()) << "the operator's dialog is on top";
    panel->OnAlarmForHelp(2, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    // A window shown after the call: once the window manager has put it up, it has done what the call asked.
    QWidget later(nullptr, Qt::Window);
    later.setGeometry(QRect(screen.topLeft(), QSize(40, 40)));
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    const QImage after = GrabScreenWhen(seen);
    SaveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "alarm-for-help-under-modal.png");
    EXPECT_FALSE(after.isNull()) << "the second call leaves the operator's dialog on top";
    EXPECT_EQ(QApplication::activeWindow(), &working);
    later.hide();

    working.hide();
    ASSERT_TRUE(WaitFor([&] { return dialog->isVisible() && dialog->windowModality() == Qt::ApplicationModal; }));
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    dialog->close();
    OxelGUIToolkitSim::Reset();
}

// Four calls ring, each cell showing its camera's video; the fifth finds no free cell and waits in the tree.
TEST_F(AlarmForHelpScreenshotTest, CallsRingInEveryCellAndTheFifthWaitsInTheCallList)
{
    StartTerminal();
    std::vector<unsigned int> cameras{m_uiCameraID};
    for (const char* name : {"Entrance_Lobby NVR", "Reception_Lobby NVR", "Gate_Yard DVR", "Car Park_Yard DVR"})
    {
        const auto camera = CameraNamed(name);
        ASSERT_TRUE(camera) << name;
        cameras.push_back(camera->GetID());
    }

    Tessel::AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.move(screen.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.SetWndNormal();
    // Calls of the terminal, told under the cameras whose video their windows show.
    for (std::size_t i = 0; i < cameras.size(); ++i)
    {
        const unsigned int alarmIndex = static_cast<unsigned int>(i + 1);
        AddHelpCallRow(alarmIndex, cameras[i]);
        dialog.SetPreview(alarmIndex, m_terminal.strDeviceGUID, cameras[i], QStringLiteral("1129"));
    }
    const Tessel::CCallListModel* calls = dialog.GetCallListModel();
    ASSERT_EQ(calls->CallItems().size(), 5);
    for (int k = 0; k < 4; ++k)
    {
        ASSERT_NE(dialog.GetSplitWidgets().at(k)->GetAlarmForHelpDlg(), nullptr) << k;
        EXPECT_FALSE(dialog.GetSplitWidgets().at(k)->Available()) << k;
    }
    EXPECT_EQ(calls->CallItems().at(4)->data(Tessel::CCallListModel::CallStateRole).toInt(),
              Tessel::CCallListModel::CallWaiting);

    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("m_pTreeviewCallerList"));
    const auto cellOnScreen = [&](int k) { return OnScreen(*dialog.GetSplitWidgets().at(k)); };
    const auto rowOnScreen = [&](int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0, list->model()->index(0, 0)));
        return QRect(list->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    };
    // Each row shows its own state's picture: a ringing call's or a waiting call's, never the other.
    const QSize iconSize = list->iconSize().isValid() ? list->iconSize() : QSize(16, 16);
    const auto shows = [&](const QImage& s, int row, const char* picture)
    { return PictureShare(s, rowOnScreen(row), QString::fromLatin1(picture), iconSize); };
    const char* const ringingIcon = ":/Tessel/Images/AlarmForHelp/icon-alarmwait.png";
    const char* const waitingIcon = ":/Tessel/Images/AlarmForHelp/alarmwait.png";
    const QImage shot = GrabScreenWhen(
        [&](const QImage& s)
        {
            for (int k = 0; k < 4; ++k)
            {
                const QRect cell = cellOnScreen(k);
                if (cell.width() < 300 || CountPixels(s, cell, Saturated) < 0.1 * cell.width() * cell.height())
                {
                    return false;
                }
            }
            for (int row = 0; row < 4; ++row)
            {
                if (shows(s, row, ringingIcon) <= 0.9 || shows(s, row, waitingIcon) >= 0.5)
                {
                    return false;
                }
            }
            return shows(s, 4, waitingIcon) > 0.9 && shows(s, 4, ringingIcon) < 0.5 &&
                   CountPixels(s, rowOnScreen(4), [](QColor c) { return c.lightness() < 100; }) > 20;
        });
    SaveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "alarm-for-help-waiting.png");
    ASSERT_FALSE(shot.isNull()) << "four cells with video, four ringing rows and a waiting one";
    // The waiting call stands in the list below the ringing ones, inside the tree.
    EXPECT_TRUE(OnScreen(*list->viewport()).contains(rowOnScreen(4)));
    EXPECT_GT(rowOnScreen(4).top(), rowOnScreen(3).top());

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace tessel::test
