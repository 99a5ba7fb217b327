// The door dialog in a real window on an X server: two door requests arrive through the alarm panel; the dialog
// shows the first with its door picture, names, page "1/2" and the green countdown; a request that ran out reads
// "Timeout" in red. Under a window manager, a request that comes while the operator works in a modal dialog shows
// over it and takes a real click, and stays over a tool window opened after it. Run under xvfb-run on the xcb platform;
// TESSEL_SHOT names a folder for the pictures.

#include "tests/ui/AlarmEvent/DoorRequestWorld.h"
#include "tests/ui/AlarmEvent/OperatorWindow.h"
#include "tests/ui/AlarmEvent/PopupGuardWait.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"
#include "tests/ui/SystemOption/RealPointer.h"

#include <Zebo/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace tessel::test
{
namespace
{
using DoorDialogScreenshotTest = CDoorRequestWorld;

void Save(const QImage& shot, const char* name)
{
    const QString folder = qEnvironmentVariable("TESSEL_SHOT");
    if (!folder.isEmpty())
    {
        shot.save(folder + QStringLiteral("/") + QString::fromLatin1(name));
    }
}

bool Green(QColor colour)
{
    return colour.green() > 130 && colour.red() < 90 && colour.blue() < 90;
}

bool Red(QColor colour)
{
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

bool Brown(QColor colour)
{
    return colour.red() > 90 && colour.red() < 160 && colour.green() > 50 && colour.green() < 110 && colour.blue() < 70;
}

TEST_F(DoorDialogScreenshotTest, TwoRequestsShowTheFirstCountingDownAndATimedOutOneInRed)
{
    ZeboSim::SetMultiAuthTimeout(kHost, 1, 45);
    ZeboSim::SetMultiAuthTimeout(kHost, 2, 45);
    Tessel::CAlarmEvent panel(nullptr);
    auto* dialog = panel.findChild<Tessel::CMultiAuthRemoteController*>();
    ASSERT_NE(dialog, nullptr);
    dialog->move(300, 200);
    panel.OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    panel.OnShowMultiAuthRemoteController(kHost, kDoor2, std::time(nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* page = dialog->findChild<QLabel*>(QStringLiteral("m_pLabelPage"));
    auto* status = dialog->findChild<QLabel*>(QStringLiteral("m_pLabelExpireTime"));
    ASSERT_TRUE(WaitFor([&] { return page->text() == QStringLiteral("1/2"); }));
    EXPECT_EQ(dialog->size(), QSize(420, 240));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Please process this request in ")));

    const QRect statusRect = OnScreen(status);
    const QRect iconRect = OnScreen(dialog->findChild<QLabel*>(QStringLiteral("m_pLabelIcon")));
    QImage shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, statusRect, Green) > 30; });
    ASSERT_FALSE(shot.isNull()) << "the green countdown is painted";
    Save(shot, "door-dialog-pending.png");
    EXPECT_GT(CountPixels(shot, iconRect, Brown), 200) << "the door picture";
    EXPECT_EQ(CountPixels(shot, statusRect, Red), 0);
    const QRect confirm = OnScreen(dialog->GetConfirmBtn());
    EXPECT_GT(confirm.width(), 40);
    EXPECT_TRUE(QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size()).contains(confirm));

    // The first request runs out in the next tick.
    Events()->FindMultiAuthEvent(kHost, kDoor1)->SetInterval(1);
    ASSERT_TRUE(WaitFor([&] { return status->text() == QStringLiteral("Timeout"); }));
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, statusRect, Red) > 20; });
    ASSERT_FALSE(shot.isNull()) << "the red time-out is painted";
    Save(shot, "door-dialog-timeout.png");
    EXPECT_EQ(page->text(), QStringLiteral("1/2"));
    EXPECT_FALSE(dialog->GetConfirmBtn()->isEnabled());
}
// The panel in a main window, and a modal dialog of the operator's over the middle of the screen, where the door
// dialog would show: the request comes while the operator works in it. The door dialog is painted over it and a
// click of the real pointer on "Ignore" decides the request; once the operator's dialog ends the door dialog stays.
TEST_F(DoorDialogScreenshotTest, ARequestDuringAModalDialogShowsOverItAndTakesTheClick)
{
    ZeboSim::SetMultiAuthTimeout(kHost, 1, 45);
    ZeboSim::SetMultiAuthTimeout(kHost, 2, 45);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto* panel = new Tessel::CAlarmEvent(&main);
    auto* dialog = panel->findChild<Tessel::CMultiAuthRemoteController*>();
    ASSERT_NE(dialog, nullptr);

    QDialog working(&main);
    working.setWindowModality(Qt::ApplicationModal);
    PaintAsOperatorsWindow(working);
    working.setGeometry(QRect(QPoint(0, 0), screen.size() * 3 / 4)
                            .translated(screen.center() - QPoint(screen.width() * 3 / 8, screen.height() * 3 / 8)));
    working.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&working));
    const std::function<bool(QColor)> isMagenta = NearColour(kOperatorsWindowColour, 20);
    ASSERT_FALSE(
        GrabScreenWhen([&](const QImage& s) { return CountPixels(s, OnScreen(&working), isMagenta) > 1000; }).isNull());

    working.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }));
    panel->OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ASSERT_TRUE(RealPointer::AgreeOnThePlace(*dialog));
    // Once the window manager has done with the new window, and the request takes input.
    ASSERT_TRUE(WaitForTheGuard(*dialog));
    EXPECT_EQ(QApplication::activeWindow(), &working) << "the operator's dialog keeps the keyboard";
    auto* status = dialog->findChild<QLabel*>(QStringLiteral("m_pLabelExpireTime"));
    ASSERT_TRUE(WaitFor([&] { return status->text().startsWith(QStringLiteral("Please process this request in ")); }));
    const QRect statusRect = OnScreen(status);
    const QImage over = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, statusRect, Green) > 30; });
    Save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "door-dialog-over-modal.png");
    ASSERT_FALSE(over.isNull()) << "the countdown is painted over the operator's dialog";
    EXPECT_TRUE(OnScreen(&working).contains(OnScreen(dialog))) << "in the middle, where the operator works";

    QPushButton* ignore = dialog->GetCancelBtn();
    // The operator's click, meant for the request: given once the request takes input.
    ASSERT_TRUE(WaitForTheGuard(*ignore));
    RealPointer::MoveThePointer(*ignore, ignore->rect().center());
    RealPointer::Xdotool(QStringLiteral("click 1"));
    Tamber::CScopedRefptr<Tessel::CMultiAuthEvent> request = Events()->FindMultiAuthEvent(kHost, kDoor1);
    ASSERT_TRUE(request);
    EXPECT_TRUE(WaitFor([&] { return request->GetEventProcessResult() == Tessel::EVENT_IGNORED; }))
        << "the click reaches the door dialog";
    EXPECT_TRUE(WaitFor([&] { return status->text() == QStringLiteral("Ignored"); }));

    // Another request waits as the operator opens a second dialog over the first: the door dialog is over that
    // one too, and the keyboard stays with it.
    panel->OnShowMultiAuthRemoteController(kHost, kDoor2, std::time(nullptr));
    ASSERT_TRUE(WaitFor([&] { return status->text().startsWith(QStringLiteral("Please process this request in ")); }));
    QDialog second(&working);
    second.setWindowModality(Qt::ApplicationModal);
    second.setAutoFillBackground(true);
    QPalette blue = second.palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 200));
    second.setPalette(blue);
    second.setGeometry(working.geometry());
    second.show();
    second.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return dialog->isVisible() && dialog->parentWidget() == &second; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ASSERT_TRUE(RealPointer::AgreeOnThePlace(*dialog));
    const std::function<bool(QColor)> isBlue = NearColour(QColor(0, 0, 200), 20);
    const QRect secondRect = OnScreen(&second);
    const QRect statusOver = OnScreen(status);
    const QImage overSecond = GrabScreenWhen(
        [&](const QImage& image)
        { return CountPixels(image, secondRect, isBlue) > 1000 && CountPixels(image, statusOver, Green) > 30; });
    Save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "door-dialog-over-second-modal.png");
    EXPECT_FALSE(overSecond.isNull()) << "the countdown is painted over the second dialog";
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &second; }))
        << "the second dialog keeps the keyboard";
    second.hide();

    working.hide();
    EXPECT_TRUE(WaitFor([&] { return dialog->isVisible() && dialog->parentWidget() == panel; }))
        << "the door dialog stays, with its own parent";
}

