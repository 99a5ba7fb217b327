#include "logical/Common/TimePrint.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace comm_method
{
TEST(TimePrintTest, LogsOnlyWhenStrictlyOverTheThreshold)
{
    EXPECT_FALSE(CTimePrint::ShouldLog(5, 5));
    EXPECT_TRUE(CTimePrint::ShouldLog(6, 5));
    EXPECT_FALSE(CTimePrint::ShouldLog(0, 0));
}

TEST(TimePrintTest, WritesOneDebugLineUnderTheFunctionName)
{
    tessel::test::CLogCapture capture;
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
}
} // namespace comm_method
