#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
const std::size_t kTextWidth = sizeof(StreamMediaServerInfo::szName) - 1;

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}
} // namespace

void StreamMediaServerSession::Query(std::vector<StreamMediaServerInfo>& servers)
{
    std::vector<StreamMediaServerInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM SMS", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          StreamMediaServerInfo server;
                                          server.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          StdStringToFixedText(server.szName, row.GetString(1));
                                          StdStringToFixedText(server.szAddress, row.GetString(2));
                                          server.usPort = static_cast<unsigned short>(row.GetInt(3));
                                          server.eProtocol = static_cast<Stream::ProtocolType>(row.GetInt(4));
                                          read.push_back(server);
                                      });
    if (ok)
    {
        servers.insert(servers.end(), read.begin(), read.end());
    }
}

unsigned int StreamMediaServerSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool StreamMediaServerSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM SMS", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void StreamMediaServerSession::Insert(const StreamMediaServerInfo& server)
{
    Conn().Execute("INSERT INTO SMS (ID, Name, Address, Port, Protocol) VALUES (?, ?, ?, ?, ?)",
                   {AsColumn(server.uiID), FixedTextToStdString(server.szName), FixedTextToStdString(server.szAddress),
                    static_cast<int>(server.usPort), static_cast<int>(server.eProtocol)});
}

void StreamMediaServerSession::UpdateBasicInfo(const std::string& name, const std::string& address, unsigned short port,
                                               Stream::ProtocolType protocol, unsigned int id)
{
    // Protocol goes in as its decimal text, as updates have always written it; the column keeps the number.
    Conn().Execute("UPDATE SMS SET Name = ?, Address = ?, Port = ?, Protocol = ? WHERE ID = ?",
                   {CutToWidth(name, kTextWidth), CutToWidth(address, kTextWidth), static_cast<int>(port),
                    IntToStdString(protocol), AsColumn(id)});
}

void StreamMediaServerSession::Update(const StreamMediaServerInfo& server)
{
    UpdateBasicInfo(FixedTextToStdString(server.szName), FixedTextToStdString(server.szAddress), server.usPort,
                    server.eProtocol, server.uiID);
}

void StreamMediaServerSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM SMS WHERE ID = ?", {AsColumn(id)});
}
} // namespace tessel
