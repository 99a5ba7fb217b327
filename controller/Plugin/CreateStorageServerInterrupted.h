#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Entity/LoginParam.h>

#include <string>

namespace tessel
{
class CCreateStorageServerInterrupted final : public CRequestInterrupted<CCreateStorageServerInterrupted>
{
public:
    CCreateStorageServerInterrupted(const std::string& storageServerName, const LoginParam& loginParam)
        : m_strStorageServerName(storageServerName), m_stLoginParam(loginParam)
    {
    }

    const std::string& GetStorageServerName() const { return m_strStorageServerName; }
    const LoginParam& GetLoginParam() const { return m_stLoginParam; }

    void SetStorageServerID(ID value) { m_uiStorageServerID = value; }
    ID GetStorageServerID() const { return m_uiStorageServerID; }

private:
    friend class Tamber::CRefCountedThreadSafe<CCreateStorageServerInterrupted>;
    ~CCreateStorageServerInterrupted() override = default;

    const std::string m_strStorageServerName;
    const LoginParam m_stLoginParam;
    ID m_uiStorageServerID = static_cast<ID>(-1);
};
} // namespace tessel
