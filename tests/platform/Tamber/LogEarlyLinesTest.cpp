// Lines logged before the process configured the logger, while nothing would take them, reach the file that
// the configuration names, ahead of the later lines.

#include "tests/support/AppFolderTest.h"

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

namespace
{
class LogEarlyLinesTest : public tessel::test::CAppFolderTest
{
};

TEST_F(LogEarlyLinesTest, LinesBeforeInitLogAreWrittenOnceItHasRun)
{
    WriteFile("client.log4cxx.properties", "log4j.rootLogger=INFO, file\n"
                                           "log4j.appender.file=org.apache.log4j.FileAppender\n"
                                           "log4j.appender.file.File=client.log\n"
                                           "log4j.appender.file.layout=org.apache.log4j.PatternLayout\n"
                                           "log4j.appender.file.layout.ConversionPattern=%p %c %m (%L)%n\n");
    auto* log = Tamber::CSingleton<Tamber::details::CLog>::Instance();
    const int line = __LINE__ + 1;
    TLOG_INFO("Start", "InitLibxml2 Success.");
    TLOG_DEBUG("Start", "below the threshold");
    ASSERT_TRUE(log->InitLog(PathOf("client.log4cxx.properties")));
    TLOG_INFO("Start", "LoadConfigFile Success.");
    log->UninitLog();
    EXPECT_EQ(ReadFile("client.log"), "INFO Start InitLibxml2 Success. (" + std::to_string(line) +
                                          ")\nINFO Start LoadConfigFile Success. (" + std::to_string(line + 3) + ")\n");
}
} // namespace

namespace
{
class ShippedLogConfigurationTest : public tessel::test::CAppFolderTest
{
};

// The client's own configuration rolls its file; shutting the logger down after it must end cleanly (the
// library's rolling policy cannot be destroyed without undefined behaviour, which the sanitizers abort on)
// and leave every line in the file.
TEST_F(ShippedLogConfigurationTest, ARollingFileIsClosedWithEveryLineAtShutDown)
{
    WriteFile("client.log4cxx.properties", "log4j.rootLogger=INFO, file\n"
                                           "log4j.appender.file=org.apache.log4j.RollingFileAppender\n"
                                           "log4j.appender.file.File=log/client.log\n"
                                           "log4j.appender.file.MaxFileSize=20MB\n"
                                           "log4j.appender.file.MaxBackupIndex=10\n"
                                           "log4j.appender.file.layout=org.apache.log4j.PatternLayout\n"
                                           "log4j.appender.file.layout.ConversionPattern=%p %m%n\n");
    auto* log = Tamber::CSingleton<Tamber::details::CLog>::Instance();
    ASSERT_TRUE(log->InitLog(PathOf("client.log4cxx.properties")));
    TLOG_INFO("Start", "UnititLogical Success.");
    TLOG_INFO("Start", "UninitLibxml2 Success.");
    log->UninitLog();
    EXPECT_EQ(ReadFile("log/client.log"), "INFO UnititLogical Success.\nINFO UninitLibxml2 Success.\n");
}
} // namespace
