#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Entity/StreamDefine.h>

#include <string>

namespace tessel
{
class CModifySMSInterrupted final : public CRequestInterrupted<CModifySMSInterrupted>
{
public:
    CModifySMSInterrupted(ID smsID, const std::string& smsName, const std::string& smsAddress, unsigned short smsPort,
                          Stream::ProtocolType smsProtocolType)
        : m_uiSMSID(smsID), m_strSMSName(smsName), m_strSMSAddress(smsAddress), m_usSMSPort(smsPort),
          m_eSMSProtocolType(smsProtocolType)
    {
    }

    ID GetSMSID() const { return m_uiSMSID; }
    const std::string& GetSMSName() const { return m_strSMSName; }
    const std::string& GetSMSAddress() const { return m_strSMSAddress; }
    unsigned short GetSMSPort() const { return m_usSMSPort; }
    Stream::ProtocolType GetSMSProtocolType() const { return m_eSMSProtocolType; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifySMSInterrupted>;
    ~CModifySMSInterrupted() override = default;

    const ID m_uiSMSID;
    const std::string m_strSMSName;
    const std::string m_strSMSAddress;
    const unsigned short m_usSMSPort;
    const Stream::ProtocolType m_eSMSProtocolType;
    bool m_bModifyRst = false;
};
} // namespace tessel
