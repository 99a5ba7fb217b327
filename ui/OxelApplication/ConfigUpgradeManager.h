#pragma once
// Brings the configuration files beside the executable into shape before the client configuration loads:
// restores a maintained widget layout, creates the data-encryption settings and prepares the database
// layer with them, imports a maintained client configuration and upgrades "Setup.xml" to a newer
// reference copy keeping the user's values.

#include <QtCore/QMap>
#include <QtCore/QString>

namespace OxelGUIToolkit
{
class CGenericDS;
template <class T> class CUiSingleton;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CConfigUpgradeManager
{
public:
    using ConfigKey = int;

    virtual ~CConfigUpgradeManager();
    CConfigUpgradeManager(const CConfigUpgradeManager&) = delete;
    CConfigUpgradeManager& operator=(const CConfigUpgradeManager&) = delete;

    // The start-up check; on failure message receives the reason.
    bool CheckAndUpgradeConfig(QString& message);
    // Carries the values of the old file into the new one.
    bool CheckAndUpgradeConfig(const QString& oldFile, const QString& newFile);
    // Takes the values of the source file into the target file; a newer source is refused.
    bool CheckAndImportConfig(const QString& source, const QString& target);
    // True when the first file's version is greater than the second's.
    bool MaxVersionThan(const QString& first, const QString& second) const;
    bool WriteQueltOpenSDKAppConfig(const QString& path);
    bool WriteQueltOpenSDKAppConfig(OxelGUIToolkit::CGenericDS& document);
    // The remembered upgrade value of the key; empty when none.
    QString GetUpgradeConfig(const ConfigKey& key);
    void ClearDESetupMaintain();

private:
    friend class OxelGUIToolkit::CUiSingleton<CConfigUpgradeManager>;
    CConfigUpgradeManager();

    enum class ImportResult
    {
        Imported,
        Refused,   // newer, or the target could not be written
        Unloadable // the source is no configuration document
    };
    ImportResult Import(const QString& source, const QString& target);
    bool RestoreLayout(QString& message);
    bool PrepareEncryption(QString& message);
    bool CheckClientConfig(QString& message);

    QMap<ConfigKey, QString> m_upgradeValues;
};
} // namespace Tessel
