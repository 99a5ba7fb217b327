// The region entrance page on an X server, over the demo site: the dome's two regions drawn as polygons over its
// live picture. Run under xvfb-run on the xcb platform; elsewhere it is skipped.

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

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel::test
{
namespace
{
class RulePageScreenshotTest : public CRulePageSiteTest
{
};

TEST_F(RulePageScreenshotTest, TheRegionEntrancePageDrawsTheRegionsOverTheDomePicture)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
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
    ASSERT_TRUE(WaitFor([] { return PendraSim::RegionCalls() > 0; }));
    int polygons = 0;
    std::int32_t color = 0;
    for (const Medrion::Sharp& shape : PendraSim::LastRegion())
    {
        if (shape.iType == 2 && shape.vecPoints.size() == 4)
        {
            ++polygons;
            color = shape.iColor;
        }
    }
    // The editor hands the region being edited to the picture.
    EXPECT_GE(polygons, 1);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QApplication::processEvents();
            const QImage shot = m_frame.screen()->grabWindow(0).toImage();
            return CountPixels(shot, OnScreen(window),
                               [color](QColor c)
                               {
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
} // namespace
} // namespace tessel::test
