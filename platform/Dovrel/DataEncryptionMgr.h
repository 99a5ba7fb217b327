#pragma once
// The database upgrade library's data-encryption manager, reached through
// Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance(): prepared at start-up with the current and
// the maintained encryption settings. Init and UnInit go to the call journal without any key bytes.

#include <Tamber/Encrypt.h>

#include <mutex>
#include <string>

namespace Dovrel
{
class CDataEncryptionMgr
{
public:
    CDataEncryptionMgr();

    bool Init(bool settingsExisted, const Tamber::Encrypt::AESParams& current, const std::string& currentSecret,
              bool maintainedPresent, const Tamber::Encrypt::AESParams& maintained, const std::string& maintainedSecret,
              const Tamber::Encrypt::AESParams& replaced, bool maintainedConfigExists);
    void UnInit();

    Tamber::Encrypt::AESParams GetAESParams() const;
    Tamber::Encrypt::AESParams GetMaintainAESParams() const;
    // The installation's default pair: a setting whose default is the base services' built-in pair.
    Tamber::Encrypt::AESParams GetDefaultAESParams() const;
    void SetDefaultAESParams(const Tamber::Encrypt::AESParams& params);

private:
    mutable std::mutex m_mutex;
    Tamber::Encrypt::AESParams m_current;
    Tamber::Encrypt::AESParams m_maintained;
    Tamber::Encrypt::AESParams m_default;
    std::string m_currentSecret;
    std::string m_maintainedSecret;
};
} // namespace Dovrel
