// The client a user runs (the release build, whose layers are linked into one executable) on a fresh folder under
// a window manager: a new administrator registers at the keyboard, every module the module plug-in hands out has
// its tile on the control panel's pages, no plug-in is reported missing, and File, Exit ends the client. The test
// build links its layers as shared libraries, so only this run shows what the shipped executable leaves out.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace
{
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::real::ClickAt;
using tessel::test::real::ColourBox;
using tessel::test::real::kTileName;
using tessel::test::real::PageButtons;
using tessel::test::real::RestPointer;
using tessel::test::real::SearchWindows;
using tessel::test::real::ShowControlPanel;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

const QColor kOtherPageButton(201, 214, 221);
// The operation tiles' name bands (window coordinates): two rows of three.
const int kRowTops[] = {190, 290};
const int kColumns[] = {0, 330, 620, 1024};
const QRect kPageRow(330, 352, 364, 45);
// The title bar's "File" menu, in window coordinates.
const QPoint kFileMenu(25, 12);

class ReleaseClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        const QString bin = qEnvironmentVariable("TESSEL_RELEASE_BIN");
        if (bin.isEmpty())
        {
            GTEST_SKIP() << "TESSEL_RELEASE_BIN names no release build's application folder (./tessel test sets it)";
        }
        m_clientBin = bin.toStdString();
        MakeFolder("/tmp/tessel_release_XXXXXX");
    }

    // Tiles whose names show on the current page.
    int TilesShown(const QImage& shot) const
    {
        int tiles = 0;
        for (const int top : kRowTops)
        {
            for (int column = 0; column < 3; ++column)
            {
                const QRect band(kColumns[column], top, kColumns[column + 1] - kColumns[column], 50);
                tiles += CountPixels(shot, band.translated(m_window.topLeft()), NearColour(kTileName, 10)) > 40;
            }
        }
        return tiles;
    }
};

TEST_F(ReleaseClientScreenshotTest, EveryModuleOfTheModulePlugInHasItsTileAndFileExitEndsTheClient)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();
    QImage shot = ShowControlPanel(origin, QRect(0, 190, 1024, 50), 100);
    ASSERT_FALSE(shot.isNull());
    const QRect pageRow = kPageRow.translated(origin);
    const std::vector<QRect> pages = PageButtons(shot, pageRow, kTileName, kOtherPageButton);
    ASSERT_GT(pages.size(), 1u) << "the operation tiles fill more than one page when the module plug-in loads";

    // Every entry the plug-in hands out (its edit function among them) and the client's own alarm event tile.
    int tiles = 0;
    for (std::size_t page = 0; page < pages.size(); ++page)
    {
        ClickAt(pages[page].center());
        RestPointer();
        shot = GrabScreenWhen([&](const QImage& image)
                              { return ColourBox(image, pageRow, kTileName) == pages[page] && TilesShown(image) > 0; });
        ASSERT_FALSE(shot.isNull()) << "page " << page + 1;
        tiles += TilesShown(shot);
        Shoot(QStringLiteral("release-client-page-%1").arg(page + 1));
    }
    EXPECT_EQ(tiles, TESSEL_MODULE_PLUGIN_ENTRIES + 1);

    // File, Exit, and OK in the question: the client ends by itself, with no fault.
    ClickAt(origin + kFileMenu);
    Xdotool({"key", "Up", "Return"});
    ASSERT_TRUE(WaitForWindow(QStringLiteral("Exit")).has_value());
    Xdotool({"windowactivate", "--sync", SearchWindows(QStringLiteral("Exit")).value(0)});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(m_client.waitForFinished(60000)) << "File, Exit did not end the client";
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_client.exitCode(), 0);

    // No plug-in was refused: its notice is logged beside the loader's reason.
    QFile log(QString::fromStdString((m_folder / "log" / "client.log").string()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_FALSE(logged.contains(QStringLiteral("Failed to load library"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("is not available:"))) << logged.toStdString();
}
} // namespace
