#pragma once
// The read side of the e-mail settings, handed to plug-ins.

#include <string>

namespace tessel
{
class IEmailConfig
{
public:
    virtual ~IEmailConfig() = default;

    virtual std::string GetSMTPAddress() const = 0;
    virtual unsigned short GetSMTPPort() const = 0;
    virtual std::string GetSMTPUserName() const = 0;
    // In clear: never log or show it.
    virtual std::string GetSMTPPassowrd() const = 0;
    virtual std::string GetEmailFrom() const = 0;
    virtual std::string GetEmialTo() const = 0;
    virtual bool IsEnableSSL() const = 0;
    virtual bool IsEnableSTARTTLS() const = 0;
    virtual bool IsEnableSmtpServerVerify() const = 0;
    virtual bool IsAttachment() const = 0;
};
} // namespace tessel
