#pragma once
// Scope timer: declared at the top of a start-up step, it logs how long the step took when that exceeds
// the threshold.

#include <chrono>
#include <string>

namespace comm_method
{
namespace details
{
extern bool b_print;
}

class CTimePrint
{
public:
    CTimePrint(const std::string& functionName, const std::string& extra, int threshold);
    ~CTimePrint();
    CTimePrint(const CTimePrint&) = delete;
    CTimePrint& operator=(const CTimePrint&) = delete;

    // Logs when more than `threshold` milliseconds have passed; exactly `threshold` is not enough.
    static bool ShouldLog(long long elapsedMs, int threshold) { return elapsedMs > threshold; }

private:
    std::chrono::steady_clock::time_point m_start;
    std::string m_functionName;
    std::string m_extra;
    int m_threshold;
    bool m_bActive;
};
} // namespace comm_method
