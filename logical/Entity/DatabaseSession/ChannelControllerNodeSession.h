#pragma once
// Table ChannelControllerNode of the "Entity" database: one row per channel-controller node.

#include "logical/Entity/DatabaseSession/NodeTableSession.h"

#include <string>
#include <vector>

namespace tessel
{
// One row of ChannelControllerNode, fields in column order; a row read overwrites every field.
struct ChannelControllerNodeInfo
{
    ChannelControllerNodeInfo() = default;
    // Texts are cut to their widths; Sequence is -1.
    ChannelControllerNodeInfo(unsigned int id, unsigned int groupId, const std::string& name,
                              unsigned int absControllerId, const std::string& guid, const std::string& pid);

    unsigned int uiID = static_cast<unsigned int>(-1);
    unsigned int uiGroupID = static_cast<unsigned int>(-1);
    char szName[128 + 1] = {};
    unsigned int uiAbsControllerID = static_cast<unsigned int>(-1);
    char szControllerGUID[64 + 1] = {};
    char szPID[512 + 1] = {};
    int iSequence = -1;
};

// Query, QueryMaxID, the updates, Remove and the transaction come from CNodeTableSession.
class ChannelControllerNodeSession : public CNodeTableSession<ChannelControllerNodeSession, ChannelControllerNodeInfo>
{
public:
    // Writes every column but Sequence, which keeps the table's default until UpdateSequence.
    static void Insert(const ChannelControllerNodeInfo& node);

private:
    friend class CNodeTableSession<ChannelControllerNodeSession, ChannelControllerNodeInfo>;
    static constexpr const char* kTable = "ChannelControllerNode";
    static ChannelControllerNodeInfo ReadRow(const Quarro::CSQLite3Recordset& row);
};
} // namespace tessel
