// The "PTZ" dialog on an X server over a simulated PTZ dome with named presets and a patrol route, enabled as an
// event page opens it: the title bar, the direction pad, the lens grid, the speed slider, the strip of auxiliary
// buttons and each of the three pages painted inside 215 x 390 pixels, and the light button switched on. With
// TESSEL_SCREENSHOT_PREFIX set, the screen is saved as <prefix>ptzdialog.png, then once per page as
// <prefix>ptzdialog-<page>.png.

#include "playwindow/ui/PTZ/PTZControlDialog.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <DaxoSDK/DaxoPTZ.h>
#include <Pendra/PTZCtrlStream.h>
#include <Pendra/PTZSim.h>

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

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

void SaveShot(const QImage& shot, const char* name)
{
    if (const char* prefix = std::getenv("TESSEL_SCREENSHOT_PREFIX"))
    {
        shot.save(QString::fromLocal8Bit(prefix) + QString::fromLatin1(name));
    }
}

// The dome names its first presets and keeps route 1 over three of them, as a site in use does.
void FillDome(ICamera& camera, int login)
{
    std::vector<tagDAXO_PRESET_NAME> records(4);
    const char* names[] = {"Gate", "Yard", "Loading dock", "Car park north"};
    for (std::size_t index = 0; index < records.size(); ++index)
    {
        records[index].wPresetNum = static_cast<unsigned short>(index + 1);
        std::strncpy(records[index].byName, names[index], sizeof(records[index].byName) - 1);
    }
    Pendra::CPTZCtrlStream stream;
    stream.SetStream(&camera);
    ASSERT_TRUE(stream.SetPresetName(records.data(), static_cast<unsigned int>(records.size())));
    stream.SetStream(nullptr);
    for (int point = 1; point <= 3; ++point)
    {
        PendraSim::SetRoutePoint(login, 1, 1, point, static_cast<unsigned short>(point), 5, 10, false);
    }
}

// Pixels of `rect` that differ between two shots of the screen.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& rect)
{
    int changed = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        for (int x = rect.left(); x <= rect.right(); ++x)
        {
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        }
    }
    return changed;
}

// Every named part of the panel is shown, inside the dialog, and painted.
void ExpectInside(const CPTZControlWnd& panel, const QImage& shot, const QRect& place,
                  const std::vector<const char*>& names)
{
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        QWidget* part = panel.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->isVisible());
        const QRect onScreen = OnScreen(part);
        EXPECT_TRUE(place.adjusted(1, 1, -1, -1).contains(onScreen)) << "inside the dialog's border";
        EXPECT_GT(CountPixels(shot, onScreen, Drawn), 0) << "painted";
    }
}

TEST_F(PTZDialogOnScreen, TheDialogShowsTheWholePanelOverAPTZDome)
{
    m_pPlayWindow->hide();
    CPTZCamera& camera = PTZCamera(11, 1, true);
    FillDome(camera, m_iDomeLogin);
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
    SaveShot(shot, "ptzdialog.png");
    ASSERT_FALSE(shot.isNull()) << "the dialog was not painted";
    EXPECT_EQ(place.size(), QSize(215, 390));
    ExpectInside(*panel, shot, place,
                 {"m_pBtnLeftUp", "m_pBtnUp", "m_pBtnMiddle", "m_pBtnDown", "m_pBtnRightDown", "m_pBtnFocusDistanceAdd",
                  "m_pBtnFocusDistanceSub", "m_pBtnFocusPointAdd", "m_pBtnFocusPointSub", "m_pBtnApertureAdd",
                  "m_pBtnApertureSub", "m_pSliderSpeed", "m_pBtn3D", "m_pBtnLight", "m_pTabWidget"});
    EXPECT_LE(panel->minimumSizeHint().width(), panel->width()) << "the panel's rows fit without squeezing";
    for (const char* name :
         {"m_pBtnRightUp", "m_pBtnRightDown", "m_pBtnFocusDistanceSub", "m_pBtnFocusPointSub", "m_pBtnApertureSub"})
    {
        const QWidget* button = panel->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name << " is seen whole";
    }
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Preset");
    EXPECT_EQ(tabs->tabText(1), "Pattern");
    EXPECT_EQ(tabs->tabText(2), "Patrol");
    EXPECT_TRUE(DomeState().IsLight());
    const auto* presets = panel->findChild<QTableWidget*>(QStringLiteral("m_pTreeViewPreset"));
    ASSERT_NE(presets, nullptr);
    ASSERT_GT(presets->rowCount(), 3);
    EXPECT_EQ(presets->item(3, 1)->text(), "Car park north");

    // Each page with its bar, as the operator switches to it.
    struct Page
    {
        int index;
        const char* shotName;
        std::vector<const char*> parts;
    };
    const std::vector<Page> pages = {
        {0, "ptzdialog-preset.png", {"m_pBtnPresetRun", "m_pBtnPresetEdit", "m_pBtnPresetRemove", "m_pTreeViewPreset"}},
        {1,
         "ptzdialog-pattern.png",
         {"combPatternID", "m_pBtnPatternRun", "m_pBtnPatternStop", "m_pBtnPatternStart", "m_pBtnPatternEnd"}},
        {2,
         "ptzdialog-patrol.png",
         {"m_pComboPatrol", "m_pBtnPatrolRun", "m_pBtnPatrolStop", "m_pBtnPatrolEdit", "m_pTreeViewPatrol"}},
    };
    QImage before = shot;
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.shotName);
        const bool switches = tabs->currentIndex() != page.index;
        tabs->setCurrentIndex(page.index);
        QWidget* last = panel->findChild<QWidget*>(QString::fromLatin1(page.parts.back()));
        ASSERT_NE(last, nullptr);
        // A page switched to is seen once the tab area shows something else than before.
        const QImage pageShot = GrabScreenWhen(
            [&](const QImage& screen)
            {
                return last->isVisible() && CountPixels(screen, OnScreen(last), Drawn) > 0 &&
                       (!switches || ChangedPixels(before, screen, OnScreen(tabs)) > 100);
            });
        SaveShot(pageShot, page.shotName);
        ASSERT_FALSE(pageShot.isNull()) << "the page was not painted";
        ExpectInside(*panel, pageShot, place, page.parts);
        before = pageShot;
    }
    const auto* patrol = panel->findChild<QTableWidget*>(QStringLiteral("m_pTreeViewPatrol"));
    ASSERT_NE(patrol, nullptr);
    EXPECT_GE(patrol->rowCount(), 3) << "the route's three points";

    panel->findChild<QPushButton*>(QStringLiteral("m_pBtnLight"))->click();
    dialog.GetCloseBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(panel));
}
} // namespace
} // namespace tessel::test
