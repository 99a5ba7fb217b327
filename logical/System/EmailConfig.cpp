#include "logical/System/EmailConfig.h"

#include "logical/System/DatabaseSession/EmailSession.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"

namespace tessel
{
namespace
{
constexpr std::size_t kMaxAddressLength = 256;
constexpr std::size_t kMaxAccountLength = 64;
constexpr std::size_t kMaxReceiversLength = 512;

bool SetText(std::string& field, const std::string& text, std::size_t maxLength)
{
    if (text.size() > maxLength)
    {
        return false;
    }
    field = text;
    return true;
}
} // namespace

bool CEmailConfig::SetSMTPAddress(const std::string& address)
{
    return SetText(m_param.strSMTPAddr, address, kMaxAddressLength);
}

bool CEmailConfig::SetSMTPPort(unsigned short port)
{
    m_param.usSMTPPort = port;
    return true;
}

bool CEmailConfig::SetSMTPUserName(const std::string& userName)
{
    return SetText(m_param.strSMTPUserName, userName, kMaxAccountLength);
}

bool CEmailConfig::SetSMTPPassowrd(const std::string& password)
{
    return SetText(m_param.strSMTPPassword, password, kMaxAccountLength);
}

bool CEmailConfig::SetEmailFrom(const std::string& from)
{
    return SetText(m_param.strEmailFrom, from, kMaxAddressLength);
}

bool CEmailConfig::SetEmialTo(const std::string& to)
{
    return SetText(m_param.strEmailTo, to, kMaxReceiversLength);
}

bool CEmailConfig::SetEnableSSL(bool enable)
{
    m_param.bEnableSSL = enable;
    return true;
}

bool CEmailConfig::SetEnableSTARTTLS(bool enable)
{
    m_param.bEnableSTARTTLS = enable;
    return true;
}

bool CEmailConfig::SetEnableSmtpServerVerify(bool enable)
{
    m_param.bEnableSmtpServerVerify = enable;
    return true;
}

bool CEmailConfig::SetAttachment(bool)
{
    return false;
}

void CEmailConfig::InitConfig()
{
    EmailSession::Query(m_param);
}

void CEmailConfig::UninitConfig() {}

bool CEmailConfig::Save()
{
    if (m_param == EmailParamStruct())
    {
        return EmailSession::Remove();
    }
    return WriteInTransaction<EmailSession>([this] { return EmailSession::ClearAndInsert(m_param); });
}

void CEmailConfig::Default()
{
    m_param = EmailParamStruct();
    EmailSession::Remove();
}
} // namespace tessel
