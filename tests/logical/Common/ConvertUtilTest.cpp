#include "logical/Common/ConvertUtil.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
TEST(ConvertUtilTest, StdStringToUIntReadsTheLeadingNumber)
{
    const struct
    {
        const char* text;
        unsigned int expected;
    } cases[] = {
        {"42", 42u},         {" 42abc", 42u}, {"\t7,8", 7u}, {"abc", 0u}, {"", 0u}, {"4294967295", 4294967295u},
        {"-1", 4294967295u}, // an ID list stores "none" as -1
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(tessel::StdStringToUInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

// A last-backup time lies beyond the 32-bit range after 2038; it is read whole, not cut to 32 bits.
TEST(ConvertUtilTest, StdStringToLongReadsTheLeadingSixtyFourBitNumber)
{
    const struct
    {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"4102444800", 4102444800LL},
        {" -4102444800|x", -4102444800LL},
        {"1700000000 12", 1700000000LL},
        {"9223372036854775807", INT64_MAX},
        {"x12", 0},
        {"", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(tessel::StdStringToLong(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ConvertUtilTest, NumbersAreWrittenInPlainDecimal)
{
    EXPECT_EQ(tessel::IntToStdString(0), "0");
    EXPECT_EQ(tessel::IntToStdString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(tessel::IntToStdString(1000000), "1000000");
    EXPECT_EQ(tessel::UIntToStdString(4294967295u), "4294967295");
}

TEST(ConvertUtilTest, FixedTextIsCutToItsWidthAndAlwaysTerminated)
{
    char field[4 + 1];
    std::memset(field, 'x', sizeof(field));
    tessel::StdStringToFixedText(field, "abcdefgh");
    EXPECT_STREQ(field, "abcd");

    tessel::StdStringToFixedText(field, "ab");
    EXPECT_STREQ(field, "ab");
    EXPECT_EQ(field[4], '\0');

    char unterminated[3] = {'a', 'b', 'c'};
    EXPECT_EQ(tessel::FixedTextToStdString(unterminated), "ab");
}
} // namespace
