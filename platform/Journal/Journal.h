#pragma once
// Process-wide, thread-safe record of the calls made into the stand-in libraries, in the order they
// were made. Tests clear it, run the system code and compare the names (and key arguments) they expect.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace Journal
{
struct Entry
{
    std::string name;
    std::string args; // key arguments joined by ", "
};

void Append(const std::string& name, const std::string& args);
std::vector<Entry> Entries();
std::vector<std::string> Names();
void Clear();

// Only tests read the journal, yet every process writes it: a client that runs for weeks keeps only the newest
// calls. The test main lifts the bound, so that a case reads every call since its Clear.
constexpr std::size_t kDefaultCapacity = 4096;
// Keeps at most that many entries, the newest; older ones go at once when it is lowered.
void SetCapacity(std::size_t entries);
std::size_t Capacity();

namespace details
{
inline void Join(std::ostringstream&) {}
template <class T, class... Rest> void Join(std::ostringstream& out, const T& first, const Rest&... rest)
{
    out << first;
    if (sizeof...(rest) > 0)
    {
        out << ", ";
    }
    Join(out, rest...);
}
} // namespace details

// Record("DAXO_SetLogToFile", 3, folder, 1) stores the name with "3, <folder>, 1".
template <class... Args> void Record(const std::string& name, const Args&... args)
{
    std::ostringstream out;
    details::Join(out, args...);
    Append(name, out.str());
}
} // namespace Journal
