// The built client on a fresh folder, driven with the real pointer and keyboard under a window manager: a new
// administrator registers, the control panel shows its two sections of tiles (the operation tiles on two pages), a
// tile marks itself under the pointer and opens its module, and on the second page the edit-function dialog takes a
// module off the panel.

#include "tests/support/RealClient.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::PictureMatch;
using tessel::test::PicturePlace;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::ColourBox;
using tessel::test::real::FindWindow;
using tessel::test::real::PageButtons;
using tessel::test::real::ShowControlPanel;
using tessel::test::real::WaitForNoWindow;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

const QColor kTileName(114, 147, 164);
// The hover picture's fill (BackgroundHover.png) and the middle of the alarm event icon's orange bell
// (AlarmEvent.png), as the icon table makes them.
const QColor kHoverPicture(90, 127, 153);
const QColor kAlarmIcon(226, 153, 25);
const QColor kOkButton(200, 16, 46);
const QColor kCurrentTabLine(0, 120, 215);
const QColor kOtherPageButton(201, 214, 221);

class ControlPanelClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override { MakeFolder("/tmp/tessel_controlpanel_XXXXXX"); }
};

// Name-coloured pixels of the tiles' names in a band of the window (window coordinates).
int NamePixels(const QImage& shot, const QRect& window, const QRect& band)
{
    return CountPixels(shot, band.translated(window.topLeft()), NearColour(kTileName, 10));
}

