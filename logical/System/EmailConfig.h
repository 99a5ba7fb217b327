#pragma once

#include "logical/System/EmailParamStruct.h"
#include <PluginAPI/System/IEmailConfig.h>

namespace tessel
{
// The SMTP settings the client sends e-mails with. Setters change the held record; Save stores it.
// GUI thread for the setters, Save and Default.
class CEmailConfig : public IEmailConfig
{
public:
    std::string GetSMTPAddress() const override { return m_param.strSMTPAddr; }
    unsigned short GetSMTPPort() const override { return m_param.usSMTPPort; }
    std::string GetSMTPUserName() const override { return m_param.strSMTPUserName; }
    std::string GetSMTPPassowrd() const override { return m_param.strSMTPPassword; }
    std::string GetEmailFrom() const override { return m_param.strEmailFrom; }
    std::string GetEmialTo() const override { return m_param.strEmailTo; }
    bool IsEnableSSL() const override { return m_param.bEnableSSL; }
    bool IsEnableSTARTTLS() const override { return m_param.bEnableSTARTTLS; }
    bool IsEnableSmtpServerVerify() const override { return m_param.bEnableSmtpServerVerify; }
    bool IsAttachment() const override { return m_param.bAttachment; }

    // Texts longer than their limit (address and sender 256 bytes, user name and password 64, receivers
    // 512) are refused: false, nothing changed.
    bool SetSMTPAddress(const std::string& address);
    bool SetSMTPPort(unsigned short port);
    bool SetSMTPUserName(const std::string& userName);
    bool SetSMTPPassowrd(const std::string& password);
    bool SetEmailFrom(const std::string& from);
    bool SetEmialTo(const std::string& to);
    bool SetEnableSSL(bool enable);
    bool SetEnableSTARTTLS(bool enable);
    bool SetEnableSmtpServerVerify(bool enable);
    // Attachments are not offered: stores nothing, false.
    bool SetAttachment(bool enable);

    void InitConfig();
    void UninitConfig();
    // Stores the record; a record equal to the default deletes the row, so that a cleared account does
    // not come back at the next start. False when the table could not be written.
    bool Save();
    void Default();

private:
    EmailParamStruct m_param;
};
} // namespace tessel
