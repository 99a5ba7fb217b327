#include "controller/DBOperation/AuthenticationManager.h"

#include <Dovrel/DataEncryptionMgr.h>
#include <Tamber/Encrypt.h>
#include <Tamber/GuidUtil.h>
#include <Tamber/Log.h>
#include <Tamber/StringUtil.h>
#include <Tamber/XmlUtil.h>

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tessel
{
namespace
{
const char kLogCategory[] = "AuthenticationManager";
const char kVersion[] = "1.0";
const std::size_t kKeyLength = 16;

// The text of a fixed field, which need not end in a NUL when a value filled it.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

template <std::size_t N> void SetField(char (&field)[N], const std::string& text, std::size_t limit)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min({text.size(), limit, N}));
}

// AES, ECB, sha256, 128 bits, no keys, every number 0.
tagRegCfgInfo DefaultRecord()
{
    tagRegCfgInfo info{};
    SetField(info.szEncryptName, "AES", sizeof(info.szEncryptName));
    SetField(info.szEncryptMode, "ECB", sizeof(info.szEncryptMode));
    SetField(info.szDigest, "sha256", sizeof(info.szDigest));
    info.iKeyLength = 128;
    return info;
}

// A random key: the bytes of a new GUID, Base64-encoded and cut to 16 characters. Empty on failure.
std::string RandomKey()
{
    std::string hex = Tamber::GuidUtil::CreateGuid();
    hex.erase(std::remove(hex.begin(), hex.end(), '-'), hex.end());
    std::string bytes;
    std::string encoded;
    if (hex.empty() || !Tamber::StringUtil::HexString2Value(bytes, hex) ||
        !Tamber::Encrypt::Base64EncodeEx(encoded, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
    {
        return std::string();
    }
    return encoded.substr(0, kKeyLength);
}

Tamber::Encrypt::AESParams SharedParams()
{
    return Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->GetDefaultAESParams();
}

// One decimal digit as its value; anything else -1.
int OneDigit(const std::string& text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
}

void AddValueElement(TiXmlElement* root, const char* name, const std::string& value)
{
    auto* element = new TiXmlElement(name);
    element->SetAttribute("value", value.c_str());
    root->LinkEndChild(element);
}

// The "value" of the root's child of that name; false when the element or the attribute is missing.
bool ValueOf(TiXmlElement* root, const char* name, std::string& value)
{
    TiXmlElement* element = root->FirstChildElement(name);
    const char* text = element != nullptr ? element->Attribute("value") : nullptr;
    if (text == nullptr)
    {
        return false;
    }
    value = text;
    return true;
}

// Owner-only from the first byte: the file carries the authentication keys.
bool SavePrivate(const std::string& path, const std::string& content)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        return false;
    }
    bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    const char* data = content.data();
    std::size_t left = content.size();
    while (written && left > 0)
    {
        const ssize_t count = ::write(fd, data, left);
        written = count > 0;
        if (written)
        {
            data += count;
            left -= static_cast<std::size_t>(count);
        }
    }
    return ::close(fd) == 0 && written;
}
} // namespace

int CAuthenticationManager::AuthenticationInit()
{
    const int result = Tamber::IdentifyUtil::InitIdentifyLib();
    if (result == 0)
    {
        m_bInitialised = true;
    }
    return result;
}

bool CAuthenticationManager::AuthenticationFini()
{
    if (Tamber::IdentifyUtil::ReleaseIdentifyLib() != 0)
    {
        return false;
    }
    m_bInitialised = false;
    return true;
}

bool CAuthenticationManager::IsAuthCfgInfoValid()
{
    tagRegCfgInfo info = DefaultRecord();
    return Tamber::IdentifyUtil::ReadIdentifyInfo(&info) == 0;
}

bool CAuthenticationManager::SetAuthCfgInfo()
{
    tagRegCfgInfo info = DefaultRecord();
    const std::string saltKey = RandomKey();
    const std::string secretKey = RandomKey();
    if (saltKey.empty() || secretKey.empty())
    {
        TLOG_ERROR(kLogCategory, "Failed to create the authentication keys.");
        return false;
    }
    SetField(info.szSaltKey, saltKey, kKeyLength);
    SetField(info.szSecretKey, secretKey, kKeyLength);
    const bool stored = Tamber::IdentifyUtil::WriteIdenteifyInfo(&info) == 0;
    std::memset(&info, 0, sizeof(info));
    return stored;
}

bool CAuthenticationManager::ExportAuthCfgInfo(const std::string& path)
{
    IdentifyData data;
    if (Tamber::IdentifyUtil::ReadIdentifyInfo(&data.stRegCfgInfo) != 0)
    {
        return false;
    }
    data.strVersion = kVersion;
    TiXmlDocument document;
    BuildIdentifyInfoXml(data, &document);
    std::memset(&data.stRegCfgInfo, 0, sizeof(data.stRegCfgInfo));
    TiXmlPrinter printer;
    document.Accept(&printer);
    return SavePrivate(path, printer.Str());
}

