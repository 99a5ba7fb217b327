// The "PTZ" dialog on an X server over a simulated PTZ dome, enabled as an event page opens it: the title bar,
// the direction pad with its icons, the speed slider, the strip of auxiliary buttons and the preset page all
// painted inside 215 x 390 pixels, and the light button switched on. With TESSEL_SCREENSHOT_PREFIX set, the
// screen is saved as <prefix>ptzdialog.png.

#include "playwindow/ui/PTZ/PTZControlDialog.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel::test
{
namespace
{
using PTZDialogOnScreen = CPTZWorldTest;

// Pixels that stand out from the panel's dark background.
bool Drawn(QColor colour)
{
    return colour.lightness() > 90;
}

TEST_F(PTZDialogOnScreen, TheDialogShowsTheWholePanelOverAPTZDome)
{
    m_pPlayWindow->hide();
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlDialog dialog(nullptr);
    CPTZControlWnd* panel = dialog.m_pPtzControlWnd;
    panel->SetCamera(&camera, std::string());
    panel->SetEnableControl(true);
    dialog.move(200, 150);
    dialog.show();
    panel->findChild<QPushButton*>(QStringLiteral("m_pBtnLight"))->click();

    const QRect place(dialog.mapToGlobal(QPoint(0, 0)), dialog.size());
    const QImage shot = GrabScreenWhen(
        [&](const QImage& screen)
        { return dialog.isVisible() && CountPixels(screen, place, Drawn) > place.width() * place.height() / 50; });
    if (const char* prefix = std::getenv("TESSEL_SCREENSHOT_PREFIX"))
    {
        shot.save(QString::fromLocal8Bit(prefix) + QStringLiteral("ptzdialog.png"));
    }
    ASSERT_FALSE(shot.isNull()) << "the dialog was not painted";
    EXPECT_EQ(place.size(), QSize(215, 390));
    // Every part of the panel is inside the dialog and painted.
    for (const char* name : {"m_pBtnUp", "m_pBtnMiddle", "m_pBtnDown", "m_pBtnFocusDistanceAdd", "m_pSliderSpeed",
                             "m_pBtn3D", "m_pBtnLight", "m_pTabWidget"})
    {
        SCOPED_TRACE(name);
        QWidget* part = panel->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->isVisible());
        const QRect onScreen = OnScreen(part);
        EXPECT_TRUE(place.contains(onScreen)) << "inside the dialog";
        EXPECT_GT(CountPixels(shot, onScreen, Drawn), 0) << "painted";
    }
    const auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Preset");
    EXPECT_EQ(tabs->tabText(1), "Pattern");
    EXPECT_EQ(tabs->tabText(2), "Patrol");
    EXPECT_TRUE(DomeState().IsLight());

    panel->findChild<QPushButton*>(QStringLiteral("m_pBtnLight"))->click();
    dialog.GetCloseBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(panel));
}
} // namespace
} // namespace tessel::test
