// The system options dialog as a real window under a window manager: the list with its icons, the green
// description, a page change and a save that the next opening shows.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <OxelGUIToolkit/SelfDrawnButton.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
class SystemOptionScreenshotTest : public CSystemOptionTest
{
};

TEST_F(SystemOptionScreenshotTest, TheDialogShowsItsListAndGreenDescriptionAndKeepsASavedChoice)
{
    {
        const auto dialog = Open();
        // The window manager places the dialog itself, so the whole screen is searched.
        const QImage shot =
            GrabScreenWhen([](const QImage& image)
                           { return CountPixels(image, image.rect(), NearColour(QColor("#467735"), 30)) > 400; });
        ASSERT_FALSE(shot.isNull()) << "the green description and icon were not painted";
        // The list's icons, one colour each.
        for (const char* colour : {"#3a6ea5", "#a55a3a", "#a53a6e", "#2a7a8a"})
        {
            EXPECT_GT(CountPixels(shot, shot.rect(), NearColour(QColor(colour), 8)), 200) << colour;
        }

        ClickRow(*dialog, 5);
        EXPECT_EQ(Stack(*dialog)->currentWidget()->objectName(), "pageAlarm");
        ClickRow(*dialog, 0);
        Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->SetCurIndex(0);
        ClickButton(*dialog, "m_pSaveBtn");
        EXPECT_THAT(NoticeTexts(),
                    ::testing::ElementsAre("Save successful.The network performance modified, please re-preview."));
    }
    const auto dialog = Open();
    EXPECT_EQ(Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->GetCurIndex(), 0);
    EXPECT_EQ(Config()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
}
} // namespace
} // namespace tessel::test
