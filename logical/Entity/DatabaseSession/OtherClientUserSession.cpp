#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "OtherClientUserSession";

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

// False (logged, the values never) when either value cannot be encrypted.
bool EncryptLogin(const OtherClientUserInfo& user, std::string& storedUserName, std::string& storedPassword)
{
    if (!Tamber::Encrypt::Base64AndAESEncode(storedUserName, FixedTextToStdString(user.szUserName)))
    {
        TLOG_ERROR(kLogCategory, "The other client user name encode is failed!");
        return false;
    }
    if (!Tamber::Encrypt::Base64AndAESEncode(storedPassword, FixedTextToStdString(user.szUserPwd)))
    {
        TLOG_ERROR(kLogCategory, "The other client password encode is failed!");
        return false;
    }
    return true;
}
} // namespace

void OtherClientUserSession::Query(std::vector<OtherClientUserInfo>& users)
{
    std::vector<OtherClientUserInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM OtherClientUser", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          OtherClientUserInfo user;
                                          user.uiID = static_cast<unsigned int>(row.GetInt(0));
                                          user.iOtherClientType = row.GetInt(1);
                                          std::string userName;
                                          if (!Tamber::Encrypt::AESBase64Decode(userName, row.GetString(2)))
                                          {
                                              TLOG_ERROR(kLogCategory, "The other client user name decode is failed!");
                                              return;
                                          }
                                          std::string password;
                                          if (!Tamber::Encrypt::AESBase64Decode(password, row.GetString(3)))
                                          {
                                              TLOG_ERROR(kLogCategory, "The other client password decode is failed!");
                                              return;
                                          }
                                          StdStringToFixedText(user.szUserName, userName);
                                          StdStringToFixedText(user.szUserPwd, password);
                                          user.iAutoLogin = row.GetInt(4);
                                          read.push_back(user);
                                      });
    if (ok)
    {
        users.insert(users.end(), read.begin(), read.end());
    }
}

unsigned int OtherClientUserSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool OtherClientUserSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM OtherClientUser", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

void OtherClientUserSession::Insert(const OtherClientUserInfo& user)
{
    std::string storedUserName;
    std::string storedPassword;
    if (EncryptLogin(user, storedUserName, storedPassword))
    {
        Conn().Execute("INSERT INTO OtherClientUser (ID, OtherClientType, UserName, UserPwd, AutoLogin) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {AsColumn(user.uiID), user.iOtherClientType, storedUserName, storedPassword, user.iAutoLogin});
    }
}

void OtherClientUserSession::Update(const OtherClientUserInfo& user)
{
    std::string storedUserName;
    std::string storedPassword;
    if (EncryptLogin(user, storedUserName, storedPassword))
    {
        Conn().Execute("UPDATE OtherClientUser SET UserName = ?, UserPwd = ?, AutoLogin = ? WHERE ID = ?",
                       {storedUserName, storedPassword, user.iAutoLogin, AsColumn(user.uiID)});
    }
}

void OtherClientUserSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM OtherClientUser WHERE ID = ?", {AsColumn(id)});
}

bool OtherClientUserSession::Begin()
{
    return Conn().Begin();
}

bool OtherClientUserSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
