#include "ui/OxelApplication/ConfigUpgradeManager.h"

#include "logical/Common/Provisioning.h"

#include <Dovrel/DataEncryptionMgr.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/GenericDS.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Quarro/SQLite3Conn.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/DBVersion.h>
#include <Vistrel/DataEncryptionConfigMgr.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <map>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "ConfigUpgrade";
const char kSetup[] = "Setup.xml";
const char kSetupMaintain[] = "maintain/Setup.xml";
const char kSetupBenchmark[] = "maintain/Setup.xml.benchmark";
const char kDESetup[] = "DESetup.xml";
const char kDESetupMaintain[] = "maintain/DESetup.xml";
const char kDESetupBenchmark[] = "maintain/DESetup.xml.benchmark";
const char kLayout[] = "WidgetLayout/CustomWidgetLayout.xml";
const char kLayoutMaintain[] = "maintain/WidgetLayout/CustomWidgetLayout.xml";
const char kCopyBenchmarkFailed[] = "Failed to copy benchmark xml, benchmark xml is not existed.";
const char kFirstEncryptedVersion[] = "2.7.0.1";
const char kFirstCloudVersion[] = "2.6.2.0";
const int kEncryptedKeys[] = {51, 52, 53, 56, 57, 58};
const int kNeverImported[] = {0, 1, 2, 3, 7, 8, 6};
const int kWebServiceKey = 9;

using Tamber::Encrypt::AESParams;

QString Path(const char* relative)
{
    return OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(relative));
}

// QFile::copy does not replace a target.
bool Replace(const QString& source, const QString& target)
{
    QFile::remove(target);
    return QFile::copy(source, target);
}

QString KeyName(int key)
{
    return Vistrel::CClientConfigManager::GetKeyName(key);
}

QSet<QString> EncryptedNames()
{
    QSet<QString> names;
    for (int key : kEncryptedKeys)
    {
        names.insert(KeyName(key));
    }
    return names;
}

// The readable value of the named key element of root.
bool ReadValue(const OxelGUIToolkit::CGenericDS& root, const QString& name, QString& value)
{
    const OxelGUIToolkit::CGenericDS element = root.GetChildByName(name);
    if (element.IsNull())
    {
        return false;
    }
    return element.GetChildByName("Value").GetValue(value);
}

// Re-encrypts a value from one pair to the other; the target pair stays installed.
bool Convert(const QString& value, const AESParams& from, const AESParams& to, QString& converted)
{
    Tamber::Encrypt::SetAESParams(from);
    std::string plain;
    const bool decoded = Tamber::Encrypt::AESBase64Decode(plain, value.toStdString());
    Tamber::Encrypt::SetAESParams(to);
    std::string encoded;
    if (!decoded || !Tamber::Encrypt::Base64AndAESEncode(encoded, plain))
    {
        return false;
    }
    converted = QString::fromUtf8(encoded.c_str());
    return true;
}

// Copies a key value into the target element, converting an encrypted one when a source pair is given.
void TakeValue(OxelGUIToolkit::CGenericDS target, const QString& name, const QString& value, const AESParams* from,
               const AESParams& current, const QSet<QString>& encrypted)
{
    OxelGUIToolkit::CGenericDS valueElement = target.GetChildByName("Value");
    if (from != nullptr && encrypted.contains(name) && !value.isEmpty())
    {
        QString converted;
        if (!Convert(value, *from, current, converted))
        {
            // The target's own value is better than one nobody can read.
            TLOG_WARN(kLogCategory, "The value of %s does not decrypt; the current value is kept.",
                      name.toUtf8().constData());
            return;
        }
        valueElement.SetValue(converted);
        return;
    }
    valueElement.SetValue(value);
}

bool HasBothStrings(const AESParams& params)
{
    return !params.key.empty() && !params.iv.empty();
}
} // namespace

CConfigUpgradeManager::CConfigUpgradeManager() = default;
CConfigUpgradeManager::~CConfigUpgradeManager() = default;

bool CConfigUpgradeManager::CheckAndUpgradeConfig(QString& message)
{
    // A layout that cannot be restored is cosmetic: the database key must still be set at this start.
    QString layoutMessage;
    const bool layoutRestored = RestoreLayout(layoutMessage);
    if (!layoutRestored)
    {
        TLOG_ERROR(kLogCategory, "%s", layoutMessage.toUtf8().constData());
    }
    if (!PrepareEncryption(message) || !CheckClientConfig(message))
    {
        // Start-up goes on whatever the answer: the log keeps why this start runs without these files.
        TLOG_ERROR(kLogCategory, "%s", message.toUtf8().constData());
        return false;
    }
    if (!layoutRestored)
    {
        message = layoutMessage;
    }
    return layoutRestored;
}

bool CConfigUpgradeManager::RestoreLayout(QString& message)
{
    const QString maintained = Path(kLayoutMaintain);
    if (!QFile::exists(maintained))
    {
        return true;
    }
    const QString layout = Path(kLayout);
    // An installation that has not started yet has no layout folder, and a copy makes none.
    QDir().mkpath(QFileInfo(layout).absolutePath());
    if (!Replace(maintained, layout))
    {
        message = kCopyBenchmarkFailed;
        return false;
    }
    QFile::remove(maintained);
    return true;
}

