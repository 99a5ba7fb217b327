// The rewrite of the remote-configuration server's listen lines, line by line, and its failures.

#include "ui/OxelApplication/RemoteConfiguration/NginxConfigHelper.h"

#include "tests/support/AppFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tessel::test
{
namespace
{
const std::string kReplaced = "        listen       8088;\n";

struct LineCase
{
    const char* name;
    std::string input;
    std::string output;
};

class NginxConfigHelperTest : public CAppFolderTest
{
};

TEST_F(NginxConfigHelperTest, RewritesOnlyBareListenLines)
{
    const std::string longLine = "    # " + std::string(600, 'x') + " listen 80;";
    const LineCase cases[] = {
        {"IndentedListen", "    listen 80;\n", kReplaced},
        {"TabsAndNoFinalLineFeed", "\tlisten\t443;", kReplaced},
        {"NoLeadingWhiteSpace", "listen 80;\n", "listen 80;\n"},
        {"Option", "    listen 80 default_server;\n", "    listen 80 default_server;\n"},
        {"Address", "    listen 127.0.0.1:80;\n", "    listen 127.0.0.1:80;\n"},
        {"CarriageReturn", "    listen 80;\r\n", "    listen 80;\r\n"},
        {"TrailingSpace", "    listen 80; \n", "    listen 80; \n"},
        {"Comment", "#   listen 80;\n", "#   listen 80;\n"},
        {"IndentedComment", "    #listen 80;\n", "    #listen 80;\n"},
        {"NoListenLines", "http {\n    server_name a;\n}", "http {\n    server_name a;\n}\n"},
        {"Empty", "", ""},
        {"EveryMatchTakesThePort", "server {\n    listen 80;\n}\nserver {\n  listen 81;\n}\n",
         "server {\n" + kReplaced + "}\nserver {\n" + kReplaced + "}\n"},
        // A line longer than 511 characters is carried over whole, and the lines after it still count.
        {"LongLineThenListen", longLine + "\n    listen 80;\n    root html;\n",
         longLine + "\n" + kReplaced + "    root html;\n"},
    };
    for (const LineCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteFile("conf/nginx.conf", c.input);
        EXPECT_TRUE(Tessel::CNginxConfigHelper::ChangePort(PathOf("conf/nginx.conf"), 8088));
        EXPECT_EQ(ReadFile("conf/nginx.conf"), c.output);
        // The temporary file stays beside it.
        EXPECT_EQ(ReadFile("conf/nginx.conf.tmp"), c.output);
    }
}

TEST_F(NginxConfigHelperTest, MissingOrUnwritableConfigurationFails)
{
    EXPECT_FALSE(Tessel::CNginxConfigHelper::ChangePort(PathOf("conf/nginx.conf"), 8088));
    EXPECT_FALSE(std::filesystem::exists(PathOf("conf/nginx.conf.tmp")));

    // The temporary file cannot be written: the configuration stays as it was.
    WriteFile("conf/nginx.conf", "    listen 80;\n");
    std::filesystem::create_directories(PathOf("conf/nginx.conf.tmp"));
    EXPECT_FALSE(Tessel::CNginxConfigHelper::ChangePort(PathOf("conf/nginx.conf"), 8088));
    EXPECT_EQ(ReadFile("conf/nginx.conf"), "    listen 80;\n");

    // The configuration is a folder: nothing to read.
    std::filesystem::remove_all(PathOf("conf"));
    std::filesystem::create_directories(PathOf("conf/nginx.conf"));
    EXPECT_FALSE(Tessel::CNginxConfigHelper::ChangePort(PathOf("conf/nginx.conf"), 8088));
}
} // namespace
} // namespace tessel::test
