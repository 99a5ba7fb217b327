#include <Vistrel/DataEncryptionConfigMgr.h>

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSaveFile>
#include <QtXml/QDomDocument>
#include <Tamber/XmlUtil.h>

namespace Vistrel
{
namespace
{
const int kKeyBytes = 32;
const int kIvBytes = 16;
const int kSecretBytes = 32;
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

std::string RandomBytes(int count)
{
    std::string bytes(static_cast<std::size_t>(count), '\0');
    for (char& byte : bytes)
    {
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    }
    return bytes;
}

std::string FromBase64(const QString& text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString ToBase64(const std::string& bytes)
{
    return QString::fromLatin1(QByteArray(bytes.data(), static_cast<int>(bytes.size())).toBase64());
}
} // namespace

bool CDataEncryptionConfigMgr::LoadConfig(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_params = Tamber::Encrypt::AESParams();
    m_secret.clear();
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    const QByteArray text = file.readAll();
    if (!Tamber::XmlUtil::IsDepthWithin(text.constData(), text.size()) || !document.setContent(text) ||
        document.documentElement().isNull())
    {
        return false;
    }
    const QDomElement root = document.documentElement();
    m_params.key = FromBase64(root.firstChildElement("AESKey").text());
    m_params.iv = FromBase64(root.firstChildElement("AESIV").text());
    m_secret = FromBase64(root.firstChildElement("DBSecret").text());
    return true;
}

bool CDataEncryptionConfigMgr::RegenerateConfig(const QString& path)
{
    QDomDocument document;
    QDomElement root = document.createElement("DESetup");
    document.appendChild(root);
    const std::pair<const char*, std::string> values[] = {
        {"AESKey", RandomBytes(kKeyBytes)}, {"AESIV", RandomBytes(kIvBytes)}, {"DBSecret", RandomBytes(kSecretBytes)}};
    for (const auto& value : values)
    {
        QDomElement element = document.createElement(value.first);
        element.appendChild(document.createTextNode(ToBase64(value.second)));
        root.appendChild(element);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly))
    {
        return false;
    }
    const QByteArray text = document.toByteArray(4);
    return file.write(text) == text.size() && file.commit() && QFile::setPermissions(path, kOwnerOnly);
}

Tamber::Encrypt::AESParams CDataEncryptionConfigMgr::GetAESParams() const
{
    QMutexLocker lock(&m_mutex);
    return m_params;
}

std::string CDataEncryptionConfigMgr::GetDBSecret() const
{
    QMutexLocker lock(&m_mutex);
    return m_secret;
}
} // namespace Vistrel
