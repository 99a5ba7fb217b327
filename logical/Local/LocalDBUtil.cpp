#include "logical/Local/LocalDBUtil.h"

#include "logical/Common/LocalDBConn.h"

#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>

namespace tessel::LocalDBUtil
{
namespace
{
const std::size_t kUserNameLimit = 64;
} // namespace

CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CLocalDBConn>::Instance();
}

int AsColumn(unsigned long value)
{
    return static_cast<int>(static_cast<unsigned int>(value));
}

std::string Cut(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
    {
        return text;
    }
    // Back to the start of the character the cut falls in: a stored half character shows as a broken one.
    // A UTF-8 character has at most three bytes after its first; text that is not UTF-8 is cut as it is.
    std::size_t end = limit;
    while (end > 0 && limit - end < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    {
        --end;
    }
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    {
        end = limit;
    }
    return text.substr(0, end);
}

std::string UpToNul(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

std::string DateTime(time_t time)
{
    return Tamber::TimeUtil::TimeT2StrDatetime(time);
}

bool EncryptUserName(std::string& stored, const std::string& userName)
{
    return Tamber::Encrypt::Base64AndAESEncode(stored, Cut(userName, kUserNameLimit));
}

std::string DecryptUserName(const std::string& stored)
{
    std::string userName;
    Tamber::Encrypt::AESBase64Decode(userName, stored);
    return userName;
}

std::string Placeholders(std::size_t count)
{
    std::string text;
    for (std::size_t index = 0; index < count; ++index)
    {
        text += index == 0 ? "?" : ", ?";
    }
    return text;
}
} // namespace tessel::LocalDBUtil
