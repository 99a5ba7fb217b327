#pragma once
// Table RegionNode of the "Entity" database: one row per region node.

#include "logical/Entity/DatabaseSession/NodeTableSession.h"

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

// Query, QueryMaxID, the updates, Remove and the transaction come from CNodeTableSession.
class RegionNodeSession : public CNodeTableSession<RegionNodeSession, RegionNodeInfo>
{
public:
    // Writes every column, Sequence included (the constructor's -1 unless the caller set it).
    static void Insert(const RegionNodeInfo& node);

private:
    friend class CNodeTableSession<RegionNodeSession, RegionNodeInfo>;
    static constexpr const char* kTable = "RegionNode";
    static RegionNodeInfo ReadRow(const Quarro::CSQLite3Recordset& row);
};
} // namespace tessel
