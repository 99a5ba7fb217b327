#pragma once
// Table DoorNode of the "Entity" database: one row per door node.

#include "logical/Entity/DatabaseSession/NodeTableSession.h"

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

// Query, QueryMaxID, the updates, Remove and the transaction come from CNodeTableSession.
class ACSDoorNodeSession : public CNodeTableSession<ACSDoorNodeSession, ACSDoorNodeInfo>
{
public:
    // Writes every column but Sequence, which keeps the table's default until UpdateSequence.
    static void Insert(const ACSDoorNodeInfo& node);

private:
    friend class CNodeTableSession<ACSDoorNodeSession, ACSDoorNodeInfo>;
    static constexpr const char* kTable = "DoorNode";
    static ACSDoorNodeInfo ReadRow(const Quarro::CSQLite3Recordset& row);
};
} // namespace tessel
