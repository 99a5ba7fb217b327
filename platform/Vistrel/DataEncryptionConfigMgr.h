#pragma once
// The data-encryption settings ("DESetup.xml"): an AES parameter pair and the database secret, reached
// through Tamber::CSingleton<Vistrel::CDataEncryptionConfigMgr>::Instance(). The file is readable and
// writable by its owner only; its values are never logged.

#include <Tamber/Encrypt.h>

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <string>

namespace Vistrel
{
class CDataEncryptionConfigMgr
{
public:
    // Makes the file's pair and secret the current ones; false (and both cleared) when it does not load.
    bool LoadConfig(const QString& path);
    // Writes fresh settings, drawn from the system's random source, into the file; true on success.
    bool RegenerateConfig(const QString& path);

    Tamber::Encrypt::AESParams GetAESParams() const;
    std::string GetDBSecret() const;

private:
    mutable QMutex m_mutex;
    Tamber::Encrypt::AESParams m_params;
    std::string m_secret;
};
} // namespace Vistrel
