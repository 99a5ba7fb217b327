#pragma once
// Vistrel's own: how the export and import operations run their implementation once.

#include <Journal/Journal.h>
#include <Tamber/Log.h>

#include <QString>

#include <memory>

namespace Vistrel::Internal
{
// Runs `run` on the implementation and deletes it: 0 on success, -1 on failure or without an implementation.
template <class Impl, class Run> int RunOnce(std::unique_ptr<Impl>& impl, const char* name, Run run)
{
    const std::unique_ptr<Impl> owned = std::move(impl);
    const bool ok = owned != nullptr && run(*owned);
    const int result = ok ? 0 : -1;
    Journal::Record(name, result);
    if (!ok)
    {
        TLOG_ERROR("Vistrel", "%s failed: %s", name,
                   owned != nullptr ? owned->GetLastErrorMsg().toUtf8().constData() : "no implementation");
    }
    return result;
}
} // namespace Vistrel::Internal
