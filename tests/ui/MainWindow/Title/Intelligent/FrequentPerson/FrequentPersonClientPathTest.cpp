// The frequent-person module opened from its tile by a new administrator: two lobby cameras searched, the faces
// of the demo's frequent persons, a clicked face's scene and recording, the details window with its framed face,
// and a comparison task on the lobby recorder that succeeds and is deleted again.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <optional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::real::ClickAt;
using tessel::test::real::ColourBox;
using tessel::test::real::OpenOperationTile;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

// The demo's faces, drawn on every result, capture and scene picture.
const QColor kFace(236, 200, 170);
const QColor kPatternYellow(255, 255, 0);
const QColor kFaceFrame(255, 0, 0);
const QColor kSelectedTile(163, 21, 21);
const QColor kSuccess(110, 190, 86);

class FrequentPersonClientPathTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site with the lobby recorder and the office camera only: the other terminals' calls and door
        // requests would hold the window.
        MakeFolderWithDevices("/tmp/tessel_frequentperson_XXXXXX", {"Lobby NVR", "Office Camera"});
    }

    static void Rest() { Xdotool({"mousemove", "5", "5"}); }

    // The rightmost light button in the band along the top of a tile: its details button.
    static QPoint DetailButton(const QImage& image, const QRect& band)
    {
        const QRect buttons = ColourBox(image, band, QColor(239, 239, 239));
        return buttons.isNull() ? band.center() : QPoint(buttons.right() - 8, buttons.center().y());
    }
};

TEST_F(FrequentPersonClientPathTest, TwoLobbyCamerasShowTheirFrequentPersonsAndTheRecorderComparesThem)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();
    // The control panel's fourth page: the frequent-person tile comes first.
    ASSERT_TRUE(OpenOperationTile(origin, QPoint(76, 49), 4, QRect(30, 190, 290, 50)));

    // The camera tree: the recorder opened, its entrance and reception ticked, then Search.
    const QRect recorder = QRect(90, 226, 100, 22).translated(origin);
    QImage shot = GrabScreenWhen([&](const QImage& image)
                                 { return CountPixels(image, recorder, NearColour(Qt::black, 60)) > 50; });
    ASSERT_FALSE(shot.isNull());
    Shoot("frequentperson-client-1-page");
    ClickAt(origin + QPoint(36, 236));
    const QRect cameras = QRect(110, 250, 110, 40).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, cameras, NearColour(Qt::black, 60)) > 60; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(origin + QPoint(76, 260));
    ClickAt(origin + QPoint(76, 283));
    ClickAt(origin + QPoint(130, 683));
    Rest();

    // Five by three faces, each whole in its cell.
    const QRect grid = QRect(250, 162, 476, 492).translated(origin);
    const auto facesIn = [&](const QImage& image)
    {
        int faces = 0;
        for (int cell = 0; cell < 15; ++cell)
        {
            const QRect place(grid.left() + (cell % 5) * grid.width() / 5, grid.top() + (cell / 5) * grid.height() / 3,
                              grid.width() / 5, grid.height() / 3);
            faces += CountPixels(image, place, NearColour(kFace, 20)) > 1500 ? 1 : 0;
        }
        return faces;
    };
    shot = GrabScreenWhen([&](const QImage& image) { return facesIn(image) == 15; }, std::chrono::seconds(60));
    Shoot("frequentperson-client-2-faces");
    ASSERT_FALSE(shot.isNull());

    // A click on the first face: its first capture's scene in the details pane, and its recording plays.
    const QRect firstCell(grid.left(), grid.top(), grid.width() / 5, grid.height() / 3);
    ClickAt(firstCell.center());
    Rest();
    const QRect scene = QRect(720, 160, 290, 210).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, scene, NearColour(kFace, 20)) > 2000; },
                          std::chrono::seconds(30));
    ASSERT_FALSE(shot.isNull());
    ClickAt(origin + QPoint(757, 682));
    Rest();
    const QRect player = QRect(720, 400, 290, 265).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, player, NearColour(kPatternYellow, 30)) > 500; },
                          std::chrono::seconds(30));
    Shoot("frequentperson-client-3-details");
    ASSERT_FALSE(shot.isNull());

    // The details window: ten thumbnails and the scene with the face framed.
    ClickAt(DetailButton(shot, QRect(firstCell.left(), firstCell.top(), firstCell.width(), 26)));
    Rest();
    const std::optional<QRect> details = WaitForWindow(QStringLiteral("Details of Frequently Appeared Person Detection"));
    ASSERT_TRUE(details.has_value());
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, *details, NearColour(kFaceFrame, 30)) > 100 &&
                   CountPixels(image, details->adjusted(details->width() / 3, 0, 0, 0), NearColour(kFace, 20)) > 10000;
        });
    Shoot("frequentperson-client-4-window");
    ASSERT_FALSE(shot.isNull());
    EXPECT_LE(details->width(), 820) << "the attribute line wraps under the scene";
    ClickAt(details->topRight() + QPoint(-18, 15));
    ASSERT_TRUE(
        tessel::test::real::WaitForNoWindow(QStringLiteral("Details of Frequently Appeared Person Detection")));

    // The comparison tab: a task on the recorder, clicked until it succeeds with its results.
    ClickAt(origin + QPoint(320, 100));
    ClickAt(origin + QPoint(60, 177));
    const std::optional<QRect> create = WaitForWindow(QStringLiteral("Create Frequently Appeared Person Comparison Task"));
    ASSERT_TRUE(create.has_value());
    // The device list under its locate field: the recorder first.
    const QRect recorderRow = QRect(create->left() + 20, create->top() + 140, 200, 24);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, recorderRow, NearColour(Qt::black, 60)) > 40; });
    ASSERT_FALSE(shot.isNull());
    ClickAt(create->topLeft() + QPoint(90, 151));
    ClickAt(create->topLeft() + QPoint(417, 573));
    Rest();
    const QRect tile = QRect(30, 204, 198, 84).translated(origin);
    const QRect results = QRect(250, 162, 486, 492).translated(origin);
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            // "Success" in green on the tile, and the task's faces beside it.
            if (CountPixels(image, tile, NearColour(kSuccess, 25)) > 20 &&
                CountPixels(image, results, NearColour(kFace, 20)) > 15000)
            {
                return true;
            }
            ClickAt(tile.center());
            Rest();
            return false;
        },
        std::chrono::seconds(120));
    Shoot("frequentperson-client-5-task");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, tile, NearColour(kSelectedTile, 30)), 100) << "the selected tile's border";

    // Delete with yes: the tile and its results go.
    // The last click may still be searching the task's results behind its busy dialog.
    shot = GrabScreenWhen(
        [&](const QImage&)
        {
            if (tessel::test::real::FindWindow(QStringLiteral("Delete Task")))
            {
                return true;
            }
            ClickAt(origin + QPoint(130, 177));
            return false;
        });
    ASSERT_FALSE(shot.isNull()) << "Delete asks first";
    Xdotool({"key", "Return"});
    Rest();
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, tile, NearColour(kSelectedTile, 30)) == 0 &&
                   CountPixels(image, results, NearColour(kFace, 20)) == 0;
        });
    Shoot("frequentperson-client-6-deleted");
    ASSERT_FALSE(shot.isNull());
}
} // namespace