bool CAuthenticationManager::ImportAuthCfgInfo(const std::string& path)
{
    TiXmlDocument document;
    if (!Tamber::XmlUtil::IsFileDepthWithin(path) || !document.LoadFile(path.c_str(), TIXML_ENCODING_UTF8))
    {
        return false;
    }
    IdentifyData data;
    ParseIdentifyInfoXml(&document, data);
    const bool stored = CheckParam(data) && Tamber::IdentifyUtil::WriteIdenteifyInfo(&data.stRegCfgInfo) == 0;
    std::memset(&data.stRegCfgInfo, 0, sizeof(data.stRegCfgInfo));
    return stored;
}

void CAuthenticationManager::BuildIdentifyInfoXml(const IdentifyData& data, TiXmlDocument* document)
{
    if (document == nullptr)
    {
        return;
    }
    document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    auto* root = new TiXmlElement("Identify");
    document->LinkEndChild(root);
    AddValueElement(root, "version", kVersion);

    // Under the shared pair passed per call: other threads keep the process-wide one meanwhile.
    const Tamber::Encrypt::AESParams params = SharedParams();
    const tagRegCfgInfo& info = data.stRegCfgInfo;
    std::string saltKey;
    std::string secretKey;
    Tamber::Encrypt::Base64AndAESEncode(saltKey, FieldText(info.szSaltKey), params);
    Tamber::Encrypt::Base64AndAESEncode(secretKey, FieldText(info.szSecretKey), params);
    AddValueElement(root, "encryptName", FieldText(info.szEncryptName));
    AddValueElement(root, "encryptMode", FieldText(info.szEncryptMode));
    AddValueElement(root, "digest", FieldText(info.szDigest));
    AddValueElement(root, "saltKey", saltKey);
    AddValueElement(root, "secretKey", secretKey);
    AddValueElement(root, "keyLength", std::to_string(info.iKeyLength));
    AddValueElement(root, "authenType", std::to_string(info.iAuthenType));
    AddValueElement(root, "securityLevel", std::to_string(info.iSecurityLevel));
    AddValueElement(root, "padding", std::to_string(info.iPadding));
}

void CAuthenticationManager::ParseIdentifyInfoXml(TiXmlDocument* document, IdentifyData& data)
{
    TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
    if (root == nullptr)
    {
        return;
    }
    const Tamber::Encrypt::AESParams params = SharedParams();
    tagRegCfgInfo& info = data.stRegCfgInfo;
    std::string value;
    if (ValueOf(root, "version", value))
    {
        data.strVersion = value;
    }
    if (ValueOf(root, "encryptName", value))
    {
        SetField(info.szEncryptName, value, sizeof(info.szEncryptName));
    }
    if (ValueOf(root, "encryptMode", value))
    {
        SetField(info.szEncryptMode, value, sizeof(info.szEncryptMode));
    }
    if (ValueOf(root, "digest", value))
    {
        SetField(info.szDigest, value, sizeof(info.szDigest));
    }
    std::string key;
    if (ValueOf(root, "saltKey", value))
    {
        key.clear();
        Tamber::Encrypt::AESBase64Decode(key, value, params);
        SetField(info.szSaltKey, key, kKeyLength);
    }
    if (ValueOf(root, "secretKey", value))
    {
        key.clear();
        Tamber::Encrypt::AESBase64Decode(key, value, params);
        SetField(info.szSecretKey, key, kKeyLength);
    }
    std::fill(key.begin(), key.end(), '\0');
    if (ValueOf(root, "keyLength", value))
    {
        info.iKeyLength = 0;
        if (isDigit(value))
        {
            errno = 0;
            const long long number = std::strtoll(value.c_str(), nullptr, 10);
            info.iKeyLength = errno == 0 && number <= INT_MAX ? static_cast<int>(number) : 0;
        }
    }
    if (ValueOf(root, "authenType", value))
    {
        info.iAuthenType = OneDigit(value);
    }
    if (ValueOf(root, "securityLevel", value))
    {
        info.iSecurityLevel = OneDigit(value);
    }
    if (ValueOf(root, "padding", value))
    {
        info.iPadding = OneDigit(value);
    }
}

bool CAuthenticationManager::CheckParam(const IdentifyData& data)
{
    const tagRegCfgInfo& info = data.stRegCfgInfo;
    const std::string name = FieldText(info.szEncryptName);
    const std::string mode = FieldText(info.szEncryptMode);
    const std::string digest = FieldText(info.szDigest);
    return data.strVersion == kVersion && (name == "AES" || name == "RSA") &&
           (mode == "ECB" || mode == "CBC" || mode == "CFB" || mode == "OFB") &&
           (digest == "sha256" || digest == "sha384" || digest == "sha512") &&
           FieldText(info.szSaltKey).size() == kKeyLength && FieldText(info.szSecretKey).size() == kKeyLength &&
           (info.iKeyLength == 256 || info.iKeyLength == 128) && info.iAuthenType == 0 && info.iPadding == 0 &&
           static_cast<unsigned int>(info.iSecurityLevel) < 3;
}

bool CAuthenticationManager::isDigit(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace tessel
