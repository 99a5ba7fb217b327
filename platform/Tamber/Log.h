#pragma once
// The process logger over log4cxx. Each call writes one line at its level; the category is the logger's
// name, and the source location goes with the line.
//
//     TLOG_ERROR("Entity", "Failed to open %s, error %d", name.c_str(), code);
//
// The macros format printf-style into a 4096-byte buffer (longer text is cut) and pass __FILE__,
// __FUNCTION__ and __LINE__.

#include <Tamber/Singleton.h>

#include <cstddef>
#include <string>

namespace log4cxx
{
namespace spi
{
class LocationInfo;
}
} // namespace log4cxx

namespace Tamber
{
namespace details
{
constexpr std::size_t kLogBufferSize = 4096;

class CLog
{
public:
    void Debug(const char* category, const char* message, const char* file, const char* function, int line);
    void Info(const char* category, const char* message, const char* file, const char* function, int line);
    void Warn(const char* category, const char* message, const char* file, const char* function, int line);
    void Error(const char* category, const char* message, const char* file, const char* function, int line);
    void Fatal(const char* category, const char* message, const char* file, const char* function, int line);

    // The same with a location made by the caller (LOG4CXX_LOCATION).
    void Debug(const char* category, const char* message, const log4cxx::spi::LocationInfo& location);
    void Info(const char* category, const char* message, const log4cxx::spi::LocationInfo& location);
    void Warn(const char* category, const char* message, const log4cxx::spi::LocationInfo& location);
    void Error(const char* category, const char* message, const log4cxx::spi::LocationInfo& location);
    void Fatal(const char* category, const char* message, const log4cxx::spi::LocationInfo& location);

    // Reads a log4cxx properties file (log4j.* keys). When the file is missing, or holds no usable
    // configuration, sets up a console appender at the root logger and returns false. Either way it then
    // writes the lines (at most 1000) that came before it while no appender would take them. A file it
    // cannot read, or of more than 256 kB, is left alone: the built-in set-up (log/client.log beside it)
    // is used, a warning line says why, and the result is false.
    static bool Configure(const std::string& propertiesFile);
    // Flushes and closes every appender; for the end of the process.
    static void Shutdown();

    // The same two on the singleton, under the names the application's entry uses.
    bool InitLog(const std::string& propertiesFile) { return Configure(propertiesFile); }
    void UninitLog() { Shutdown(); }

private:
    friend class CSingleton<CLog>;
    CLog();
    ~CLog() = default;
};

// vsnprintf into the buffer: always terminated, cut to fit. Returns the length written.
int FormatLog(char (&buffer)[kLogBufferSize], const char* format, ...) __attribute__((format(printf, 2, 3)));
} // namespace details
} // namespace Tamber

#define TAMBER_LOG_AT_(method, category, ...)                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        char tamberLogBuffer_[::Tamber::details::kLogBufferSize];                                                      \
        ::Tamber::details::FormatLog(tamberLogBuffer_, __VA_ARGS__);                                                   \
        ::Tamber::CSingleton<::Tamber::details::CLog>::Instance()->method(category, tamberLogBuffer_, __FILE__,        \
                                                                          __FUNCTION__, __LINE__);                     \
    } while (0)

#define TLOG_DEBUG(category, ...) TAMBER_LOG_AT_(Debug, category, __VA_ARGS__)
#define TLOG_INFO(category, ...) TAMBER_LOG_AT_(Info, category, __VA_ARGS__)
#define TLOG_WARN(category, ...) TAMBER_LOG_AT_(Warn, category, __VA_ARGS__)
#define TLOG_ERROR(category, ...) TAMBER_LOG_AT_(Error, category, __VA_ARGS__)
#define TLOG_FATAL(category, ...) TAMBER_LOG_AT_(Fatal, category, __VA_ARGS__)
