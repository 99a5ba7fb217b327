#include <Dovrel/DataEncryptionMgr.h>

#include <Journal/Journal.h>

namespace Dovrel
{
namespace
{
// What the journal may show of a pair or secret: whether it is set, never its bytes.
const char* Presence(const std::string& bytes)
{
    return bytes.empty() ? "empty" : "set";
}

const char* Presence(const Tamber::Encrypt::AESParams& params)
{
    return params.key.empty() && params.iv.empty() ? "empty" : "set";
}
} // namespace

CDataEncryptionMgr::CDataEncryptionMgr() : m_default(Tamber::Encrypt::DefaultAESParams()) {}

bool CDataEncryptionMgr::Init(bool settingsExisted, const Tamber::Encrypt::AESParams& current,
                              const std::string& currentSecret, bool maintainedPresent,
                              const Tamber::Encrypt::AESParams& maintained, const std::string& maintainedSecret,
                              const Tamber::Encrypt::AESParams& replaced, bool maintainedConfigExists)
{
    Journal::Record("Dovrel::CDataEncryptionMgr::Init", settingsExisted, Presence(current), Presence(currentSecret),
                    maintainedPresent, Presence(maintained), Presence(maintainedSecret), Presence(replaced),
                    maintainedConfigExists);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current = current;
    m_currentSecret = currentSecret;
    m_maintained = maintainedPresent ? maintained : Tamber::Encrypt::AESParams();
    m_maintainedSecret = maintainedPresent ? maintainedSecret : std::string();
    return true;
}

void CDataEncryptionMgr::UnInit()
{
    Journal::Record("Dovrel::CDataEncryptionMgr::UnInit");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maintained = Tamber::Encrypt::AESParams();
    m_maintainedSecret.clear();
}

Tamber::Encrypt::AESParams CDataEncryptionMgr::GetAESParams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current;
}

Tamber::Encrypt::AESParams CDataEncryptionMgr::GetMaintainAESParams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_maintained;
}

Tamber::Encrypt::AESParams CDataEncryptionMgr::GetDefaultAESParams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_default;
}

void CDataEncryptionMgr::SetDefaultAESParams(const Tamber::Encrypt::AESParams& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = params;
}
} // namespace Dovrel
