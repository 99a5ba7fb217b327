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

#include <DaxoSDK/DaxoVcaRuleRecords.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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
    page.reset();
    ASSERT_TRUE(reloaded->Load(CameraID(kSquare)));
    tagDAXO_RULE_REGION saved;
    const std::vector<unsigned char> bytes = KeptRegion(3523, 1);
    ASSERT_EQ(bytes.size(), sizeof(saved));
    std::memcpy(&saved, bytes.data(), sizeof(saved));
    EXPECT_EQ(saved.dwPointNum, 4u);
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
// As the client shows them: an intrusion region drawn by four clicks on the office camera survives another camera
// and the way back, a line's direction redraws its arrow and is kept, and the dome's lock counts down.
TEST_F(RulePageScreenshotTest, AnIntrusionRegionAndALineDirectionAreKeptAndTheDomesLockCountsDown)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    DaxoSim::SetPtzLockTiming(30, 0);
    m_frame.resize(1280, 1000);
    m_frame.move(0, 0);
    m_ui.m_pbtnDrawRegion->hide();
    m_ui.m_pbtnDrawLine->hide();
    const char* office = "192.0.2.21";
    auto page = MakePage(CRuleEventConfig::Rule::Intrusion);
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    ASSERT_TRUE(page->Load(CameraID(kOffice)));
    CEventPlayWindow* window = page->GetEventPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    m_ui.m_pcheckBox_Intrusion->setChecked(true);
    // The region the camera holds goes; the clicks draw the new one.
    window->DeleteSinglePolygon();
    const QSize size = window->size();
    const QPoint corners[] = {{size.width() / 10, size.height() / 10},
                              {size.width() * 4 / 10, size.height() / 10},
                              {size.width() * 4 / 10, size.height() * 4 / 10},
                              {size.width() / 10, size.height() * 4 / 10}};
    for (const QPoint& corner : corners)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, corner);
    }
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Save successful."});
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    ASSERT_TRUE(page->Load(CameraID(kOffice)));
    const auto saved = FromBytes<tagDAXO_VCA_FIELD_RECORD>(
        DaxoSim::GroupConfig(office, kPort, 3362, ChannelOf(kOffice), 0).value_or(std::vector<unsigned char>()));
    EXPECT_EQ(saved.struRegion[0].struRegion.dwPointNum, 4u);
    EXPECT_NEAR(saved.struRegion[0].struRegion.struPos[0].fX, 0.1f, 0.05f);
    EXPECT_NEAR(saved.struRegion[0].struRegion.struPos[2].fY, 0.4f, 0.05f);
    QVector<tagOXEL_POLYGON_EX> shown;
    window->GetPolygonArea(shown);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_NEAR(shown[0].struPos[0].fX, 0.1f, 0.05f);
    page.reset();

    auto traverse = MakePage(CRuleEventConfig::Rule::Traverse);
    ASSERT_TRUE(traverse->Load(CameraID(kOffice)));
    ASSERT_TRUE(traverse->GetEventPlayWindow()->IsLiveViewWorking());
    m_ui.m_pcomboBoxTPDirection->setCurrentIndex(1);
    QVector<tagOXEL_LINE_EX> lines;
    traverse->GetEventPlayWindow()->GetPlaneArea(lines);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].iDirect, 1);
    OxelGUIToolkitSim::Reset();
    traverse->OnBtnSave();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Save successful."});
    ASSERT_TRUE(traverse->Load(CameraID(kOffice)));
    EXPECT_EQ(m_ui.m_pcomboBoxTPDirection->currentText(), QStringLiteral("A->B"));
    QApplication::processEvents();
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    const QString folder = dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".");
    m_frame.screen()->grabWindow(0).toImage().save(folder + QStringLiteral("/traverse-page-line.png"));
    traverse.reset();

    auto dome = MakePage(CRuleEventConfig::Rule::Intrusion);
    ASSERT_TRUE(dome->Load(CameraID(kSquare)));
    QPushButton* lock = m_ui.m_pBtnLockPtz_region;
    EXPECT_FALSE(lock->isHidden());
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
    DaxoSim::StepPtzLocks(1);
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(29)"); }));
    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
    QTest::mouseClick(lock, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
}
} // namespace
} // namespace tessel::test
