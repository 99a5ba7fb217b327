#pragma once
// Table AlarmInputNode of the "Entity" database: one row per alarm-input node.

#include "logical/Entity/DatabaseSession/NodeTableSession.h"

#include <string>
#include <vector>

namespace tessel
{
// One row of AlarmInputNode, fields in column order; a row read overwrites every field. IsSubsystem is stored as 0 or 1
// and reads true for any non-zero value.
struct AlarmInputNodeInfo
{
    AlarmInputNodeInfo() = default;
    // Texts are cut to their widths, IsSubsystem is false; Sequence is -1.
    AlarmInputNodeInfo(unsigned int id, unsigned int groupId, const std::string& name, unsigned int absAlarmInputId,
                       const std::string& pid, const std::string& guid);

    unsigned int uiID = static_cast<unsigned int>(-1);
    unsigned int uiGroupID = static_cast<unsigned int>(-1);
    char szName[128 + 1] = {};
    unsigned int uiAbsAlarmInputID = static_cast<unsigned int>(-1);
    char szPID[512 + 1] = {};
    bool bIsSubsystem = false;
    int iSequence = -1;
    char szAlarmInputGUID[64 + 1] = {};
};

// Query, QueryMaxID, the updates, Remove and the transaction come from CNodeTableSession.
class AlarmInputNodeSession : public CNodeTableSession<AlarmInputNodeSession, AlarmInputNodeInfo>
{
public:
    // Writes every column but Sequence, which keeps the table's default until UpdateSequence.
    static void Insert(const AlarmInputNodeInfo& node);

private:
    friend class CNodeTableSession<AlarmInputNodeSession, AlarmInputNodeInfo>;
    static constexpr const char* kTable = "AlarmInputNode";
    static AlarmInputNodeInfo ReadRow(const Quarro::CSQLite3Recordset& row);
};
} // namespace tessel
