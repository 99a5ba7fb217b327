#include "logical/System/DatabaseSession/EmailSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/EmailParamStruct.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "EmailSession";

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

struct StoredRow
{
    std::string addr;
    int port = 0;
    std::string userName; // cipher text
    std::string password; // cipher text
    std::string from;
    std::string to;
    bool ssl = false;
    bool verify = false;
    bool startTls = false;
};

// The first row; false when there is none or it could not be read.
bool ReadFirstRow(StoredRow& stored)
{
    bool found = false;
    const bool ok = Conn().ForEachRow("SELECT * FROM Email;", {},
                                      [&stored, &found](const Quarro::CSQLite3Recordset& row)
                                      {
                                          if (found)
                                          {
                                              return;
                                          }
                                          stored.addr = row.GetString(0);
                                          stored.port = row.GetInt(1);
                                          stored.userName = row.GetString(2);
                                          stored.password = row.GetString(3);
                                          stored.from = row.GetString(4);
                                          stored.to = row.GetString(5);
                                          stored.ssl = row.GetInt(6) != 0;
                                          stored.verify = row.GetInt(7) != 0;
                                          stored.startTls = row.GetInt(8) != 0;
                                          found = true;
                                      });
    return ok && found;
}

// Presence of a row, whether or not it decodes; false also when the query failed.
bool HasRow(bool& present)
{
    present = false;
    return Conn().ForEachRow("SELECT COUNT(*) FROM Email", {},
                             [&present](const Quarro::CSQLite3Recordset& row) { present = row.GetInt(0) > 0; });
}
} // namespace

bool EmailSession::Query(EmailParamStruct& param)
{
    StoredRow stored;
    if (!ReadFirstRow(stored))
    {
        param = EmailParamStruct();
        return false;
    }
    param.strSMTPAddr = stored.addr;
    param.usSMTPPort = static_cast<unsigned short>(stored.port);
    // The stored texts are kept out of the log as well: they are the secrets in another form.
    std::string userName;
    if (!Tamber::Encrypt::AESBase64Decode(userName, stored.userName))
    {
        TLOG_ERROR(kLogCategory, "AESBase64Decode error, [%s]", "");
        return false;
    }
    std::string password;
    if (!Tamber::Encrypt::AESBase64Decode(password, stored.password))
    {
        TLOG_ERROR(kLogCategory, "AESBase64Decode error, [%s]", "");
        return false;
    }
    param.strSMTPUserName = userName;
    param.strSMTPPassword = password;
    param.strEmailFrom = stored.from;
    param.strEmailTo = stored.to;
    param.bEnableSSL = stored.ssl;
    param.bEnableSmtpServerVerify = stored.verify;
    param.bEnableSTARTTLS = stored.startTls;
    return true;
}

bool EmailSession::ClearAndInsert(const EmailParamStruct& param)
{
    std::string userName;
    if (!Tamber::Encrypt::Base64AndAESEncode(userName, param.strSMTPUserName))
    {
        TLOG_ERROR(kLogCategory, "Base64Encode error, [%s]", "");
        return false;
    }
    std::string password;
    if (!Tamber::Encrypt::Base64AndAESEncode(password, param.strSMTPPassword))
    {
        TLOG_ERROR(kLogCategory, "Base64Encode error, [%s]", "");
        return false;
    }
    bool present = false;
    if (!HasRow(present))
    {
        return false;
    }
    const Quarro::CSQLite3Params values = {param.strSMTPAddr,
                                           static_cast<int>(param.usSMTPPort),
                                           userName,
                                           password,
                                           param.strEmailFrom,
                                           param.strEmailTo,
                                           param.bEnableSSL ? 1 : 0,
                                           param.bEnableSmtpServerVerify ? 1 : 0,
                                           param.bEnableSTARTTLS ? 1 : 0};
    if (present)
    {
        return Conn().Execute("UPDATE Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, SMTPPwd = ?, "
                              "EmailFrom = ?, EmailTo = ?, EnableSSL = ?, EnableSmtpServerVerify = ?, "
                              "EnableSTARTTLS = ?",
                              values);
    }
    return Conn().Execute("INSERT INTO Email (SMTPAddr, SMTPPort, SMTPUserName, SMTPPwd, EmailFrom, EmailTo, "
                          "EnableSSL, EnableSmtpServerVerify, EnableSTARTTLS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          values);
}

bool EmailSession::Remove()
{
    return Conn().Execute("DELETE FROM Email");
}

bool EmailSession::Begin()
{
    return Conn().Begin();
}

bool EmailSession::Commit()
{
    return Conn().Commit();
}

bool EmailSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
