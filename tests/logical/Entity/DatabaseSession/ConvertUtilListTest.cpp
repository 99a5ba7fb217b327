#include "logical/Common/ConvertUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
TEST(ConvertUtilListTest, StdStringToIntReadsTheLeadingNumberAndClamps)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42}, {" -7x", -7}, {"x", 0}, {"", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(tessel::StdStringToInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ConvertUtilListTest, IntListsJoinAndSplitAtTheSeparator)
{
    std::string text = "old";
    tessel::JoinIntVector(text, {}, ',');
    EXPECT_EQ(text, "");
    tessel::JoinIntVector(text, {7, -1, 0}, ';');
    EXPECT_EQ(text, "7;-1;0");

    std::vector<int> numbers{99};
    tessel::SplitIntVector(numbers, "3,,5,", ',');
    EXPECT_EQ(numbers, (std::vector<int>{3, 5}));
    tessel::SplitIntVector(numbers, "", ',');
    EXPECT_TRUE(numbers.empty());
}

TEST(ConvertUtilListTest, SplitStdStringReadsOneWordPerPiece)
{
    std::vector<std::string> pieces{"old"};
    tessel::SplitStdString(pieces, " a b;;c; ", ';');
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "c", ""}));
}
} // namespace
