#include <Tamber/OSUtil.h>

#include <gtest/gtest.h>

// Callers hide hardware decoding below 6 and at exactly 10000; this platform offers none.
TEST(OSUtilTest, AnswersTheNoHardwareDecodingMarker)
{
    EXPECT_EQ(Tamber::OSUtil::GetWindowsOsMajorVersion(), 10000u);
}
