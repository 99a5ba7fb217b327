#include "logical/System/DatabaseSession/UserSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/UserInfo.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "UserSession";

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

// User names are kept out of the log: they are stored encrypted for a reason.
bool EncryptName(std::string& stored, const std::string& name)
{
    if (!Tamber::Encrypt::Base64AndAESEncode(stored, name))
    {
        TLOG_ERROR(kLogCategory, "Base64Encode error, [%s]", "");
        return false;
    }
    return true;
}

// False (logged) for a row whose name does not decrypt.
bool ReadRow(const Quarro::CSQLite3Recordset& row, UserInfo& user)
{
    std::string name;
    if (!Tamber::Encrypt::AESBase64Decode(name, row.GetString(1)))
    {
        TLOG_ERROR(kLogCategory, "AESBase64Decode error, [%s]", "");
        return false;
    }
    user = UserInfo(static_cast<unsigned int>(row.GetInt(0)), name, row.GetString(2), row.GetInt(3), row.GetInt(4),
                    row.GetDateTime(5));
    return true;
}
} // namespace

bool UserSession::Query(std::vector<UserInfo>& users)
{
    std::vector<UserInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM User", {},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          UserInfo user;
                                          if (ReadRow(row, user))
                                          {
                                              read.push_back(user);
                                          }
                                      });
    if (ok)
    {
        users.insert(users.end(), read.begin(), read.end());
    }
    return ok;
}

unsigned int UserSession::QueryMaxID()
{
    unsigned int maxID = 0;
    return QueryMaxID(maxID) ? maxID : 0;
}

bool UserSession::QueryMaxID(unsigned int& maxID)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM User ", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxID = largest;
    }
    return ok;
}

bool UserSession::Insert(const UserInfo& user)
{
    std::string name;
    if (!EncryptName(name, user.szName))
    {
        return false;
    }
    return Conn().Execute(
        "INSERT INTO User (ID, Name, Password, Role, LoginTimes, LastLoginTime) VALUES (?, ?, ?, ?, ?, ?)",
        {user.uiID, name, std::string(user.szPassword), user.iRole, user.iLoginTimes,
         Tamber::TimeUtil::TimeT2StrDatetime(user.tLastLoginTime)});
}

bool UserSession::UpdateBasicInfo(const std::string& name, const std::string& password, int role, unsigned int id)
{
    std::string stored;
    if (!EncryptName(stored, name))
    {
        return false;
    }
    return Conn().Execute("UPDATE User SET Name = ?, Password = ?, Role = ? WHERE ID = ?",
                          {stored, password, role, id});
}

bool UserSession::UpdateLoginInfo(int loginTimes, time_t lastLoginTime, unsigned int id)
{
    return Conn().Execute("UPDATE User SET LoginTimes = ?, LastLoginTime = ? WHERE ID = ?",
                          {loginTimes, Tamber::TimeUtil::TimeT2StrDatetime(lastLoginTime), id});
}

bool UserSession::Remove(unsigned int id)
{
    return Conn().Execute("DELETE FROM User WHERE ID = ?", {id});
}

bool UserSession::SelectFirstUser(UserInfo& user)
{
    bool found = false;
    Conn().ForEachRow("SELECT * FROM User WHERE ROWID = 1;", {},
                      [&user, &found](const Quarro::CSQLite3Recordset& row) { found = ReadRow(row, user); });
    return found;
}

bool UserSession::DeleteAll()
{
    return Conn().Execute("DELETE FROM User;");
}

bool UserSession::Begin()
{
    return Conn().Begin();
}

bool UserSession::Commit()
{
    return Conn().Commit();
}

bool UserSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
