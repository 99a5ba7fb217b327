#include <Dovrel/DBUpdate.h>
#include <Dovrel/SimDBUpdate.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace
{
struct DBUpdateState
{
    bool fail = false;
    std::string reason;
};
using State = Journal::CSimState<DBUpdateState>;

bool HoldsDatabase(const std::string& path)
{
    static const char header[] = "SQLite format 3"; // with its terminating zero
    char read[sizeof header] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(read, sizeof read) && std::equal(read, read + sizeof read, header);
}
} // namespace

namespace DovrelSim
{
void FailDBUpdate(const std::string& reason)
{
    State::With(
        [&reason](DBUpdateState& state)
        {
            state.fail = true;
            state.reason = reason;
        });
}

void ResetDBUpdate()
{
    State::Reset();
}
} // namespace DovrelSim

namespace Dovrel
{
bool CDBUpdate::ImportData(const std::string& source, const std::string& target)
{
    Journal::Record("CDBUpdate::ImportData", source, target);
    const DBUpdateState state = State::With([](DBUpdateState& current) { return current; });
    if (state.fail)
    {
        m_lastError = state.reason;
        return false;
    }
    if (!HoldsDatabase(source))
    {
        m_lastError = "The source is no database: " + source;
        return false;
    }
    const std::string part = target + ".part";
    std::error_code error;
    std::filesystem::copy_file(source, part, std::filesystem::copy_options::overwrite_existing, error);
    if (error || std::rename(part.c_str(), target.c_str()) != 0)
    {
        std::filesystem::remove(part, error);
        m_lastError = "Failed to write the database: " + target;
        return false;
    }
    return true;
}
} // namespace Dovrel
