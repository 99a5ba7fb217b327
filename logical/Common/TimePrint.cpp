#include "logical/Common/TimePrint.h"

#include <Tamber/Log.h>
#include <zux/zux.h>

namespace comm_method
{
namespace details
{
bool b_print = true;
}

// Wall-clock milliseconds from a steady clock: processor time would miss the blocking waits that make a
// start-up step slow.
CTimePrint::CTimePrint(const std::string& functionName, const std::string& extra, int threshold)
    : m_start(std::chrono::steady_clock::now()), m_functionName(functionName), m_extra(extra),
      m_threshold(threshold), m_bActive(true)
{
}

CTimePrint::~CTimePrint()
{
    if (!details::b_print || !m_bActive)
    {
        return;
    }
    const long long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count();
    if (!ShouldLog(elapsed, m_threshold))
    {
        return;
    }
    char message[4096];
    snprintf(message, sizeof(message), "Exit function:%s, Spend Time: %d", m_functionName.c_str(),
             static_cast<int>(elapsed));
    Tamber::CSingleton<Tamber::details::CLog>::Instance()->Debug(m_functionName.c_str(), message, __FILE__,
                                                                 __FUNCTION__, __LINE__);
    ZUX_OutputDebug("%s", message);
}
} // namespace comm_method
