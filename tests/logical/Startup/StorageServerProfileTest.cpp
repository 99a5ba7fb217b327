#include "logical/Common/ProfileParser.h"
#include "logical/Common/StorageServerProfile.h"

#include "tests/support/AppFolderTest.h"

namespace tessel
{
class StorageServerProfileTest : public test::CAppFolderTest
{
protected:
    int LogSaveDayOf(const char* content)
    {
        if (content != nullptr)
        {
            WriteFile("StorageServer/SetupSS.xml", content);
        }
        CProfileParser parser;
        return parser.GetStorageServerProfile()->GetLogSaveDay();
    }
};

TEST_F(StorageServerProfileTest, ReadsTheLastLogSaveDayWithAValue)
{
    struct Case
    {
        const char* name;
        const char* content;
        int expected;
    };
    const Case cases[] = {
        {"missing file", nullptr, 30},
        {"not xml", "LogSaveDay=7", 30},
        {"other root", "<Config><LogSaveDay><Value>7</Value></LogSaveDay></Config>", 30},
        {"one value", "<Configs><LogSaveDay><Value>7</Value></LogSaveDay></Configs>", 7},
        {"later wins", "<Configs><LogSaveDay><Value>7</Value></LogSaveDay>\n  <LogSaveDay><Value>9</Value></LogSaveDay></Configs>", 9},
        {"no value child", "<Configs><LogSaveDay><Days>7</Days></LogSaveDay></Configs>", 30},
        {"empty value", "<Configs><LogSaveDay><Value/></LogSaveDay></Configs>", 30},
        {"not a number", "<Configs><LogSaveDay><Value>abc</Value></LogSaveDay></Configs>", 0},
        {"leading digits", "<Configs><LogSaveDay>\n    <Value>12days</Value>\n  </LogSaveDay></Configs>", 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogSaveDayOf(c.content), c.expected);
    }
}
} // namespace tessel
