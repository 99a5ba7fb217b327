// The face comparison module opened from its tile by a new administrator: the office camera's test pattern in the
// first play window, and the demo's face reports in the capture strip and, with the success mark, in the
// comparison strip.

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

#include <filesystem>
#include <optional>
#include <string>

namespace
{
namespace fs = std::filesystem;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::DoubleClickAt;
using tessel::test::real::kTileName;
using tessel::test::real::OpenShownTile;
using tessel::test::real::Xdotool;

const QColor kSkin(240, 205, 170);
// The green of the comparison's success mark (ContrastSuccessful*.png, Breeze's emblem-success).
const QColor kSuccessMark(39, 174, 96);
const QColor kPatternYellow(255, 255, 0);

class FaceAlarmClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MakeFolder("/tmp/tessel_facealarm_XXXXXX"));
        // The office camera's face reports every three seconds rather than the demo's fifteen: the strips fill
        // in seconds, and a report's slide is long over before the next.
        SetAlarmEvery(QStringLiteral("FaceMatch"), 3);
    }
};

TEST_F(FaceAlarmClientScreenshotTest, TheFaceTileOpensLiveViewAndTheDemoFacesFillTheStrips)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // The control panel's third operation tile is the face comparison module, after the two recorder log tiles.
    const QRect tile = QRect(620, 190, 404, 50);
    ASSERT_TRUE(OpenShownTile(origin, tile));
    // The office camera's group is the third of the tree; its camera comes under it.
    const QRect tree = QRect(0, 60, 180, 300).translated(origin);
    // The module's window is built at its first opening: its tree has come once the tile's name has gone.
    QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, tile.translated(origin), NearColour(kTileName, 10)) <= 40 &&
                   CountPixels(image, tree, NearColour(Qt::black, 60)) > 200;
        });
    ASSERT_FALSE(shot.isNull());
    Shoot("facealarm-client-1-window");
    ClickAt(origin + QPoint(14, 202));
    DoubleClickAt(origin + QPoint(112, 225));
    const QRect live = QRect(145, 80, 390, 300).translated(origin);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return CountPixels(image, live, NearColour(kPatternYellow, 30)) > 500; });
    ASSERT_FALSE(shot.isNull());
    Shoot("facealarm-client-2-live");

    // Reports come every 3 seconds, in turn matched, unmatched and a stranger: three captures, and the two
    // comparison results with their marks.
    const QRect strip = QRect(200, 566, 515, 145).translated(origin);
    const QRect results = QRect(720, 140, 300, 520).translated(origin);
    const auto facesIn = [&](const QImage& image)
    {
        int faces = 0;
        for (int slot = 0; slot < 5; ++slot)
        {
            const QRect place(strip.left() + slot * 103, strip.top(), 103, strip.height());
            faces += CountPixels(image, place, NearColour(kSkin, 20)) > 300 ? 1 : 0;
        }
        return faces;
    };
    // The comparison results show beside the captures, a moment after them on a busy machine.
    shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return facesIn(image) >= 3 && CountPixels(image, results, NearColour(kSkin, 20)) > 1500 &&
                   CountPixels(image, results, NearColour(kSuccessMark, 20)) > 300;
        },
        std::chrono::seconds(120));
    ASSERT_FALSE(shot.isNull());
    Shoot("facealarm-client-3-faces");
    EXPECT_GT(CountPixels(shot, results, NearColour(kSkin, 20)), 1500);
    EXPECT_GT(CountPixels(shot, results, NearColour(kSuccessMark, 20)), 300);
    EXPECT_GT(CountPixels(shot, live, NearColour(kPatternYellow, 30)), 500);
}
} // namespace