TEST_F(ControlPanelClientScreenshotTest, ANewAdministratorSeesTheTilesOpensAModuleAndTakesOneOffThePanel)
{
    ASSERT_TRUE(StartAndRegister(QStringLiteral("Admin#2024x")));
    const QPoint origin = m_window.topLeft();
    // The control panel is the first tab; the resource tab in front of it at a first start.
    const auto panelShown = [&](const QImage& shot)
    { return NamePixels(shot, m_window, QRect(0, 190, 1024, 50)) > 100; };
    // Clicks the control panel's tab until its tiles show, the pointer then off the window; a fresh screen after.
    const auto showPanel = [&]
    {
        const QImage shown = ShowControlPanel(origin, QRect(0, 190, 1024, 50), 100);
        return shown.isNull() ? shown : GrabScreenWhen(panelShown);
    };
    QImage shot = showPanel();
    ASSERT_FALSE(shot.isNull());
    Shoot("controlpanel-client-1-panel");

    // Two section titles in dark text, six operation tiles on the first page (the module plug-in's recorder log,
    // recorder log file and face comparison, then its target capture, heat map and camera import; its disk
    // management, the alarm event, the mixed-target alarm and three picture searches on the second page; the human
    // body search, the device vehicle search, the face check-in, the two people counting tiles and the face
    // comparison on the third; the frequent-person, road traffic, face capture and queue pages and the edit
    // function on the fourth), then two rows of three maintenance tiles.
    const auto dark = [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(CountPixels(shot, QRect(30, 115, 270, 25).translated(origin), dark), 100);
    EXPECT_GT(CountPixels(shot, QRect(30, 430, 270, 25).translated(origin), dark), 100);
    const int columns[] = {0, 330, 620, 1024};
    const auto tilesIn = [&](int top, int height)
    {
        int tiles = 0;
        for (int column = 0; column < 3; ++column)
        {
            const QRect band(columns[column], top, columns[column + 1] - columns[column], height);
            tiles += NamePixels(shot, m_window, band) > 40 ? 1 : 0;
        }
        return tiles;
    };
    EXPECT_EQ(tilesIn(190, 50), 3);
    EXPECT_EQ(tilesIn(290, 50), 3);
    EXPECT_EQ(tilesIn(495, 45), 3);
    EXPECT_EQ(tilesIn(590, 55), 3);
    // Under the operation tiles a row of four page buttons, the first one current (dark), the others light.
    const QRect pageRow = QRect(330, 352, 364, 45).translated(origin);
    EXPECT_EQ(ColourBox(shot, pageRow, kTileName).size(), QSize(24, 24));
    const std::vector<QRect> pages = PageButtons(shot, pageRow, kTileName, kOtherPageButton);
    ASSERT_EQ(pages.size(), 4u);
    for (const QRect& page : pages)
    {
        EXPECT_EQ(page.size(), QSize(24, 24));
    }
    EXPECT_EQ(ColourBox(shot, pageRow, kTileName), pages.front());
    const QRect otherPage = pages[1];
    const QRect lastPage = pages.back();

    // Under the pointer the third maintenance tile shows its hover picture.
    const QRect recordTile = QRect(columns[2], 495, 330, 100).translated(origin);
    const QPoint recordName = ColourBox(shot, recordTile, kTileName).center();
    ASSERT_FALSE(recordName.isNull());
    Xdotool({"mousemove", QString::number(recordName.x()), QString::number(recordName.y())});
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, recordTile, NearColour(kHoverPicture, 8)) > 2000; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, recordTile, NearColour(Qt::white, 40)), 100);
    Shoot("controlpanel-client-2-hover");

    // A click opens the module in front: the panel's tiles leave the screen.
    Xdotool({"click", "1"});
    shot = GrabScreenWhen([&](const QImage& image) { return !panelShown(image); });
    ASSERT_FALSE(shot.isNull());
    // The current tab is underlined: the new one beside the control panel's.
    const auto underlined = [&](int left, int right) {
        return CountPixels(shot, QRect(left, 55, right - left, 20).translated(origin), NearColour(kCurrentTabLine, 10));
    };
    EXPECT_LT(underlined(0, 130), 10);
    EXPECT_GT(underlined(160, 320), 50);
    Shoot("controlpanel-client-3-module");

    // Back on the control panel no tile is marked any more.
    shot = showPanel();
    ASSERT_FALSE(shot.isNull());
    EXPECT_LT(CountPixels(shot, recordTile, NearColour(kHoverPicture, 8)), 200);
    EXPECT_GT(underlined(0, 130), 50);

    // The second page button brings a row of three with the alarm event in the middle and a row of three under it
    // ending with the edit function.
    const QRect alarmTile = QRect(columns[1], 190, columns[2] - columns[1], 60).translated(origin);
    ASSERT_FALSE(otherPage.isNull());
    ClickAt(otherPage.center());
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, alarmTile, NearColour(kAlarmIcon, 12)) > 100; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(tilesIn(190, 50), 3);
    EXPECT_EQ(tilesIn(290, 50), 3);
    EXPECT_EQ(ColourBox(shot, pageRow, kTileName), otherPage);
    Shoot("controlpanel-client-4-secondpage");

    // The last page: the frequent-person, road traffic, face capture and queue pages, then the edit function, three
    // to a row.
    constexpr int kLastPageTiles = 5;
    ClickAt(lastPage.center());
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image) { return ColourBox(image, pageRow, kTileName) == lastPage; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(tilesIn(190, 50), std::min(kLastPageTiles, 3));
    EXPECT_EQ(tilesIn(290, 50), std::max(kLastPageTiles - 3, 0));

    // The edit function's tile opens its dialog; unticking the alarm module and confirming takes its tile off.
    const int editColumn = (kLastPageTiles - 1) % 3;
    const int editTop = (kLastPageTiles - 1) / 3 == 0 ? 190 : 290;
    const QPoint editName =
        ColourBox(shot, QRect(columns[editColumn], editTop, columns[editColumn + 1] - columns[editColumn], 50)
                            .translated(origin),
                  kTileName)
            .center();
    ClickAt(editName);
    const std::optional<QRect> dialog = WaitForWindow(QStringLiteral("Edit Function"));
    ASSERT_TRUE(dialog.has_value());
    // The alarm host and the realtime alarm have pictures of their own: the row is found by the alarm event's.
    QRect alarmIcon;
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            const PictureMatch match = PicturePlace(
                image, QRect(dialog->left(), dialog->top() + 40, dialog->width() / 3, dialog->height() / 2),
                QStringLiteral(TESSEL_ALARM_EVENT_ENTRY_PICTURE), QSize(32, 32));
            alarmIcon = match.place;
            return match.share > 0.9;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("controlpanel-client-5-editfunction");
    ClickAt(QPoint(alarmIcon.left() - 15, alarmIcon.center().y()));
    const QRect ok = ColourBox(shot, QRect(dialog->left(), dialog->bottom() - 80, dialog->width(), 80), kOkButton);
    ASSERT_GT(ok.width(), 20);
    ClickAt(ok.center());
    EXPECT_TRUE(WaitForNoWindow(QStringLiteral("Edit Function")));
    // The second page closes up: the disk management, the mixed-target alarm and the face search, then the other
    // three picture searches.
    ClickAt(otherPage.center());
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return ColourBox(image, pageRow, kTileName) == otherPage &&
                   CountPixels(image, alarmTile, NearColour(kAlarmIcon, 12)) < 20;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("controlpanel-client-6-alarmoff");
    EXPECT_EQ(tilesIn(190, 50), 3);
    EXPECT_EQ(tilesIn(290, 50), 3);
}
} // namespace
