#include "logical/Common/EncpyLoader.h"

#include "logical/Common/Provisioning.h"

#include <OxelGUIToolkit/GenericDS.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QtCore/QRegularExpression>

namespace tessel
{
namespace
{
const char kLogCategory[] = "EncpyLoader";
const int kKeyLength = 21;
const int kOneByteLength = 1;

// The provisioned bytes of name, or empty when they are missing or not of the expected length.
QByteArray ProvisionedKey(const char* name, int length)
{
    QByteArray text;
    if (!CProvisioning::GetText("EncpyKey", name, text))
    {
        return QByteArray();
    }
    std::string bytes;
    if (!Tamber::Encrypt::Base64Decode(bytes, text.toStdString()) || static_cast<int>(bytes.size()) != length)
    {
        return QByteArray();
    }
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}
} // namespace

EncpyLoader* EncpyLoader::Instance()
{
    return Tamber::CSingleton<EncpyLoader>::Instance();
}

EncpyLoader::EncpyLoader()
{
    for (int solution = 0; solution <= 3; ++solution)
    {
        m_table[solution] = EncpyKeyStruct{solution, QByteArray()};
    }
    const char* keyNames[] = {"Solution5", "Solution6", "Solution7"};
    for (int i = 0; i < 3; ++i)
    {
        const QByteArray key = ProvisionedKey(keyNames[i], kKeyLength);
        if (!key.isEmpty())
        {
            m_table[5 + i] = EncpyKeyStruct{0, key};
        }
    }
    const QByteArray value = ProvisionedKey("OneByteValue", kOneByteLength);
    if (!value.isEmpty())
    {
        m_table[8] = EncpyKeyStruct{4, value};
        m_table[9] = EncpyKeyStruct{0, value};
    }
}

bool EncpyLoader::LoadKeyXml(const QString& path)
{
    OxelGUIToolkit::CGenericDS document;
    if (!document.LoadXML(path))
    {
        m_solution = 0;
        return false;
    }
    static const QRegularExpression oneDigit(QStringLiteral("\\A[0-7]\\z"));
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        const OxelGUIToolkit::CGenericDS child = document.GetChild(i);
        if (child.GetName().toLower() != QStringLiteral("ep_solution"))
        {
            continue;
        }
        const QString text = child.GetValue();
        if (!oneDigit.match(text).hasMatch() || text.toInt() == 4)
        {
            continue;
        }
        m_solution = text.toInt();
        if (m_table.find(m_solution) == m_table.end())
        {
            TLOG_WARN(kLogCategory, "Key solution %d is not provisioned; no key is used.", m_solution);
        }
        return true;
    }
    m_solution = 0;
    return false;
}

EncpyKeyStruct EncpyLoader::GetKeyConfig() const
{
    const auto entry = m_table.find(m_solution);
    return entry == m_table.end() ? EncpyKeyStruct{} : entry->second;
}

void EncpyLoader::Clear()
{
    m_table.clear();
}
} // namespace tessel
