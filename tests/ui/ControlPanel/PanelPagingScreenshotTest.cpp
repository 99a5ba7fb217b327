// A panel frame in a real window over the process-wide manager, whose view elements give eight operation modules:
// the page row shows, and a real click on the second page's button brings that page's two tiles.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "ui/ControlPanel/OperationPanelFrameLayout.h"
#include "ui/ControlPanel/PageButton.h"
#include "ui/ControlPanel/PanelFrame.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
// Tiles are counted on the screen grabs by pixels near this colour, so a tile adds to the count
// only if its picture is drawn in it.
const QColor kFakeIcon(40, 160, 90);

class PanelPagingScreenshotTest : public CControlPanelTest
{
};

// Looks through all nested children for the page's button. A hidden button is passed over, so null
// can also mean that the button exists but is not shown.
Tessel::CPageButton* PageButton(const QWidget& frame, unsigned int page)
{
    for (Tessel::CPageButton* button : frame.findChildren<Tessel::CPageButton*>())
    {
        if (button->GetPageIndex() == page && button->isVisible())
        {
            return button;
        }
    }
    return nullptr;
}

TEST_F(PanelPagingScreenshotTest, EightModulesGiveAPageRowAndTheSecondPageShowsTheLastTwo)
{
    // At six tiles to a page, eight modules split into 6 + 2, hence the two pages asserted below.
    const CViewElementSet set({"Module1", "Module2", "Module3", "Module4", "Module5", "Module6", "Module7", "Module8"});
    auto* manager = OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Instance();
    Tessel::CPanelFrame frame;
    frame.SetControlPanelManager(manager);
    frame.setGeometry(40, 40, 1024, 740);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_EQ(frame.GetOperationLayout()->GetPageCount(), 2u);

    const QWidget& operation = *frame.GetOperationLayout()->parentWidget();
    const QRect area = OnScreen(&operation);
    const auto icons = [&](const QImage& shot) { return CountPixels(shot, area, NearColour(kFakeIcon, 10)); };
    // A full icon covers 48 x 48 = 2304 pixels. The limits sit half an icon away from whole
    // counts: over 5.5 icons (12672) means six tiles, and between 1.5 (3456) and 2.5 (5760) means
    // two.
    const int iconSize = 48 * 48;
    // Six tiles on the first page and a button for each of the two pages.
    QImage shot = GrabScreenWhen([&](const QImage& image) { return icons(image) > 11 * iconSize / 2; });
    ASSERT_FALSE(shot.isNull());
    Tessel::CPageButton* first = PageButton(operation, 0);
    Tessel::CPageButton* second = PageButton(operation, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(area.contains(OnScreen(second)));

    // xdotool moves the real pointer, so the target has to be in screen coordinates, not the
    // button's own.
    const QPoint target = second->mapToGlobal(second->rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(target.x()), QString::number(target.y()), "click", "1"});
    shot = GrabScreenWhen([&](const QImage& image) { return icons(image) < 5 * iconSize / 2; });
    ASSERT_FALSE(shot.isNull());
    // The wait above has only an upper limit, which an empty page would also meet; this lower one
    // proves that tiles are drawn.
    EXPECT_GT(icons(shot), 3 * iconSize / 2);
    EXPECT_EQ(frame.GetOperationLayout()->GetCurrentPage(), 1u);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    const QString folder = qEnvironmentVariable("TESSEL_SCREENSHOTS");
    if (!folder.isEmpty())
    {
        shot.save(folder + "/controlpanel-paging.png");
    }
    // The manager is process-wide and outlives the local frame, so the frame lets go of it before
    // it is destroyed.
    frame.SetControlPanelManager(nullptr);
}
} // namespace
} // namespace tessel::test
