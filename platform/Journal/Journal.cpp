/*
 * Keeps the call journal in one deque, oldest entry first. The mutex, deque and bound are
 * function-local statics, so a call made while other static objects are still being built finds
 * them ready. Readers get copies, which later appends leave alone.
 */
#include <Journal/Journal.h>

#include <deque>
#include <mutex>

namespace Journal
{
namespace
{
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}
std::deque<Entry>& Store()
{
    static std::deque<Entry> entries;
    return entries;
}
std::size_t& Bound()
{
    static std::size_t bound = kDefaultCapacity;
    return bound;
}
// The caller must hold Lock(), which is not recursive. With a bound of 3 and 5 entries the oldest
// 2 go; a bound of 0 empties the store.
void TrimNTS()
{
    while (Store().size() > Bound())
    {
        Store().pop_front();
    }
}
} // namespace

void Append(const std::string& name, const std::string& args)
{
    std::lock_guard<std::mutex> guard(Lock());
    Store().push_back(Entry{name, args});
    TrimNTS();
}

std::vector<Entry> Entries()
{
    std::lock_guard<std::mutex> guard(Lock());
    return std::vector<Entry>(Store().begin(), Store().end());
}

std::vector<std::string> Names()
{
    std::lock_guard<std::mutex> guard(Lock());
    std::vector<std::string> names;
    names.reserve(Store().size());
    for (const Entry& entry : Store())
    {
        names.push_back(entry.name);
    }
    return names;
}

void Clear()
{
    std::lock_guard<std::mutex> guard(Lock());
    Store().clear();
}

void SetCapacity(std::size_t entries)
{
    std::lock_guard<std::mutex> guard(Lock());
    Bound() = entries;
    TrimNTS();
}

std::size_t Capacity()
{
    std::lock_guard<std::mutex> guard(Lock());
    return Bound();
}
} // namespace Journal
