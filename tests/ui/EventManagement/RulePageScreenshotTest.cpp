// The behaviour rule pages on an X server, over the demo site: the dome's regions drawn as polygons over its live
// picture, and a region drawn with the mouse and saved. Run under xvfb-run on the xcb platform; elsewhere they
// are skipped.

#include "tests/ui/EventManagement/RulePageSiteTest.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <Pendra/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <DaxoSDK/Sim.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace tessel::test
{
namespace
{
// Adds nothing to the site fixture; the separate type gives these tests a suite name of their own,
// so a filter such as RulePageScreenshotTest.* picks out just them.
class RulePageScreenshotTest : public CRulePageSiteTest
{
};

// Keeps two regions in the simulated dome before the page loads, then checks the drawing twice:
// first in the shape list the player simulator was handed, then as pixels of the same colour in a
// grab of the screen.
TEST_F(RulePageScreenshotTest, TheRegionEntrancePageDrawsTheRegionsOverTheDomePicture)
{
    // The skip leaves only the test body: SetUp has already built the site by now, and TearDown
    // still runs.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    // Region draws squares with sides of 0.25, so these run from (0.1, 0.1) to (0.35, 0.35) and
    // from (0.55, 0.45) to (0.8, 0.7) and don't overlap. They must be kept before Load for the
    // page to find them.
    KeepRegion(3505, 1, Region(4, 0.1f, 0.1f, 50));
    KeepRegion(3505, 2, Region(4, 0.55f, 0.45f, 60));
    m_frame.resize(1280, 1000);
    m_frame.move(0, 0);
    auto page = MakePage(CRuleEventConfig::Rule::Entrance);
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    CEventPlayWindow* window = page->GetEventPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    EXPECT_EQ(m_ui.m_pcomboBox_EnRegionID->count(), 8);
    EXPECT_FALSE(m_ui.m_pBtnPTZ_Entrance->isHidden());
    // Holds the test until a region call has been made, so that LastRegion below has something to
    // return.
    ASSERT_TRUE(WaitFor([] { return PendraSim::RegionCalls() > 0; }));
    int polygons = 0;
    std::int32_t color = 0;
    for (const Medrion::Sharp& shape : PendraSim::LastRegion())
    {
        if (shape.iType == 2 && shape.vecPoints.size() == 4)
        {
            ++polygons;
            // The last matching shape decides the colour that the pixel count looks for.
            color = shape.iColor;
        }
    }
    // The editor hands the region being edited to the picture.
    EXPECT_GE(polygons, 1);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // The waiting test blocks the event loop, so each round runs pending events, paints
            // included, before it grabs the screen.
            QApplication::processEvents();
            const QImage shot = m_frame.screen()->grabWindow(0).toImage();
            return CountPixels(shot, OnScreen(window),
                               [color](QColor c)
                               {
                                   // The colour is packed with red in the low byte, then green,
                                   // then blue: 0x0080FF means red 255, green 128, blue 0. Each
                                   // channel may be off by up to 39, which leaves room for
                                   // blending with the picture beneath.
                                   return std::abs(c.red() - (color & 0xFF)) < 40 &&
                                          std::abs(c.green() - ((color >> 8) & 0xFF)) < 40 &&
                                          std::abs(c.blue() - ((color >> 16) & 0xFF)) < 40;
                               }) > 100;
        }));
    const QImage shot = m_frame.screen()->grabWindow(0).toImage();
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    shot.save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) +
              QStringLiteral("/rule-page-regions.png"));
    page.reset();
}

// Takes a region the whole way round: four clicks, the window's polygon, the saved record, and the
// polygon a second page shows after loading that record.
TEST_F(RulePageScreenshotTest, ALoiteringRegionClickedOverThePictureIsSavedAndReadBack)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    m_frame.resize(1280, 1000);
    m_frame.move(0, 0);
    // As the client's frame has it: no editing buttons, the clicks on the picture draw.
    m_ui.m_pbtnDrawLoitering->hide();
    auto page = MakePage(CRuleEventConfig::Rule::Loitering);
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    CEventPlayWindow* window = page->GetEventPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    m_ui.m_pcheckBox_Loitering->setChecked(true);
    const QSize size = window->size();
    // Corners run clockwise from the top left, at a quarter and three quarters of the window. For
    // 640 by 480 they are (160, 120), (480, 120), (480, 360) and (160, 360). The multiplication
    // has to come first, as 3 / 4 alone is 0 in integers.
    const QPoint corners[] = {{size.width() / 4, size.height() / 4},
                              {size.width() * 3 / 4, size.height() / 4},
                              {size.width() * 3 / 4, size.height() * 3 / 4},
                              {size.width() / 4, size.height() * 3 / 4}};
    for (const QPoint& corner : corners)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, corner);
    }
    QVector<tagOXEL_POLYGON_EX> drawn;
    window->GetPolygonArea(drawn);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn[0].dwPointNum, 4u);
    page->OnBtnSave();

    auto reloaded = MakePage(CRuleEventConfig::Rule::Loitering);
    // The first page is gone before the second loads, so just one page is working on the shared
    // form from here on.
    page.reset();
    ASSERT_TRUE(reloaded->Load(CameraID(kSquare)));
    tagDAXO_RULE_REGION saved;
    const std::vector<unsigned char> bytes = KeptRegion(3523, 1);
    // KeptRegion returns an empty vector when nothing was saved, so this check catches a missing
    // record as well as a wrong size, and it guards the memcpy.
    ASSERT_EQ(bytes.size(), sizeof(saved));
    std::memcpy(&saved, bytes.data(), sizeof(saved));
    EXPECT_EQ(saved.dwPointNum, 4u);
    // Saved points are fractions of the picture in click order: point 0 has x = 1/4 and point 2
    // has y = 3/4. The tolerance absorbs pixel rounding.
    EXPECT_NEAR(saved.struPos[0].fX, 0.25f, 0.05f);
    EXPECT_NEAR(saved.struPos[2].fY, 0.75f, 0.05f);
    EXPECT_TRUE(m_ui.m_pcheckBox_Loitering->isChecked());
    QVector<tagOXEL_POLYGON_EX> shown;
    reloaded->GetEventPlayWindow()->GetPolygonArea(shown);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0].dwPointNum, 4u);
    QApplication::processEvents();
    const QImage shot = m_frame.screen()->grabWindow(0).toImage();
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    shot.save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) +
              QStringLiteral("/loitering-page-region.png"));
}
} // namespace
} // namespace tessel::test
