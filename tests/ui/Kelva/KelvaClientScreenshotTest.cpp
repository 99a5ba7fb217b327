// The built client on a fresh folder with the demo site, driven with the real pointer under a window manager: a new
// administrator opens "Import Camera" from the control panel and sees the Lobby NVR's four channels, switches to
// the thumbnails (two cameras a page, each a test pattern of the simulated recorder) and turns the page, then opens
// "Disk Management" and sees a disk's used and free space drawn as a pie in the proportion of its numbers.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>

#include <gtest/gtest.h>

#include <optional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::ColourBox;
using tessel::test::real::NoticeWindows;
using tessel::test::real::OpenShownTile;
using tessel::test::real::SearchWindows;
using tessel::test::real::ShowControlPanel;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

const QColor kTileName(114, 147, 164);
const QColor kSelectedRow(48, 140, 198);
const QColor kOtherPageButton(201, 214, 221);
const QColor kUsed(0, 0, 255);
const QColor kFree(255, 0, 255);
const QColor kPatternRed(255, 0, 0);
const QColor kPatternBlue(0, 0, 255);
// A notice's title bar and text, and its frame.
const QColor kNoticeTitle(0x2f, 0x33, 0x38);
const QColor kNoticeFrame(0x5a, 0x5f, 0x66);

class KelvaClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The demo site without its periodic alarms and calls: their notices rise where a refusal's does, and the
        // calls' windows cover the dialogs.
        MakeFolderWithout("/tmp/tessel_kelva_XXXXXX",
                          {R"(<Alarm [^>]*/>)", R"(<HelpCall [^>]*/>)", R"(<FrequentPersonAlarm [^>]*/>)"});
    }
};

// The window shows, by a search that ran through (a notice closing while xdotool walks the window tree ends a
// search with no answer; SearchWindows asks again).
bool IsOpen(const QString& title)
{
    return !SearchWindows(title).value(0).isEmpty();
}

// The window is gone, by a search that ran through.
bool IsGone(const QString& title)
{
    return SearchWindows(title).value(0).isEmpty();
}

// A notice shows, by the dialog that raised it or at the lower right of the screen, painted on the screen.
bool AnyNotice(const QImage& shot)
{
    for (const QRect& notice : NoticeWindows())
    {
        if (CountPixels(shot, notice, NearColour(kNoticeTitle, 3)) > 0)
        {
            return true;
        }
    }
    return false;
}

// The lines of text of the one notice shown (the case waits for the earlier ones to close), 0 when none shows.
int NoticeLines(const QImage& shot)
{
    const std::vector<QRect> notices = NoticeWindows();
    if (notices.size() != 1)
    {
        return 0;
    }
    const QRect notice = notices.front();
    // A column through the notice left of its close button; the frame's lowest row holds its colour.
    const int x = notice.right() - 80;
    const int bottom = notice.bottom();
    if (!NearColour(kNoticeFrame, 3)(shot.pixelColor(x, bottom)))
    {
        return 0;
    }
    // The title bar's lowest row: a stretch of its colour no glyph of the text holds.
    const auto titleRow = [&](int y)
    { return CountPixels(shot, QRect(x - 30, y, 31, 1), NearColour(kNoticeTitle, 3)) == 31; };
    int title = bottom - 1;
    while (title > notice.top() && !titleRow(title))
    {
        --title;
    }
    if (title <= notice.top())
    {
        return 0;
    }
    const QRect body(notice.left() + 1, title + 1, notice.width() - 2, bottom - title - 1);
    int lines = 0;
    bool inLine = false;
    for (int y = body.top(); y <= body.bottom(); ++y)
    {
        const bool text = CountPixels(shot, QRect(body.left(), y, body.width(), 1),
                                      [](QColor c) { return c.red() < 130 && c.green() < 130 && c.blue() < 130; }) > 0;
        lines += text && !inLine ? 1 : 0;
        inLine = text;
    }
    return lines;
}

// Dark text pixels of a band (a row of the list, a name under a thumbnail).
int TextPixels(const QImage& shot, const QRect& band)
{
    return CountPixels(shot, band, [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; });
}

// The used share of the pie left of the legend.
double UsedShare(const QImage& shot, const QRect& pie)
{
    const int used = CountPixels(shot, pie, NearColour(kUsed, 20));
    const int free = CountPixels(shot, pie, NearColour(kFree, 20));
    return used + free == 0 ? -1.0 : static_cast<double>(used) / (used + free);
}

