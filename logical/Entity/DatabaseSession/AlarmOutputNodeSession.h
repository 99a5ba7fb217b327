#pragma once
// Table AlarmOutputNode of the "Entity" database: one row per alarm-output node.

#include "logical/Entity/DatabaseSession/NodeTableSession.h"

#include <string>
#include <vector>

namespace tessel
{
// One row of AlarmOutputNode, fields in column order; a row read overwrites every field.
struct AlarmOutputNodeInfo
{
    AlarmOutputNodeInfo() = default;
    // Texts are cut to their widths; Sequence is -1.
    AlarmOutputNodeInfo(unsigned int id, unsigned int groupId, const std::string& name, unsigned int absAlarmOutputId,
                        const std::string& guid, const std::string& pid);

    unsigned int uiID = static_cast<unsigned int>(-1);
    unsigned int uiGroupID = static_cast<unsigned int>(-1);
    char szName[128 + 1] = {};
    unsigned int uiAbsAlarmOutputID = static_cast<unsigned int>(-1);
    char szAlarmOutputGUID[64 + 1] = {};
    char szPID[512 + 1] = {};
    int iSequence = -1;
};

// Query, QueryMaxID, the updates, Remove and the transaction come from CNodeTableSession.
class AlarmOutputNodeSession : public CNodeTableSession<AlarmOutputNodeSession, AlarmOutputNodeInfo>
{
public:
    // Writes every column but Sequence, which keeps the table's default until UpdateSequence.
    static void Insert(const AlarmOutputNodeInfo& node);

private:
    friend class CNodeTableSession<AlarmOutputNodeSession, AlarmOutputNodeInfo>;
    static constexpr const char* kTable = "AlarmOutputNode";
    static AlarmOutputNodeInfo ReadRow(const Quarro::CSQLite3Recordset& row);
};
} // namespace tessel