// A tool window of the client that is no modal dialog (as the alarm log search), opened over the middle of the
// screen while a request waits, and raised with the keyboard: the door dialog stays painted over it, and the real
// pointer's click on "Ignore" decides the request instead of falling into the tool window.
TEST_F(DoorDialogScreenshotTest, ARequestStaysOverAToolWindowOpenedAfterIt)
{
    ZeboSim::SetMultiAuthTimeout(kHost, 1, 45);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto* panel = new Tessel::CAlarmEvent(&main);
    auto* dialog = panel->findChild<Tessel::CMultiAuthRemoteController*>();
    ASSERT_NE(dialog, nullptr);
    panel->OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* status = dialog->findChild<QLabel*>(QStringLiteral("m_pLabelExpireTime"));
    ASSERT_TRUE(WaitFor([&] { return status->text().startsWith(QStringLiteral("Please process this request in ")); }));

    QWidget tool(&main, Qt::Window);
    PaintAsOperatorsWindow(tool);
    int toolClicks = 0;
    auto* underneath = new QPushButton(&tool);
    QObject::connect(underneath, &QPushButton::clicked, [&toolClicks] { ++toolClicks; });
    tool.setGeometry(QRect(QPoint(0, 0), screen.size() * 3 / 4)
                         .translated(screen.center() - QPoint(screen.width() * 3 / 8, screen.height() * 3 / 8)));
    underneath->setGeometry(tool.rect());
    underneath->setPalette(tool.palette());
    underneath->setFlat(true);
    tool.show();
    tool.raise();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &tool; }));
    ASSERT_TRUE(RealPointer::AgreeOnThePlace(*dialog));
    ASSERT_TRUE(OnScreen(&tool).contains(OnScreen(dialog))) << "the tool window covers the door dialog's place";

    const std::function<bool(QColor)> isMagenta = NearColour(kOperatorsWindowColour, 20);
    const QRect toolRect = OnScreen(&tool);
    const QRect statusRect = OnScreen(status);
    const QImage over = GrabScreenWhen(
        [&](const QImage& image)
        { return CountPixels(image, toolRect, isMagenta) > 1000 && CountPixels(image, statusRect, Green) > 30; });
    Save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "door-dialog-over-tool-window.png");
    ASSERT_FALSE(over.isNull()) << "the countdown is painted over the tool window";

    QPushButton* ignore = dialog->GetCancelBtn();
    ASSERT_TRUE(WaitForTheGuard(*ignore));
    RealPointer::MoveThePointer(*ignore, ignore->rect().center());
    RealPointer::Xdotool(QStringLiteral("click 1"));
    Tamber::CScopedRefptr<Tessel::CMultiAuthEvent> request = Events()->FindMultiAuthEvent(kHost, kDoor1);
    ASSERT_TRUE(request);
    EXPECT_TRUE(WaitFor([&] { return request->GetEventProcessResult() == Tessel::EVENT_IGNORED; }))
        << "the click reaches the door dialog";
    EXPECT_EQ(toolClicks, 0) << "and not the tool window under it";
    tool.hide();
}
} // namespace
} // namespace tessel::test
