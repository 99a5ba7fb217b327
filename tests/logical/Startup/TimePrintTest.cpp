#include "logical/Common/TimePrint.h"

#include "tests/support/LogCapture.h"

#include <Journal/Journal.h>

#include <gtest/gtest.h>

namespace comm_method
{
TEST(TimePrintTest, LogsOnlyWhenStrictlyOverTheThreshold)
{
    EXPECT_FALSE(CTimePrint::ShouldLog(5, 5));
    EXPECT_TRUE(CTimePrint::ShouldLog(6, 5));
    EXPECT_FALSE(CTimePrint::ShouldLog(0, 0));
}

TEST(TimePrintTest, WritesOneDebugLineUnderTheFunctionNameAndTheSameTextToTheDebugOutput)
{
    tessel::test::CLogCapture capture;
    Journal::Clear();
    {
        // Any elapsed time is over a negative threshold.
        CTimePrint timer("InitDatabase", "unused", -1);
    }
    {
        CTimePrint quiet("InitSkin", "unused", 1000000);
    }
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, "DEBUG");
    EXPECT_EQ(lines[0].category, "InitDatabase");
    EXPECT_EQ(lines[0].message.rfind("Exit function:InitDatabase, Spend Time: ", 0), 0u) << lines[0].message;

    std::vector<std::string> debugOutput;
    for (const auto& entry : Journal::Entries())
    {
        if (entry.name == "ZUX_OutputDebug")
        {
            debugOutput.push_back(entry.args);
        }
    }
    ASSERT_EQ(debugOutput.size(), 1u);
    EXPECT_EQ(debugOutput[0], lines[0].message);
}

TEST(TimePrintTest, NothingIsWrittenWhileTheSwitchIsOff)
{
    tessel::test::CLogCapture capture;
    Journal::Clear();
    details::b_print = false;
    {
        CTimePrint timer("InitDatabase", "unused", -1);
    }
    details::b_print = true;
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(Journal::Entries().empty());
}
} // namespace comm_method
