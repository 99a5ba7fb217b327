#pragma once
// Table DoorNode of the "Entity" database: one row per door node.

#include <string>
#include <vector>

namespace tessel
{
// One row of DoorNode, fields in column order; a row read overwrites every field.
struct ACSDoorNodeInfo
{
    ACSDoorNodeInfo() = default;
    // Texts are cut to their widths; Sequence is -1.
    ACSDoorNodeInfo(unsigned int id, unsigned int groupId, const std::string& name, unsigned int absDoorId,
                    const std::string& guid, const std::string& pid);

    unsigned int uiID = static_cast<unsigned int>(-1);
    unsigned int uiGroupID = static_cast<unsigned int>(-1);
    char szName[128 + 1] = {};
    unsigned int uiAbsDoorID = static_cast<unsigned int>(-1);
    char szDoorGUID[64 + 1] = {};
    char szPID[512 + 1] = {};
    int iSequence = -1;
};

// Static operations only. Failures are logged by the connection; the bool form of QueryMaxID and the
// updates (false when the statement failed) report them.
class ACSDoorNodeSession
{
public:
    ACSDoorNodeSession() = delete;

    // Appends the nodes of the group, ordered by Sequence.
    static void Query(std::vector<ACSDoorNodeInfo>& nodes, unsigned int groupId);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // Writes every column but Sequence, which keeps the table's default until UpdateSequence.
    static void Insert(const ACSDoorNodeInfo& node);
    static bool UpdateName(const std::string& name, unsigned int id);
    static bool UpdateGroupID(unsigned int groupId, unsigned int id);
    // Stored as 32 bits: the low half of the position.
    static bool UpdateSequence(unsigned long sequence, unsigned int id);
    static void Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
