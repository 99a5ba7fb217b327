#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Tamber/Log.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
const char* const kThisFile = __FILE__;
} // namespace

TEST(LogTest, EachMacroWritesOneLineAtItsLevelWithCategoryAndLocation)
{
    tessel::test::CLogCapture capture;
    const int firstLine = __LINE__ + 1;
    TLOG_DEBUG("Entity", "debug %d", 1);
    TLOG_INFO("Alarm", "info %s", "two");
    TLOG_WARN("ACC", "warn");
    TLOG_ERROR("DB", "error %u", 4u);
    TLOG_FATAL("Fatal", "fatal %c", '5');

    const std::vector<tessel::test::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::vector<std::string>> expected = {{"DEBUG", "Entity", "debug 1"},
                                                            {"INFO", "Alarm", "info two"},
                                                            {"WARN", "ACC", "warn"},
                                                            {"ERROR", "DB", "error 4"},
                                                            {"FATAL", "Fatal", "fatal 5"}};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].level, expected[i][0]);
        EXPECT_EQ(lines[i].category, expected[i][1]);
        EXPECT_EQ(lines[i].message, expected[i][2]);
        EXPECT_EQ(lines[i].file, kThisFile);
        EXPECT_EQ(lines[i].function, "TestBody");
        EXPECT_EQ(lines[i].line, firstLine + static_cast<int>(i));
    }
}

TEST(LogTest, LoggerCallWithExplicitLocationWritesOneLine)
{
    tessel::test::CLogCapture capture;
    Tamber::CSingleton<Tamber::details::CLog>::Instance()->Info("Search", "found 3", "Search.cpp", "Find", 42);
    const std::vector<tessel::test::LogLine> lines = capture.LinesAt("INFO");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].category, "Search");
    EXPECT_EQ(lines[0].message, "found 3");
    EXPECT_EQ(lines[0].file, "Search.cpp");
    EXPECT_EQ(lines[0].function, "Find");
    EXPECT_EQ(lines[0].line, 42);
}

TEST(LogTest, MessageLongerThanTheBufferIsCut)
{
    tessel::test::CLogCapture capture;
    const std::string longText(10000, 'x');
    TLOG_ERROR("Long", "%s", longText.c_str());
    const std::vector<tessel::test::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, std::string(Tamber::details::kLogBufferSize - 1, 'x'));

    char buffer[Tamber::details::kLogBufferSize];
    EXPECT_EQ(Tamber::details::FormatLog(buffer, "%s", longText.c_str()),
              static_cast<int>(Tamber::details::kLogBufferSize - 1));
}

class LogConfigureTest : public tessel::test::CAppFolderTest
{
};

TEST_F(LogConfigureTest, ConfigureReadsThePropertiesFileOrFallsBackToTheConsole)
{
    EXPECT_FALSE(Tamber::details::CLog::Configure(PathOf("missing.properties")));

    WriteFile("log.properties", "log4j.rootLogger=WARN, file\n"
                                "log4j.appender.file=org.apache.log4j.FileAppender\n"
                                "log4j.appender.file.File=log/client.log\n"
                                "log4j.appender.file.layout=org.apache.log4j.PatternLayout\n"
                                "log4j.appender.file.layout.ConversionPattern=%p %c %m%n\n");
    ASSERT_TRUE(Tamber::details::CLog::Configure(PathOf("log.properties")));
    TLOG_INFO("Cfg", "below the threshold");
    TLOG_WARN("Cfg", "written %d", 1);
    Tamber::details::CLog::Shutdown();
    // A relative file name is taken from the folder of the properties file.
    EXPECT_EQ(ReadFile("log/client.log"), "WARN Cfg written 1\n");
}

TEST_F(LogConfigureTest, SingletonInitLogWritesThroughTheFileUntilUninitLog)
{
    WriteFile("client.log4cxx.properties", "log4j.rootLogger=INFO, file\n"
                                           "log4j.appender.file=org.apache.log4j.FileAppender\n"
                                           "log4j.appender.file.File=client.log\n"
                                           "log4j.appender.file.layout=org.apache.log4j.PatternLayout\n"
                                           "log4j.appender.file.layout.ConversionPattern=%c %m%n\n");
    auto* log = Tamber::CSingleton<Tamber::details::CLog>::Instance();
    EXPECT_FALSE(log->InitLog(PathOf("absent.properties")));
    ASSERT_TRUE(log->InitLog(PathOf("client.log4cxx.properties")));
    TLOG_INFO("Start", "InitLibxml2 Success.");
    log->UninitLog();
    EXPECT_EQ(ReadFile("client.log"), "Start InitLibxml2 Success.\n");
}

// A properties file the client cannot use never stops it: it logs with the built-in set-up beside the
// file and says why.
TEST_F(LogConfigureTest, OversizedPropertiesFileIsRefusedAndTheBuiltInSetUpWritesTheLog)
{
    std::string padded = "log4j.rootLogger=WARN, file\n";
    padded.append(300 * 1024, '#');
    padded += "\n";
    WriteFile("client.log4cxx.properties", padded);
    EXPECT_FALSE(Tamber::details::CLog::Configure(PathOf("client.log4cxx.properties")));
    TLOG_INFO("Cfg", "still logged");
    Tamber::details::CLog::Shutdown();
    const std::string log = ReadFile("log/client.log");
    EXPECT_NE(log.find("client.log4cxx.properties cannot be used (larger than 256 kB)"), std::string::npos) << log;
    EXPECT_NE(log.find("still logged"), std::string::npos) << log;
    EXPECT_EQ(ReadFile("client.log4cxx.properties"), padded);
}

TEST_F(LogConfigureTest, UnreadablePropertiesFileIsReportedNotThrown)
{
    if (::geteuid() == 0)
    {
        GTEST_SKIP() << "root reads a file of mode 000";
    }
    WriteFile("client.log4cxx.properties", "log4j.rootLogger=WARN, file\n");
    ASSERT_EQ(::chmod(PathOf("client.log4cxx.properties").c_str(), 0), 0);
    EXPECT_FALSE(Tamber::details::CLog::Configure(PathOf("client.log4cxx.properties")));
    Tamber::details::CLog::Shutdown();
    ::chmod(PathOf("client.log4cxx.properties").c_str(), 0600);
    EXPECT_NE(ReadFile("log/client.log").find("cannot be used (Permission denied)"), std::string::npos);
}
