#pragma once
// Table Grouping of the "Entity" database: one row per group of the resource tree.

#include <string>
#include <vector>

namespace tessel
{
// One row of Grouping; a row read overwrites every field.
struct GroupInfo
{
    unsigned int uiID = static_cast<unsigned int>(-1);
    char szName[64 + 1] = {};
    int iIsThirdParty = 0;
    int iSequence = -1;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class GroupSession
{
public:
    GroupSession() = delete;

    // Appends every row, ordered by Sequence (a Sequence never written reads as 0).
    static void Query(std::vector<GroupInfo>& groups);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // Writes ID, Name and IsThirdParty; Sequence stays unwritten. False when the statement failed.
    static bool Insert(const GroupInfo& group);
    // False when the statement failed.
    static bool UpdateName(const std::string& name, unsigned int id);
    // Stored as 32 bits: the low half of the sequence.
    static void UpdateSequence(unsigned long sequence, unsigned int id);
    // False when the statement failed.
    static bool Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
