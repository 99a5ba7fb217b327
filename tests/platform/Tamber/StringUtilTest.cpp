#include <Tamber/Encoding.h>
#include <Tamber/StringUtil.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct ReplaceCase
{
    std::string text;
    std::string from;
    std::string to;
    std::string expected;
};
} // namespace

TEST(StringUtilTest, StringReplaceReplacesEveryOccurrence)
{
    const std::vector<ReplaceCase> table = {
        {"O'Brien", "'", "''", "O''Brien"},
        {std::string(128, '\''), "'", "''", std::string(256, '\'')},
        {"", "'", "''", ""},
        {"no quotes", "'", "''", "no quotes"},
        {"aaa", "aa", "b", "ba"},
        {"a-b-c", "-", "", "abc"},
        {"abc", "", "x", "abc"},
        {"''", "'", "''", "''''"},
    };
    for (const ReplaceCase& c : table)
    {
        EXPECT_EQ(Tamber::StringUtil::StringReplace(c.text, c.from, c.to), c.expected) << c.text;
    }
}

TEST(StringUtilTest, BoundedStringReplaceCutsBetweenWholePieces)
{
    const std::vector<std::pair<std::size_t, std::string>> table = {{64, "it''s"}, {5, "it''s"}, {4, "it''"},
                                                                    {3, "it"},     {2, "it"},    {0, ""}};
    for (const auto& [bound, expected] : table)
    {
        EXPECT_EQ(Tamber::StringUtil::StringReplace("it's", bound, "'", "''"), expected) << bound;
    }
    EXPECT_EQ(Tamber::StringUtil::StringReplace(std::string(100, '\''), 64, "'", "''"), std::string(64, '\''));
    // "é" is two bytes: a bound of 2 keeps "a" rather than half a character.
    EXPECT_EQ(Tamber::StringUtil::StringReplace("a\xC3\xA9", 2, "'", "''"), "a");
}

TEST(StringUtilTest, StringEraseInvalidCharKeepsOnlyCharactersNamesMayHold)
{
    EXPECT_EQ(Tamber::StringUtil::StringEraseInvalidChar("Zone 1_Panel"), "Zone 1_Panel");
    EXPECT_EQ(Tamber::StringUtil::StringEraseInvalidChar("a\\b/c:d*e?f\"g<h>i|j\tk\x7Fl"), "abcdefghijkl");
    EXPECT_EQ(Tamber::StringUtil::StringEraseInvalidChar("Kamera \xE4\xB8\x80"), "Kamera \xE4\xB8\x80");
}

TEST(StringUtilTest, SplitStringKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Tamber::StringUtil::SplitString("1|127|08:00:00|18:00:00|0", "|"),
              (Pieces{"1", "127", "08:00:00", "18:00:00", "0"}));
    EXPECT_EQ(Tamber::StringUtil::SplitString("a||b|", "|"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(Tamber::StringUtil::SplitString("a, b", ", "), (Pieces{"a", "b"}));
    EXPECT_EQ(Tamber::StringUtil::SplitString("", "|"), Pieces{});
}

TEST(StringUtilTest, HexStringRoundTrips)
{
    const std::string bytes("\x00\x1f\xab\xff", 4);
    EXPECT_EQ(Tamber::StringUtil::HexString(bytes), "001FABFF");
    std::string out;
    ASSERT_TRUE(Tamber::StringUtil::HexString2Value(out, "001fABff"));
    EXPECT_EQ(out, bytes);
    out = "untouched";
    EXPECT_FALSE(Tamber::StringUtil::HexString2Value(out, "abc"));
    EXPECT_FALSE(Tamber::StringUtil::HexString2Value(out, "zz"));
    EXPECT_EQ(out, "untouched");
}

TEST(EncodingTest, LocalAndUtf8AreTheSameOnThisPlatform)
{
    const std::string text = "Kamera \xE4\xB8\x80";
    EXPECT_EQ(Tamber::LocalToUTF8(text), text);
    EXPECT_EQ(Tamber::UTF8ToLocal(text), text);
}
