// The three-step bar and the any-step bar of the set-up guides.

#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// The tests compare the sheet as one whole string, so the order of the size properties counts: a
// bar that wrote min-height before max-height would draw the same and still fail.
std::string Icon(const char* file)
{
    return std::string("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/") + file +
           ");min-width:25px;max-width:25px;max-height:26px;min-height:26px;";
}

// Unlike an icon, a line between two icons gets no width in its sheet, only a height limit.
std::string Line(bool complete)
{
    return std::string("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/") +
           (complete ? "StepBgLineComplete.png" : "StepBgLine.png") + ");max-height:26px;";
}

// The name has to be the object name of a QLabel below the bar, because the found pointer is used
// at once.
std::string Sheet(const QWidget& bar, const char* name)
{
    return bar.findChild<QLabel*>(name)->styleSheet().toStdString();
}

std::string Text(const QWidget& bar, const char* name)
{
    return bar.findChild<QLabel*>(name)->text().toStdString();
}

TEST(GuideStepWidgetTest, EachStepStylesTheIconsAndLinesByTheTable)
{
    Tessel::CGuideStepWidget bar;
    bar.SetSteps({"Device Management", "Group Management", "Record Schedule"});
    EXPECT_EQ(Text(bar, "m_pStep1Info"), "Device Management");
    EXPECT_EQ(Text(bar, "m_pStep3Info"), "Record Schedule");
    // The first icon has no column because it stays current at each step. A line turns complete
    // together with the icon to its right: step 1 completes the first line, step 2 the second as
    // well.
    const struct
    {
        int step;
        const char* icon2;
        bool line12;
        bool line23;
        const char* icon3;
    } table[] = {{0, "StepBg2.png", false, false, "StepBg3.png"},
                 {1, "StepCurrent2.png", true, false, "StepBg3.png"},
                 {2, "StepCurrent2.png", true, true, "StepCurrent3.png"}};
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.step);
        bar.SetCurrentStep(row.step);
        EXPECT_EQ(Sheet(bar, "m_pStep1Label"), Icon("StepCurrent1.png"));
        EXPECT_EQ(Sheet(bar, "m_pStep12Label"), Line(row.line12));
        EXPECT_EQ(Sheet(bar, "m_pStep2Label"), Icon(row.icon2));
        EXPECT_EQ(Sheet(bar, "m_pStep23Label"), Line(row.line23));
        EXPECT_EQ(Sheet(bar, "m_pStep3Label"), Icon(row.icon3));
    }
    // Out of range: only stored; the delegate operations move through SetCurrentStep.
    bar.SetCurrentStep(5);
    EXPECT_EQ(bar.GetCurrentStep(), 5);
    EXPECT_EQ(Sheet(bar, "m_pStep3Label"), Icon("StepCurrent3.png"));
    bar.Home();
    EXPECT_EQ(Sheet(bar, "m_pStep2Label"), Icon("StepBg2.png"));
    // Home left the stored 5 for step 0, so the moves run 0, 1, 2 and back to 1.
    bar.Next();
    bar.Next();
    bar.Previous();
    EXPECT_EQ(bar.GetCurrentStep(), 1);
    // True at step 1 of 0 to 2, so the answer does not mean that the last step was reached.
    EXPECT_TRUE(bar.Finished());
}

TEST(GuideStepWidgetTest, FourTextsAreKeptButNotShownAndLaterListsAreRefused)
{
    Tessel::CGuideStepWidget bar;
    bar.SetSteps({"A"});
    bar.SetSteps({"A", "B", "C", "D"});
    EXPECT_EQ(Text(bar, "m_pStep1Info"), "");
    EXPECT_EQ(Sheet(bar, "m_pStep1Label"), "");
    // Three texts fill the labels of a fresh bar, as the test before shows; here an earlier list
    // has already been taken, so the labels stay empty.
    bar.SetSteps({"X", "Y", "Z"});
    EXPECT_EQ(Text(bar, "m_pStep1Info"), "");
}

