#pragma once
// Collects the lines the logger writes while it is alive, so a test can assert level, category,
// message and source location of what the system logged.

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
struct LogLine
{
    std::string level; // "DEBUG", "INFO", "WARN", "ERROR", "FATAL"
    std::string category;
    std::string message;
    std::string file; // as passed by the caller
    std::string function;
    int line = 0;
};

class CLogCapture
{
public:
    CLogCapture();  // attaches to the root logger, which it also sets to record every level
    ~CLogCapture(); // detaches
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<LogLine> LinesAt(const std::string& level) const;
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace tessel::test
