/*
 * Lines go out through CSVExport, or raw bytes are placed in the fixture's folder, and CSVImport
 * reads them back as whole lines, not cells. Each successful export sits in its own block, so that
 * the output stream is destroyed and its data flushed before an input stream opens the same path.
 * Streams that failed to open are covered last.
 */
#include "tests/support/AppFolderTest.h"

#include <Tamber/CSVConvert.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CSVConvertTest : public tessel::test::CAppFolderTest
{
protected:
    mini::csv::ifstream OpenInput(const std::string& relative) const
    {
        mini::csv::ifstream in(PathOf(relative));
        in.set_delimiter(',', "##");
        in.enable_trim_quote_on_str(false, '"', "&quot;");
        in.terminate_on_blank_line(true);
        return in;
    }
};
} // namespace

TEST_F(CSVConvertTest, LinesWrittenReadBackUnchanged)
{
    const std::vector<std::string> lines = {
        "Client Log,,", "Time,User,Operation", "",          "a \"quoted\" cell,b", "\"starts with a quote",
        "two\nlines",   "crlf\r\ninside",      "ends with,"};
    {
        mini::csv::ofstream out(PathOf("log.csv"));
        ASSERT_TRUE(out.is_open());
        out.set_delimiter(',', "##");
        out.enable_surround_quote_on_str(false, '"', "&quot;");
        ASSERT_TRUE(Tamber::CSVConvert::CSVExport(out, lines));
    }
    mini::csv::ifstream in(PathOf("log.csv"));
    // Blank-line termination is on, yet the empty third entry must not end the reading: all eight
    // lines have to come back.
    in.terminate_on_blank_line(true);
    std::vector<std::string> read;
    ASSERT_TRUE(Tamber::CSVConvert::CSVImport(in, read));
    EXPECT_EQ(read, lines);
    EXPECT_FALSE(in.has_bom());
}

TEST_F(CSVConvertTest, AFirstLineStartingWithAByteOrderMarkReadsBackWhole)
{
    // The reader skips those three bytes at the head of a file as the file's own mark.
    const std::string mark = "\xEF\xBB\xBF";
    // The first entry tests the mark at the head of the file, the second on a later line, where it
    // is plain data. The false has_bom() below shows that the reader did not take the first
    // entry's own bytes as the file's mark.
    const std::vector<std::string> lines = {mark + "Id,Name", mark + "1,Door"};
    {
        mini::csv::ofstream out(PathOf("marked.csv"));
        ASSERT_TRUE(Tamber::CSVConvert::CSVExport(out, lines));
    }
    mini::csv::ifstream in = OpenInput("marked.csv");
    std::vector<std::string> read;
    ASSERT_TRUE(Tamber::CSVConvert::CSVImport(in, read));
    EXPECT_EQ(read, lines);
    EXPECT_FALSE(in.has_bom());
}

TEST_F(CSVConvertTest, ImportSkipsTheByteOrderMarkAndStopsAtABlankLine)
{
    WriteFile("in.csv", "\xEF\xBB\xBFId,Name\r\n1,Door\r\n\r\n2,Lost\r\n");
    mini::csv::ifstream in = OpenInput("in.csv");
    ASSERT_TRUE(in.is_open());
    EXPECT_TRUE(in.has_bom());
    // Import appends to the vector, so the entry already there stays in front.
    std::vector<std::string> read = {"kept"};
    ASSERT_TRUE(Tamber::CSVConvert::CSVImport(in, read));
    EXPECT_EQ(read, (std::vector<std::string>{"kept", "Id,Name", "1,Door"}));
}

TEST_F(CSVConvertTest, ClosedStreamsFail)
{
    // Opening for writing does not create the parent folder, so this stream stays closed.
    mini::csv::ofstream out(PathOf("missing-folder/out.csv"));
    EXPECT_FALSE(out.is_open());
    EXPECT_FALSE(Tamber::CSVConvert::CSVExport(out, {"line"}));
    mini::csv::ifstream in(PathOf("missing.csv"));
    std::vector<std::string> read;
    EXPECT_FALSE(Tamber::CSVConvert::CSVImport(in, read));
    EXPECT_TRUE(read.empty());
}
