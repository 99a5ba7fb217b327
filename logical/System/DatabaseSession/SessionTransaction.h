#pragma once

#include <utility>

namespace tessel
{
// Runs writes (a callable returning false on a failed statement) between Session::Begin and
// Session::Commit. A failed statement rolls the bracket back, so a delete-then-insert writer that
// loses its insert keeps the former rows instead of committing an emptied table. The bracket holds the
// System connection for this thread until it ends (another writer's bracket is waited for, never joined).
// When Begin fails (no usable connection, or this thread's own bracket is already open) the writes run
// as they are and nothing is committed or rolled back here.
template <class Session, class Writes> bool WriteInTransaction(Writes&& writes)
{
    const bool began = Session::Begin();
    const bool written = std::forward<Writes>(writes)();
    if (!began)
    {
        return written;
    }
    if (written && Session::Commit())
    {
        return true;
    }
    Session::Rollback();
    return false;
}
} // namespace tessel