TEST_F(KelvaClientScreenshotTest, TheLobbyNvrsChannelsShowAsRowsAndThumbnailsAndItsDisksAsAPie)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();
    // The control panel's tab, clicked until the operation tiles show.
    // "Import Camera" ends the first page of operation tiles; "Disk Management" opens the second.
    const QRect importTile = QRect(620, 290, 404, 30).translated(origin);
    const QRect diskTile = QRect(0, 190, 330, 30).translated(origin);
    const QRect pageRow = QRect(330, 352, 364, 45).translated(origin);
    const auto panelShown = [&](const QImage& shot)
    { return CountPixels(shot, importTile, NearColour(kTileName, 10)) > 40; };
    QImage shot = ShowControlPanel(origin, QRect(620, 290, 404, 30));
    ASSERT_FALSE(shot.isNull());
    shot = GrabScreenWhen(panelShown);
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-client-1-panel");

    // "Import Camera": the four demo channels as rows, the first one selected.
    ClickAt(ColourBox(shot, importTile, kTileName).center());
    const std::optional<QRect> import = WaitForWindow(QStringLiteral("Camera Import"));
    ASSERT_TRUE(import.has_value());
    const QPoint dialog = import->topLeft();
    const auto row = [&](int index) { return QRect(10, 102 + 21 * index, 780, 19).translated(dialog); };
    shot = GrabScreenWhen([&](const QImage& image) { return TextPixels(image, row(3)) > 80; });
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-client-2-channels");
    EXPECT_GT(CountPixels(shot, row(0), NearColour(kSelectedRow, 30)), 5000);
    for (int index = 1; index < 4; ++index)
    {
        EXPECT_GT(TextPixels(shot, row(index)), 80) << index;
    }
    EXPECT_LT(TextPixels(shot, row(4)), 5);

    // The thumbnail button beside the refresh button: frames with the recorder's test pattern, the first two here.
    // (The tool row sits 20 px further right since the Remove button was widened for its text.)
    ClickAt(dialog + QPoint(526, 55));
    Xdotool({"mousemove", "5", "5"});
    const QRect frames[] = {QRect(20, 85, 250, 135).translated(dialog), QRect(283, 85, 250, 135).translated(dialog)};
    const auto patterns = [&](const QImage& image)
    {
        for (const QRect& frame : frames)
        {
            if (CountPixels(image, frame, NearColour(kPatternRed, 20)) < 1000 ||
                CountPixels(image, frame, NearColour(kPatternBlue, 20)) < 1000)
            {
                return false;
            }
        }
        return true;
    };
    shot = GrabScreenWhen(patterns);
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-client-3-thumbnails");
    const QRect names = QRect(20, 225, 510, 20).translated(dialog);
    EXPECT_GT(TextPixels(shot, names), 100);

    // The frames narrow so that all four cameras share the one page: the fourth, in the second row, has its
    // picture too, and no second page is offered.
    const QRect fourth = QRect(25, 300, 170, 90).translated(dialog);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, fourth, NearColour(kPatternRed, 20)) > 300 &&
                   CountPixels(image, fourth, NearColour(kPatternBlue, 20)) > 300;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-client-4-onepage");
    ClickAt(dialog + QPoint(747, 574));
    EXPECT_TRUE(WaitFor([&] { return IsGone(QStringLiteral("Camera Import")); }));

    // "Disk Management", on the second page: three disks; the first one's used and free space as a pie, then the
    // second one's.
    shot = GrabScreenWhen([&](const QImage& image) { return !ColourBox(image, pageRow, kOtherPageButton).isNull(); });
    ASSERT_FALSE(shot.isNull());
    // The light page buttons are the later pages; the leftmost of them is the second.
    const QRect laterPages = ColourBox(shot, pageRow, kOtherPageButton);
    ClickAt(QPoint(laterPages.left() + laterPages.height() / 2, laterPages.center().y()));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, diskTile, NearColour(kTileName, 10)) > 40; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(ColourBox(shot, diskTile, kTileName).center());
    const std::optional<QRect> disks = WaitForWindow(QStringLiteral("Disk Management"));
    ASSERT_TRUE(disks.has_value());
    const QPoint page = disks->topLeft();
    const auto disk = [&](int index) { return QRect(90, 130 + 31 * index, 460, 20).translated(page); };
    shot = GrabScreenWhen([&](const QImage& image) { return TextPixels(image, disk(2)) > 80; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(TextPixels(shot, disk(0)), 80);
    EXPECT_GT(TextPixels(shot, disk(1)), 80);
    const QRect pie = QRect(10, 420, 125, 125).translated(page);
    EXPECT_EQ(UsedShare(shot, pie), -1.0);

    ClickAt(disk(0).center());
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image) { return UsedShare(image, pie) > 0; });
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-client-5-disk");
    EXPECT_NEAR(UsedShare(shot, pie), 704214.0 / 1907729.0, 0.04);

    ClickAt(disk(1).center());
    Xdotool({"mousemove", "5", "5"});
    shot =
        GrabScreenWhen([&](const QImage& image) { return UsedShare(image, pie) < 0.3 && UsedShare(image, pie) > 0; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_NEAR(UsedShare(shot, pie), 953862.0 / 3815447.0, 0.04);
    Shoot("kelva-client-6-seconddisk");
}
// "Add" in the channel panel: the discovery list of the demo network, the spare camera added, cancelled wait and
// refreshed table with its fifth row, the modify form in its IP-server way, and a wrong device password in the
// network-parameter dialog.
TEST_F(KelvaClientScreenshotTest, AddingTheSpareCameraFromTheDiscoveryListGivesTheTableAFifthRow)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();
    // "Import Camera" ends the first page of operation tiles.
    ASSERT_TRUE(OpenShownTile(origin, QRect(620, 290, 404, 30)));
    const std::optional<QRect> import = WaitForWindow(QStringLiteral("Camera Import"));
    ASSERT_TRUE(import.has_value());
    const QPoint panel = import->topLeft();
    const auto row = [&](int index) { return QRect(10, 102 + 21 * index, 780, 19).translated(panel); };
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& image) { return TextPixels(image, row(3)) > 80; }).isNull());

    // The discovery list: the site's seventeen device channels.
    const auto openAdd = [&]() -> std::optional<QRect>
    {
        ClickAt(panel + QPoint(56, 55));
        return WaitForWindow(QStringLiteral("Add Camera"));
    };
    std::optional<QRect> add = openAdd();
    ASSERT_TRUE(add.has_value());
    QPoint dialog = add->topLeft();
    const auto found = [&](int index) { return QRect(40, 143 + 21 * index, 600, 19).translated(dialog); };
    QImage shot = GrabScreenWhen([&](const QImage& image) { return TextPixels(image, found(16)) > 40; });
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-add-1-discovery");
    EXPECT_GT(TextPixels(shot, found(12)), 40);

    // The spare camera ticked, its password typed, added: the wait for the recorder, cancelled, then Refresh.
    ClickAt(dialog + QPoint(30, 405));
    ClickAt(dialog + QPoint(223, 568));
    Xdotool({"type", "--delay", "30", "Demo.Spare-2031"});
    ClickAt(dialog + QPoint(600, 623));
    EXPECT_TRUE(WaitFor([&] { return IsGone(QStringLiteral("Add Camera")); }));
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            ClickAt(panel + QPoint(456, 293)); // the wait's Cancel, then Refresh
            ClickAt(panel + QPoint(495, 52));
            Xdotool({"mousemove", "5", "5"});
            return TextPixels(image, row(4)) > 80;
        },
        std::chrono::seconds(60));
    ASSERT_FALSE(shot.isNull());
    Shoot("kelva-add-2-fifthrow");
    EXPECT_LT(TextPixels(shot, row(5)), 5);

    // Modify on the fifth row, "Private Domain" and the IP server.
    ClickAt(row(4).center());
    ClickAt(panel + QPoint(151, 55));
    const std::optional<QRect> modify = WaitForWindow(QStringLiteral("Modify Channel"));
    ASSERT_TRUE(modify.has_value());
    ClickAt(modify->topLeft() + QPoint(195, 53));
    ClickAt(modify->topLeft() + QPoint(213, 86));
    Xdotool({"mousemove", "5", "5"});
    shot =
        GrabScreenWhen([&](const QImage& image)
                       { return TextPixels(image, QRect(modify->topLeft() + QPoint(10, 120), QSize(400, 20))) > 40; });
    Shoot("kelva-add-3-modify-ipserver");
    Xdotool({"key", "Escape"});
    if (IsOpen(QStringLiteral("Modify Channel")))
    {
        ClickAt(modify->topLeft() + QPoint(382, 342));
    }
    EXPECT_TRUE(WaitFor([&] { return IsGone(QStringLiteral("Modify Channel")); }));

    // The network parameters of the spare camera, with a wrong device password.
    add = openAdd();
    ASSERT_TRUE(add.has_value());
    dialog = add->topLeft();
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& image) { return TextPixels(image, found(16)) > 40; }).isNull());
    ClickAt(dialog + QPoint(30, 405));
    ClickAt(dialog + QPoint(630, 533));
    const std::optional<QRect> net = WaitForWindow(QStringLiteral("Net Parameter Modify"));
    ASSERT_TRUE(net.has_value());
    ClickAt(net->topLeft() + QPoint(139, 282));
    Xdotool({"type", "--delay", "30", "wrong"});
    // The refusal's notice rises by the dialog, once the earlier ones have gone: several lines, where the success
    // would say one.
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& image) { return !AnyNotice(image); }).isNull())
        << "an earlier notice closes";
    ClickAt(net->topLeft() + QPoint(317, 282));
    Xdotool({"mousemove", "5", "5"});
    shot = GrabScreenWhen([&](const QImage& image) { return NoticeLines(image) >= 3; }, std::chrono::seconds(30));
    EXPECT_FALSE(shot.isNull());
    Shoot("kelva-add-4-netparam-wrongpassword");
    EXPECT_TRUE(IsOpen(QStringLiteral("Net Parameter Modify"))) << "the dialog stays open";
}
} // namespace
