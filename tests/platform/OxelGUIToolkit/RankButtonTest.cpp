// The three-step rank control: ranks stay within 1 to 3, a click on a bar or an arrow key chooses, and each
// change is signalled once.

#include <OxelGUIToolkit/RankButton.h>

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace
{
TEST(RankButtonTest, RanksStayWithinOneToThreeAndChangesAreSignalledOnce)
{
    OxelGUIToolkit::CRankButton rank;
    EXPECT_EQ(rank.GetRank(), 3);
    QSignalSpy changes(&rank, &OxelGUIToolkit::CRankButton::SignalRankChanged);
    const std::pair<int, int> cases[] = {{2, 2}, {2, 2}, {0, 1}, {-5, 1}, {7, 3}, {1, 1}};
    int expectedSignals = 0;
    int previous = rank.GetRank();
    for (const auto& [set, got] : cases)
    {
        rank.SetRank(set);
        EXPECT_EQ(rank.GetRank(), got) << set;
        expectedSignals += got != previous ? 1 : 0;
        previous = got;
    }
    EXPECT_EQ(changes.count(), expectedSignals);
}

TEST(RankButtonTest, AClickOnABarOrAnArrowKeyChoosesTheRank)
{
    OxelGUIToolkit::CRankButton rank;
    rank.resize(180, 24);
    rank.SetRank(1);
    const QSize hint = rank.sizeHint();
    // The bars share the hinted width from the left.
    QTest::mouseClick(&rank, Qt::LeftButton, Qt::NoModifier, QPoint(hint.width() - 2, 12));
    EXPECT_EQ(rank.GetRank(), 3);
    QTest::mouseClick(&rank, Qt::LeftButton, Qt::NoModifier, QPoint(hint.width() / 2, 12));
    EXPECT_EQ(rank.GetRank(), 2);
    QTest::mouseClick(&rank, Qt::LeftButton, Qt::NoModifier, QPoint(170, 12));
    EXPECT_EQ(rank.GetRank(), 2) << "right of the bars";
    QTest::keyClick(&rank, Qt::Key_Left);
    EXPECT_EQ(rank.GetRank(), 1);
    QTest::keyClick(&rank, Qt::Key_Left);
    EXPECT_EQ(rank.GetRank(), 1);
    QTest::keyClick(&rank, Qt::Key_Right);
    EXPECT_EQ(rank.GetRank(), 2);
}
} // namespace
