#include "tests/support/LogCapture.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include <mutex>

namespace tessel::test
{
namespace
{
// Keeps every event it is given, with the location exactly as the caller passed it.
class CCaptureAppender : public log4cxx::AppenderSkeleton
{
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

    std::vector<LogLine> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        return m_lines;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        m_lines.clear();
    }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        const log4cxx::spi::LocationInfo& location = event->getLocationInformation();
        LogLine line;
        line.level = event->getLevel()->toString();
        line.category = event->getLoggerName();
        line.message = event->getRenderedMessage();
        line.file = location.getFileName() != nullptr ? location.getFileName() : "";
        line.function = location.getMethodName();
        line.line = location.getLineNumber();
        std::lock_guard<std::mutex> lock(m_linesMutex);
        m_lines.push_back(std::move(line));
    }

private:
    mutable std::mutex m_linesMutex;
    std::vector<LogLine> m_lines;
};
} // namespace

struct CLogCapture::Impl
{
    std::shared_ptr<CCaptureAppender> appender = std::make_shared<CCaptureAppender>();
    log4cxx::LevelPtr previousLevel;
};

CLogCapture::CLogCapture() : m_impl(std::make_unique<Impl>())
{
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    m_impl->previousLevel = root->getLevel();
    root->setLevel(log4cxx::Level::getAll());
    root->addAppender(m_impl->appender);
}

CLogCapture::~CLogCapture()
{
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    root->removeAppender(m_impl->appender);
    root->setLevel(m_impl->previousLevel);
}

std::vector<LogLine> CLogCapture::Lines() const
{
    return m_impl->appender->Lines();
}

std::vector<LogLine> CLogCapture::LinesAt(const std::string& level) const
{
    std::vector<LogLine> lines;
    for (LogLine& line : Lines())
    {
        if (line.level == level)
        {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void CLogCapture::Clear()
{
    m_impl->appender->Clear();
}
} // namespace tessel::test
