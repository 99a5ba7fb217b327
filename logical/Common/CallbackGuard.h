#pragma once
// Entries that a library calls on its own threads run their work through GuardCallback: an exception
// unwinding into the library would end the process, so it ends here with a log line and the library
// goes on serving later calls.

#include <Tamber/Log.h>

#include <exception>

namespace tessel
{
template <typename Work> void GuardCallback(const char* category, const char* callback, Work&& work) noexcept
{
    try
    {
        work();
    }
    catch (const std::exception& e)
    {
        TLOG_ERROR(category, "%s dropped its work: %s.", callback, e.what());
    }
    catch (...)
    {
        TLOG_ERROR(category, "%s dropped its work: unknown exception.", callback);
    }
}
} // namespace tessel
