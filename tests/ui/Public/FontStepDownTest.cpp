#include "ui/Public/PublicWidget/FontStepDown.h"

#include <gtest/gtest.h>

namespace Tessel
{
namespace
{
struct StepCase
{
    qreal start;
    LastFontStep last;
    qreal fitsFrom; // the text fits at this size and below
    qreal end;
};

class FontStepDownTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(FontStepDownTest, StepsHalfAPointUntilTheTextFitsOrSevenPointsAreReached)
{
    const StepCase& step = GetParam();
    QFont font;
    font.setPointSizeF(step.start);
    int asked = 0;
    const qreal end = StepFontDown(font, step.start, step.last,
                                   [&](const QFont& candidate)
                                   {
                                       ++asked;
                                       return candidate.pointSizeF() <= step.fitsFrom;
                                   });
    EXPECT_DOUBLE_EQ(end, step.end);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), step.end);
    EXPECT_EQ(asked > 0, step.start > 7.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontStepDownTest,
    ::testing::Values(StepCase{10.0, LastFontStep::Whole, 10.0, 10.0},  // fits at once
                      StepCase{9.0, LastFontStep::Whole, 8.0, 8.0},     // two steps
                      StepCase{9.0, LastFontStep::Whole, 1.0, 7.0},     // stops at 7 on a whole step
                      StepCase{7.3, LastFontStep::Whole, 1.0, 6.8},     // the whole last step goes below 7
                      StepCase{7.3, LastFontStep::Clamped, 1.0, 7.0},   // the clamped one stops at 7
                      StepCase{9.2, LastFontStep::Clamped, 1.0, 7.0},   // 9.2 ... 7.2, then 7
                      StepCase{9.2, LastFontStep::Clamped, 8.3, 8.2},   // the clamp leaves the other steps whole
                      StepCase{6.0, LastFontStep::Whole, 1.0, 6.0},     // a small font stays
                      StepCase{7.0, LastFontStep::Clamped, 1.0, 7.0})); // so does one of 7 points
} // namespace
} // namespace Tessel
