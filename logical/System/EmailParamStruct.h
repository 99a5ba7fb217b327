#pragma once

#include <string>

namespace tessel
{
// The SMTP settings, one row of table Email. The user name and the password are held in clear here and
// stored encrypted; neither is ever logged.
struct EmailParamStruct
{
    std::string strSMTPAddr;
    unsigned short usSMTPPort = 25;
    std::string strSMTPUserName;
    std::string strSMTPPassword;
    std::string strEmailFrom;
    std::string strEmailTo;
    bool bEnableSSL = false;
    bool bEnableSTARTTLS = false;
    bool bEnableSmtpServerVerify = false;
    bool bAttachment = false; // never set
};

inline bool operator==(const EmailParamStruct& left, const EmailParamStruct& right)
{
    return left.strSMTPAddr == right.strSMTPAddr && left.usSMTPPort == right.usSMTPPort &&
           left.strSMTPUserName == right.strSMTPUserName && left.strSMTPPassword == right.strSMTPPassword &&
           left.strEmailFrom == right.strEmailFrom && left.strEmailTo == right.strEmailTo &&
           left.bEnableSSL == right.bEnableSSL && left.bEnableSTARTTLS == right.bEnableSTARTTLS &&
           left.bEnableSmtpServerVerify == right.bEnableSmtpServerVerify && left.bAttachment == right.bAttachment;
}

inline bool operator!=(const EmailParamStruct& left, const EmailParamStruct& right)
{
    return !(left == right);
}
} // namespace tessel
