#pragma once
// What the node tables of the "Entity" database share: every one has the columns ID, GroupID, Name and
// Sequence, and is read whole per group. A session gives its table (kTable) and how a row of its own
// layout is read (ReadRow); the bodies are in NodeTableSessionImpl.h, instantiated in the session's source.

#include <string>
#include <vector>

namespace Quarro
{
class CSQLite3Recordset;
}

namespace tessel
{
// Static operations only. Failures are logged by the connection; the bool form of QueryMaxID and the
// updates (false when the statement failed) report them.
template <class Session, class Row> class CNodeTableSession
{
public:
    CNodeTableSession() = delete;

    // Appends the nodes of the group, ordered by Sequence; nothing when the query failed on the way.
    static void Query(std::vector<Row>& nodes, unsigned int groupId);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    static bool UpdateName(const std::string& name, unsigned int id);
    static bool UpdateGroupID(unsigned int groupId, unsigned int id);
    // Stored as 32 bits: the low half of the position.
    static bool UpdateSequence(unsigned long sequence, unsigned int id);
    static void Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();

protected:
    // The columns every node table begins with: ID, GroupID and Name; the rest of the row as constructed.
    static Row ReadHead(const Quarro::CSQLite3Recordset& row);
};
} // namespace tessel
