/*
 * Checks that SetDumpParam calls land in the journal in call order, with the flag as text: true
 * gives "1", false gives "0".
 */
#include <Journal/Journal.h>
#include <Tamber/DumpUtil.h>

#include <gtest/gtest.h>

namespace
{
TEST(DumpUtilTest, SetDumpParamIsRecordedWithItsFlag)
{
    // Entries left by earlier code would upset the count below.
    Journal::Clear();
    Tamber::DumpUtil::SetDumpParam(true);
    Tamber::DumpUtil::SetDumpParam(false);
    const auto entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "SetDumpParam");
    EXPECT_EQ(entries[0].args, "1");
    EXPECT_EQ(entries[1].args, "0");
}
} // namespace