bool CConfigUpgradeManager::PrepareEncryption(QString& message)
{
    Vistrel::CDataEncryptionConfigMgr* settings = Tamber::CSingleton<Vistrel::CDataEncryptionConfigMgr>::Instance();
    const QString deSetup = Path(kDESetup);
    const bool existed = QFile::exists(deSetup);
    if (!existed)
    {
        if (!QFile::copy(Path(kDESetupBenchmark), deSetup) || !settings->RegenerateConfig(deSetup))
        {
            message = "Failed to copy or write DESetup.xml.";
            return false;
        }
    }
    QFile::setPermissions(deSetup, QFile::ReadOwner | QFile::WriteOwner);

    AESParams maintainedParams;
    std::string maintainedSecret;
    const bool maintainedPresent = QFile::exists(Path(kDESetupMaintain));
    if (maintainedPresent)
    {
        settings->LoadConfig(Path(kDESetupMaintain));
        maintainedParams = settings->GetAESParams();
        maintainedSecret = settings->GetDBSecret();
    }
    settings->LoadConfig(deSetup);
    const AESParams currentParams = settings->GetAESParams();
    const std::string currentSecret = settings->GetDBSecret();
    const AESParams replaced = Tamber::Encrypt::SetAESParams(currentParams);
    const bool maintainedConfig = QFile::exists(Path(kSetupMaintain));
    Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->Init(existed, currentParams, currentSecret,
                                                                     maintainedPresent, maintainedParams,
                                                                     maintainedSecret, replaced, maintainedConfig);
    Quarro::CSQLite3Conn::SetStaticKey(currentSecret);
    return true;
}

bool CConfigUpgradeManager::CheckClientConfig(QString& message)
{
    const QString reference = Path(kSetupBenchmark);
    const QString maintained = Path(kSetupMaintain);
    const QString setup = Path(kSetup);

    if (QFile::exists(setup))
    {
        if (QFile::exists(maintained))
        {
            const ImportResult result = Import(maintained, setup);
            if (result == ImportResult::Unloadable)
            {
                // Perhaps the only copy of an operator's exported settings: kept aside, not deleted.
                const QString aside =
                    maintained + ".unloadable-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmsszzz");
                QFile::rename(maintained, aside);
                TLOG_WARN(kLogCategory, "maintain/Setup.xml does not load and was kept as %s.",
                          aside.toUtf8().constData());
                return true;
            }
            QFile::remove(maintained);
            if (result != ImportResult::Imported)
            {
                return true;
            }
        }
    }
    else if (QFile::exists(maintained))
    {
        if (!QFile::copy(maintained, setup) || !QFile::remove(maintained))
        {
            return true;
        }
    }
    else
    {
        if (QFile::copy(reference, setup) && WriteQueltOpenSDKAppConfig(setup))
        {
            return true;
        }
        message = kCopyBenchmarkFailed;
        return false;
    }

    if (!MaxVersionThan(reference, setup))
    {
        return true;
    }
    if (!Replace(reference, maintained))
    {
        message = kCopyBenchmarkFailed;
        return false;
    }
    (void)CheckAndUpgradeConfig(setup, maintained);
    if (Replace(maintained, setup))
    {
        QFile::remove(maintained);
        return true;
    }
    // The next start finds Setup.xml missing and takes the work file over.
    message = "Failed to replace xml, unable to copy xml.";
    return false;
}

bool CConfigUpgradeManager::MaxVersionThan(const QString& first, const QString& second) const
{
    OxelGUIToolkit::CGenericDS firstDocument;
    OxelGUIToolkit::CGenericDS secondDocument;
    if (!QFile::exists(first) || !QFile::exists(second) || !firstDocument.LoadXML(first) ||
        !secondDocument.LoadXML(second))
    {
        return false;
    }
    return Vistrel::CDBVersion(firstDocument.GetAttribute("Version", QString())) >
           Vistrel::CDBVersion(secondDocument.GetAttribute("Version", QString()));
}

bool CConfigUpgradeManager::CheckAndImportConfig(const QString& source, const QString& target)
{
    return Import(source, target) == ImportResult::Imported;
}

