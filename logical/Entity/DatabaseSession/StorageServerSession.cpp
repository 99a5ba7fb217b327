#include "logical/Entity/DatabaseSession/StorageServerSession.h"

#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "StorageServerSession";

// Widths of the text columns.
const std::size_t kTextWidth = sizeof(StorageServerInfo::szName) - 1;

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

// Both values cut to their width and encrypted; false (logged, values never) when either cannot be.
bool EncryptLogin(const std::string& userName, const std::string& password, std::string& storedUserName,
                  std::string& storedPassword)
{
    if (!Tamber::Encrypt::Base64AndAESEncode(storedUserName, CutToWidth(userName, kTextWidth)))
    {
        TLOG_ERROR(kLogCategory, "The storage server name encode is failed!");
        return false;
    }
    if (!Tamber::Encrypt::Base64AndAESEncode(storedPassword, CutToWidth(password, kTextWidth)))
    {
        TLOG_ERROR(kLogCategory, "The storage server password encode is failed!");
        return false;
    }
    return true;
}

void UpdateRow(const StorageServerInfo& server, bool withSN)
{
    std::string storedUserName;
    std::string storedPassword;
    if (!EncryptLogin(FixedTextToStdString(server.szUserName), FixedTextToStdString(server.szUserPwd), storedUserName,
                      storedPassword))
    {
        return;
    }
    Quarro::CSQLite3Params params = {
        FixedTextToStdString(server.szName),         server.iLoginMode, FixedTextToStdString(server.szLoginAddress),
        static_cast<int>(server.usLoginPort),        storedUserName,    storedPassword,
        FixedTextToStdString(server.szLoginServerID)};
    if (withSN)
    {
        params.emplace_back(FixedTextToStdString(server.szSN));
    }
    params.emplace_back(AsColumn(server.uiID));
    Conn().Execute(withSN ? "UPDATE StorageServer SET Name = ?, LoginMode = ?, LoginAddress = ?, LoginPort = ?, "
                            "UserName = ?, UserPwd = ?, LoginServerID = ?, SN = ? WHERE ID = ?"
                          : "UPDATE StorageServer SET Name = ?, LoginMode = ?, LoginAddress = ?, LoginPort = ?, "
                            "UserName = ?, UserPwd = ?, LoginServerID = ? WHERE ID = ?",
                   params);
}
} // namespace

void StorageServerSession::Query(std::vector<StorageServerInfo>& servers)
{
    std::vector<StorageServerInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM StorageServer", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          StorageServerInfo server;
                                          server.uiID = static_cast<ID>(row.GetInt(0));
                                          StdStringToFixedText(server.szName, row.GetString(1));
                                          server.iLoginMode = row.GetInt(2);
                                          StdStringToFixedText(server.szLoginAddress, row.GetString(3));
                                          server.usLoginPort = static_cast<unsigned short>(row.GetInt(4));
                                          std::string userName;
                                          if (!Tamber::Encrypt::AESBase64Decode(userName, row.GetString(5)))
                                          {
                                              TLOG_ERROR(kLogCategory, "The storage server name decode is failed!");
                                              return;
                                          }
                                          std::string password;
                                          if (!Tamber::Encrypt::AESBase64Decode(password, row.GetString(6)))
                                          {
                                              TLOG_ERROR(kLogCategory, "The storage server password decode is failed!");
                                              return;
                                          }
                                          StdStringToFixedText(server.szUserName, userName);
                                          StdStringToFixedText(server.szUserPwd, password);
                                          StdStringToFixedText(server.szLoginServerID, row.GetString(7));
                                          StdStringToFixedText(server.szSN, row.GetString(8));
                                          read.push_back(server);
                                      });
    if (ok)
    {
        servers.insert(servers.end(), read.begin(), read.end());
    }
}

void StorageServerSession::Insert(const StorageServerInfo& server)
{
    std::string storedUserName;
    std::string storedPassword;
    if (!EncryptLogin(FixedTextToStdString(server.szUserName), FixedTextToStdString(server.szUserPwd), storedUserName,
                      storedPassword))
    {
        return;
    }
    Conn().Execute("INSERT INTO StorageServer (ID, Name, LoginMode, LoginAddress, LoginPort, UserName, UserPwd, "
                   "LoginServerID, SN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(server.uiID), FixedTextToStdString(server.szName), server.iLoginMode,
                    FixedTextToStdString(server.szLoginAddress), static_cast<int>(server.usLoginPort), storedUserName,
                    storedPassword, FixedTextToStdString(server.szLoginServerID), FixedTextToStdString(server.szSN)});
}

void StorageServerSession::UpdateBasicInfo(const std::string& name, int loginMode, const std::string& loginAddress,
                                           unsigned short loginPort, const std::string& userName,
                                           const std::string& password, const std::string& loginServerId, ID id)
{
    // The record's fields cut every text to its width.
    StorageServerInfo server;
    server.uiID = id;
    StdStringToFixedText(server.szName, name);
    server.iLoginMode = loginMode;
    StdStringToFixedText(server.szLoginAddress, loginAddress);
    server.usLoginPort = loginPort;
    StdStringToFixedText(server.szUserName, userName);
    StdStringToFixedText(server.szUserPwd, password);
    StdStringToFixedText(server.szLoginServerID, loginServerId);
    UpdateRow(server, false);
}

void StorageServerSession::Update(const StorageServerInfo& server)
{
    UpdateRow(server, true);
}

void StorageServerSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM StorageServer WHERE ID = ?", {AsColumn(id)});
}

unsigned int StorageServerSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool StorageServerSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM StorageServer", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool StorageServerSession::Begin()
{
    return Conn().Begin();
}

bool StorageServerSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
