#include <Journal/Journal.h>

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
std::vector<Entry>& Store()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void Append(const std::string& name, const std::string& args)
{
    std::lock_guard<std::mutex> guard(Lock());
    Store().push_back(Entry{name, args});
}

std::vector<Entry> Entries()
{
    std::lock_guard<std::mutex> guard(Lock());
    return Store();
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
} // namespace Journal