CConfigUpgradeManager::ImportResult CConfigUpgradeManager::Import(const QString& source, const QString& target)
{
    if (!QFile::exists(source))
    {
        return ImportResult::Refused;
    }
    if (!QFile::exists(target))
    {
        return QFile::copy(source, target) ? ImportResult::Imported : ImportResult::Refused;
    }
    OxelGUIToolkit::CGenericDS sourceRoot;
    OxelGUIToolkit::CGenericDS targetRoot;
    if (!sourceRoot.LoadXML(source))
    {
        return ImportResult::Unloadable;
    }
    if (!targetRoot.LoadXML(target))
    {
        return ImportResult::Refused;
    }
    if (Vistrel::CDBVersion(sourceRoot.GetAttribute("Version", QString())) >
        Vistrel::CDBVersion(targetRoot.GetAttribute("Version", QString())))
    {
        return ImportResult::Refused;
    }

    Dovrel::CDataEncryptionMgr* encryption = Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance();
    const AESParams maintained = encryption->GetMaintainAESParams();
    const AESParams current = encryption->GetAESParams();
    const AESParams defaults = encryption->GetDefaultAESParams();
    const AESParams* from = &defaults;
    if (HasBothStrings(maintained))
    {
        from = maintained.key == current.key && maintained.iv == current.iv ? nullptr : &maintained;
    }
    const QSet<QString> encrypted = EncryptedNames();
    QSet<QString> excluded;
    for (int key : kNeverImported)
    {
        excluded.insert(KeyName(key));
    }

    const int count = targetRoot.GetChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        const OxelGUIToolkit::CGenericDS element = targetRoot.GetChild(i);
        const QString name = element.GetName();
        QString value;
        if (excluded.contains(name) || !ReadValue(sourceRoot, name, value))
        {
            continue;
        }
        TakeValue(element, name, value, from, current, encrypted);
    }
    return targetRoot.SaveXML(target) ? ImportResult::Imported : ImportResult::Refused;
}

bool CConfigUpgradeManager::CheckAndUpgradeConfig(const QString& oldFile, const QString& newFile)
{
    if (!QFile::exists(oldFile))
    {
        return false;
    }
    if (!QFile::exists(newFile))
    {
        return QFile::copy(oldFile, newFile);
    }
    OxelGUIToolkit::CGenericDS oldRoot;
    OxelGUIToolkit::CGenericDS newRoot;
    if (!oldRoot.LoadXML(oldFile) || !newRoot.LoadXML(newFile))
    {
        return false;
    }
    const Vistrel::CDBVersion oldVersion(oldRoot.GetAttribute("Version", QString()));
    if (oldVersion > Vistrel::CDBVersion(newRoot.GetAttribute("Version", QString())))
    {
        return true;
    }
    const bool convert = oldVersion < Vistrel::CDBVersion(kFirstEncryptedVersion);
    const QSet<QString> encrypted = EncryptedNames();
    Dovrel::CDataEncryptionMgr* encryption = Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance();
    const AESParams defaults = encryption->GetDefaultAESParams();
    const AESParams current = encryption->GetAESParams();

    const int count = newRoot.GetChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        const OxelGUIToolkit::CGenericDS element = newRoot.GetChild(i);
        const QString name = element.GetName();
        QString value;
        if (!ReadValue(oldRoot, name, value))
        {
            continue;
        }
        TakeValue(element, name, value, convert ? &defaults : nullptr, current, encrypted);
    }
    if (oldVersion < Vistrel::CDBVersion(kFirstCloudVersion))
    {
        WriteQueltOpenSDKAppConfig(newRoot);
    }
    const QString webService = KeyName(kWebServiceKey);
    QString value;
    if (!webService.isEmpty() && ReadValue(oldRoot, webService, value))
    {
        m_upgradeValues[kWebServiceKey] = value;
    }
    return newRoot.SaveXML(newFile);
}

bool CConfigUpgradeManager::WriteQueltOpenSDKAppConfig(const QString& path)
{
    OxelGUIToolkit::CGenericDS document;
    if (!document.LoadXML(path))
    {
        TLOG_ERROR(kLogCategory, "Failed to load xml: [%s]", path.toUtf8().constData());
        return false;
    }
    WriteQueltOpenSDKAppConfig(document);
    return document.SaveXML(path);
}

bool CConfigUpgradeManager::WriteQueltOpenSDKAppConfig(OxelGUIToolkit::CGenericDS& document)
{
    // The defaults are settings of the installation, never compiled in.
    std::map<int, std::string> defaults;
    for (int key : kEncryptedKeys)
    {
        QByteArray text;
        std::string plain;
        if (!tessel::CProvisioning::GetText("QueltOpenSDK", QStringLiteral("Key%1").arg(key), text) ||
            !Tamber::Encrypt::Base64Decode(plain, text.toStdString()))
        {
            TLOG_WARN(kLogCategory, "The cloud-service defaults are not provisioned; none is written.");
            return true;
        }
        defaults[key] = plain;
    }
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        const QString name = document.GetChild(i).GetName();
        for (const auto& entry : defaults)
        {
            if (KeyName(entry.first) != name)
            {
                continue;
            }
            OxelGUIToolkit::CGenericDS value = document.GetChildByName(name).GetChildByName("Value");
            std::string encoded;
            if (value.GetValue().isEmpty() && Tamber::Encrypt::Base64AndAESEncode(encoded, entry.second))
            {
                value.SetValue(QString::fromUtf8(encoded.c_str()));
            }
        }
    }
    return true;
}

QString CConfigUpgradeManager::GetUpgradeConfig(const ConfigKey& key)
{
    return m_upgradeValues[key];
}

void CConfigUpgradeManager::ClearDESetupMaintain()
{
    Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->UnInit();
    const QString maintained = Path(kDESetupMaintain);
    if (QFile::exists(maintained))
    {
        QFile::remove(maintained);
    }
}
} // namespace Tessel
