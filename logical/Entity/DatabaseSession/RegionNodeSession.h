#pragma once
// Table RegionNode of the "Entity" database: one row per region node.

#include <string>
#include <vector>

namespace tessel
{
// One row of RegionNode, fields in column order; a row read overwrites every field.
struct RegionNodeInfo
{
    RegionNodeInfo() = default;
    // Texts are cut to their widths; Sequence is -1.
    RegionNodeInfo(unsigned int id, unsigned int groupId, const std::string& name, unsigned int absRegionId,
                   const std::string& pid, const std::string& guid);

    unsigned int uiID = static_cast<unsigned int>(-1);
    unsigned int uiGroupID = static_cast<unsigned int>(-1);
    char szName[128 + 1] = {};
    unsigned int uiAbsRegionID = static_cast<unsigned int>(-1);
    char szPID[512 + 1] = {};
    int iSequence = -1;
    char szRegionGUID[64 + 1] = {};
};

// Static operations only. Failures are logged by the connection; the bool form of QueryMaxID and the
// updates (false when the statement failed) report them.
class RegionNodeSession
{
public:
    RegionNodeSession() = delete;

    // Appends the nodes of the group, ordered by Sequence.
    static void Query(std::vector<RegionNodeInfo>& nodes, unsigned int groupId);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // Writes every column, Sequence included (the constructor's -1 unless the caller set it).
    static void Insert(const RegionNodeInfo& node);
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
