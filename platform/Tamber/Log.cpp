#include <Tamber/Log.h>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/file.h>
#include <log4cxx/helpers/fileinputstream.h>
#include <log4cxx/helpers/properties.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>
#include <log4cxx/rolling/rollingfileappender.h>
#include <log4cxx/spi/location/locationinfo.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace Tamber
{
namespace details
{
namespace
{
log4cxx::LoggerPtr LoggerOf(const char* category)
{
    if (category == nullptr || *category == '\0')
    {
        return log4cxx::Logger::getRootLogger();
    }
    return log4cxx::Logger::getLogger(category);
}

void Write(const log4cxx::LevelPtr& level, const char* category, const char* message,
           const log4cxx::spi::LocationInfo& location)
{
    const log4cxx::LoggerPtr logger = LoggerOf(category);
    if (logger->isEnabledFor(level))
    {
        logger->forcedLog(level, message != nullptr ? message : "", location);
    }
}

void WriteAt(const log4cxx::LevelPtr& level, const char* category, const char* message, const char* file,
             const char* function, int line)
{
    const char* fileName = file != nullptr ? file : log4cxx::spi::LocationInfo::NA;
    const log4cxx::spi::LocationInfo location(fileName, log4cxx::spi::LocationInfo::calcShortFileName(fileName),
                                              function != nullptr ? function : log4cxx::spi::LocationInfo::NA_METHOD,
                                              line);
    Write(level, category, message, location);
}

// Lines written before the process configured the logger, while nothing would take them: held until
// Configure, then written in their order. The file and function texts are the callers' literals.
struct EarlyLine
{
    log4cxx::LevelPtr level;
    std::string category;
    std::string message;
    const char* file;
    const char* function;
    int line;
};
constexpr std::size_t kEarlyLineLimit = 1000;

std::mutex& EarlyMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<EarlyLine>& EarlyLines()
{
    static std::vector<EarlyLine> lines;
    return lines;
}

std::atomic<bool> g_configured{false};

bool KeepForLater(const log4cxx::LevelPtr& level, const char* category, const char* message, const char* file,
                  const char* function, int line)
{
    if (g_configured.load(std::memory_order_acquire) || !log4cxx::Logger::getRootLogger()->getAllAppenders().empty() ||
        !LoggerOf(category)->getAllAppenders().empty())
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(EarlyMutex());
    if (EarlyLines().size() < kEarlyLineLimit)
    {
        EarlyLines().push_back(EarlyLine{level, category != nullptr ? category : "", message != nullptr ? message : "",
                                         file, function, line});
    }
    return true;
}

void WriteEarlyLines()
{
    g_configured.store(true, std::memory_order_release);
    std::vector<EarlyLine> lines;
    {
        std::lock_guard<std::mutex> lock(EarlyMutex());
        lines.swap(EarlyLines());
    }
    for (const EarlyLine& early : lines)
    {
        WriteAt(early.level, early.category.c_str(), early.message.c_str(), early.file, early.function, early.line);
    }
}

void Write(const log4cxx::LevelPtr& level, const char* category, const char* message, const char* file,
           const char* function, int line)
{
    if (!KeepForLater(level, category, message, file, function, line))
    {
        WriteAt(level, category, message, file, function, line);
    }
}

} // namespace

CLog::CLog()
{
    // Makes log4cxx's own process-wide objects before this one, so they outlive it.
    log4cxx::LogManager::getLoggerRepository();
}

void CLog::Debug(const char* category, const char* message, const char* file, const char* function, int line)
{
    Write(log4cxx::Level::getDebug(), category, message, file, function, line);
}

void CLog::Info(const char* category, const char* message, const char* file, const char* function, int line)
{
    Write(log4cxx::Level::getInfo(), category, message, file, function, line);
}

void CLog::Warn(const char* category, const char* message, const char* file, const char* function, int line)
{
    Write(log4cxx::Level::getWarn(), category, message, file, function, line);
}

void CLog::Error(const char* category, const char* message, const char* file, const char* function, int line)
{
    Write(log4cxx::Level::getError(), category, message, file, function, line);
}

void CLog::Fatal(const char* category, const char* message, const char* file, const char* function, int line)
{
    Write(log4cxx::Level::getFatal(), category, message, file, function, line);
}

void CLog::Debug(const char* category, const char* message, const log4cxx::spi::LocationInfo& location)
{
    Write(log4cxx::Level::getDebug(), category, message, location);
}

void CLog::Info(const char* category, const char* message, const log4cxx::spi::LocationInfo& location)
{
    Write(log4cxx::Level::getInfo(), category, message, location);
}

void CLog::Warn(const char* category, const char* message, const log4cxx::spi::LocationInfo& location)
{
    Write(log4cxx::Level::getWarn(), category, message, location);
}

void CLog::Error(const char* category, const char* message, const log4cxx::spi::LocationInfo& location)
{
    Write(log4cxx::Level::getError(), category, message, location);
}

void CLog::Fatal(const char* category, const char* message, const log4cxx::spi::LocationInfo& location)
{
    Write(log4cxx::Level::getFatal(), category, message, location);
}

namespace
{
// Relative log file names are taken from the folder of the properties file, not from whatever folder
// the process was started in.
void AnchorRelativeFiles(log4cxx::helpers::Properties& properties, const std::string& propertiesFile)
{
    const std::string::size_type slash = propertiesFile.rfind('/');
    if (slash == std::string::npos)
    {
        return;
    }
    const std::string folder = propertiesFile.substr(0, slash + 1);
    const std::string suffix = ".File";
    for (const log4cxx::LogString& key : properties.propertyNames())
    {
        if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
        {
            continue;
        }
        const log4cxx::LogString value = properties.getProperty(key);
        if (!value.empty() && value[0] != '/' && value.find("${") == log4cxx::LogString::npos)
        {
            properties.setProperty(key, folder + value);
        }
    }
}
} // namespace

namespace
{
// The properties loader of log4cxx is quadratic in the file's size: a larger file is refused.
constexpr off_t kPropertiesSizeLimit = 256 * 1024;

// What the client logs with when its properties file is refused: the shipped set-up, the log file beside
// the refused file, so the operator's log goes on where it always was.
bool ConfigureBuiltIn(const std::string& propertiesFile)
{
    const std::string::size_type slash = propertiesFile.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : propertiesFile.substr(0, slash + 1);
    log4cxx::helpers::Properties properties;
    properties.setProperty("log4j.rootLogger", "INFO, file, console");
    properties.setProperty("log4j.appender.file", "org.apache.log4j.RollingFileAppender");
    properties.setProperty("log4j.appender.file.File", folder + "log/client.log");
    properties.setProperty("log4j.appender.file.MaxFileSize", "20MB");
    properties.setProperty("log4j.appender.file.MaxBackupIndex", "10");
    properties.setProperty("log4j.appender.file.Append", "true");
    properties.setProperty("log4j.appender.file.layout", "org.apache.log4j.PatternLayout");
    properties.setProperty("log4j.appender.file.layout.ConversionPattern",
                           "%d{yyyy-MM-dd HH:mm:ss,SSS} [%t] %-5p %c - %m (%F:%L %M)%n");
    properties.setProperty("log4j.appender.console", "org.apache.log4j.ConsoleAppender");
    properties.setProperty("log4j.appender.console.Threshold", "WARN");
    properties.setProperty("log4j.appender.console.layout", "org.apache.log4j.PatternLayout");
    properties.setProperty("log4j.appender.console.layout.ConversionPattern", "%-5p %c - %m%n");
    try
    {
        return log4cxx::PropertyConfigurator::configure(properties) == log4cxx::spi::ConfigurationStatus::Configured;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void FallBackToConsole()
{
    if (log4cxx::Logger::getRootLogger()->getAllAppenders().empty())
    {
        log4cxx::BasicConfigurator::configure();
    }
}
} // namespace

bool CLog::Configure(const std::string& propertiesFile)
{
    struct stat status
    {
    };
    if (::stat(propertiesFile.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        FallBackToConsole();
        WriteEarlyLines();
        return false;
    }
    std::string refused;
    if (status.st_size > kPropertiesSizeLimit)
    {
        refused = "larger than " + std::to_string(kPropertiesSizeLimit / 1024) + " kB";
    }
    else if (::access(propertiesFile.c_str(), R_OK) != 0)
    {
        refused = std::strerror(errno);
    }
    else
    {
        try
        {
            log4cxx::helpers::Properties properties;
            properties.load(std::make_shared<log4cxx::helpers::FileInputStream>(propertiesFile));
            AnchorRelativeFiles(properties, propertiesFile);
            if (log4cxx::PropertyConfigurator::configure(properties) == log4cxx::spi::ConfigurationStatus::Configured)
            {
                WriteEarlyLines();
                return true;
            }
            FallBackToConsole();
            WriteEarlyLines();
            return false;
        }
        catch (const std::exception& error)
        {
            refused = error.what();
        }
    }
    if (!ConfigureBuiltIn(propertiesFile))
    {
        FallBackToConsole();
    }
    WriteEarlyLines();
    const std::string message =
        "The logging configuration " + propertiesFile + " cannot be used (" + refused + "); the built-in one is used.";
    WriteAt(log4cxx::Level::getWarn(), "Log", message.c_str(), __FILE__, __func__, __LINE__);
    return false;
}

void CLog::Shutdown()
{
    // log4cxx 1.0 deletes a rolling appender's policy through a base of another size, which is undefined
    // behaviour (the sanitizer ends every shut-down on it). Rolling appenders are closed here, their files
    // flushed and released, and kept for the rest of the process, so the shut-down below never destroys them.
    static auto* closedForGood = new std::vector<log4cxx::AppenderPtr>();
    log4cxx::LoggerList loggers = log4cxx::LogManager::getCurrentLoggers();
    loggers.push_back(log4cxx::Logger::getRootLogger());
    for (const log4cxx::LoggerPtr& logger : loggers)
    {
        for (const log4cxx::AppenderPtr& appender : logger->getAllAppenders())
        {
            if (dynamic_cast<log4cxx::rolling::RollingFileAppender*>(appender.get()) != nullptr)
            {
                appender->close();
                closedForGood->push_back(appender);
            }
        }
    }
    log4cxx::LogManager::shutdown();
}

int FormatLog(char (&buffer)[kLogBufferSize], const char* format, ...)
{
    buffer[0] = '\0';
    if (format == nullptr)
    {
        return 0;
    }
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, kLogBufferSize, format, args);
    va_end(args);
    if (written < 0)
    {
        buffer[0] = '\0';
        return 0;
    }
    return written < static_cast<int>(kLogBufferSize) ? written : static_cast<int>(kLogBufferSize) - 1;
}
} // namespace details
} // namespace Tamber
