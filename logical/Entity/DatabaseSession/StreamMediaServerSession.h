#pragma once
// Table SMS of the "Entity" database: one row per stream media server.

#include <PluginAPI/Entity/StreamDefine.h>

#include <string>
#include <vector>

namespace tessel
{
// One row of SMS, fields in column order; a row read overwrites every field.
struct StreamMediaServerInfo
{
    unsigned int uiID = static_cast<unsigned int>(-1);
    char szName[64 + 1] = {};
    char szAddress[64 + 1] = {};
    unsigned short usPort = 0;
    Stream::ProtocolType eProtocol = Stream::PROTOCOL_TCP;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class StreamMediaServerSession
{
public:
    StreamMediaServerSession() = delete;

    // Appends every row; Port keeps its low 16 bits.
    static void Query(std::vector<StreamMediaServerInfo>& servers);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    static void Insert(const StreamMediaServerInfo& server);
    // Name, Address, Port and Protocol of the row with that ID; the texts cut to 64 bytes.
    static void UpdateBasicInfo(const std::string& name, const std::string& address, unsigned short port,
                                Stream::ProtocolType protocol, unsigned int id);
    // The same four columns from the record, for the row with its ID.
    static void Update(const StreamMediaServerInfo& server);
    static void Remove(unsigned int id);
};
} // namespace tessel
