#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Entity/LoginParam.h>

#include <string>

namespace tessel
{
class CModifyStorageServerInterrupted final : public CRequestInterrupted<CModifyStorageServerInterrupted>
{
public:
    CModifyStorageServerInterrupted(ID storageServerID, const std::string& storageServerName,
                                    const LoginParam& loginParam)
        : m_uiStorageServerID(storageServerID), m_strStorageServerName(storageServerName), m_stLoginParam(loginParam)
    {
    }

    ID GetStorageServerID() const { return m_uiStorageServerID; }
    const std::string& GetStorageServerName() const { return m_strStorageServerName; }
    const LoginParam& GetLoginParam() const { return m_stLoginParam; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifyStorageServerInterrupted>;
    ~CModifyStorageServerInterrupted() override = default;

    const ID m_uiStorageServerID;
    const std::string m_strStorageServerName;
    const LoginParam m_stLoginParam;
    bool m_bModifyRst = false;
};
} // namespace tessel
