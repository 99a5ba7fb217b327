// The one rule for name parts made of outside text: nothing in them can leave the folder they are joined to.

#include "logical/Common/SafeNamePart.h"

#include <gtest/gtest.h>

namespace tessel::test
{
TEST(SafeNamePartTest, SeparatorsControlsAndParentStepsBecomeUnderscores)
{
    struct Case
    {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"Gate_Yard DVR", "Gate_Yard DVR"},
        {"../x", "__x"},
        {"..", "_"},
        {"...", "_."},
        {"a\\b/c", "a_b_c"},
        {std::string("a\nb\x7f") + '\0' + "c", "a_b__c"},
        {"", ""},
        {"\xE9\x97\xA8", "\xE9\x97\xA8"}, // UTF-8 bytes stay as they are
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SafeNamePart(c.in), c.out) << c.in;
    }
}
} // namespace tessel::test
