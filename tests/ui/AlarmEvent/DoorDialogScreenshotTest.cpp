// The door dialog in a real window on an X server: two door requests arrive through the alarm panel; the dialog
// shows the first with its door picture, names, page "1/2" and the green countdown; a request that ran out reads
// "Timeout" in red. Run under xvfb-run on the xcb platform; TESSEL_SHOT names a folder for the pictures.

#include "tests/ui/AlarmEvent/DoorRequestWorld.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <Zebo/Sim.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <ctime>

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
} // namespace
} // namespace tessel::test