// The widths come in layout order; items that hold a widget give a null spacerItem() and are
// passed over.
std::vector<int> SpacerWidths(QLayout* layout)
{
    std::vector<int> widths;
    for (int i = 0; i < layout->count(); ++i)
    {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem())
        {
            widths.push_back(spacer->sizeHint().width());
        }
    }
    return widths;
}

int Labels(QLayout* layout)
{
    int count = 0;
    for (int i = 0; i < layout->count(); ++i)
    {
        // A spacer's widget() is null, and qobject_cast turns null into null, so spacers count as
        // 0.
        count += qobject_cast<QLabel*>(layout->itemAt(i)->widget()) != nullptr ? 1 : 0;
    }
    return count;
}

QStringList Names(const char* pattern, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
    {
        names << QString::fromLatin1(pattern).arg(i);
    }
    return names;
}

TEST(GuideAnySetpWidgetTest, FiveStepsIn600PixelsAreSpacedByUnit100AndShowTheStepSetEarly)
{
    TESSEL::CGuideAnySetpWidget bar;
    // Lists of unequal length and a single step are both refused with -1, and neither uses up the
    // one list that the bar accepts.
    EXPECT_EQ(bar.SetSetps({"a", "b"}, {"x"}, {"y", "z"}), -1);
    EXPECT_EQ(bar.SetSetps({"a"}, {"x"}, {"y"}), -1);
    ASSERT_EQ(bar.SetSetps({"1", "2", "3", "4", "5"}, Names("AlarmGuide/StepCurrent%1.png", 5),
                           Names("AlarmGuide/StepBg%1.png", 5)),
              0);
    EXPECT_EQ(bar.SetSetps({"1", "2"}, {"x", "y"}, {"x", "y"}), -1);
    // Steps count from 1, so 0 and 6 lie just outside the five steps and give an empty string.
    EXPECT_EQ(bar.GetIconPath(0, true), "");
    EXPECT_EQ(bar.GetIconPath(6, false), "");
    // What comes back is a whole style sheet, not only a path.
    EXPECT_EQ(bar.GetIconPath(2, false).toStdString(), Icon("StepBg2.png"));
    bar.SetCurrentSetp(3);
    // 0 and 6 are ignored, so 3 stays, although nothing has been laid out yet.
    bar.SetCurrentSetp(0);
    bar.SetCurrentSetp(6);
    EXPECT_EQ(bar.GetCurrentSetp(), 3);

    auto* frame = bar.findChild<QFrame*>("m_pStepFrame");
    // The width is fixed before the first show because the spacers are worked out from it.
    frame->setFixedWidth(600);
    bar.resize(600, 70);
    bar.show();
    ASSERT_EQ(frame->width(), 600);
    auto* icons = bar.findChild<QHBoxLayout*>("m_SetpLayout");
    auto* texts = bar.findChild<QHBoxLayout*>("m_TitleLayot");
    // 600 / (5 + 1) = 100 per unit. The icons start at 100 - 25 / 2 = 88 and the texts at 100 / 2
    // = 50, which puts the first icon and its text around the same centre.
    EXPECT_THAT(SpacerWidths(icons), ElementsAre(88, 88));
    EXPECT_THAT(SpacerWidths(texts), ElementsAre(50, 50));
    // Five icons and the four lines between them.
    EXPECT_EQ(Labels(icons), 9);
    EXPECT_EQ(Labels(texts), 5);
    std::vector<std::string> sheets;
    for (int i = 0; i < icons->count(); ++i)
    {
        if (auto* label = qobject_cast<QLabel*>(icons->itemAt(i)->widget()))
        {
            sheets.push_back(label->styleSheet().toStdString());
        }
    }
    EXPECT_THAT(sheets, ElementsAre(Icon("StepCurrent1.png"), Line(true), Icon("StepCurrent2.png"), Line(true),
                                    Icon("StepCurrent3.png"), Line(false), Icon("StepBg4.png"), Line(false),
                                    Icon("StepBg5.png")));
    // Built once: a later resize adds nothing.
    frame->setFixedWidth(500);
    bar.resize(500, 70);
    EXPECT_EQ(Labels(icons), 9);
}
} // namespace
} // namespace tessel::test
